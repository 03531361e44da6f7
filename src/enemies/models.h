// The enemy models (loaded once at start-up by AllModels, flow/startup.h) and
// the six placement operations.
#pragma once

#include <string_view>

#include "core/game_state.h"

void RobotModels(GameState& g);
void GolemModels(GameState& g);
void CuciakModels(GameState& g);
void BotBmodels(GameState& g);
void BotAmodels(GameState& g);

// Fills slot BotACount, then raises the count; with five model sets, a sixth placement throws
// engine::Error before anything is written.
void AddBotA(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
             float Z2, float Rych, float zivot, float Sila);
// Sila comes before zivot here but after it in AddBotA; all are floats, so a swapped pair still
// compiles.
void AddBotB(GameState& g, float X, float Y, float Z, float TY, float Rych, float Sila,
             float zivot, float Rvalue);
void AddCuciak(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
               float Z2, float zivot, float Rych, float Sila, float kedy);
// While g.Restarting is set, the dust mesh is only looked up by name, so an earlier placement must
// have created it.
void AddGolem(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
              float Z2, float zivot, float Rych, float Sila);
void AddRobot(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
              float Z2, float Rych, float zivot, float Sila, std::string_view texture);
// Loads both meshes at every placement, whatever g.Restarting says.
void AddMagic(GameState& g, float X, float Y, float Z, float TY, float X1, float X2, float Z1,
              float Z2, float Rych, float Sila);
