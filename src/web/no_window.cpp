// The node build has no window, sound or devices: only --headless runs.
#include "engine/platform.h"
#include "engine/types.h"

namespace engine {

std::unique_ptr<EngineContext> MakePlatformContext(EngineOptions) {
    throw UsageError("this build of the game has no window: run it with --headless");
}

}  // namespace engine
