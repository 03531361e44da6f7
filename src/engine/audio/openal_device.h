// Sound through OpenAL Soft: one source per sound slot, one buffer per parsed
// WAV file (shared by every slot that plays it). Gain is volume/255 (at most
// 1), pitch is the slot's frequency over the file's sample rate.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends.h"

namespace engine {

// A device on the default output, or, when none can be opened, a silent one
// after one warning line on stderr ("velmora: warning: no audio device ...").
std::unique_ptr<SoundDevice> MakeOpenAlDevice();

}  // namespace engine
