// Far-away places where things wait out of sight: the engine has no "hidden"
// flag for models, meshes and emitters, so the game moves them away instead.
#pragma once

#include "engine/types.h"

// Every model loaded at start-up waits here until a level places it.
inline constexpr engine::Vec3 kLoadedModelAway{10000, 10000, 10000};
// A bot's models that are not its current animation.
inline constexpr engine::Vec3 kBotModelAway{1000, 10000, 1000};
// Shot meshes between shots, and the impact sparks when no burst should show.
inline constexpr engine::Vec3 kParkedAway{1000, 1000, 1000};
// A collected pick-up's X: where nothing reaches it (its mesh follows it there).
inline constexpr float kCollectedAwayX = 1000000000.0f;
// The shadow's height when nothing lies under the alien: far above the scene.
inline constexpr float kShadowAwayY = 1500;
