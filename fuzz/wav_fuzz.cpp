// Fuzz target for the WAV reader: any bytes either decode to consistent PCM or
// throw engine::Error.
#include <cstddef>
#include <cstdint>

#include "engine/formats/wav.h"
#include "engine/types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const engine::WavData wav = engine::DecodeWav(data, size, "fuzz.wav");
        if ((wav.channels != 1 && wav.channels != 2) || wav.sampleRate <= 0 ||
            wav.samples.size() % size_t(wav.channels) != 0 || wav.samples.size() > size)
            __builtin_trap();
    } catch (const engine::Error&) {
    }
    return 0;
}
