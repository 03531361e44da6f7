// BMP decoding to RGBA8, top row first. Reads the Windows (40/52/56/108/124-byte)
// and OS/2 (12/16/64-byte) headers, palettes, RLE4/RLE8 and bit fields.
#include "engine/formats/bmp.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/formats/byte_reader.h"

namespace engine {
namespace {

using formats::ByteReader;

// Larger pictures than this are refused before anything is allocated; the
// game's biggest texture is far below it.
// The largest texture or picture a game of this kind uses, with room to spare;
// a header asking for more is refused before anything is allocated.
constexpr int64_t kMaxSide = 4096;
constexpr int64_t kMaxPixels = kMaxSide * kMaxSide;

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kJpeg = 4, kPng = 5,
                              kAlphaBitFields = 6 };

// One colour channel of a 16- or 32-bit pixel, described by its mask.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t max = 0;  // the largest value the channel holds, 0 when absent
    std::vector<uint8_t> scaled;  // Scale(v) for every v, for channels of up to 16 bits

    uint8_t Scale(uint64_t v) const { return static_cast<uint8_t>((v * 255 + max / 2) / max); }
    uint8_t Get(uint32_t pixel) const {
        if (max == 0) return 0;
        const uint64_t v = (pixel & mask) >> shift;
        return scaled.empty() ? Scale(v) : scaled[v];
    }
};

Channel MakeChannel(const ByteReader& r, uint32_t mask, int bpp, const char* what) {
    Channel c;
    if (mask == 0) return c;
    if (bpp < 32 && (mask >> bpp) != 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%X", mask);
        r.Fail(std::string(what) + " mask " + hex + " does not fit a " + std::to_string(bpp) +
               "-bit pixel");
    }
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const uint64_t run = mask >> shift;
    if ((run & (run + 1)) != 0) r.Fail(std::string(what) + " mask has gaps in it");
    c.mask = mask;
    c.shift = shift;
    c.max = run;
    // A table instead of a division per pixel, where it stays small.
    if (run <= 0xFFFF) {
        c.scaled.resize(run + 1);
        for (uint64_t v = 0; v <= run; ++v) c.scaled[v] = c.Scale(v);
    }
    return c;
}

struct Header {
    int width = 0, height = 0;
    bool topDown = false;
    int bpp = 0;
    uint32_t compression = kRgb;
    bool core = false;          // OS/2 1.x: 12-byte header, 3-byte palette entries
    size_t paletteStart = 0;
    uint32_t colorsUsed = 0;
    uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    bool haveMasks = false;
};

