// The BMP, WAV, 3DS and MD2 readers: files made by other tools load with the
// counts another reader reports, bad ones are refused with a message naming the
// file and the fault, and small fixtures written here pin down the details.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/formats/bmp.h"
#include "engine/formats/md2.h"
#include "engine/formats/mesh3ds.h"
#include "engine/formats/wav.h"
#include "engine/types.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadData(const std::string& rel) {
    std::ifstream f(std::string(VELMORA_TEST_DATA) + "/" + rel, std::ios::binary);
    // A missing file marks the test failed but does not stop it: the caller goes on with an empty
    // buffer, so a decoder error may follow as a second symptom.
    EXPECT_TRUE(f.good()) << "missing test file " << rel;
    return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Takes its own copy, so the caller's buffer stays whole. A size above the current one would
// append zero bytes instead of cutting.
Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

// Little-endian fixture writer.
struct Writer {
    // Each method appends to this buffer and returns the writer, so a record can be written as one
    // chain in file order.
    Bytes b;
    Writer& U8(unsigned v) { b.push_back(static_cast<uint8_t>(v)); return *this; }
    Writer& U16(unsigned v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
    // Built on U16, which is built on U8, so the low byte comes first whatever the byte order of
    // the host: 0x01020304 is stored as 04 03 02 01.
    Writer& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    // Copies the bit pattern of the float into an integer, so that it takes the same little-endian
    // path as every other number.
    Writer& F32(float f) { uint32_t u; std::memcpy(&u, &f, 4); return U32(u); }
    Writer& Str(const std::string& s) { b.insert(b.end(), s.begin(), s.end()); return *this; }
    Writer& Zeros(size_t n) { b.insert(b.end(), n, 0); return *this; }
    Writer& Raw(const Bytes& x) { b.insert(b.end(), x.begin(), x.end()); return *this; }
};

using F3 = std::array<float, 3>;
// A std::array compares with == and can be printed by the test library, so a whole point is
// checked in one line. The comparison is exact, which suits fixtures whose values have exact float
// forms.
F3 Xyz(Vec3 v) { return {v.x, v.y, v.z}; }

void Patch32(Bytes& b, size_t at, uint32_t v) {
    // Overwrites four bytes in place, low byte first, and leaves the buffer's length alone. The
    // caller must keep at + 4 within the buffer, since nothing is checked here.
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// The message of the engine::Error `f` throws.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        // Only engine::Error is caught: an exception of another type passes through and fails the
        // test in its own right.
        f();
    } catch (const Error& e) {
        return e.what();
    }
    ADD_FAILURE() << "no error was thrown";
    return "";
}

// An error names the file first, then says what is wrong.
void ExpectRefused(const std::function<void()>& f, const std::string& name, const std::string& fault) {
    const std::string msg = ErrorOf(f);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix: the message must open with the name, a colon and a space.
    EXPECT_EQ(msg.rfind(name + ": ", 0), 0u) << msg;
    EXPECT_NE(msg.find(fault), std::string::npos) << "message: " << msg << "\nexpected: " << fault;
}

// ----------------------------------------------------------------------------- BMP

std::array<int, 4> Pixel(const Image& img, int x, int y) {
    // Rows are stored top first without padding, four bytes a pixel: in an image 2 wide, pixel (1,
    // 1) starts at byte (1 * 2 + 1) * 4 = 12. The coordinates must lie inside the image.
    const uint8_t* p = &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A BMP with a `headerSize`-byte info header; masks go inside a larger header
// or, for a 40-byte one, right after it.
Bytes MakeBmp(uint32_t headerSize, int w, int h, int bpp, uint32_t compression,
              const std::vector<uint32_t>& masks, const Bytes& pixels,
              const std::vector<uint32_t>& palette = {}) {
    Writer info;
    // The fixed 40-byte part of the header. A negative height keeps its bits through the cast to
    // unsigned, which is how the top-down case below is written.
    info.U32(headerSize).U32(uint32_t(w)).U32(uint32_t(h)).U16(1).U16(unsigned(bpp)).U32(compression)
        .U32(uint32_t(pixels.size())).U32(2835).U32(2835).U32(uint32_t(palette.size())).U32(0);
    if (headerSize > 40) {
        // A larger header has room for four masks, red, green, blue and alpha; those not given are
        // written as 0.
        for (size_t i = 0; i < 4; ++i) info.U32(i < masks.size() ? masks[i] : 0);
        // 40 bytes of fields and 16 of masks make 56, and zeros fill the rest: 52 for a 108-byte
        // header, 68 for a 124-byte one. A header size between 41 and 55 would make the unsigned
        // subtraction wrap round.
        info.Zeros(headerSize - 56);
    } else {
        for (uint32_t m : masks) info.U32(m);
    }
    for (uint32_t c : palette) info.U32(c);  // 0x00RRGGBB, stored B, G, R, 0
    Writer file;
    // The pixels start after the 14-byte file header and everything in info, including trailing
    // masks and the palette. A 40-byte header with two colours gives 14 + 40 + 8 = 62.
    const uint32_t offset = 14 + uint32_t(info.b.size());
    file.Str("BM").U32(offset + uint32_t(pixels.size())).U32(0).U32(offset).Raw(info.b).Raw(pixels);
    return file.b;
}

Image LoadBmp(const std::string& rel) {
    const Bytes b = ReadData(rel);
    // The relative path doubles as the name the decoder puts in front of its error messages.
    return DecodeBmp(b.data(), b.size(), rel);
}

// Compares against a binary PPM reference (RGB) within `tolerance` per channel.
void ExpectMatchesReference(const Image& img, const std::string& ppm, int tolerance, const std::string& what) {
    const Bytes ref = ReadData("bmp/bmpsuite/ref/" + ppm + ".ppm");
    // The text header fits in the first 32 bytes, so only these go through the stream; min covers
    // a shorter file. Pixel bytes caught in the slice do no harm, as reading stops after the
    // fourth field.
    std::istringstream head(std::string(ref.begin(), ref.begin() + std::min<size_t>(ref.size(), 32)));
    std::string magic;
    int w = 0, h = 0, maxValue = 0;
    head >> magic >> w >> h >> maxValue;
    // Exactly one whitespace byte separates the maximum value from the pixels, hence the 1.
    // Skipping whitespace freely could swallow pixel bytes that happen to look like blanks.
    const size_t at = size_t(head.tellg()) + 1;
    ASSERT_EQ(magic, "P6");
    ASSERT_EQ(img.width, w) << what;
    ASSERT_EQ(img.height, h) << what;
    // With the exact size established, the indexing in the loops below cannot run past the
    // reference. The dimensions are compared first for the same reason on the image side.
    ASSERT_EQ(ref.size(), at + size_t(w) * size_t(h) * 3);
    // Keeps the largest difference over all pixels and channels, so a wrong image gives one
    // failure with its worst error and not thousands of lines.
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto p = Pixel(img, x, y);
            for (int c = 0; c < 3; ++c) {
                const int want = ref[at + (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)];
                worst = std::max(worst, std::abs(p[size_t(c)] - want));
            }
            // The reference has no alpha to compare with, so each pixel must be fully opaque. This
            // makes the helper unfit for images with transparency.
            ASSERT_EQ(p[3], 255) << what;
        }
    EXPECT_LE(worst, tolerance) << what << " differs from " << ppm;
}

