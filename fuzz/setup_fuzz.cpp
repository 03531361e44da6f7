// Fuzz target for the first line of setup.txt: any line gives a piece and,
// when it starts with a number, that number's leading part.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flow/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const SetupValue v = ParseSetupLine(line);
    if (!v.numeric && v.value != 0) __builtin_trap();
    if (!v.hasPiece && (v.numeric || !v.piece.empty())) __builtin_trap();
    if (v.piece.size() > size) __builtin_trap();
    return 0;
}
