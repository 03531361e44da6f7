// Degrees per radian as the game writes them: headings are radians, mesh and
// model rotations go to the engine in degrees. The game rounds the factor, and
// not everywhere the same way; each use keeps its own.
#pragma once

inline constexpr float kDegPerRad = 57.3f;  // models, the alien, the turning platforms
// note: the shot meshes turn by 57.2, so a shot's mesh lags its heading slightly
inline constexpr float kShotDegPerRad = 57.2f;
// note: the magic's brain turns by 57.32, not the 57.3 of the other kinds
inline constexpr float kMagicDegPerRad = 57.32f;