TEST(BmpReader, SuiteGoodFilesMatchTheirReferences) {
    // Tolerances: the reference PNGs of paletted files are off by one in places;
    // 5-bit channels lose up to half a step against the 8-bit original.
    struct Case { const char* file; const char* ref; int tolerance; };
    // Several files hold one picture in different encodings and share a reference: pal4 and
    // pal4rle must both give pal4 exactly, and rgb24, rgb24pal and rgb32 must all give rgb24.
    const Case cases[] = {
        {"pal1", "pal1", 0},         {"pal4", "pal4", 0},         {"pal4rle", "pal4", 0},
        {"pal8", "pal8", 1},         {"pal8-0", "pal8", 1},       {"pal8os2", "pal8", 1},
        {"pal8rle", "pal8", 1},      {"pal8topdown", "pal8", 1},  {"pal8v4", "pal8", 1},
        {"pal8v5", "pal8", 1},       {"pal8w124", "pal8w124", 1}, {"pal8w125", "pal8w125", 1},
        {"pal8w126", "pal8w126", 1}, {"pal8nonsquare", "pal8nonsquare-e", 1},
        {"rgb24", "rgb24", 0},       {"rgb24pal", "rgb24", 0},    {"rgb32", "rgb24", 0},
        {"rgb16", "rgb24", 4},
    };
    for (const Case& c : cases) {
        const Image img = LoadBmp(std::string("bmp/bmpsuite/g/") + c.file + ".bmp");
        // Holds for rgb32 as well: a fourth byte in the pixel does not by itself count as alpha.
        EXPECT_FALSE(img.hasAlpha) << c.file;
        ExpectMatchesReference(img, c.ref, c.tolerance, c.file);
    }
}

TEST(BmpReader, SuiteBadFilesAreRefusedOrReadSafely) {
    // "" = loads: only fields a decoder has no use for are wrong (the stated
    // image and file sizes, the pixel density), so the picture itself is fine.
    struct Case { const char* file; const char* fault; };
    // The fault texts carry the values read from the files, such as the width -127, so they also
    // show that the field was read from the right place and with the right sign.
    const Case cases[] = {
        {"badbitcount", "unsupported bit depth 30000"},
        {"badbitssize", ""},
        {"baddens1", ""},
        {"baddens2", ""},
        {"badfilesize", ""},
        {"badheadersize", "unsupported BMP header size 66"},
        {"badpalettesize", "palette claims 305402420 colours"},
        {"badplanes", "plane count must be 1"},
        {"badrle", "RLE run passes the end of row"},
        {"badwidth", "width -127 is not positive"},
        {"pal8badindex", "uses palette entry"},
        {"reallybig", "3000000 x 2000000 pixels is too large"},
        {"rletopdown", "cannot be stored top-down"},
        {"shortfile", "pixel data runs past the end of the file"},
    };
    for (const Case& c : cases) {
        const std::string rel = std::string("bmp/bmpsuite/b/") + c.file + ".bmp";
        const Bytes b = ReadData(rel);
        if (*c.fault == 0) {
            // The files that load all hold the picture of pal1, which they must match without
            // tolerance.
            ExpectMatchesReference(DecodeBmp(b.data(), b.size(), rel), "pal1", 0, c.file);
        } else {
            ExpectRefused([&] { DecodeBmp(b.data(), b.size(), rel); }, rel, c.fault);
        }
    }
}

TEST(BmpReader, OtherToolsFilesLoad) {
    struct Case { const char* file; int w, h; };
    // The first entry names Case so that the element type of the list can be deduced; the others
    // can then be plain braces.
    for (const Case& c : {Case{"sdl2_icon", 32, 32}, {"sdl2_button", 50, 50}, {"sdl2_ship", 64, 64},
                          {"assimp_fx", 16, 16}, {"assimp_white", 1, 1}}) {
        const Image img = LoadBmp(std::string("bmp/") + c.file + ".bmp");
        EXPECT_EQ(img.width, c.w) << c.file;
        EXPECT_EQ(img.height, c.h) << c.file;
        // The pixel buffer holds width times height times 4 bytes, with none of the row padding a
        // BMP file carries.
        EXPECT_EQ(img.rgba.size(), size_t(c.w) * size_t(c.h) * 4) << c.file;
    }
    EXPECT_EQ(Pixel(LoadBmp("bmp/assimp_white.bmp"), 0, 0), (std::array<int, 4>{255, 255, 255, 255}));
}

