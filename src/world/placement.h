// Placing level objects: each loads its mesh, sets it up and, for the kinds
// that collide or act, appends a record to its fixed array.
#pragma once

#include <string_view>

#include "core/game_state.h"

using sv = std::string_view;

// The mesh just imported stays the current one, and callers position, scale and texture it without
// selecting it again.
void Load3ds(GameState& g, sv path, sv meshName);
void AddObjS(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material);
void AddObjW(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material);
void AddObjP(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material);
void AddObjF(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material);
// Equal Min and Max hold an axis still; otherwise the platform slides from its X, Y, Z start.
void AddObjA(GameState& g, float X, float Y, float Z, sv file, sv texture, sv material,
             float XMin, float XMax, float YMin, float YMax, float ZMin, float ZMax);
void AddBox(GameState& g, float X, float Y, float Z, sv texture, sv mat);
// The second particle colour halves each component, a half rounding to even: 255 gives 127.5,
// which becomes 128.
void AddGejzir(GameState& g, float X, float Y, float Z, sv texture, sv material, float red,
               float green, float blue, float Period);
// ColiseLek subtracts IntervalCut and adds the gains, so negative values reverse them; a nonzero
// EndsLevel finishes the level.
void AddLekar(GameState& g, float X, float Y, float Z, float HealthGain, float IntervalCut,
              float DamageGain, float SlowMoGain, int16_t EndsLevel, sv file, sv texture,
              sv material);
void AddRock(GameState& g, float X, float Y, float Z, float Uhol, float Xs, float Ys, float Zs,
             sv tex, sv subor, sv mat);
void AddObj(GameState& g, float X, float Y, float Z, float Xs, float Ys, float Zs, sv tex,
            sv subor, sv mat);
void AddSig(GameState& g, float X, float Y, float Z, float angle, sv sign);
