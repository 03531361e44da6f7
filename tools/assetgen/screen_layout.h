// Where the game draws its pictures on the 800 x 600 screen, and the sizes the
// generator gives them so they line up there (top-left corners, pixels).
#pragma once

namespace assetgen::layout {

constexpr int kScreenW = 800, kScreenH = 600;

// Language screen: 1.bmp full screen, its cursor at one of two places.
constexpr int kLangCursorX = 290, kLangSlovakY = 272, kLangEnglishY = 331;
constexpr int kLangCursorSize = 32;

// Main menu over win.bmp: three buttons, the cursor left of them.
constexpr int kButtonW = 200, kButtonH = 26;
constexpr int kStartX = 255, kStartY = 147;
constexpr int kCodeX = 254, kCodeY = 175;
constexpr int kQuitX = 255, kQuitY = 207;
constexpr int kCursorX = 230, kCursorW = 24, kCursorH = 26;
// Code screen: the panel, its back button and the cursor beside it.
constexpr int kPassX = 231, kPassY = 142, kPassW = 300, kPassH = 110;
constexpr int kBackX = 264, kBackY = 211, kBackW = 150;
constexpr int kBackCursorX = 244;
// The credit banner, partly off the left edge.
constexpr int kBannerX = -20, kBannerY = 380, kBannerW = 380, kBannerH = 140;

// In play: the status bar at the top, the leave-game question.
constexpr int kStatusW = 440, kStatusH = 56;
constexpr int kFpsX = 300;
constexpr int kFpsTabX = 296, kFpsTabW = 108, kFpsTabH = 24;  // shown with the frame counter only
constexpr int kExitX = 200, kExitY = 60;  // above the alien, under the bar
constexpr int kEnergyX = 20, kSlowMoX = 179, kNumbersY = 29;
constexpr int kExitW = 400, kExitH = 170;
constexpr int kEndW = 400, kEndH = 150;

}  // namespace assetgen::layout
