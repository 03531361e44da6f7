// WAV files: RIFF/WAVE, PCM 16-bit, mono.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

// Samples in -1..1 (clipped), written as signed 16-bit.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);
void WriteWav(const std::string& path, const std::vector<float>& samples,
              int sampleRate = kSampleRate);

}  // namespace assetgen
