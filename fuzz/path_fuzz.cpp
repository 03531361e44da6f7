// Fuzz target for the data folder's path resolution: any game path either
// names a file inside the folder, names nothing, or is refused for climbing
// out; it never resolves to a place outside the folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/data_folder.h"
#include "engine/types.h"

namespace {

// A small data folder made once: a few folders and files in mixed case.
const std::string& Root() {
    static const std::string root = [] {
        char tmpl[] = "/tmp/velmora_path_fuzz_XXXXXX";
        const std::string dir = ::mkdtemp(tmpl);
        for (const char* f : {"setup.txt", "Media/Box.3ds", "media/tile.bmp", "sounds/Walk.WAV", "english/a b.bmp"}) {
            const std::filesystem::path p = std::filesystem::path(dir) / f;
            std::filesystem::create_directories(p.parent_path());
            std::ofstream(p) << "x";
        }
        return dir;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const engine::DataFolder folder(Root());
    try {
        const std::string real = folder.TryResolve(path);
        if (!real.empty() && real.compare(0, Root().size() + 1, Root() + "/") != 0) __builtin_trap();
    } catch (const engine::Error&) {
    }
    return 0;
}
