// The level table, the music, the starting values, the intermission, and the
// closing episode of level 9: INTlevel builds level LevelNo and waits on its
// intermission screen, or plays the space flight after the eighth level.
#include "levels/level_sequence.h"

#include <string>

#include "frontend/screens.h"
#include "levels/levels.h"
#include "space/space_game.h"

namespace {

struct LevelRow {
    int16_t level;
    // The level's builder: its objects, then its enemies. Levels whose layout is
    // not laid out yet stand as an empty world with only their enemy builder.
    void (*build)(GameState&);
    void (*enemies)(GameState&);
    float slowMo;
    const char* name;
    const char* code;
};

// note: level 3 is built by LEVELH, not in the builders' alphabetical order;
// the level-1 line says in Slovak that the level has no code, in both languages.
constexpr LevelRow kLevels[] = {
    {1, LEVELA, nullptr, 0, "Level 1", "Pre tento level nieje žiaden kód"},
    {2, nullptr, LEVELBNEP, 0, "Level 2", "R+T+V"},
    {3, nullptr, LEVELHNEP, 20, "Level 3", "J+U+C"},
    {4, nullptr, LEVELCNEP, 20, "Level 4", "F+S+G"},
    {5, nullptr, LEVELDNEP, 30, "Level 5", "B+Z+I"},
    {6, nullptr, LEVELENEP, 35, "Level 6", "Y+L+R"},
    {7, nullptr, LEVELFNEP, 40, "Level 7", "N+W+T"},
    {8, nullptr, LEVELGNEP, 50, "Level 8", "Q+C+J"},
};

void LoadAndLoop(GameState& g, const char* name, const char* file) {
    g.Sound.LoadSound(name, g.Folder + file, 0, 0);
    g.Sound.PlaySound(true, false);
}

// After the eighth level: the ending picture, the flight, then back to the intro.
void ClosingEpisode(GameState& g) {
    g.Sound.StopAll();
    ShowPicture(g, 1.0f, "end1");
    LoadAndLoop(g, "sh", "\\sounds\\spaceship.wav");
    LoadAndLoop(g, "war2", "\\sounds\\siren.wav");
    SpaceGame(g);
    g.InLevel = false;
    g.ExitPrompt = false;
    g.ShowIntro = true;
    g.LevelNo = 1;
}

}  // namespace

void INTlevel(GameState& g) {
    g.AlienX = 0;
    g.AlienY = 3;
    g.Health = 100;
    g.ShotInterval = 20;
    g.SlowMo = 0;
    g.HitFlash = 255;

    g.Sound.LoadSound("pozadie", g.Folder + "\\sounds\\pozadie.wav", 0, 0);
    g.Sound.SetSoundVolume(200);
    g.Sound.PlaySound(true, false);

    if (g.LevelNo == 9) {
        ClosingEpisode(g);
        return;
    }
    for (const LevelRow& row : kLevels) {
        if (row.level != g.LevelNo) continue;
        if (row.build) row.build(g);
        else row.enemies(g);
        g.SlowMo = row.slowMo;
        ShowLevelInfo(g, row.name, row.code);
        return;
    }
    throw engine::Error("there is no level " + std::to_string(g.LevelNo) + " (levels are 1 to 9)");
}
