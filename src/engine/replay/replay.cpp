// Reading and writing replay files.
#include "engine/replay/replay.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <type_traits>

#include "engine/file_cache.h"
#include "engine/file_writer.h"
#include "engine/float_text.h"
#include "engine/names.h"
#include "engine/quote.h"
#include "engine/scancodes.h"
#include "engine/types.h"

namespace engine {

namespace {

struct NamedKey {
    const char* name;
    int code;
};

// KeyName and KeyCode share this table, so a name written into a recording reads back as the same
// code. The mouse buttons can be named only through it, as KeyCode takes plain numbers up to 255.
constexpr NamedKey kNamedKeys[] = {
    {"ESCAPE", key::Escape}, {"RETURN", key::Return}, {"NUMPADENTER", key::NumpadEnter},
    {"SPACE", key::Space},   {"UP", key::Up},         {"DOWN", key::Down},
    {"LEFT", key::Left},     {"RIGHT", key::Right},   {"RSHIFT", key::RShift},
    {"MOUSE1", key::Mouse1}, {"MOUSE2", key::Mouse2}, {"MOUSE3", key::Mouse3},
};

// Carriage returns count as blanks, so files with CRLF line ends parse like those with LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The words are views into s, not copies, and stay valid only while the text behind s lives. Runs
// of blanks give no empty words.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Succeeds only when the number uses up the whole string: "12x" stops at the x and fails. On
// failure, out should not be relied on.
template <typename T>
bool ParseNumber(std::string_view s, T& out) {
    std::from_chars_result res;
    if constexpr (std::is_floating_point_v<T>) res = ReadFloat(s.data(), s.data() + s.size(), out);
    else res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

std::string FormatFloat(float v) { return FloatText(v); }

// The sum is formed in 64 bits, where two 32-bit values cannot overflow, and then held at the
// 32-bit limits.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Plays back events that must already be ordered by frame. next_ only moves forward, so each event
// is applied once. Only keys named by an event are touched, so a held key stays down only if the
// caller passes the same InputFrame each time.
class ReplayInput : public InputSource {
public:
    explicit ReplayInput(std::vector<ReplayEvent> events) : events_(std::move(events)) {}

    void BeginFrame(int64_t frame, InputFrame& out) override {
        out.mouseDx = 0;
        // Using <= also catches up on events of frames that were passed over. Key and dt changes
        // still count then, because they set a lasting state; mouse movement belongs to one frame
        // and is added only when the frame matches exactly.
        while (next_ < events_.size() && events_[next_].frame <= frame) {
            const ReplayEvent& e = events_[next_++];
            switch (e.kind) {
                case ReplayEvent::Kind::Dt: dt_ = e.dt; break;
                case ReplayEvent::Kind::Down: out.down[e.code] = true; break;
                case ReplayEvent::Kind::Up: out.down[e.code] = false; break;
                case ReplayEvent::Kind::Mouse:
                    if (e.frame == frame) out.mouseDx = SaturatingAdd(out.mouseDx, e.mouse);
                    break;
            }
        }
    }

    float PrescribedDt(int64_t) const override { return dt_; }

private:
    std::vector<ReplayEvent> events_;
    size_t next_ = 0;
    float dt_ = 0;
};

}  // namespace

// Looks in the name table first, then among the letters, and falls back to the number: 57 gives
// "SPACE", 50 gives "M", 59 gives "59".
std::string KeyName(int code) {
    for (const NamedKey& k : kNamedKeys)
        if (k.code == code) return k.name;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (key::Letter(c) == code) return std::string(1, c);
    return std::to_string(code);
}

// Case does not matter for names or letters. A single digit such as "5" is no letter, so it goes
// on to the number branch and means scan code 5. "256" is out of range there and gives -1; that
// button has to be written MOUSE1.
int KeyCode(std::string_view name) {
    for (const NamedKey& k : kNamedKeys)
        if (LowerAscii(name) == LowerAscii(k.name)) return k.code;
    if (name.size() == 1 && key::Letter(name[0]) != 0) return key::Letter(name[0]);
    int code = 0;
    if (ParseNumber(name, code) && code >= 1 && code <= 255) return code;
    return -1;
}

// Goes through the text once, line by line. The first line with content must be the header, and
// each later one must be an event of three words. The first fault throws, so a caller gets the
// whole replay or nothing.
std::vector<ReplayEvent> ParseReplay(std::string_view text, const std::string& name) {
    std::vector<ReplayEvent> events;
    bool sawHeader = false;
    int lineNo = 0;
    size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;  // an editor's UTF-8 mark
    // pos may equal the size: empty text, or text ending in a newline, then yields one last empty
    // line, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Cutting at the first '#' also allows a comment after an event on the same line.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& why) {
            // Reports the line as it stands after the comment and outer blanks are gone, numbered
            // from 1.
            throw UsageError(QuotedPath(name) + ":" + std::to_string(lineNo) + ": " + why + " (" + Quoted(line) + ")");
        };
        const std::vector<std::string_view> w = Words(line);
        if (!sawHeader) {
            if (w.size() != 2 || w[0] != "velmora-replay")
                fail("a replay starts with the line \"velmora-replay 1\"");
            if (w[1] != "1") fail("unsupported replay version " + Quoted(w[1]));
            sawHeader = true;
            continue;
        }
        if (w.size() != 3) fail("expected \"<frame> <dt|down|up|mouse> <value>\"");
        ReplayEvent e;
        if (!ParseNumber(w[0], e.frame) || e.frame < 0) fail("the frame must be a whole number, 0 or more");
        if (w[1] == "dt") {
            e.kind = ReplayEvent::Kind::Dt;
            // The isfinite test is needed for NaN, which passes both range comparisons because
            // they are false for it.
            if (!ParseNumber(w[2], e.dt) || !std::isfinite(e.dt) || e.dt <= 0 || e.dt > kMaxFrameDt)
                fail("dt must be a number of time units above 0 and at most " + FormatFloat(kMaxFrameDt));
        } else if (w[1] == "down" || w[1] == "up") {
            e.kind = w[1] == "down" ? ReplayEvent::Kind::Down : ReplayEvent::Kind::Up;
            e.code = KeyCode(w[2]);
            if (e.code < 0) fail("unknown key " + Quoted(w[2]));
        } else if (w[1] == "mouse") {
            e.kind = ReplayEvent::Kind::Mouse;
            if (!ParseNumber(w[2], e.mouse) || e.mouse < -kMaxReplayMouse || e.mouse > kMaxReplayMouse)
                fail("mouse movement must be a whole number from -" + std::to_string(kMaxReplayMouse) + " to " +
                     std::to_string(kMaxReplayMouse));
        } else {
            fail("unknown event " + Quoted(w[1]));
        }
        events.push_back(e);
        if (end == text.size()) break;
    }
    if (!sawHeader) throw UsageError(QuotedPath(name) + ": empty replay (missing \"velmora-replay 1\")");
    // Stability matters: with "5 down A" followed by "5 up A", the key must end frame 5 released,
    // as the file says.
    std::stable_sort(events.begin(), events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
    return events;
}

std::unique_ptr<InputSource> MakeReplayInput(const std::string& path) {
    std::string text;
    try {
        text = ReadWholeFile(path);
    } catch (const Error& e) {
        throw UsageError(std::string("--input: ") + e.what());
    }
    // Parsing stays outside the try, so its messages, which already name the file and line, go out
    // without the --input prefix.
    return std::make_unique<ReplayInput>(ParseReplay(text, path));
}

// The recording goes to a new file beside the target, renamed over it when the
// run ends, so a run that fails to write leaves an older recording as it was.
ReplayRecorder::ReplayRecorder(const std::string& path) : path_(path) {
    WriteRules rules;
    rules.intoDevice = true;  // --record /dev/stdout
    if (!out_.Open(path, rules))
        throw UsageError("option --record: cannot write " + QuotedPath(path) + ": " + out_.Error());
    Put("velmora-replay 1\n# recorded by velmora\n");
}

ReplayRecorder::~ReplayRecorder() {
    // A run that ends in an error keeps the recording up to it.
    if (!done_) out_.Commit();
}

// Does nothing once the recording is finished or has failed. Setting done_ before throwing keeps
// the destructor from committing a half-written file over an older recording.
void ReplayRecorder::Put(const std::string& text) {
    if (done_) return;
    if (!out_.Write(text)) {
        done_ = true;  // the new file is removed with the writer
        throw Error("cannot write " + QuotedPath(path_) + ": " + std::strerror(errno));
    }
}

// done_ is set before Commit, so if that fails and throws, the destructor does not try a second
// time.
void ReplayRecorder::Finish() {
    if (done_) return;
    done_ = true;  // committed or failed: finished once
    if (!out_.Commit()) throw Error("cannot write " + QuotedPath(path_) + ": " + out_.Error());
}

// Writes only what changed since the previous call, so a frame without changes adds no line. If
// Space is held from frame 52 through 54, the file gets "52 down SPACE" and "55 up SPACE" and
// nothing between.
void ReplayRecorder::Record(int64_t frame, const InputFrame& input, float dt) {
    std::string& lines = lines_;
    lines.clear();
    // lastDt_ starts at -1, so the first frame's duration is written unless it is -1 itself.
    if (dt != lastDt_) {
        lines += std::to_string(frame) + " dt " + FormatFloat(dt) + '\n';
        lastDt_ = dt;
    }
    for (int code = 0; code < key::StateSize; ++code) {
        if (input.down[code] != last_.down[code])
            lines += std::to_string(frame) + (input.down[code] ? " down " : " up ") + KeyName(code) + '\n';
    }
    if (input.mouseDx != 0) lines += std::to_string(frame) + " mouse " + std::to_string(input.mouseDx) + '\n';
    // The next call compares with this state; without the update, each held key would be written
    // again every frame.
    last_ = input;
    if (!lines.empty()) Put(lines);
}

}  // namespace engine
