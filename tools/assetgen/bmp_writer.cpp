// BMP encoder of the asset generator (uncompressed 24-bit and 32-bit with alpha).
#include "bmp_writer.h"

#include <cmath>

#include "files.h"

namespace assetgen {

namespace {

// Turns a canvas into the bytes of a BMP file in one of three depths and writes them out. Each
// encoder works out its sizes first, because the file header states them ahead of the pixels, then
// emits headers and finally rows from the bottom up. The 24-bit and 32-bit encoders use the
// canvas's 8-bit conversions, while the 16-bit one dithers the colours itself. DitherTo565 applies
// that same rounding to a canvas in place.
constexpr uint32_t kFileHeader = 14;
constexpr uint32_t kInfoHeader = 40;   // BITMAPINFOHEADER
constexpr uint32_t kV4Header = 108;    // BITMAPV4HEADER
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dpi

void PutFileHeader(std::vector<uint8_t>& out, uint32_t fileSize, uint32_t dataOffset) {
    out.push_back('B');
    out.push_back('M');
    Put32(out, fileSize);
    Put32(out, 0);
    Put32(out, dataOffset);
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Canvas& c) {
    const uint32_t w = c.Width(), h = c.Height();
    // Rows are padded to a multiple of 4 bytes, as the format demands: w = 5 needs 15 bytes and
    // takes 16.
    const uint32_t stride = (w * 3 + 3) & ~3u;
    const uint32_t dataOffset = kFileHeader + kInfoHeader;
    const uint32_t imageSize = stride * h;
    std::vector<uint8_t> out;
    out.reserve(dataOffset + imageSize);
    PutFileHeader(out, dataOffset + imageSize, dataOffset);
    Put32(out, kInfoHeader);
    Put32(out, w);
    Put32(out, h);  // positive: bottom-up rows
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);  // BI_RGB
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    std::vector<uint8_t> rgb = c.ToRgb8();
    for (uint32_t row = 0; row < h; ++row) {
        const uint8_t* src = &rgb[static_cast<size_t>(h - 1 - row) * w * 3];
        for (uint32_t x = 0; x < w; ++x) {
            // BMP stores blue first, so the canvas's RGB order is reversed.
            out.push_back(src[x * 3 + 2]);
            out.push_back(src[x * 3 + 1]);
            out.push_back(src[x * 3 + 0]);
        }
        for (uint32_t p = w * 3; p < stride; ++p) out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> EncodeBmp32(const Canvas& c) {
    const uint32_t w = c.Width(), h = c.Height();
    const uint32_t dataOffset = kFileHeader + kV4Header;
    // Four bytes a pixel keep each row aligned, so no padding is needed.
    const uint32_t imageSize = w * h * 4;
    std::vector<uint8_t> out;
    out.reserve(dataOffset + imageSize);
    PutFileHeader(out, dataOffset + imageSize, dataOffset);
    Put32(out, kV4Header);
    Put32(out, w);
    Put32(out, h);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 3);  // BI_BITFIELDS
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0x00FF0000u);  // red mask
    Put32(out, 0x0000FF00u);  // green
    Put32(out, 0x000000FFu);  // blue
    Put32(out, 0xFF000000u);  // alpha
    Put32(out, 0x73524742u);  // 'sRGB' colour space
    // Unused fields still have to be written to fill the header: 40 + 16 for masks + 4 + 36 + 12 =
    // 108 bytes. Otherwise the pixels would not start at dataOffset.
    for (int i = 0; i < 9; ++i) Put32(out, 0);  // end points (unused for sRGB)
    for (int i = 0; i < 3; ++i) Put32(out, 0);  // gamma (unused for sRGB)
    std::vector<uint8_t> rgba = c.ToRgba8();
    for (uint32_t row = 0; row < h; ++row) {
        const uint8_t* src = &rgba[static_cast<size_t>(h - 1 - row) * w * 4];
        for (uint32_t x = 0; x < w; ++x) {
            out.push_back(src[x * 4 + 2]);
            out.push_back(src[x * 4 + 1]);
            out.push_back(src[x * 4 + 0]);
            out.push_back(src[x * 4 + 3]);
        }
    }
    return out;
}

namespace {

// 4 x 4 Bayer thresholds, strictly inside (0, 1) so an exact 5-6-5 value stays put.
float Threshold(int x, int y) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The thresholds run from 1/32 to 31/32, and the masks repeat the 4 x 4 pattern over the whole
    // picture.
    return (kBayer[y & 3][x & 3] + 0.5f) / 16.0f;
}

int Level(float v, int maxLevel, float t) {
    // A value between two levels goes up on a matching share of pixels: 0.5 of 31 is 15.5, which
    // becomes 16 for 8 of the 16 thresholds and 15 for the rest. An exact level such as 2/31 stays
    // 2, as even the smallest threshold outweighs float rounding.
    int k = static_cast<int>(std::floor(Clamp01(v) * maxLevel + t));
    return k > maxLevel ? maxLevel : k;
}

}  // namespace

// x0 and y0 shift the pattern, so a piece cut from a larger picture at that place gets the
// thresholds it would have had there. Alpha is left alone.
void DitherTo565(Canvas& c, int x0, int y0) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            float t = Threshold(x + x0, y + y0);
            Col& p = c.At(x, y);
            p.r = Level(p.r, 31, t) / 31.0f;
            p.g = Level(p.g, 63, t) / 63.0f;
            p.b = Level(p.b, 31, t) / 31.0f;
        }
}

std::vector<uint8_t> EncodeBmp16(const Canvas& c) {
    const uint32_t w = c.Width(), h = c.Height();
    const uint32_t stride = (w * 2 + 3) & ~3u;
    const uint32_t dataOffset = kFileHeader + kInfoHeader + 12;  // header, then three masks
    const uint32_t imageSize = stride * h;
    std::vector<uint8_t> out;
    out.reserve(dataOffset + imageSize);
    PutFileHeader(out, dataOffset + imageSize, dataOffset);
    Put32(out, kInfoHeader);
    Put32(out, w);
    Put32(out, h);
    Put16(out, 1);
    Put16(out, 16);
    // Without bit fields, 16-bit pixels would be read as 5-5-5, so the three masks below are
    // required.
    Put32(out, 3);  // BI_BITFIELDS
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0xF800u);
    Put32(out, 0x07E0u);
    Put32(out, 0x001Fu);
    for (uint32_t row = 0; row < h; ++row) {
        const int y = static_cast<int>(h - 1 - row);
        for (uint32_t x = 0; x < w; ++x) {
            const Col& p = c.At(static_cast<int>(x), y);
            // Uses the canvas row, not the file row, so the pattern equals DitherTo565 at offset
            // (0, 0), and a canvas already dithered passes through unchanged.
            float t = Threshold(static_cast<int>(x), y);
            // Red, green and blue levels 2, 6 and 6 pack to 4096 + 192 + 6 = 0x10C6.
            uint32_t v = (Level(p.r, 31, t) << 11) | (Level(p.g, 63, t) << 5) | Level(p.b, 31, t);
            Put16(out, v);
        }
        for (uint32_t p = w * 2; p < stride; ++p) out.push_back(0);
    }
    return out;
}

void WriteBmp16(const std::string& path, const Canvas& c) { WriteBytes(path, EncodeBmp16(c)); }

void WriteBmp24(const std::string& path, const Canvas& c) { WriteBytes(path, EncodeBmp24(c)); }

void WriteBmp32(const std::string& path, const Canvas& c) { WriteBytes(path, EncodeBmp32(c)); }

}  // namespace assetgen
