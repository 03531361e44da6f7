// Writing and reading PNG files with libpng. libpng reports errors by
// longjmp; everything it touches lives outside the setjmp scope's C++ objects.
#include "engine/gl/png_io.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/file_writer.h"
#include "engine/quote.h"
#include "engine/types.h"

namespace engine {

namespace {

// Moves 8-bit pictures between memory and PNG files through libpng. A public function opens the
// file and owns the C++ objects, while a helper makes the libpng calls and reports success as a
// bool. When libpng fails, the error callback copies its text into the caller's PngError and jumps
// back to the helper's setjmp, which frees the libpng structs and returns false. The public
// function then closes or abandons the file and throws an Error with that text, or a general
// phrase if it is empty.
struct PngError {
    char message[256] = "";
};

// libpng requires that an error handler does not return, so this ends in the jump. The text is
// copied first, cut to 255 characters if longer.
void OnError(png_structp png, png_const_charp msg) {
    auto* e = static_cast<PngError*>(png_get_error_ptr(png));
    std::snprintf(e->message, sizeof e->message, "%s", msg);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The part that may longjmp: no C++ object with a destructor in here.
bool WriteRows(FILE* f, int width, int height, png_bytep* rows, PngError* err) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, err, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Both failures share one cleanup: a null info skips setjmp, and a later libpng error
    // re-enters here with a nonzero result.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);  // rows are RGBA; the alpha byte is dropped
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool ReadRows(FILE* f, std::vector<uint8_t>* pixels, int* width, int* height, PngError* err) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, err, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Volatile because it is assigned after setjmp: otherwise its value after a jump would be
    // indeterminate and the free below could get a wrong pointer.
    png_bytep* volatile rows = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        std::free(rows);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte only where the picture has no alpha after the expansion, so every
    // pixel takes four bytes, as the buffer size below assumes.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // The limit bounds the buffer: 16384 x 16384 x 4 bytes is 1 GiB. png_error does not return; it
    // takes the cleanup branch above.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) png_error(png, "picture size out of range");
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    pixels->resize(static_cast<size_t>(w) * h * 4);  // may throw bad_alloc; no longjmp is pending here
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (!rows) png_error(png, "out of memory");
    // The rows point into the pixel buffer, so it must not be resized until reading ends. At width
    // 100, row 2 starts at byte 800.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels->data() + static_cast<size_t>(y) * w * 4;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    std::free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // An 800 x 600 picture needs 1,920,000 bytes; a longer buffer passes and its tail is ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        throw Error("cannot write " + QuotedPath(path) + ": no picture to write");
    // A new file beside the target, renamed over it when whole: a full disk
    // leaves the old picture (or a device named by mistake) as it was.
    FileWriter out;
    if (!out.Open(path)) throw Error("cannot write " + QuotedPath(path) + ": " + out.Error());
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * width * 4);
    PngError err;
    if (!WriteRows(out.Stream(), width, height, rows.data(), &err)) {
        out.Abandon();
        throw Error("cannot write " + QuotedPath(path) + ": " + (err.message[0] ? err.message : "write failed"));
    }
    if (!out.Commit()) throw Error("cannot write " + QuotedPath(path) + ": " + out.Error());
}

Image ReadPng(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw Error("cannot open " + QuotedPath(path) + ": " + std::strerror(errno));
    Image img;
    PngError err;
    const bool ok = ReadRows(f, &img.rgba, &img.width, &img.height, &err);
    std::fclose(f);
    if (!ok)
        throw Error(QuotedPath(path) + " is not a readable PNG: " + (err.message[0] ? err.message : "read failed"));
    img.hasAlpha = false;
    return img;
}

}  // namespace engine
