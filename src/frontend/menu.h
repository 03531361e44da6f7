// The main menu's pieces, exposed so tests can drive it one frame at a time:
// its state, the credit banner, and one frame of each of its two screens.
#pragma once

#include <cstdint>

#include "core/game_state.h"

enum class MenuCursor { Start, Code, Quit };

struct MenuState {
    bool menuRunning = true;
    bool mainScreen = true;
    bool codeScreen = false;
    MenuCursor cursor = MenuCursor::Start;
    bool quitRequested = false;
    float KeyTimer = 0;
    int16_t BannerIndex = 0;  // 0 = "drav1" .. 4 = "drav5"
    float BannerLevel = 0;
    bool BannerFadingIn = false;
};

// The key that starts the game at level 2 from the main screen (besides S,
// which starts at level 1), and the code of the closing flight.
constexpr int kHiddenLevel2Key = engine::key::D;
constexpr char kLevel9Code[] = "K+O+M";

void MenuEnter(GameState& g);                    // sounds and pictures at entry
void MenuBanner(GameState& g, MenuState& m);     // first part of every frame
void MenuMainFrame(GameState& g, MenuState& m);  // one main-screen frame
void MenuCodeFrame(GameState& g, MenuState& m);  // one code-screen frame
// Hides the menu; after Quit it shuts the engine down and ends the program.
void MenuLeave(GameState& g, const MenuState& m);