TEST(BmpReader, TrueColourLayoutsAndAlpha) {
    struct Case {
        const char* what;
        Bytes file;
        bool hasAlpha;
        // In a picture one pixel wide the second value belongs to the bottom row, and for a single
        // pixel it repeats the first.
        std::array<int, 4> topLeft, second;  // pixel (0, 0) and the next one (x = 1 or y = 1)
    };
    // The order is red, green, blue, alpha, as MakeBmp writes them. Blue is the lowest byte, so
    // the file bytes 10, 20, 30 read as red 30, green 20, blue 10.
    const std::vector<uint32_t> argb = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    // The bytes 0x10, 0x42 form 0x4210, which has 16 in each 5-bit channel; scaled from 31 to 255
    // that is 132. The 24-bit rows are three colour bytes plus one of padding, with blue first:
    // the same two rows give red on top when stored bottom-up and blue on top when stored
    // top-down.
    const Case cases[] = {
        {"16-bit 565 bit fields", MakeBmp(40, 2, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0xE0, 0x07}),
         false, {255, 0, 0, 255}, {0, 255, 0, 255}},
        {"16-bit default 555", MakeBmp(40, 2, 1, 16, 0, {}, {0x00, 0x7C, 0x10, 0x42}),
         false, {255, 0, 0, 255}, {132, 132, 132, 255}},
        {"32-bit RGB ignores the spare byte", MakeBmp(40, 1, 1, 32, 0, {}, {10, 20, 30, 77}),
         false, {30, 20, 10, 255}, {30, 20, 10, 255}},
        {"32-bit V5 with an alpha mask", MakeBmp(124, 2, 1, 32, 3, argb, {10, 20, 30, 128, 1, 2, 3, 255}),
         true, {30, 20, 10, 128}, {3, 2, 1, 255}},
        {"32-bit V4 RGB names its alpha", MakeBmp(108, 1, 1, 32, 0, {0, 0, 0, 0xFF000000}, {10, 20, 30, 64}),
         true, {30, 20, 10, 64}, {30, 20, 10, 64}},
        {"40-byte header with alpha bit fields", MakeBmp(40, 1, 1, 32, 6, argb, {10, 20, 30, 0}),
         false, {30, 20, 10, 255}, {30, 20, 10, 255}},  // an all-zero alpha channel is shown opaque
        {"24-bit bottom-up", MakeBmp(40, 1, 2, 24, 0, {}, {255, 0, 0, 0, 0, 0, 255, 0}),
         false, {255, 0, 0, 255}, {0, 0, 255, 255}},
        {"24-bit top-down", MakeBmp(40, 1, -2, 24, 0, {}, {255, 0, 0, 0, 0, 0, 255, 0}),
         false, {0, 0, 255, 255}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        const Image img = DecodeBmp(c.file.data(), c.file.size(), c.what);
        EXPECT_EQ(img.hasAlpha, c.hasAlpha) << c.what;
        EXPECT_EQ(Pixel(img, 0, 0), c.topLeft) << c.what;
        EXPECT_EQ(img.width > 1 ? Pixel(img, 1, 0) : Pixel(img, 0, img.height - 1), c.second) << c.what;
    }
}

TEST(BmpReader, RefusesTruncatedAndOvercountedFiles) {
    const Bytes rgb24 = ReadData("bmp/bmpsuite/g/rgb24.bmp");
    const Bytes pal8 = ReadData("bmp/bmpsuite/g/pal8.bmp");
    // 14 bytes of file header, 40 of info header and the first 100 palette entries of 4 bytes
    // remain, 454 in all.
    Bytes manyColours = Cut(pal8, 54 + 4 * 100);
    // The count sits 32 bytes into the info header, so at 14 + 32 = 46. 252 colours need 1008
    // bytes where 400 are left.
    Patch32(manyColours, 46, 252);  // the palette count, past the end of the cut file
    struct Case { const char* what; Bytes file; const char* fault; };
    // Each row aims at one fault. The literal run announces 5 pixels for a row of 2; the short RLE
    // data fills one row of two; the too wide image has complete pixel data, 4097 * 3 bytes and 1
    // of padding, so only its size can be refused.
    const Case cases[] = {
        {"empty", {}, "file is empty"},
        {"not a BMP", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0}, "not a BMP file"},
        {"cut in the header", Cut(pal8, 30), "BMP header runs past the end of the file"},
        {"cut in the pixels", Cut(rgb24, 10000), "pixel data runs past the end of the file"},
        {"palette larger than the file", manyColours, "palette runs past the end of the file"},
        {"RLE literal past the row", MakeBmp(40, 2, 1, 8, 1, {}, {0, 5, 1, 1, 1, 1, 1, 0}, {0, 0xFFFFFF}),
         "RLE run passes the end of row 0"},
        {"RLE cut short", MakeBmp(40, 2, 2, 8, 1, {}, {2, 1, 0, 0}, {0, 0xFFFFFF}),
         "RLE data ends before the image is complete"},
        {"gapped bit field", MakeBmp(40, 1, 1, 16, 3, {0xF00F, 0x07E0, 0x001F}, {0, 0, 0, 0}),
         "red mask has gaps in it"},
        // A few bytes of RLE asking for 256 MB of picture: refused before a byte is allocated.
        {"RLE bomb", MakeBmp(40, 16384, 4096, 8, 1, {}, {0, 1}, {0, 0xFFFFFF}), "image of 16384 x 4096"},
        {"too wide", MakeBmp(40, 4097, 1, 24, 0, {}, Bytes(4097 * 3 + 1, 0)), "image of 4097 x 1"},
    };
    for (const Case& c : cases) {
        // All rows decode under the same file name, so the trace is what tells a failing row from
        // the others.
        SCOPED_TRACE(c.what);
        ExpectRefused([&] { DecodeBmp(c.file.data(), c.file.size(), "media/x.bmp"); }, "media/x.bmp", c.fault);
    }
}

