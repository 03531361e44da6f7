// WAV reader: RIFF/WAVE with PCM 8-bit unsigned or 16-bit signed, mono or stereo
// (also in a WAVE_FORMAT_EXTENSIBLE header); chunks in any order. Compressed
// encodings such as ADPCM are refused with a message naming the encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {

struct WavData {
    int sampleRate = 0;            // frames per second as the file states it
    int channels = 0;              // 1 or 2
    std::vector<int16_t> samples;  // interleaved, converted to signed 16-bit
    size_t FrameCount() const { return channels ? samples.size() / channels : 0; }
};

// Throws engine::Error naming the file and the fault for anything else.
WavData DecodeWav(const uint8_t* data, size_t size, const std::string& name);

}  // namespace engine
