// Replay files: keyboard and mouse, frame by frame, as text.
//
//   velmora-replay 1
//   # comments and blank lines are ignored
//   0 dt 1            from frame 0 on, each frame lasts 1 time unit
//   52 down SPACE     from frame 52 on, Space is held
//   55 up SPACE
//   90 mouse -40      frame 90 reads a horizontal mouse movement of -40 (a whole
//                     number from -1000000 to 1000000; the events of one frame
//                     add up, held at the 32-bit range)
//   200 down 50       keys may also be given as scan codes (50 is M)
//
// An event at frame n is visible to every input read made during frame n.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends.h"
#include "engine/file_writer.h"

namespace engine {

struct ReplayEvent {
    enum class Kind { Dt, Down, Up, Mouse };
    int64_t frame = 0;
    Kind kind = Kind::Dt;
    int code = 0;       // Down / Up: scan code or key::Mouse1..3
    float dt = 0;       // Dt: time units
    int32_t mouse = 0;  // Mouse: horizontal movement
};

// The largest |movement| one mouse event may carry.
constexpr int32_t kMaxReplayMouse = 1000000;

// Parses a whole replay; events come out ordered by frame (file order within a
// frame). Throws engine::UsageError naming `name`, the line and the fault.
std::vector<ReplayEvent> ParseReplay(std::string_view text, const std::string& name);

// Key name of a code as replays write it ("SPACE", "M", "MOUSE1"), or the code
// in decimal; and back (-1 when the name is unknown).
std::string KeyName(int code);
int KeyCode(std::string_view name);

// Input read from a replay file (parsed once, when constructed).
std::unique_ptr<InputSource> MakeReplayInput(const std::string& path);

// Writes the input of a run as a replay, with every frame's duration.
class ReplayRecorder {
public:
    explicit ReplayRecorder(const std::string& path);
    ~ReplayRecorder();
    // Throws engine::Error naming the file when it cannot be written.
    void Record(int64_t frame, const InputFrame& input, float dt);
    // Flushes the file; throws engine::Error when it cannot be written whole.
    void Finish();

private:
    void Put(const std::string& text);
    FileWriter out_;
    std::string path_;
    std::string lines_;  // one frame's lines, kept to reuse its room
    bool done_ = false;
    InputFrame last_;
    float lastDt_ = -1;
};

}  // namespace engine