// ----------------------------------------------------------------------------- WAV

Bytes Chunk(const std::string& id, const Bytes& body) {
    Writer w;
    // The stated size is that of the body alone, without the 8 bytes of id and size.
    w.Str(id).U32(uint32_t(body.size())).Raw(body);
    // Chunks start at even offsets. The padding byte is not part of the stated size: a body of 3
    // bytes says 3 and takes up 4, and a reader that does not skip the extra byte misses the next
    // chunk.
    if (body.size() & 1) w.U8(0);
    return w.b;
}

Bytes Fmt(unsigned tag, unsigned channels, uint32_t rate, unsigned bits) {
    Writer w;
    // The byte rate and the frame size are derived from the other values: 11025 Hz, 2 channels and
    // 8 bits give 22050 bytes a second and 2 bytes a frame. The result is the plain 16-byte format
    // body.
    w.U16(tag).U16(channels).U32(rate).U32(rate * channels * bits / 8).U16(channels * bits / 8).U16(bits);
    return w.b;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
    Writer w;
    w.Str("RIFF").U32(0).Str("WAVE");
    for (const Bytes& c : chunks) w.Raw(c);
    // The size is written as 0 first and filled in once the length is known; it leaves out the 8
    // bytes of the RIFF id and the size itself.
    Patch32(w.b, 4, uint32_t(w.b.size() - 8));
    return w.b;
}

TEST(WavReader, PcmLayouts) {
    // 8-bit, stereo, the data before its format, an odd-sized chunk padded.
    const Bytes stereo8 = Riff({Chunk("LIST", {'a', 'b', 'c'}), Chunk("data", {0, 128, 255, 64}),
                                Chunk("fmt ", Fmt(1, 2, 11025, 8))});
    const WavData a = DecodeWav(stereo8.data(), stereo8.size(), "stereo8");
    EXPECT_EQ(a.sampleRate, 11025);
    EXPECT_EQ(a.channels, 2);
    EXPECT_EQ(a.FrameCount(), 2u);
    // 8-bit samples are unsigned with silence at 128, so each becomes (value - 128) * 256: 0 gives
    // -32768, 255 gives 127 * 256 = 32512 and 64 gives -16384. Left and right stay interleaved,
    // which makes two frames of the four samples.
    EXPECT_EQ(a.samples, (std::vector<int16_t>{-32768, 0, 32512, -16384}));

    // A wrong RIFF size is not trusted, and a cut-off tag after the sound is ignored.
    Bytes misSized = stereo8;
    // A size of 4 covers just the WAVE id, so a reader that stopped there would find no chunks at
    // all.
    Patch32(misSized, 4, 4);
    Writer tag;
    // The tag promises 500 bytes and brings 3. It comes after the samples, so it must not spoil a
    // sound that is already complete.
    tag.Str("id3 ").U32(500).Str("abc");
    misSized.insert(misSized.end(), tag.b.begin(), tag.b.end());
    EXPECT_EQ(DecodeWav(misSized.data(), misSized.size(), "misSized").samples, a.samples);

    // 16-bit mono with a cut-off last sample, which is dropped.
    const Bytes mono16 = Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", {0xE8, 0x03, 0x18, 0xFC, 0xFF, 0x7F, 9})});
    const WavData b = DecodeWav(mono16.data(), mono16.size(), "mono16");
    EXPECT_EQ(b.channels, 1);
    // The bytes E8 03 are 0x03E8 = 1000, 18 FC are -1000 in two's complement and FF 7F are 32767.
    // The single 9 is half a sample and yields nothing.
    EXPECT_EQ(b.samples, (std::vector<int16_t>{1000, -1000, 32767}));

    // WAVE_FORMAT_EXTENSIBLE naming plain PCM.
    Writer ext;
    // The 22 counts the bytes that follow it: 2 for the valid bits, 4 for the channel mask and 16
    // for the identifier that names the real encoding.
    ext.Raw(Fmt(0xFFFE, 1, 8000, 16)).U16(22).U16(16).U32(4)
        .Raw({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71});
    const Bytes extensible = Riff({Chunk("fmt ", ext.b), Chunk("data", {1, 0})});
    EXPECT_EQ(DecodeWav(extensible.data(), extensible.size(), "ext").samples, (std::vector<int16_t>{1}));
}

TEST(WavReader, OtherToolsFiles) {
    const Bytes sword = ReadData("wav/sdl_sword.wav");
    const WavData w = DecodeWav(sword.data(), sword.size(), "sounds/sword.wav");
    EXPECT_EQ(w.sampleRate, 44100);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.FrameCount(), 45657u);

    const Bytes adpcm = ReadData("wav/sdl_sample.wav");
    // The message must give the encoding by name and number and say what can be read, so that a
    // user knows how to convert the file.
    ExpectRefused([&] { DecodeWav(adpcm.data(), adpcm.size(), "sounds/sample.wav"); }, "sounds/sample.wav",
                  "unsupported WAV encoding MS ADPCM (format 2); only 8- and 16-bit PCM can be read");
}

