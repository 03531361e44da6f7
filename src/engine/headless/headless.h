// The headless backends: no window, no sound device, a fixed clock, and input
// either from a replay file or held by the caller (tests and tools set keys
// through EngineContext::EditInput). Every asset file is still opened and checked.
#pragma once

#include <memory>

#include "engine/context.h"

namespace engine {

// A context on the headless backends. options.fixedDt <= 0 means 1 time unit
// per frame unless a replay prescribes otherwise.
std::unique_ptr<EngineContext> MakeHeadlessContext(EngineOptions options);

}  // namespace engine
