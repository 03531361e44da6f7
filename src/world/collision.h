// The alien against tiles, boxes and platforms: plain box tests per kind.
#pragma once

#include "core/game_state.h"

bool ColiseH(const GameState& g);  // a wall or box blocks the walking direction
bool ColiseP(GameState& g);        // standing on a tile, small tile or turning platform

// How low the floor tests of a ColiseP call reach: one frame's drop below the feet.
float FloorProbe(const GameState& g);
// ColiseP's test of turning platform o, the feet reaching down to `probe`: the
// alien stands on it (and the platform turns it).
bool OnTurningPlatform(const GameState& g, const ObjRec& o, float probe);

// What one moving-platform test found. A landing is reported, not started: the
// landing animation belongs to the player (DopadStart, player/jump.h).
struct PlatformContact {
    bool standing = false;  // on a moving platform's top (a rising alien is not)
    bool landed = false;    // a jump's descent or a fall ended on one in this call
};
PlatformContact ColiseA(GameState& g);
