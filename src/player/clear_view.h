// The clear view: where the chase camera is drawn from when something solid
// stands between the eye and the alien. It moves only the picture: the
// camera's state, its goal and every rule of play stay the game's.
#pragma once

#include "core/game_state.h"

// The eye this frame is drawn from: the camera position, or a point on the
// line from the alien's chest (feet + 35) to it, in front of the first tile,
// platform or box that cuts the line (also when the eye is inside one). The
// distance is eased from frame to frame, so the eye glides in and out and
// never jumps; a clear line lets it glide back to the camera itself.
Vec3 ClearViewEye(GameState& g);

// Per rendered frame of a level: draws the frame from ClearViewEye when the
// player chose the clear view (never in a headless run).
void DrawClearView(GameState& g);