TEST(WavReader, RefusesMalformedFiles) {
    const Bytes sword = ReadData("wav/sdl_sword.wav");
    Writer longFmt;
    // Written by hand because Chunk states the true size. Here the format chunk claims 1000 bytes
    // and 16 follow, while the RIFF size of 4 + 8 + 16 = 28 is right.
    longFmt.Str("RIFF").U32(28).Str("WAVE").Str("fmt ").U32(1000).Raw(Fmt(1, 1, 8000, 8));
    struct Case { const char* what; Bytes file; const char* fault; };
    // Where the format is at fault, the data still holds one whole frame, such as 4 bytes for
    // 32-bit float or 3 for 24-bit, so a short data chunk cannot be the reason for the refusal.
    const Case cases[] = {
        {"empty", {}, "file is empty"},
        {"not RIFF", Cut(ReadData("bmp/assimp_white.bmp"), 20), "not a RIFF/WAVE file"},
        {"cut in the samples", Cut(sword, 5000), "data chunk runs past the end of the file"},
        {"format longer than the file", longFmt.b, "fmt chunk runs past the end of the file"},
        {"float", Riff({Chunk("fmt ", Fmt(3, 1, 44100, 32)), Chunk("data", {0, 0, 0, 0})}), "IEEE float"},
        {"24-bit", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 24)), Chunk("data", {0, 0, 0})}), "24-bit samples"},
        {"three channels", Riff({Chunk("fmt ", Fmt(1, 3, 44100, 8)), Chunk("data", {0, 0, 0})}), "3 channels"},
        {"rate 0", Riff({Chunk("fmt ", Fmt(1, 1, 0, 8)), Chunk("data", {0})}), "sample rate 0"},
        {"no format", Riff({Chunk("data", {0, 0})}), "no fmt chunk"},
        {"no samples", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8))}), "no data chunk"},
        {"short format", Riff({Chunk("fmt ", {1, 0, 1, 0}), Chunk("data", {0})}), "fmt chunk is too short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused([&] { DecodeWav(c.file.data(), c.file.size(), "sounds/x.wav"); }, "sounds/x.wav", c.fault);
    }
}

// ----------------------------------------------------------------------------- 3DS

Bytes C3ds(uint16_t id, const std::vector<Bytes>& parts) {
    Writer w;
    // The length of a 3DS chunk includes its own header of 6 bytes, 2 for the id and 4 for the
    // length, and everything nested inside. The parts are complete chunks or raw bytes, joined in
    // the order given.
    size_t length = 6;
    for (const Bytes& p : parts) length += p.size();
    w.U16(id).U32(uint32_t(length));
    for (const Bytes& p : parts) w.Raw(p);
    return w.b;
}

Bytes Vertices(const std::vector<Vec3>& v, size_t statedCount = 0) {
    Writer w;
    // A stated count other than 0 replaces the true one, which lets a test claim more entries than
    // it writes. An explicit claim of 0 cannot be made this way.
    w.U16(unsigned(statedCount ? statedCount : v.size()));
    for (const Vec3& p : v) w.F32(p.x).F32(p.y).F32(p.z);
    return C3ds(0x4110, {w.b});
}

Bytes Faces(const std::vector<std::array<unsigned, 3>>& f, size_t statedCount = 0) {
    Writer w;
    w.U16(unsigned(statedCount ? statedCount : f.size()));
    // A face takes 8 bytes: three corner indices and a word of flags, which the reader has to step
    // over to reach the next face.
    for (const auto& t : f) w.U16(t[0]).U16(t[1]).U16(t[2]).U16(7);
    return C3ds(0x4120, {w.b, C3ds(0x4150, {{1, 0, 0, 0}})});  // smoothing groups follow the faces
}

Bytes MapCoords(const std::vector<Vec2>& uv) {
    Writer w;
    w.U16(unsigned(uv.size()));
    for (const Vec2& t : uv) w.F32(t.x).F32(t.y);
    return C3ds(0x4140, {w.b});
}

Bytes Object(const std::string& name, const std::vector<Bytes>& parts) {
    Bytes named(name.begin(), name.end());
    // The name ends with a zero byte and comes before the nested chunks as raw bytes, so a reader
    // must find its end before it can read the first chunk.
    named.push_back(0);
    std::vector<Bytes> all{named};
    all.insert(all.end(), parts.begin(), parts.end());
    return C3ds(0x4000, all);
}

Bytes Model(const std::vector<Bytes>& editorParts) {
    // The keyframer chunk at the end is 6 + 2 = 8 bytes long. RefusesMalformedFiles counts back
    // from the end of the file over it, so a change here moves the offsets there.
    return C3ds(0x4D4D, {C3ds(0x0002, {{3, 0, 0, 0}}), C3ds(0x3D3D, editorParts), C3ds(0xB000, {{0, 0}})});
}

const std::vector<Vec3> kTriangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

