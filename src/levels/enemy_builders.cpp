// The enemies of the eight levels. Each level builder ends with its enemy
// builder, and the restart after a death calls it again on its own; the
// floating brains are placed by the level builders, so a restart leaves them.
#include "enemies/models.h"
#include "levels/levels.h"

// Level 1.
void LEVELANEP(GameState& g) {
    // After the heading come the bounds of the bot's area, x then z, then speed, life and damage.
    // The start has to lie inside those bounds: here x 380 is within 350..448 and z 560 within
    // 544..589.
    AddBotA(g, 380, 20, 560, 0, 350, 448, 544, 589, 1.3f, 100, 45);
    AddBotA(g, 50, 0, 290, 0, -14, 112, 286, 314, 1.3f, 100, 45);
    // A Bot B takes no area, and its damage comes before its life, the reverse of Bot A: 45 is
    // damage, 100 life and 20 the hop period. Copying a tail from one kind to the other would swap
    // the two.
    AddBotB(g, 400, -10, -667, 0, 1.3f, 45, 100, 20);
    AddBotB(g, 550, 40, 150, 0, 1.3f, 45, 100, 20);
}

// Level 2.
void LEVELBNEP(GameState& g) {
    // As with Bot A, the four numbers after the heading bracket the start, so moving an enemy
    // means moving its bounds too: x 1690 in 1669..1739, z 700 in 675..773.
    AddGolem(g, 1690, -80, 700, 0, 1669, 1739, 675, 773, 250, 1, 80);
    AddCuciak(g, 50, 0, 150, 0, 0, 56, 140, 252, 150, 1.1f, 55, 130);
    AddBotB(g, 250, 25, 300, 0, 1.5f, 45, 135, 100);
    AddBotB(g, 825, 25, 25, 0, 1.5f, 45, 135, 100);
    AddCuciak(g, 950, -65, 100, 0, 925, 981, 19, 131, 180, 1.1f, 50, 180);
    // Headings are in radians, so 3.14 is half a turn from the bots above.
    AddBotB(g, 1475, -80, 575, 3.14f, 1.5f, 45, 135, 100);
}

// Level 4.
void LEVELCNEP(GameState& g) {
    // The letters do not follow the level numbers from here on: C is level 4, and level 3 is H.
    AddGolem(g, 1000, 20, 700, 0, 950, 1050, 695, 745, 250, 1, 80);
    AddCuciak(g, 160, 45, 420, 0, 150, 250, 395, 445, 150, 1.1f, 50, 130);
    AddBotB(g, 50, 0, 125, 0, 1.5f, 40, 135, 100);
    AddBotB(g, 1350, 20, 595, -3.14f, 1.5f, 40, 135, 100);
    AddCuciak(g, 625, -55, 820, 0, 575, 675, 770, 870, 150, 1.1f, 50, 130);
}

// Level 5.
void LEVELDNEP(GameState& g) {
    AddBotB(g, 50, 20, 425, 0, 1.5f, 40, 150, 100);
    // This bot starts exactly on the low corner of its area, x 315 and z 820, so raising either
    // lower bound would leave it outside.
    AddBotA(g, 315, 60, 820, 0, 315, 415, 820, 920, 1.5f, 140, 40);
    // The hop period is 1000 here, ten times that of the first bot.
    AddBotB(g, 815, 10, 95, 0, 1.5f, 40, 150, 1000);
    AddBotB(g, 1015, 10, 95, 3.14f, 1.5f, 40, 150, 1000);
    AddBotA(g, 830, 10, 200, 0, 815, 871, 145, 243, 1.5f, 140, 40);
}

// Level 6.
void LEVELENEP(GameState& g) {
    AddBotB(g, -25, 0, 198, 1.57f, 1.5f, 65, 180, 100);
    AddBotB(g, 150, 0, 223, 0, 1.5f, 65, 180, 100);
    AddCuciak(g, 380, 60, 0, 0, 345, 420, -50, 75, 140, 1.1f, 60, 130);
    AddGolem(g, 620, -70, 50, 0, 595, 670, -25, 100, 300, 0.9f, 100);
    AddGolem(g, 1100, -50, 850, 0, 1070, 1140, 825, 881, 250, 0.8f, 100);
    AddCuciak(g, 950, -50, 850, 0, 906, 976, 811, 881, 140, 1.1f, 60, 120);
    AddRobot(g, 1200, -125, 50, 0, 1170, 1270, 0, 100, 1, 100, 50, "0");
}

// Level 7.
void LEVELFNEP(GameState& g) {
    AddBotB(g, -50, 0, 650, 0, 1.2f, 70, 150, 100);
    AddBotB(g, 0, 50, 950, 0, 1.2f, 70, 150, 100);
    // note: two bots start on the same spot, back to back
    AddBotB(g, 0, -55, 1100, 0, 1.2f, 70, 150, 100);
    AddBotB(g, 0, -55, 1100, 3.14f, 1.2f, 70, 150, 100);
    AddBotB(g, 556, -80, 1369, 3.14f, 1.2f, 70, 150, 100);
    AddRobot(g, 400, -5, 500, 0, 375, 475, 475, 575, 1, 100, 50, "0");
}

// Level 8.
void LEVELGNEP(GameState& g) {
    AddBotB(g, 50, 0, 100, 0, 1.2f, 70, 150, 100);
    AddGolem(g, 150, 50, 400, 0, 100, 200, 350, 450, 300, 1, 80);
    AddCuciak(g, 553, 50, 542, 0, 525, 581, 500, 556, 150, 1.2f, 65, 200);
    // This heading and the next, 1.57 and -1.57, are a quarter turn either way, so the pair faces
    // opposite directions.
    AddBotB(g, 1000, -25, 525, 1.57f, 1.2f, 70, 150, 100);
    AddBotB(g, 1100, -25, 425, -1.57f, 1.2f, 70, 150, 100);
    AddBotA(g, 1014, 75, 97, 0, 986, 1080, 60, 139, 1.3f, 150, 70);
    AddGolem(g, 1253, -25, -128, 0, 1225, 1300, -156, -85, 300, 1, 80);
    AddCuciak(g, 1925, -55, -480, 0, 1875, 1975, -525, -425, 150, 1.2f, 65, 200);
}

// Level 3 (built by LEVELH).
void LEVELHNEP(GameState& g) {
    AddBotA(g, 115, 75, 400, 0, 61, 215, 386, 414, 1.5f, 140, 40);
    AddBotA(g, 200, -25, 500, 0, 161, 231, 486, 556, 1.5f, 140, 40);
    AddBotB(g, 0, 0, 50, 0, 1.5f, 40, 150, 1000);
    AddBotB(g, 0, -105, 1450, 3.14f, 1.5f, 40, 150, 1000);
    AddBotB(g, -850, -135, 1225, 3.14f, 1.5f, 40, 150, 1000);
}
