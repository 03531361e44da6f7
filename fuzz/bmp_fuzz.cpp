// Fuzz target for the BMP reader: any bytes either decode to a consistent
// image or throw engine::Error; nothing else (crash, overread, hang) is allowed.
#include <cstddef>
#include <cstdint>

#include "engine/formats/bmp.h"
#include "engine/types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const engine::Image img = engine::DecodeBmp(data, size, "fuzz.bmp");
        if (img.width <= 0 || img.height <= 0 ||
            img.rgba.size() != size_t(img.width) * size_t(img.height) * 4)
            __builtin_trap();
    } catch (const engine::Error&) {
    }
    return 0;
}