Header ReadHeader(const ByteReader& r) {
    Header h;
    const uint32_t headerSize = r.U32(14);
    const bool known = headerSize == 12 || headerSize == 16 || headerSize == 40 ||
                       headerSize == 52 || headerSize == 56 || headerSize == 64 ||
                       headerSize == 108 || headerSize == 124;
    if (!known) r.Fail("unsupported BMP header size " + std::to_string(headerSize));
    r.Require(14, headerSize, "BMP header runs past the end of the file");

    int64_t width, height;
    int planes;
    if (headerSize == 12) {
        h.core = true;
        width = r.U16(18);
        height = r.U16(20);
        planes = r.U16(22);
        h.bpp = r.U16(24);
    } else {
        width = r.I32(18);
        height = r.I32(22);
        planes = r.U16(26);
        h.bpp = r.U16(28);
        if (headerSize >= 20) h.compression = r.U32(30);
        if (headerSize >= 36) h.colorsUsed = r.U32(46);
    }
    if (planes != 1) r.Fail("plane count must be 1, the header says " + std::to_string(planes));
    if (width <= 0) r.Fail("width " + std::to_string(width) + " is not positive");
    if (height == 0) r.Fail("height is 0");
    h.topDown = height < 0;
    if (height < 0) height = -height;
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        r.Fail("image of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels is too large");
    h.width = static_cast<int>(width);
    h.height = static_cast<int>(height);

    if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 16 && h.bpp != 24 && h.bpp != 32)
        r.Fail("unsupported bit depth " + std::to_string(h.bpp));

    const bool os2v2 = headerSize == 16 || headerSize == 64;
    switch (h.compression) {
        case kRgb: break;
        case kRle8:
            if (h.bpp != 8) r.Fail("RLE8 compression needs 8 bits per pixel, not " + std::to_string(h.bpp));
            break;
        case kRle4:
            if (h.bpp != 4) r.Fail("RLE4 compression needs 4 bits per pixel, not " + std::to_string(h.bpp));
            break;
        case kBitFields:
            if (os2v2) r.Fail("OS/2 Huffman compression is not supported");
            if (h.bpp != 16 && h.bpp != 32)
                r.Fail("bit-field compression needs 16 or 32 bits per pixel, not " + std::to_string(h.bpp));
            break;
        case kAlphaBitFields:
            if (os2v2) r.Fail("unknown OS/2 BMP compression 6");
            if (h.bpp != 16 && h.bpp != 32)
                r.Fail("bit-field compression needs 16 or 32 bits per pixel, not " + std::to_string(h.bpp));
            break;
        case kJpeg:
            r.Fail(os2v2 ? "OS/2 RLE24 compression is not supported"
                         : "BMP files holding a JPEG are not supported");
        case kPng: r.Fail("BMP files holding a PNG are not supported");
        default: r.Fail("unknown BMP compression " + std::to_string(h.compression));
    }
    if ((h.compression == kRle4 || h.compression == kRle8) && h.topDown)
        r.Fail("an RLE-compressed image cannot be stored top-down");

    // Masks follow the first 40 bytes of the header: inside a V2+ header, or
    // (the part the header has no room for) right after it.
    h.paletteStart = 14 + size_t{headerSize};
    if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
        const bool withAlpha = h.compression == kAlphaBitFields || headerSize >= 56;
        const size_t needed = withAlpha ? 16 : 12;
        const size_t inHeader = headerSize > 40 ? std::min<size_t>(headerSize - 40, 16) : 0;
        if (inHeader < needed) {
            r.Require(h.paletteStart, needed - inHeader, "bit-field masks run past the end of the file");
            h.paletteStart += needed - inHeader;
        }
        for (size_t i = 0; i < needed / 4; ++i) h.masks[i] = r.U32(54 + 4 * i);
        h.haveMasks = true;
    } else if (headerSize >= 108 && (h.bpp == 16 || h.bpp == 32)) {
        // A V4/V5 header names an alpha channel even for plain RGB pixels.
        h.masks[3] = r.U32(66);
    }
    return h;
}

// The palette as RGBA; `count` entries.
std::vector<uint32_t> ReadPalette(const ByteReader& r, const Header& h, uint32_t pixelOffset) {
    std::vector<uint32_t> palette;
    if (h.bpp > 8) return palette;  // a palette beside true-colour pixels is only a hint
    const uint32_t most = 1u << h.bpp;
    const size_t entry = h.core ? 3 : 4;
    uint32_t count = most;
    if (!h.core && h.colorsUsed != 0) {
        if (h.colorsUsed > most)
            r.Fail("palette claims " + std::to_string(h.colorsUsed) + " colours; a " +
                   std::to_string(h.bpp) + "-bit image can use at most " + std::to_string(most));
        count = h.colorsUsed;
    } else if (pixelOffset > h.paletteStart) {
        // Without a count, the palette fills the gap before the pixels (up to 2^bpp).
        const size_t fits = (pixelOffset - h.paletteStart) / entry;
        if (fits < count) count = static_cast<uint32_t>(fits);
    }
    if (count == 0) r.Fail("paletted image has no palette");
    r.Require(h.paletteStart, count * entry, "palette runs past the end of the file");
    palette.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = h.paletteStart + i * entry;
        const uint32_t b = r.U8(at), g = r.U8(at + 1), rd = r.U8(at + 2);
        palette[i] = rd | (g << 8) | (b << 16) | 0xFF000000u;
    }
    return palette;
}

void Put(Image& img, int x, int row, uint32_t rgba) {
    uint8_t* p = &img.rgba[(size_t(row) * size_t(img.width) + size_t(x)) * 4];
    p[0] = static_cast<uint8_t>(rgba);
    p[1] = static_cast<uint8_t>(rgba >> 8);
    p[2] = static_cast<uint8_t>(rgba >> 16);
    p[3] = static_cast<uint8_t>(rgba >> 24);
}

