// Small fixture worlds for the world, player and weapon tests. Records can be
// put straight into the object store (enough for the pure box tests), or the
// objects placed through the real placement operations on the generated data
// folder when a test needs their meshes, particle systems or sounds.
#pragma once

#include <array>

#include "flow/game_loop.h"
#include "flow/startup.h"
#include "player/alien_anim.h"
#include "support/headless_game.h"
#include "weapons/shots.h"
#include "world/assets.h"
#include "world/handles.h"
#include "world/static_index.h"

// The values a level starts with, frames of 1 time unit and normal speed.
inline void StartPlay(GameState& g) {
    SetFrameTime(g, 1);
    g.SpeedFactor = 2.4f;
    g.Health = 100;
    g.HitFlash = 255;
    g.ShotInterval = 20;
    g.MouseDivisor = 10;
    g.InLevel = true;
    g.LevelStarted = true;
    g.StrelaLast = 150;
    g.LevelNo = 1;
}

// A record appended to a kind, with its count and last index kept in step.
template <size_t N>
ObjRec& Put(std::array<ObjRec, N>& store, int16_t& count, int16_t& last, float X, float Y,
            float Z) {
    ObjRec& o = store.at(static_cast<size_t>(count));
    o.X = X;
    o.Y = Y;
    o.Z = Z;
    last = count++;
    return o;
}

inline ObjRec& PutTile(GameState& g, float X, float Y, float Z) {
    return Put(g.ObjS, g.CountS, g.LastS, X, Y, Z);
}
inline ObjRec& PutSmallTile(GameState& g, float X, float Y, float Z) {
    return Put(g.ObjW, g.CountW, g.LastW, X, Y, Z);
}
inline ObjRec& PutTurning(GameState& g, float X, float Y, float Z) {
    return Put(g.ObjF, g.CountF, g.LastF, X, Y, Z);
}
inline ObjRec& PutMoving(GameState& g, float X, float Y, float Z) {
    return Put(g.ObjA, g.CountA, g.LastA, X, Y, Z);
}
inline ObjRec& PutBox(GameState& g, float X, float Y, float Z) {
    return Put(g.ObjBox, g.CountBox, g.LastBox, X, Y, Z);
}
inline ObjRec& PutHazard(GameState& g, float X, float Y, float Z) {
    return Put(g.ObjP, g.CountP, g.LastP, X, Y, Z);
}
inline ObjRec& PutGeyser(GameState& g, float X, float Y, float Z, float Period) {
    ObjRec& o = Put(g.ObjGejzir, g.CountGejzir, g.LastGejzir, X, Y, Z);
    o.Period = Period;
    return o;
}
inline LekarRec& PutPickup(GameState& g, float X, float Y, float Z) {
    LekarRec& p = g.ObjLekar.at(static_cast<size_t>(g.CountLekar));
    p = LekarRec{};
    p.X = X;
    p.Y = Y;
    p.Z = Z;
    g.LastLekar = g.CountLekar++;
    return p;
}

// An enemy of a kind with float count and last index.
template <size_t N>
Enemy& PutEnemy(std::array<Enemy, N>& kind, float& count, float& last, float X, float Y, float Z,
                float Zivot) {
    Enemy& e = kind.at(static_cast<size_t>(count));
    e = Enemy{};
    e.X = X;
    e.Y = Y;
    e.Z = Z;
    e.Zivot = Zivot;
    e.Present = true;
    last = count;
    count += 1;
    return e;
}

// What a level's assets give: the textures, sounds, materials, shadow and
// sparks, the shot ring and the alien's model. Needs the generated data folder.
inline void LoadLevelAssets(GameState& g) {
    TexModMat(g);
    StrelaModels(g);
    g.TextureLib.LoadTexture("alien", "\\media\\alien.bmp", 0);
    AlienModels(g);
}

// The frame loop's level set-up: sound frequencies recorded, last indices
// from the counts, handles cached.
inline void FinishLevel(GameState& g) {
    GetFrekv(g);
    SetLastIndices(g);
    BuildStaticIndex(g);
    CacheLevelHandles(g);
}