TEST(File3dsReader, TwoObjectsMergeIntoOneMesh) {
    const Bytes file = Model({
        C3ds(0xAFFF, {{1, 2, 3}}),  // a material: not ours to read
        Object("A", {C3ds(0x4100, {Vertices(kTriangle), MapCoords({{0, 0}, {1, 0}, {0, 1}}), Faces({{0, 1, 2}})})}),
        Object("Camera01", {C3ds(0x4700, {Bytes(32, 0)})}),
        // B lists its faces before its vertices and has no texture coordinates.
        Object("B", {C3ds(0x4100, {Faces({{0, 2, 1}}), Vertices({{0, 0, 5}, {2, 0, 5}, {0, -3, 5}})})}),
    });
    const MeshData m = Decode3ds(file.data(), file.size(), "two.3ds");
    ASSERT_EQ(m.positions.size(), 6u);
    ASSERT_EQ(m.uvs.size(), 6u);
    EXPECT_EQ(m.TriangleCount(), 2u);
    // The indices of B, 0 2 1, are shifted by the three vertices of A to 3 5 4. Since B lists its
    // faces first, the shift cannot depend on its own vertices having been read.
    EXPECT_EQ(m.indices, (std::vector<uint32_t>{0, 1, 2, 3, 5, 4}));
    // The file's (x, y, z) is our (x, z, y): its up axis is Z.
    const Vec3 up = m.positions[2], b = m.positions[5];
    EXPECT_EQ(Xyz(up), (F3{0, 0, 1}));
    EXPECT_EQ(Xyz(b), (F3{0, 5, -3}));
    // Texture rows count from the top of the picture, 3DS's from the bottom.
    EXPECT_FLOAT_EQ(m.uvs[2].y, 0.0f);
    // A row v in the file becomes 1 - v: vertex 2 had 1 and gets 0, vertex 1 had 0 and gets 1.
    EXPECT_FLOAT_EQ(m.uvs[1].y, 1.0f);
    EXPECT_FLOAT_EQ(m.uvs[4].x, 0.0f);  // B had none
    // The bounds span both objects and are taken after the axes are swapped: the height of 5 comes
    // from the file's z in B, and the -3 from its y.
    EXPECT_EQ(Xyz(m.boundsMin), (F3{0, 0, -3}));
    EXPECT_EQ(Xyz(m.boundsMax), (F3{2, 5, 1}));
}

TEST(File3dsReader, OtherToolsFilesHaveTheirFaceCounts) {
    struct Case { const char* file; size_t faces; };
    const Case cases[] = {{"CameraRollAnim.3ds", 12},      {"RotatingCube.3DS", 12},
                          {"cube_with_diffuse_texture.3DS", 12}, {"cubes_with_alpha.3DS", 60},
                          {"fels.3ds", 768},               {"test1.3ds", 108},
                          {"testFormatDetection.3ds", 1368}};
    for (const Case& c : cases) {
        const Bytes b = ReadData(std::string("3ds/") + c.file);
        const MeshData m = Decode3ds(b.data(), b.size(), c.file);
        EXPECT_EQ(m.TriangleCount(), c.faces) << c.file;
        // Each vertex has a texture coordinate whether or not the file gives one, so one index can
        // serve both lists.
        EXPECT_EQ(m.uvs.size(), m.positions.size()) << c.file;
    }
}