[[noreturn]] void BadIndex(const ByteReader& r, uint32_t index, size_t paletteSize) {
    r.Fail("a pixel uses palette entry " + std::to_string(index) + " but the palette has only " +
           std::to_string(paletteSize) + " entries");
}

// RLE8/RLE4 straight into the picture, file rows bottom first. Pixels the
// file skips (with delta or early end-of-line codes) keep palette entry 0.
void DecodeRle(const ByteReader& r, const Header& h, size_t at, const std::vector<uint32_t>& palette,
               Image& img, int (*outRow)(const Header&, size_t)) {
    const bool four = h.compression == kRle4;
    const size_t w = size_t(h.width), height = size_t(h.height);
    if (palette.empty()) BadIndex(r, 0, 0);
    for (size_t i = 0; i < w * height; ++i) Put(img, static_cast<int>(i % w), static_cast<int>(i / w), palette[0]);
    size_t x = 0, y = 0;
    auto room = [&](size_t n) {
        if (y >= height) r.Fail("RLE data runs past the last row");
        if (n > w - x) r.Fail("RLE run passes the end of row " + std::to_string(y));
    };
    auto put = [&](size_t i, uint8_t index) {
        if (index >= palette.size()) BadIndex(r, index, palette.size());
        Put(img, static_cast<int>(x + i), outRow(h, y), palette[index]);
    };
    for (;;) {
        if (!r.Has(at, 2)) {
            if (y >= height) return;  // complete, only the end mark is missing
            r.Fail("RLE data ends before the image is complete");
        }
        const uint8_t a = r.U8(at), b = r.U8(at + 1);
        at += 2;
        if (a > 0) {  // a run of `a` pixels
            room(a);
            for (size_t i = 0; i < a; ++i) put(i, four ? static_cast<uint8_t>((i & 1) ? (b & 0x0F) : (b >> 4)) : b);
            x += a;
            continue;
        }
        if (b == 0) {  // end of line
            x = 0;
            ++y;
        } else if (b == 1) {  // end of bitmap
            return;
        } else if (b == 2) {  // delta
            r.Require(at, 2, "RLE data ends inside a delta code");
            const size_t dx = r.U8(at), dy = r.U8(at + 1);
            at += 2;
            if (dx > w - x || dy > height - std::min(y, height))
                r.Fail("RLE delta moves outside the image");
            x += dx;
            y += dy;
        } else {  // `b` literal pixels, padded to a 16-bit boundary
            const size_t n = b;
            const size_t bytes = four ? (n + 1) / 2 : n;
            room(n);
            r.Require(at, bytes, "RLE data ends inside a literal run");
            for (size_t i = 0; i < n; ++i) {
                const uint8_t v = r.U8(at + (four ? i / 2 : i));
                put(i, four ? static_cast<uint8_t>((i & 1) ? (v & 0x0F) : (v >> 4)) : v);
            }
            x += n;
            at += bytes + (bytes & 1);
        }
    }
}

}  // namespace

