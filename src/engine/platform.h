// The real backends: an SDL window with the OpenGL renderer, SDL keyboard and
// mouse (or a replay file), OpenAL sound (silent with one warning when no device
// opens) and the wall clock.
#pragma once

#include <memory>

#include "engine/context.h"

namespace engine {

std::unique_ptr<EngineContext> MakePlatformContext(EngineOptions options);

}  // namespace engine