TEST(File3dsReader, RefusesMalformedFiles) {
    const Bytes fels = ReadData("3ds/fels.3ds");
    // The face list is the last chunk before the 8-byte keyframer chunk; its
    // length is made to reach past the triangle mesh, then past the file.
    const Bytes oneFace = Model({Object("A", {C3ds(0x4100, {Vertices(kTriangle), Faces({{0, 1, 2}})})})});
    // The face chunk is 6 + 2 + 8 bytes plus 10 for the smoothing groups, 26 in all, so it starts
    // 34 bytes before the end.
    const size_t facesAt = oneFace.size() - 8 - Faces({{0, 1, 2}}).size();
    // Checks the high byte of the chunk id, so a change of layout in the helpers stops the test
    // here instead of patching some other field.
    ASSERT_EQ(oneFace[facesAt + 1], 0x41);
    Bytes longFaces = oneFace, hugeFaces = oneFace;
    // The length field follows the 2-byte id. The new value ends the chunk 2 bytes before the end
    // of the file but 6 past the end of its mesh, so only a check against the parent can catch it.
    Patch32(longFaces, facesAt + 2, uint32_t(oneFace.size() - facesAt - 2));
    Patch32(hugeFaces, facesAt + 2, 1u << 30);
    struct Case { const char* what; Bytes file; const char* fault; };
    // The two lists with false counts sit in chunks of correct length, so the count must be held
    // against the chunk. In the row with vertex 7 all the sizes are right and only the index is
    // out of range.
    const Case cases[] = {
        {"empty", ReadData("3ds/invalid_empty.3ds"), "file is empty"},
        {"not 3DS", {0x34, 0x12, 6, 0, 0, 0}, "not a 3DS file"},
        {"cut short", Cut(fels, 5000), "main chunk runs past the end of the file"},
        {"more faces than the chunk holds",
         Model({Object("A", {C3ds(0x4100, {Vertices(kTriangle), Faces({{0, 1, 2}}, 1000)})})}),
         "face list of object 'A' runs past the end of its chunk"},
        {"face list longer than its parent", longFaces,
         "face list runs past the end of the triangle mesh of object 'A'"},
        {"face list longer than the file", hugeFaces, "face list runs past the end of the file"},
        {"more vertices than the chunk holds",
         Model({Object("A", {C3ds(0x4100, {Vertices(kTriangle, 4000), Faces({{0, 1, 1}})})})}),
         "vertex list of object 'A' runs past the end of its chunk (4000 entries)"},
        {"face past the vertices", Model({Object("A", {C3ds(0x4100, {Vertices(kTriangle), Faces({{0, 7, 2}})})})}),
         "object 'A': face 0 uses vertex 7 of 3"},
        {"no mesh", Model({Object("Camera01", {C3ds(0x4700, {Bytes(32, 0)})})}), "holds no triangle mesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused([&] { Decode3ds(c.file.data(), c.file.size(), "media/box.3ds"); }, "media/box.3ds", c.fault);
    }
}

// ----------------------------------------------------------------------------- MD2

// Three vertices, one triangle, four frames; vertex i of frame k is stored as
// bytes (10 i + 4 k, 2 k, k) with scale (0.5, 1, 2) and offset (1, 2, 3).
Bytes Md2Fixture() {
    // A frame has 24 bytes of scale and offset, 16 of name and 4 for each vertex: 40 + 12 = 52.
    const int frames = 4, vertices = 3, frameSize = 40 + 4 * vertices;
    // The 68-byte header is followed by 12 bytes of texture coordinates and 12 of triangles, so
    // the frames start at 92 and the file ends at 92 + 4 * 52 = 300.
    const int ofsUvs = 68, ofsTris = ofsUvs + 3 * 4, ofsFrames = ofsTris + 12, ofsEnd = ofsFrames + frames * frameSize;
    Writer w;
    // The counts and offsets must stay in this order, as RefusesMalformedFiles patches them by
    // position. The skin list and the drawing commands have a count of 0, so their offsets lead to
    // no data.
    w.Str("IDP2").U32(8).U32(64).U32(32).U32(frameSize).U32(0).U32(vertices).U32(3).U32(1).U32(0).U32(frames)
        .U32(68).U32(ofsUvs).U32(ofsTris).U32(ofsFrames).U32(uint32_t(ofsEnd)).U32(uint32_t(ofsEnd));
    w.U16(0).U16(0).U16(32).U16(0).U16(0).U16(16);  // texels of a 64 x 32 skin
    // A triangle holds three vertex indices and then three texture indices, 16 bits each.
    w.U16(0).U16(1).U16(2).U16(0).U16(1).U16(2);
    for (int k = 0; k < frames; ++k) {
        w.F32(0.5f).F32(1).F32(2).F32(1).F32(2).F32(3);
        std::string name = "walk" + std::to_string(k);
        w.Str(name).Zeros(16 - name.size());
        // The fourth byte of a vertex is the index of its normal, left at 0 here.
        for (int i = 0; i < vertices; ++i) w.U8(unsigned(10 * i + 4 * k)).U8(unsigned(2 * k)).U8(unsigned(k)).U8(0);
    }
    return w.b;
}

TEST(Md2Reader, DecodesFramesCoordinatesAndTriangles) {
    const Bytes file = Md2Fixture();
    const Md2Data m = DecodeMd2(file.data(), file.size(), "fixture.md2");
    ASSERT_EQ(m.frames.size(), 4u);
    ASSERT_EQ(m.VertexCount(), 3);
    EXPECT_EQ(m.frames[3].name, "walk3");
    // Vertex 2 of frame 3: file (20 + 12, 6, 3) * scale + offset = (17, 8, 9), Z up.
    const Vec3 p = m.frames[3].Position(2);
    // The x is 32 * 0.5 + 1 = 17. The file's y of 8 and z of 9 then trade places to make Y the up
    // axis.
    EXPECT_EQ(Xyz(p), (F3{17, 9, 8}));
    EXPECT_EQ(m.frames[3].packed.size(), 9u) << "three bytes a vertex, as in the file";
    ASSERT_EQ(m.uvs.size(), 3u);
    // Texels are divided by the size of the skin: 32 of 64 across and 16 of 32 down both give 0.5.
    EXPECT_FLOAT_EQ(m.uvs[1].x, 0.5f);
    EXPECT_FLOAT_EQ(m.uvs[2].y, 0.5f);
    // Clockwise in the file, counter-clockwise here: corners 1 and 2 trade places.
    ASSERT_EQ(m.triangles.size(), 1u);
    EXPECT_EQ(std::vector<int>(m.triangles[0].vertex, m.triangles[0].vertex + 3), (std::vector<int>{0, 2, 1}));
    // The texture corners must trade places together with the vertices, or the picture would be
    // mirrored on the triangle.
    EXPECT_EQ(std::vector<int>(m.triangles[0].uv, m.triangles[0].uv + 3), (std::vector<int>{0, 2, 1}));
}

TEST(Md2Reader, InterpolatesBetweenFramesAndClamps) {
    const Bytes file = Md2Fixture();
    const Md2Data m = DecodeMd2(file.data(), file.size(), "fixture.md2");
    std::vector<Vec3> out;
    // At 2.5 the weights are equal. For vertex 1 the x is 10 in frame 2 and 12 in frame 3, so 11
    // is expected.
    InterpolateMd2(m, 2.5f, out);
    ASSERT_EQ(out.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 a = m.frames[2].Position(i), b = m.frames[3].Position(i);
        EXPECT_FLOAT_EQ(out[i].x, (a.x + b.x) / 2) << i;
        EXPECT_FLOAT_EQ(out[i].y, (a.y + b.y) / 2) << i;
        EXPECT_FLOAT_EQ(out[i].z, (a.z + b.z) / 2) << i;
    }
    EXPECT_NE(m.frames[2].Position(1).x, m.frames[3].Position(1).x);  // the halfway point is not a frame
    struct Case { float frame; size_t shows; };
    // Positions below 0 show the first frame and those from 3 upwards the last. 3.7 is the telling
    // case: its whole part is a valid frame, but there is no frame 4 to blend with.
    for (const Case& c : {Case{-3.0f, 0}, {0.0f, 0}, {3.0f, 3}, {3.7f, 3}, {40.0f, 3}}) {
        InterpolateMd2(m, c.frame, out);
        const Vec3 want = m.frames[c.shows].Position(1);
        EXPECT_EQ(Xyz(out[1]), Xyz(want)) << "frame " << c.frame;
    }
}

TEST(Md2Reader, OtherToolsModelsLoadUpright) {
    struct Case { const char* file; size_t triangles; int vertices; const char* firstFrame; };
    for (const Case& c : {Case{"faerie.md2", 654, 366, "stand01"}, {"sydney.md2", 679, 342, "stand1"}}) {
        const Bytes b = ReadData(std::string("md2/") + c.file);
        const Md2Data m = DecodeMd2(b.data(), b.size(), c.file);
        EXPECT_EQ(m.triangles.size(), c.triangles) << c.file;
        EXPECT_EQ(m.VertexCount(), c.vertices) << c.file;
        EXPECT_EQ(m.frames.size(), 198u) << c.file;
        EXPECT_EQ(m.frames[0].name, c.firstFrame) << c.file;
        // Standing figures: tallest along our Y.
        std::vector<Vec3> first;
        m.frames[0].Positions(first);
        // The box starts from the first vertex and not from zero, so a figure that does not touch
        // the origin is still measured correctly.
        Vec3 lo = first[0], hi = lo;
        for (const Vec3& p : first) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        // In the file these figures are tallest along Z, so without the swap of axes the height
        // would turn up in hi.z - lo.z and the next check would fail.
        EXPECT_GT(hi.y - lo.y, hi.x - lo.x) << c.file;
        EXPECT_GT(hi.y - lo.y, hi.z - lo.z) << c.file;
    }
}

// Sum of (a . (b x c)) / 6 over the triangles: the enclosed volume, signed by
// which way the triangles turn.
double SignedVolume(const std::vector<Vec3>& p, const std::vector<uint32_t>& idx) {
    double v = 0;
    // Takes the indices three at a time; an incomplete triple at the end is left out.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec3 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
        // The products are computed in double, because large terms of opposite sign cancel in the
        // sum and float rounding could blur the result.
        v += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) + double(a.y) * (double(b.z) * c.x - double(b.x) * c.z) +
              double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) / 6;
    }
    return v;
}

