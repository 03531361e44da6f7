// Where the picture stands in the window and what its pixels are. The game
// lays out its 2D layer on an 800 x 600 screen and its camera sees a 4:3 view;
// the picture is drawn at the window's own pixels (times the render scale):
//   classic  the largest 4:3 rectangle in the middle, black bars around it;
//   wide     as wide as the window, from 4:3 up to 21:9 (wider windows get
//            bars at the sides, narrower ones above and below), the vertical
//            field of view kept, so the sides show more of the world.
// The game's screen is the 4:3 box in the middle of the picture, 600 units
// high whatever its pixels.
#pragma once

#include "engine/player_settings.h"
#include "engine/scene.h"

namespace engine {

constexpr float kWidestAspect = 21.0f / 9.0f;

struct PictureLayout {
    int windowWidth = 800, windowHeight = 600;
    // The picture in the window, in the window's pixels from its top-left corner.
    int x = 0, y = 0, width = 800, height = 600;
    // The size it is drawn at: the picture times the render scale.
    int drawWidth = 800, drawHeight = 600;
    // The 4:3 box in the drawn picture: its left edge and width, in drawn pixels.
    int boxX = 0, boxWidth = 800;
    float unit = 1;  // drawn pixels per unit of the game's screen
    bool Wide() const { return boxWidth < drawWidth; }
    float Aspect() const { return static_cast<float>(drawWidth) / static_cast<float>(drawHeight); }
};

// `renderScale` in percent (50..200); a window of no size gets an 800 x 600 picture.
PictureLayout LayOutPicture(int windowWidth, int windowHeight, Aspect aspect, int renderScale);

// Where the 2D layer of one frame goes in the drawn picture: the whole game
// screen in the 4:3 box (`boxed`: a screen picture fills the frame, or the
// picture is classic), or items anchored top-left measured from the picture's
// corner.
struct Frame2D {
    int width = 800, height = 600;  // the drawn picture
    float unit = 1;
    int boxX = 0, boxWidth = 800;
    bool boxed = true;
    // The drawn x of a game x for an item with that anchor.
    float X(float x, Anchor anchor) const {
        return (anchor == Anchor::TopLeft && !boxed ? 0.0f : static_cast<float>(boxX)) + x * unit;
    }
    float Y(float y) const { return y * unit; }
};

}  // namespace engine
