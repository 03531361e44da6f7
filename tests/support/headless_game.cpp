/*
 * Builds a game state on an engine context without a window, and drives its input and frame time
 * through that context.
 */
#include "support/headless_game.h"

GameState HeadlessGame(const std::string& dataDir) {
    engine::EngineOptions options;
    options.dataFolder = dataDir;
    options.headless = true;
    return GameState(engine::MakeHeadlessContext(options));
}

void HoldKey(GameState& g, int scanCode, bool down) { g.ctx->EditInput().down.at(scanCode) = down; }

void MoveMouse(GameState& g, int dx) { g.ctx->EditInput().mouseDx = dx; }

void SetFrameTime(GameState& g, float dt) { g.ctx->SetFrameDuration(dt); }
