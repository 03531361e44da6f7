// The picture registry, the status bar and the three blocking screen routines.
#pragma once

#include <string_view>

#include "core/game_state.h"

void ObrazkyINT(GameState& g);
void BitMapInt(GameState& g);
void ShowPicture(GameState& g, float speed, std::string_view name);
void ShowScreen(GameState& g, std::string_view name);
void ShowLevelInfo(GameState& g, std::string_view levelName, std::string_view code);

// The fade of a full-screen picture, shared by ShowPicture and the saucer scene:
// brightness rises by 2 x SpeedFactor per time unit, holds above 250 until the
// hold timer passes 100, then falls until it is below 5.
struct PictureFade {
    bool running = true;
    float hold = 0;
    float brightness = 0;
    bool fadingOut = false;
};
void StepFade(const GameState& g, PictureFade& f, float holdSpeed);

// A brightness as a tint component: rounded to the nearest integer, 0..255.
int TintLevel(float brightness);