TEST(Md2Reader, SharesOneWindingWith3dsMeshes) {
    // In our left-handed frame, triangles counter-clockwise seen from outside
    // have a cross product pointing inwards: the signed volume comes out negative.
    for (const char* file : {"RotatingCube.3DS", "fels.3ds", "testFormatDetection.3ds"}) {
        const Bytes b = ReadData(std::string("3ds/") + file);
        const MeshData m = Decode3ds(b.data(), b.size(), file);
        // Swapping two corners of a triangle flips the sign of its share, so a reader that forgot
        // to adapt the winding would give a positive volume.
        EXPECT_LT(SignedVolume(m.positions, m.indices), 0) << file;
    }
    for (const char* file : {"faerie.md2", "sydney.md2"}) {
        const Bytes b = ReadData(std::string("md2/") + file);
        const Md2Data m = DecodeMd2(b.data(), b.size(), file);
        std::vector<uint32_t> idx;
        // Flattens the corners into the index layout of the 3DS meshes, so one function judges
        // both formats.
        for (const Md2Triangle& t : m.triangles) idx.insert(idx.end(), {t.vertex[0], t.vertex[1], t.vertex[2]});
        std::vector<Vec3> first;
        m.frames[0].Positions(first);
        EXPECT_LT(SignedVolume(first, idx), 0) << file;
    }
}

TEST(Md2Reader, RefusesMalformedFiles) {
    const Bytes good = Md2Fixture();
    // Returns a copy of the good file with one 32-bit header field replaced, so each row has a
    // single fault. The offsets used are 0 magic, 4 version, 8 skin width, 16 frame size, 20
    // skins, 28 texture coordinates, 32 triangles and 40 frames.
    auto with = [&](size_t at, uint32_t v) {
        Bytes b = good;
        Patch32(b, at, v);
        return b;
    };
    Bytes badIndex = good;
    // The triangle list starts at 68 + 12 = 80 and each index takes 2 bytes. With three vertices
    // the highest valid index is 2, so 3 is the nearest bad value.
    badIndex[68 + 12 + 2] = 3;  // the triangle's second vertex
    struct Case { const char* what; Bytes file; const char* fault; };
    // The false counts outgrow the 300 bytes of the file: 50 frames of 52 bytes need 2600, and 5
    // skin names of 64 bytes reach from 68 to 388. The count 0xFFFFFFFF reads as -1 and must be
    // refused as negative before it is used as a size.
    const Case cases[] = {
        {"empty", {}, "file is empty"},
        {"header cut", Cut(good, 20), "file is too short for an MD2 header (20 bytes)"},
        {"cut short", Cut(good, good.size() - 10), "file is truncated (the header says 300 bytes, the file has 290)"},
        {"not MD2", with(0, 0x32504449u + 1), "not an MD2 file"},
        {"version", with(4, 7), "unsupported MD2 version 7"},
        {"frames past the end", with(40, 50), "frame list runs past the end of the file"},
        {"triangles past the end", with(32, 1000), "triangle list runs past the end of the file"},
        {"skins past the end", with(20, 5), "skin name list runs past the end of the file"},
        {"negative count", with(28, 0xFFFFFFFFu), "texture coordinate count is negative"},
        {"zero skin width", with(8, 0), "skin size 0 x 32 has a zero side"},
        {"small frames", with(16, 41), "frame size 41 is too small for 3 vertices"},
        {"vertex past the list", badIndex, "triangle 0 uses vertex 3 of 3"},
        {"no vertices", ReadData("md2/malformed_zero_numvertices.md2"), "model has no vertices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused([&] { DecodeMd2(c.file.data(), c.file.size(), "media/bot.md2"); }, "media/bot.md2", c.fault);
    }
}

}  // namespace
