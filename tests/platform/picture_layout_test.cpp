// Where the picture stands in windows of every shape, in both aspects and at
// several render scales, and where the game's 4:3 screen falls in it.
#include <gtest/gtest.h>

#include "engine/gl/picture_layout.h"

using namespace engine;

TEST(PictureLayout, FitsTheWindowInItsAspect) {
    struct Case {
        int w, h;
        Aspect aspect;
        int scale;
        int x, y, width, height, drawW, drawH, boxX, boxW;
    };
    const Case cases[] = {
        // The game's own window: the picture is the window, the box is the picture.
        {800, 600, Aspect::Classic, 100, 0, 0, 800, 600, 800, 600, 0, 800},
        {800, 600, Aspect::Wide, 100, 0, 0, 800, 600, 800, 600, 0, 800},
        // Classic in a 16:9 window: bars at the sides, drawn at the window's pixels.
        {1280, 720, Aspect::Classic, 100, 160, 0, 960, 720, 960, 720, 0, 960},
        // Wide fills it, the 4:3 box in the middle.
        {1280, 720, Aspect::Wide, 100, 0, 0, 1280, 720, 1280, 720, 160, 960},
        {1024, 768, Aspect::Classic, 100, 0, 0, 1024, 768, 1024, 768, 0, 1024},
        // Wider than 21:9: bars at the sides even in wide.
        {3440, 1200, Aspect::Wide, 100, 320, 0, 2800, 1200, 2800, 1200, 600, 1600},
        // Narrower than 4:3: bars above and below in both.
        {800, 800, Aspect::Wide, 100, 0, 100, 800, 600, 800, 600, 0, 800},
        // Render scale: the same place in the window, fewer or more pixels drawn.
        {1920, 1080, Aspect::Wide, 50, 0, 0, 1920, 1080, 960, 540, 120, 720},
        {800, 600, Aspect::Classic, 200, 0, 0, 800, 600, 1600, 1200, 0, 1600},
        // Out of range scales keep to 0.5..2; a window of no size draws 800 x 600.
        {800, 600, Aspect::Classic, 1000, 0, 0, 800, 600, 1600, 1200, 0, 1600},
        {0, 0, Aspect::Wide, 100, 0, 0, 800, 600, 800, 600, 0, 800},
    };
    for (const Case& c : cases) {
        const PictureLayout l = LayOutPicture(c.w, c.h, c.aspect, c.scale);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) +
                     (c.aspect == Aspect::Wide ? " wide" : " classic") + " at " + std::to_string(c.scale) + "%");
        EXPECT_EQ(l.x, c.x);
        EXPECT_EQ(l.y, c.y);
        EXPECT_EQ(l.width, c.width);
        EXPECT_EQ(l.height, c.height);
        EXPECT_EQ(l.drawWidth, c.drawW);
        EXPECT_EQ(l.drawHeight, c.drawH);
        EXPECT_EQ(l.boxX, c.boxX);
        EXPECT_EQ(l.boxWidth, c.boxW);
        EXPECT_FLOAT_EQ(l.unit, c.drawH / 600.0f);
    }
}

TEST(PictureLayout, ItemsAnchorToTheBoxOrTheCorner) {
    const PictureLayout l = LayOutPicture(1280, 720, Aspect::Wide, 100);
    Frame2D f;
    f.width = l.drawWidth;
    f.height = l.drawHeight;
    f.unit = l.unit;
    f.boxX = l.boxX;
    f.boxWidth = l.boxWidth;
    f.boxed = false;  // a level's frame
    EXPECT_FLOAT_EQ(f.X(0, Anchor::TopLeft), 0);
    EXPECT_FLOAT_EQ(f.X(300, Anchor::TopLeft), 360);
    EXPECT_FLOAT_EQ(f.X(0, Anchor::Middle), 160);
    EXPECT_FLOAT_EQ(f.X(800, Anchor::Middle), 1120);
    EXPECT_FLOAT_EQ(f.Y(600), 720);
    f.boxed = true;  // a screen picture's frame: everything in the box
    EXPECT_FLOAT_EQ(f.X(0, Anchor::TopLeft), 160);
}
