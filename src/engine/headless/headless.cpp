// Headless backends: no renderer, a sound device that plays nothing, a fixed
// clock, and input from a replay file or held by the caller.
#include "engine/headless/headless.h"

#include "engine/headless/null_backends.h"
#include "engine/replay/replay.h"

namespace engine {

void NullSoundDevice::Play(int, const SoundSlot&, bool) {}
void NullSoundDevice::Stop(int) {}
void NullSoundDevice::Update(int, const SoundSlot&) {}
void NullSoundDevice::Release(int) {}

void HeldInput::BeginFrame(int64_t, InputFrame& out) { out.mouseDx = 0; }

std::unique_ptr<EngineContext> MakeHeadlessContext(EngineOptions options) {
    options.headless = true;
    std::unique_ptr<InputSource> input;
    if (!options.inputFile.empty()) input = MakeReplayInput(options.inputFile);
    else input = std::make_unique<HeldInput>();
    const float dt = options.fixedDt > 0 ? options.fixedDt : 1.0f;
    return std::make_unique<EngineContext>(std::move(options), nullptr,
                                           std::make_unique<NullSoundDevice>(), std::move(input),
                                           std::make_unique<FixedClock>(dt));
}

}  // namespace engine
