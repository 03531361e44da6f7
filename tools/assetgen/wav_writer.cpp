// WAV encoder of the asset generator.
#include "wav_writer.h"

#include <cmath>

#include "files.h"

namespace assetgen {

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    // Byte by byte: GCC 12 at -O2 warns falsely on a ranged insert here.
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    Put32(out, 36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);
    Put16(out, 2);   // block align
    Put16(out, 16);  // bits per sample
    tag("data");
    Put32(out, dataBytes);
    for (float s : samples) {
        float c = s < -1 ? -1 : (s > 1 ? 1 : s);
        long v = std::lround(c * 32767.0f);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return out;
}

void WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    WriteBytes(path, EncodeWav(samples, sampleRate));
}

}  // namespace assetgen
