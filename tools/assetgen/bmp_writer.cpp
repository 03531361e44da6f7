// BMP encoder of the asset generator (uncompressed 24-bit and 32-bit with alpha).
#include "bmp_writer.h"

#include "files.h"

namespace assetgen {

namespace {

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

void WriteBmp24(const std::string& path, const Canvas& c) { WriteBytes(path, EncodeBmp24(c)); }

void WriteBmp32(const std::string& path, const Canvas& c) { WriteBytes(path, EncodeBmp32(c)); }

}  // namespace assetgen