Image DecodeBmp(const uint8_t* data, size_t size, const std::string& name) {
    const ByteReader r(data, size, name);
    if (r.Size() == 0) r.Fail("file is empty");
    if (r.Size() < 2 || data[0] != 'B' || data[1] != 'M')
        r.Fail("not a BMP file (no \"BM\" signature)");
    if (!r.Has(0, 18)) r.Fail("file is too short to be a BMP (" + std::to_string(size) + " bytes)");

    const Header h = ReadHeader(r);
    const uint32_t pixelOffset = r.U32(10);
    const std::vector<uint32_t> palette = ReadPalette(r, h, pixelOffset);
    if (pixelOffset < h.paletteStart)
        r.Fail("pixel data offset " + std::to_string(pixelOffset) + " lies inside the header");
    if (pixelOffset >= r.Size())
        r.Fail("pixel data offset " + std::to_string(pixelOffset) + " lies past the end of the file (" +
               std::to_string(r.Size()) + " bytes)");

    const bool rle = h.compression == kRle4 || h.compression == kRle8;
    const uint64_t rowBits = uint64_t(h.width) * uint64_t(h.bpp);
    const uint64_t stride = (rowBits + 31) / 32 * 4;
    if (!rle) {
        // Checked before anything is allocated. The last row's padding may be
        // missing; its pixels may not.
        const uint64_t needed = stride * uint64_t(h.height - 1) + (rowBits + 7) / 8;
        if (needed > r.Size() - pixelOffset)
            r.Fail("pixel data runs past the end of the file (needs " + std::to_string(needed) +
                   " bytes after offset " + std::to_string(pixelOffset) + ", the file has " +
                   std::to_string(r.Size() - pixelOffset) + ")");
    }

    Image img;
    img.width = h.width;
    img.height = h.height;
    img.rgba.assign(size_t(h.width) * size_t(h.height) * 4, 0);
    auto outRow = [&](size_t fileRow) {  // file rows run bottom-up unless top-down
        return static_cast<int>(h.topDown ? fileRow : size_t(h.height) - 1 - fileRow);
    };

    if (rle) {
        DecodeRle(r, h, pixelOffset, palette, img, [](const Header& hh, size_t fileRow) {
            return static_cast<int>(size_t(hh.height) - 1 - fileRow);  // RLE files are never top-down
        });
        return img;
    }

    Channel red, green, blue, alpha;
    if (h.bpp == 16 || h.bpp == 32) {
        uint32_t m[4] = {h.masks[0], h.masks[1], h.masks[2], h.masks[3]};
        if (!h.haveMasks) {
            if (h.bpp == 16) { m[0] = 0x7C00; m[1] = 0x03E0; m[2] = 0x001F; }
            else             { m[0] = 0xFF0000; m[1] = 0xFF00; m[2] = 0xFF; }
        }
        red = MakeChannel(r, m[0], h.bpp, "red");
        green = MakeChannel(r, m[1], h.bpp, "green");
        blue = MakeChannel(r, m[2], h.bpp, "blue");
        alpha = MakeChannel(r, m[3], h.bpp, "alpha");
    }

    bool anyAlpha = false;
    for (size_t fy = 0; fy < size_t(h.height); ++fy) {
        const size_t rowAt = pixelOffset + fy * stride;
        const uint8_t* src = data + rowAt;  // `needed` covers every byte read below
        const int row = outRow(fy);
        if (h.bpp == 24) {
            // Blue, green, red: the most common kind, a row at a time.
            uint8_t* out = &img.rgba[size_t(row) * size_t(h.width) * 4];
            for (int x = 0; x < h.width; ++x, src += 3, out += 4) {
                out[0] = src[2];
                out[1] = src[1];
                out[2] = src[0];
                out[3] = 255;
            }
            continue;
        }
        for (int x = 0; x < h.width; ++x) {
            const size_t xs = size_t(x);
            uint32_t rgba;
            switch (h.bpp) {
                case 1:
                case 4:
                case 8: {
                    const size_t bit = xs * size_t(h.bpp);
                    const uint8_t byte = src[bit / 8];
                    const uint32_t i = (byte >> (8 - h.bpp - int(bit % 8))) & ((1u << h.bpp) - 1);
                    if (i >= palette.size()) BadIndex(r, i, palette.size());
                    rgba = palette[i];
                    break;
                }
                default: {  // 16 or 32 bits through the channel masks
                    uint32_t px;
                    if (h.bpp == 16) {
                        px = uint32_t(src[xs * 2]) | (uint32_t(src[xs * 2 + 1]) << 8);
                    } else {
                        const uint8_t* p = src + xs * 4;
                        px = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                             (uint32_t(p[3]) << 24);
                    }
                    const uint32_t a = alpha.max ? alpha.Get(px) : 255u;
                    anyAlpha |= a != 0;
                    rgba = red.Get(px) | (uint32_t(green.Get(px)) << 8) |
                           (uint32_t(blue.Get(px)) << 16) | (a << 24);
                }
            }
            Put(img, x, row, rgba);
        }
    }

    if (alpha.max) {
        // note: many tools write an alpha mask over a channel they leave at zero;
        // an image that would be wholly invisible is shown opaque instead.
        if (anyAlpha) {
            img.hasAlpha = true;
        } else {
            for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
        }
    }
    return img;
}

}  // namespace engine
