// The desktop icon: the emblem on a clear background, rasterised by the canvas
// for each size and written as vector shapes for the scalable one.
#include "icons.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "backdrops.h"
#include "canvas.h"
#include "files.h"

namespace assetgen {

namespace {

// The emblem's ring fills the square but for a thin margin, so its edge is not cut.
float IconRadius(float size) { return size * 0.47f; }

void WritePng(const std::string& path, const Canvas& c) {
    const std::vector<uint8_t> rgba = c.ToRgba8();
    // libpng expects the structure zeroed and its version set before any call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(c.Width());
    image.height = static_cast<png_uint_32>(c.Height());
    image.format = PNG_FORMAT_RGBA;
    // Encoded in memory, then written whole as every other file.
    png_alloc_size_t size = 0;
    // With no buffer given, this call only reports in `size` how many bytes to reserve. The stride
    // of 0 means the rows lie packed without gaps.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
    // The second call sets `size` to the bytes really written, so anything reserved beyond that is
    // cut off before the file is saved.
    bytes.resize(size);
    WriteBytes(path, bytes);
}

// Clamping keeps every channel to two digits, so the text always fits its 8 bytes: '#', six digits
// and the terminator. A channel of 0.5 becomes 127.5, rounds to 128 and prints as 80. Alpha is
// left out here; IconSvg writes it as an opacity.
std::string Hex(const Col& c) {
    char buf[8];
    auto b = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
    return buf;
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

const std::vector<int>& IconSizes() {
    // Being static, the list outlives the call, so callers may hold on to the reference.
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

std::string IconSvg(float size) {
    // The viewBox has the same extent as the width and height, so shape coordinates go in
    // unscaled. At size 128 the centre is 64,64 and the ring radius 60.16.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      Num(size) + "\" height=\"" + Num(size) + "\" viewBox=\"0 0 " + Num(size) + " " + Num(size) +
                      "\">\n";
    // SVG paints later elements over earlier ones, so the order of the shapes decides what covers
    // what.
    for (const Shape& sh : EmblemShapes(size / 2, size / 2, IconRadius(size))) {
        const std::vector<float>& v = sh.v;
        std::string fill = "fill=\"" + Hex(sh.colour) + "\"";
        // An opaque fill is the SVG default and needs no attribute.
        if (sh.colour.a < 1) fill += " fill-opacity=\"" + Num(sh.colour.a) + "\"";
        switch (sh.kind) {
            case Shape::kCircle:
                svg += "  <circle cx=\"" + Num(v[0]) + "\" cy=\"" + Num(v[1]) + "\" r=\"" + Num(v[2]) + "\" " + fill +
                       "/>\n";
                break;
            case Shape::kEllipse:
                svg += "  <ellipse cx=\"" + Num(v[0]) + "\" cy=\"" + Num(v[1]) + "\" rx=\"" + Num(v[2]) + "\" ry=\"" +
                       Num(v[3]) + "\" " + fill + "/>\n";
                break;
            case Shape::kPolygon: {
                std::string points;
                // Polygon values are alternating x and y, so {1, 2, 3, 4} becomes "1.00,2.00
                // 3.00,4.00". A last value without a partner is not read.
                for (size_t i = 0; i + 1 < v.size(); i += 2) points += (i ? " " : "") + Num(v[i]) + "," + Num(v[i + 1]);
                svg += "  <polygon points=\"" + points + "\" " + fill + "/>\n";
                break;
            }
        }
    }
    return svg + "</svg>\n";
}

void WriteIcons(const std::string& dir, const std::string& id) {
    const std::filesystem::path root = std::filesystem::path(dir) / "hicolor";
    for (int size : IconSizes()) {
        // The canvas starts fully transparent, and the emblem is drawn afresh at each size instead
        // of being scaled from another picture.
        Canvas c(size, size, Col{0, 0, 0, 0});
        const float half = size / 2.0f;
        Emblem(c, half, half, IconRadius(static_cast<float>(size)));
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        WritePng((root / name / "apps" / (id + ".png")).string(), c);
    }
    // 128 is only the nominal size, since viewers scale the shapes freely.
    WriteText((root / "scalable" / "apps" / (id + ".svg")).string(), IconSvg(128));
}

}  // namespace assetgen
