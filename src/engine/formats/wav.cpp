// WAV decoding: walks the RIFF chunks in any order (odd sizes padded), reads
// the format and converts 8-bit unsigned or 16-bit signed PCM to signed 16-bit.
#include "engine/formats/wav.h"

#include <cstring>

#include "engine/formats/byte_reader.h"

namespace engine {
namespace {

using formats::ByteReader;

constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xFFFE;

std::string EncodingName(uint16_t tag) {
    switch (tag) {
        case 2: return "MS ADPCM (format 2)";
        case 3: return "IEEE float (format 3)";
        case 6: return "A-law (format 6)";
        case 7: return "mu-law (format 7)";
        case 0x11: return "IMA ADPCM (format 17)";
        case 0x55: return "MP3 (format 85)";
        default: return "format " + std::to_string(tag);
    }
}

std::string ChunkName(const uint8_t* id) {
    std::string s;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>(id[i]);
        s += (c >= 32 && c < 127) ? c : '?';
    }
    return s;
}

}  // namespace

WavData DecodeWav(const uint8_t* data, size_t size, const std::string& name) {
    const ByteReader r(data, size, name);
    if (r.Size() == 0) r.Fail("file is empty");
    if (!r.Tag(0, "RIFF") || !r.Tag(8, "WAVE")) r.Fail("not a RIFF/WAVE file");

    // note: writers often get the RIFF size wrong, so it is not used: the walk
    // goes to the end of the file, and a cut-off chunk after the format and the
    // samples (a tag appended later) ends it without an error.
    const size_t end = r.Size();

    bool haveFormat = false, haveData = false;
    uint16_t tag = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t dataAt = 0, dataLength = 0;

    size_t at = 12;
    while (end - at >= 8) {
        const uint8_t* id = data + at;
        const size_t length = r.U32(at + 4);
        const size_t body = at + 8;
        const bool isFormat = std::memcmp(id, "fmt ", 4) == 0;
        const bool isData = std::memcmp(id, "data", 4) == 0;
        if (length > end - body) {
            if (isData)
                r.Fail("data chunk runs past the end of the file (it says " + std::to_string(length) +
                       " bytes, " + std::to_string(end - body) + " are left)");
            if (isFormat) r.Fail("fmt chunk runs past the end of the file");
            if (haveFormat && haveData) break;  // a cut-off tag after the sound itself
            r.Fail("chunk '" + ChunkName(id) + "' runs past the end of the file");
        }
        if (isFormat && !haveFormat) {
            if (length < 16) r.Fail("fmt chunk is too short (" + std::to_string(length) + " bytes)");
            tag = r.U16(body);
            channels = r.U16(body + 2);
            rate = r.U32(body + 4);
            bits = r.U16(body + 14);
            if (tag == kExtensible) {
                // The real encoding sits in the first two bytes of the sub-format GUID;
                // the other fourteen are the same for every standard one.
                static const uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
                if (length < 40) r.Fail("extensible fmt chunk is too short (" + std::to_string(length) + " bytes)");
                if (std::memcmp(data + body + 26, kGuidTail, sizeof kGuidTail) != 0)
                    r.Fail("unsupported WAV encoding (unknown sub-format); only 8- and 16-bit PCM can be read");
                tag = r.U16(body + 24);
            }
            haveFormat = true;
        } else if (isData && !haveData) {
            dataAt = body;
            dataLength = length;
            haveData = true;
        }
        at = body + length;
        if (length & 1) ++at;  // chunks are padded to even sizes
        if (at > end) break;
    }

    if (!haveFormat) r.Fail("no fmt chunk (the sound's format) found");
    if (tag != kPcm)
        r.Fail("unsupported WAV encoding " + EncodingName(tag) + "; only 8- and 16-bit PCM can be read");
    if (channels != 1 && channels != 2)
        r.Fail(std::to_string(channels) + " channels; only mono and stereo sounds can be read");
    if (bits != 8 && bits != 16)
        r.Fail(std::to_string(bits) + "-bit samples; only 8- and 16-bit PCM can be read");
    if (rate == 0 || rate > 1000000) r.Fail("implausible sample rate " + std::to_string(rate));
    if (!haveData) r.Fail("no data chunk (the samples) found");

    WavData wav;
    wav.sampleRate = static_cast<int>(rate);
    wav.channels = channels;
    const size_t bytesPerSample = bits / 8;
    const size_t frameBytes = bytesPerSample * channels;
    const size_t count = dataLength / frameBytes * channels;  // a cut-off last frame is dropped
    wav.samples.resize(count);
    const uint8_t* src = data + dataAt;  // [dataAt, dataAt + dataLength) was checked above
    if (bits == 8) {
        for (size_t i = 0; i < count; ++i)
            wav.samples[i] = static_cast<int16_t>((int(src[i]) - 128) * 256);
    } else {
        for (size_t i = 0; i < count; ++i) {
            const uint16_t u = static_cast<uint16_t>(src[2 * i] | (src[2 * i + 1] << 8));
            int16_t v;
            std::memcpy(&v, &u, sizeof v);
            wav.samples[i] = v;
        }
    }
    return wav;
}

}  // namespace engine
