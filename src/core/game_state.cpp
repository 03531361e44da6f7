/*
 * Takes ownership of the engine context and builds every engine service on it.
 */
#include "core/game_state.h"

// `context` must not be null; ctx must stay declared before the services, which dereference it as
// they are built.
GameState::GameState(std::unique_ptr<engine::EngineContext> context)
    : ctx(std::move(context)),
      Engine(*ctx),
      Pipeline(*ctx),
      Control(*ctx),
      Interface2D(*ctx),
      MeshBuilder(*ctx),
      MD2(*ctx),
      MaterialLib(*ctx),
      TextureLib(*ctx),
      File3ds(*ctx),
      Sound(*ctx),
      Cameras(*ctx),
      Helper(*ctx),
      Particle(*ctx),
      Tools(*ctx) {}
