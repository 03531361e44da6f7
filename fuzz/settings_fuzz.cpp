// Fuzz target for the settings file: any text is read over the defaults with
// each warning naming a line of the text, and what the game writes back reads
// as the same settings without a single fault.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/player_settings.h"

namespace {

// The keys of each action with the empty places last: the file names an
// action's keys, not the places they sat in on the options screen.
engine::PlayerSettings Packed(engine::PlayerSettings s) {
    for (engine::ActionKeys& k : s.keys)
        if (k[0] == 0) std::swap(k[0], k[1]);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::SettingsWarning> warnings;
    const engine::PlayerSettings s = engine::ParseSettings(text, warnings);
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    for (const engine::SettingsWarning& w : warnings)
        if (w.line < 1 || static_cast<size_t>(w.line) > lines || w.message.empty() ||
            w.message.size() > 400)
            __builtin_trap();
    if (s.musicVolume < 0 || s.musicVolume > 100 || s.effectsVolume < 0 || s.effectsVolume > 100 ||
        s.deadZone < 0 || s.deadZone > 90)
        __builtin_trap();
    std::vector<engine::SettingsWarning> again;
    if (!(engine::ParseSettings(engine::FormatSettings(s), again) == Packed(s))) __builtin_trap();
    for (const engine::SettingsWarning& w : again)
        if (w.fault) __builtin_trap();
    return 0;
}
