// Fuzz target for replay files: any text either parses into events that keep
// the documented bounds, in frame order, or is refused with a message of
// bounded length; nothing else (crash, overflow, hang) is allowed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/backends.h"
#include "engine/replay/replay.h"
#include "engine/types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto events = engine::ParseReplay(text, "fuzz.replay");
        int64_t last = 0;
        for (const engine::ReplayEvent& e : events) {
            if (e.frame < last) __builtin_trap();
            last = e.frame;
            if (e.kind == engine::ReplayEvent::Kind::Dt && !(e.dt > 0 && e.dt <= engine::kMaxFrameDt))
                __builtin_trap();
            if (e.kind == engine::ReplayEvent::Kind::Mouse &&
                (e.mouse < -engine::kMaxReplayMouse || e.mouse > engine::kMaxReplayMouse))
                __builtin_trap();
        }
    } catch (const engine::UsageError& e) {
        if (std::string_view(e.what()).size() > 400) __builtin_trap();
    }
    return 0;
}
