// The player's settings: the action table with the game's keys, binding and
// the translation of held keys for play, and the settings file's text form.
#include "engine/player_settings.h"

#include <algorithm>
#include <charconv>

#include "engine/float_text.h"

namespace engine {

namespace {

// Turns the settings file's text into a PlayerSettings and back, and turns the keys held in play
// into the codes the game reads. The action table is the shared base: it gives the default keys,
// the names in the [keys] section and the code each action stands for. ParseSettings starts from
// the defaults and goes line by line; a value parser changes its field only when the whole value
// is good, so a warning can still quote what was kept. Key lines go through Bind, which keeps an
// input in one place at most, and TranslateForPlay relies on that. FormatSettings writes the words
// the parsers accept, so a new setting needs a branch in one and a line in the other.
constexpr ActionInfo kActions[kActionCount] = {
    {Action::Forward, "forward", "Walk forward", key::Up, {key::Up, 0}},
    {Action::Back, "back", "Walk back", key::Down, {key::Down, 0}},
    {Action::TurnLeft, "turn_left", "Turn left", key::Left, {key::Left, 0}},
    {Action::TurnRight, "turn_right", "Turn right", key::Right, {key::Right, 0}},
    {Action::Jump, "jump", "Jump", key::Space, {key::Space, key::Mouse2}},
    {Action::Fire, "fire", "Fire", key::M, {key::M, key::Mouse1}},
    {Action::SlowMotion, "slow_motion", "Slow motion", key::RShift, {key::RShift, key::Mouse3}},
    {Action::Pause, "pause", "Pause", kPauseKey, {kPauseKey, kPauseKeyAlt}},
    {Action::Leave, "leave", "Leave the level", key::Escape, {key::Escape, 0}},
};

// Names are in upper case because InputCode compares them with upper-cased text. Letters are not
// listed; InputName and InputCode get them from key::Letter. A digit names the key with that
// digit, not a code: "1" is code 2, while "KEY1" is code 1.
struct NamedInput {
    const char* name;
    int code;
};

// Every key of the scan code table by a name a player can type.
// clang-format off
constexpr NamedInput kNames[] = {
    {"ESCAPE", 1}, {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"5", 6}, {"6", 7}, {"7", 8}, {"8", 9},
    {"9", 10}, {"0", 11}, {"MINUS", 12}, {"EQUALS", 13}, {"BACKSPACE", 14}, {"TAB", 15},
    {"LEFTBRACKET", 26}, {"RIGHTBRACKET", 27}, {"RETURN", 28}, {"LCTRL", 29}, {"SEMICOLON", 39},
    {"APOSTROPHE", 40}, {"GRAVE", 41}, {"LSHIFT", 42}, {"BACKSLASH", 43}, {"COMMA", 51},
    {"PERIOD", 52}, {"SLASH", 53}, {"RSHIFT", 54}, {"NUMPADMULTIPLY", 55}, {"LALT", 56},
    {"SPACE", 57}, {"CAPSLOCK", 58}, {"F1", 59}, {"F2", 60}, {"F3", 61}, {"F4", 62}, {"F5", 63},
    {"F6", 64}, {"F7", 65}, {"F8", 66}, {"F9", 67}, {"F10", 68}, {"NUMLOCK", 69},
    {"SCROLLLOCK", 70}, {"NUMPAD7", 71}, {"NUMPAD8", 72}, {"NUMPAD9", 73}, {"NUMPADMINUS", 74},
    {"NUMPAD4", 75}, {"NUMPAD5", 76}, {"NUMPAD6", 77}, {"NUMPADPLUS", 78}, {"NUMPAD1", 79},
    {"NUMPAD2", 80}, {"NUMPAD3", 81}, {"NUMPAD0", 82}, {"NUMPADPERIOD", 83}, {"NONUSBACKSLASH", 86},
    {"F11", 87}, {"F12", 88}, {"NUMPADENTER", 156}, {"RCTRL", 157}, {"NUMPADDIVIDE", 181},
    {"PRINTSCREEN", 183}, {"RALT", 184}, {"PAUSE", 197}, {"HOME", 199}, {"UP", 200},
    {"PAGEUP", 201}, {"LEFT", 203}, {"RIGHT", 205}, {"END", 207}, {"DOWN", 208},
    {"PAGEDOWN", 209}, {"INSERT", 210}, {"DELETE", 211}, {"LGUI", 219}, {"RGUI", 220},
    {"MENU", 221}, {"MOUSE1", key::Mouse1}, {"MOUSE2", key::Mouse2}, {"MOUSE3", key::Mouse3},
};
// clang-format on

std::string Upper(std::string_view s) {
    // Only a to z change, whatever the locale, so the bytes of UTF-8 text pass through as they
    // are.
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The result is a view into the caller's text and must not outlive it. Dropping '\r' is what lets
// files with Windows line ends work, since ParseSettings splits at '\n' only.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Makes a piece of the file fit to show in a warning: at most 60 bytes, with control and non-ASCII
// bytes written in hex, so a tab becomes \x09.
std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s.substr(0, 60)) {
        // Where plain char is signed, a byte such as 0xE9 would be negative and its shifted value
        // would index before the start of kHex.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// True only when the whole text is one number. For "12abc" from_chars has already stored 12 in v
// when the end check fails, so callers parse into a local and copy it on success.
bool ParseInt(std::string_view s, int& v) {
    // from_chars takes a minus sign but no plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// yes/no, on/off, true/false, 1/0.
bool ParseBool(std::string_view s, bool& v) {
    const std::string u = Upper(s);
    // The comma operator sets v and returns true in one statement; on an unknown word v is left
    // alone.
    if (u == "YES" || u == "ON" || u == "TRUE" || u == "1") return v = true, true;
    if (u == "NO" || u == "OFF" || u == "FALSE" || u == "0") return v = false, true;
    return false;
}

std::string KeysText(const ActionKeys& k) {
    std::string out;
    for (int code : k) {
        if (!code) continue;
        if (!out.empty()) out += ", ";
        out += InputName(code);
    }
    // "none" is the word ParseSettings takes for an action without keys; an empty value would be
    // refused there.
    return out.empty() ? "none" : out;
}

// A decimal scale such as 1, 0.75 or 1.25 as a whole percent.
bool ParseScale(std::string_view s, int& percent) {
    double v = 0;
    const auto r = ReadFloat(s.data(), s.data() + s.size(), v);
    // The range test is written as a negated "inside" so that a NaN, which fails every comparison,
    // is refused too.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || s.empty() || !(v >= 0.5 && v <= 2.0)) return false;
    // The half rounds to the nearest percent. 1.15 * 100 comes out just under 115 in binary and
    // would be cut to 114 without it.
    percent = static_cast<int>(v * 100 + 0.5);
    return true;
}

// "off", "auto", or 2, 4, 8 samples written "2x" (or "2").
bool ParseSamples(std::string_view s, int& samples) {
    const std::string u = Upper(s);
    if (u == "AUTO") return samples = kAutoSamples, true;
    if (u == "OFF" || u == "NO" || u == "0") return samples = 0, true;
    // A view into u, which lives until the function returns. "4x" arrives here as "4X" and loses
    // its last letter; "X" alone becomes empty and ParseInt refuses it.
    std::string_view n = u;
    if (!n.empty() && n.back() == 'X') n.remove_suffix(1);
    int v = 0;
    if (!ParseInt(n, v) || (v != 2 && v != 4 && v != 8)) return false;
    samples = v;
    return true;
}

// "auto", "bilinear", "trilinear", or "anisotropic" with 2x to 16x after it.
bool ParseFilter(std::string_view s, TextureFiltering& f, int& anisotropy) {
    const std::string u = Upper(s);
    if (u == "AUTO") return f = TextureFiltering::Auto, true;
    if (u == "BILINEAR") return f = TextureFiltering::Bilinear, true;
    if (u == "TRILINEAR") return f = TextureFiltering::Trilinear, true;
    // 11 is the length of the word; a shorter text simply compares unequal.
    if (u.compare(0, 11, "ANISOTROPIC") != 0) return false;
    // For "anisotropic 8x" this leaves "8X", and the X goes below. The space is optional.
    std::string_view n = Trim(std::string_view(u).substr(11));
    if (n.empty()) return f = TextureFiltering::Anisotropic, true;  // the anisotropy kept
    if (n.back() == 'X') n.remove_suffix(1);
    int v = 0;
    if (!ParseInt(n, v) || (v != 2 && v != 4 && v != 8 && v != 16)) return false;
    // Both outputs are set only here, after the number has passed, so "anisotropic 3x" changes
    // neither the filter nor the anisotropy.
    f = TextureFiltering::Anisotropic;
    anisotropy = v;
    return true;
}

// What a [keys] line for `changed` did that a player may not have meant: it
// took a key another line of the file gave to another action, or it left an
// action (itself or the one it took from) without any key.
std::vector<std::string> KeyNotes(const PlayerSettings& before, const PlayerSettings& after, Action changed,
                                  const std::array<int, kActionCount>& keyLines) {
    // Compares the settings just before and just after one line was applied. With the defaults,
    // "back = UP" empties forward, so one note says forward is left without a key; "jump = M"
    // gives no note, because fire still has MOUSE1 and no line of the file had given it M.
    std::vector<std::string> notes;
    const std::string name = Info(changed).name;
    for (const ActionInfo& other : kActions) {
        if (other.action == changed) continue;
        const size_t o = static_cast<size_t>(other.action);
        for (int code : before.Keys(other.action)) {
            // Taken means the other action held the code before the line and no longer does. Code
            // 0 is an empty place and cannot be taken.
            const bool taken = code && std::find(after.Keys(other.action).begin(), after.Keys(other.action).end(),
                                                 code) == after.Keys(other.action).end();
            // Losing a default key is not reported as a clash; only a key that an earlier line of
            // the file asked for is.
            if (taken && keyLines[o])
                notes.push_back(InputName(code) + " is given to both " + other.name + " (line " +
                                std::to_string(keyLines[o]) + ") and " + name + "; " + name + " keeps it");
        }
        // Asks for keys before the line as well, so an action that was already empty is not
        // reported again by each later line.
        if (after.Keys(other.action) == ActionKeys{} && before.Keys(other.action) != ActionKeys{})
            notes.push_back(std::string(other.name) + " is left without a key (" + name +
                            " took its keys); it cannot be done in play");
    }
    if (after.Keys(changed) == ActionKeys{}) notes.push_back(name + " has no key; it cannot be done in play");
    return notes;
}

}  // namespace

std::string AspectName(Aspect a) { return a == Aspect::Wide ? "wide" : "classic"; }

std::string SamplesName(int samples) {
    // Must come before the next test, because kAutoSamples is -1 and would be shown as "off".
    if (samples == kAutoSamples) return "auto";
    if (samples <= 0) return "off";
    return std::to_string(samples) + "x";
}

std::string FilterName(TextureFiltering f, int anisotropy) {
    switch (f) {
        case TextureFiltering::Bilinear: return "bilinear";
        case TextureFiltering::Trilinear: return "trilinear";
        case TextureFiltering::Anisotropic: return "anisotropic " + std::to_string(anisotropy) + "x";
        default: return "auto";
    }
}

// Uses whole numbers only, so no rounding noise gets into the file. 125 gives "1", then ".2", then
// "5"; 105 gives "1.05"; 50 gives "0.5"; 100 gives "1" with no point.
std::string ScaleName(int percent) {
    std::string out = std::to_string(percent / 100);
    if (percent % 100) {
        out += "." + std::to_string(percent % 100 / 10);
        if (percent % 10) out += std::to_string(percent % 10);
    }
    return out;
}

const char* CameraViewName(CameraView v) { return v == CameraView::Classic ? "classic" : "clear"; }

// The enum value is the index, so kActions must list the actions in the order of the enum; a row
// out of place would give another action's name and keys.
const ActionInfo& Info(Action a) { return kActions[static_cast<size_t>(a)]; }

// Only the keys need filling in; the other fields get their defaults in the struct.
PlayerSettings::PlayerSettings() {
    for (const ActionInfo& a : kActions) keys[static_cast<size_t>(a.action)] = a.defaults;
}

// The range also keeps bound codes valid as indexes into the StateSize arrays of TranslateForPlay.
bool Bindable(int code) { return code > 0 && code < key::StateSize && code != kOptionsKey; }

// Refuses before touching anything, so a false result means the settings are unchanged. Whatever
// the slot held is replaced: with the defaults, putting M in jump's second place drops MOUSE2
// there and leaves fire with MOUSE1 only.
bool Bind(PlayerSettings& s, Action a, int slot, int code) {
    if (!Bindable(code) || slot < 0 || slot >= kBindingsPerAction) return false;
    // Clears the code everywhere, the action's own other place included, before it is written;
    // done afterwards, this would wipe the new binding.
    for (ActionKeys& k : s.keys)
        for (int& c : k)
            if (c == code) c = 0;
    s.Keys(a)[static_cast<size_t>(slot)] = code;
    return true;
}

// Builds a map from physical code to game code in passes whose order matters, since later ones
// overwrite earlier ones, then applies it to the held keys. With jump moved to F5 alone, F5 gives
// Space's code, while Space and MOUSE2 give nothing.
std::array<bool, key::StateSize> TranslateForPlay(const PlayerSettings& s,
                                                  const std::array<bool, key::StateSize>& physical) {
    std::array<int, key::StateSize> target{};  // 0: keeps its own code, -1: does nothing
    // Keys that no action touches, F1 among them, pass through unchanged.
    for (int c = 0; c < key::StateSize; ++c) target[c] = c;
    for (const ActionInfo& a : kActions)  // an action's own code does nothing unless bound
        target[a.gameCode] = -1;
    // Runs after the blocking above, so a key that is some action's own code comes back to life
    // when it is bound: UP given to jump then gives Space's code.
    for (const ActionInfo& a : kActions) {
        for (int code : s.Keys(a.action)) {
            if (!code) continue;
            const bool isDefault = std::find(a.defaults.begin(), a.defaults.end(), code) != a.defaults.end();
            // An input among the action's defaults stays itself: MOUSE1 on fire remains MOUSE1 and
            // does not turn into M.
            target[code] = isDefault ? code : a.gameCode;
        }
    }
    // A default input the player took away does nothing (the mouse buttons too).
    for (const ActionInfo& a : kActions)
        for (int code : a.defaults) {
            if (!code) continue;
            // All actions are searched, not just the one whose default it was: MOUSE1 moved from
            // fire to jump is still bound, and its new target must stay.
            bool stillBound = false;
            for (const ActionInfo& b : kActions)
                for (int c : s.Keys(b.action)) stillBound = stillBound || c == code;
            if (!stillBound) target[code] = -1;
        }
    std::array<bool, key::StateSize> out{};
    // Several held inputs may lead to one code; it is down while at least one of them is held.
    for (int c = 0; c < key::StateSize; ++c)
        if (physical[c] && target[c] >= 0) out[static_cast<size_t>(target[c])] = true;
    return out;
}

// A code without a name becomes "KEY" and its number, such as KEY100, which InputCode reads back.
std::string InputName(int code) {
    for (const NamedInput& n : kNames)
        if (n.code == code) return n.name;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (key::Letter(c) == code) return std::string(1, c);
    return "KEY" + std::to_string(code);
}

// Case and surrounding blanks do not matter. The result may be a code that cannot be bound, as
// "F1" gives 59, so ParseSettings checks it with Bindable.
int InputCode(std::string_view name) {
    const std::string u = Upper(Trim(name));
    for (const NamedInput& n : kNames)
        if (u == n.name) return n.code;
    // Digits were already found in the table, so this is for letters.
    if (u.size() == 1 && key::Letter(u[0])) return key::Letter(u[0]);
    int code = 0;
    if (u.size() > 3 && u.compare(0, 3, "KEY") == 0 && ParseInt(std::string_view(u).substr(3), code) && code >= 1 &&
        code <= 255)
        return code;
    return 0;
}

// Goes through the text once. Values apply in file order, so when a setting is repeated the last
// good line wins.
PlayerSettings ParseSettings(std::string_view text, std::vector<SettingsWarning>& warnings) {
    PlayerSettings s;
    std::array<int, kActionCount> keyLines{};  // the line that gave an action its keys, 0: the defaults
    std::string section;
    int lineNo = 0;
    size_t pos = 0;
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first line and spoil
    // a [section] there.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(pos, end - pos);
        // Position and line number move on before any continue, so a skipped line cannot stall the
        // loop or shift later line numbers. After a last line without '\n' the position is past
        // the end and the loop stops.
        pos = end + 1;
        ++lineNo;
        std::string_view line = raw;
        // A comment may also follow a value. Key names are words such as SEMICOLON, so cutting
        // here cannot cut a binding.
        if (size_t c = line.find_first_of("#;"); c != std::string_view::npos) line = line.substr(0, c);
        line = Trim(line);
        if (line.empty()) continue;
        auto warn = [&](const std::string& what) { warnings.push_back({lineNo, what}); };
        if (line.front() == '[') {
            if (line.back() != ']') {
                warn("cannot read " + Quoted(raw) + " (no closing ]); the lines up to the next section are ignored");
                // "?" marks a section to skip until the next header. It differs from the empty
                // name, which means that no section has begun.
                section = "?";
                continue;
            }
            // A lone "[" failed the test for the closing bracket, so the line has at least two
            // characters and the length cannot wrap below zero.
            const std::string name = Upper(Trim(line.substr(1, line.size() - 2)));
            if (name != "KEYS" && name != "SOUND" && name != "VIDEO" && name != "GAMEPAD") {
                warn("unknown section " + Quoted(line) + "; its lines are ignored");
                section = "?";
                continue;
            }
            section = name;
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            warn("cannot read " + Quoted(raw) + " (no name = value); ignored");
            continue;
        }
        const std::string written(Trim(line.substr(0, eq)));
        const std::string name = Upper(written);
        const std::string_view value = Trim(line.substr(eq + 1));
        if (section == "?") continue;  // already reported once
        // Both ends of the range are allowed. The field is written only on success, so the warning
        // shows the value still in force.
        auto number = [&](int& field, int lo, int hi) {
            int v = 0;
            if (!ParseInt(value, v) || v < lo || v > hi)
                warn("bad value " + Quoted(value) + " for " + written + " (a whole number " + std::to_string(lo) +
                     " to " + std::to_string(hi) + "); kept " + std::to_string(field));
            else field = v;
        };
        auto flag = [&](bool& field) {
            bool v = false;
            if (!ParseBool(value, v))
                warn("bad value " + Quoted(value) + " for " + written + " (yes or no); kept " + (field ? "yes" : "no"));
            else field = v;
        };
        if (section == "KEYS") {
            const ActionInfo* info = nullptr;
            for (const ActionInfo& a : kActions)
                if (name == Upper(a.name)) info = &a;
            if (!info) {
                warn("unknown action " + Quoted(written) + "; ignored");
                continue;
            }
            // Names are collected here first, so one bad name in the list leaves both the action's
            // old keys and the other actions untouched.
            ActionKeys keys{};
            bool ok = true;
            size_t n = 0, p = 0;
            const std::string v(value);
            if (Upper(v) != "NONE") {
                // The <= lets an empty name after the last comma be seen: "UP," has length 3, the
                // second round starts at 3, finds no name and refuses the line. An empty value is
                // refused the same way; only "none" clears an action.
                while (ok && p <= v.size()) {
                    size_t comma = v.find(',', p);
                    if (comma == std::string::npos) comma = v.size();
                    const int code = InputCode(std::string_view(v).substr(p, comma - p));
                    // A third name is refused here before it could be written past the two places.
                    if (!Bindable(code) || n >= keys.size()) ok = false;
                    else keys[n++] = code;
                    p = comma + 1;
                }
            }
            if (!ok) {
                warn("bad keys " + Quoted(value) + " for " + written + " (one or two key names); kept " +
                     KeysText(s.Keys(info->action)));
                continue;
            }
            // Later lines win: a key given here leaves the action it had.
            const PlayerSettings before = s;
            // Both places are emptied first, otherwise "jump = J" would keep the old second key.
            // If the same key is written twice, Bind moves it to the second place and the first
            // ends up empty.
            s.Keys(info->action) = ActionKeys{};
            for (size_t i = 0; i < n; ++i) Bind(s, info->action, static_cast<int>(i), keys[i]);
            for (const std::string& note : KeyNotes(before, s, info->action, keyLines))
                warnings.push_back({lineNo, note, false});
            // Set for "none" too. Later lines use it to tell a key the file gave from a default.
            keyLines[static_cast<size_t>(info->action)] = lineNo;
        } else if (section == "SOUND" && name == "MUSIC_VOLUME") {
            number(s.musicVolume, 0, 100);
        } else if (section == "SOUND" && name == "EFFECTS_VOLUME") {
            number(s.effectsVolume, 0, 100);
        } else if (section == "VIDEO" && name == "FULLSCREEN") {
            flag(s.fullscreen);
        } else if (section == "VIDEO" && name == "VSYNC") {
            flag(s.vsync);
        } else if (section == "VIDEO" && name == "FRAME_COUNTER") {
            flag(s.frameCounter);
        } else if (section == "VIDEO" && name == "ASPECT") {
            const std::string u = Upper(value);
            if (u == "CLASSIC") s.aspect = Aspect::Classic;
            else if (u == "WIDE") s.aspect = Aspect::Wide;
            else
                warn("bad value " + Quoted(value) + " for " + written + " (classic or wide); kept " +
                     AspectName(s.aspect));
        } else if (section == "VIDEO" && name == "RENDER_SCALE") {
            if (!ParseScale(value, s.renderScale))
                warn("bad value " + Quoted(value) + " for " + written + " (a number from 0.5 to 2); kept " +
                     ScaleName(s.renderScale));
        } else if (section == "VIDEO" && name == "ANTI_ALIASING") {
            if (!ParseSamples(value, s.antiAliasing))
                warn("bad value " + Quoted(value) + " for " + written + " (auto, off, 2x, 4x or 8x); kept " +
                     SamplesName(s.antiAliasing));
        } else if (section == "VIDEO" && name == "TEXTURE_FILTERING") {
            if (!ParseFilter(value, s.textureFilter, s.anisotropy))
                warn("bad value " + Quoted(value) + " for " + written +
                     " (auto, bilinear, trilinear, or anisotropic 2x to 16x); kept " +
                     FilterName(s.textureFilter, s.anisotropy));
        } else if (section == "VIDEO" && name == "FPS_LIMIT") {
            int v = 0;
            // 0 has to be let through separately because it lies outside 30 to 300; 1 to 29 are
            // refused.
            if (!ParseInt(value, v) || (v != 0 && (v < kMinFpsLimit || v > kMaxFpsLimit)))
                warn("bad value " + Quoted(value) + " for " + written + " (0 for none, or 30 to 300); kept " +
                     std::to_string(s.fpsLimit));
            else s.fpsLimit = v;
        } else if (section == "VIDEO" && name == "WINDOW_WIDTH") {
            number(s.windowWidth, 320, 16384);
        } else if (section == "VIDEO" && name == "WINDOW_HEIGHT") {
            number(s.windowHeight, 240, 16384);
        } else if (section == "VIDEO" && (name == "WINDOW_X" || name == "WINDOW_Y")) {
            int& field = name == "WINDOW_X" ? s.windowX : s.windowY;
            // The word is needed because kWindowCentred is -100000, outside the range that a
            // written number may have.
            if (Upper(value) == "CENTRED" || Upper(value) == "CENTERED") field = kWindowCentred;
            else number(field, -32768, 32767);
        } else if (section == "GAMEPAD" && name == "DEAD_ZONE") {
            number(s.deadZone, 0, 90);
        } else if (section == "VIDEO" && name == "CAMERA") {
            const std::string u = Upper(value);
            if (u == "CLEAR") s.camera = CameraView::Clear;
            else if (u == "CLASSIC") s.camera = CameraView::Classic;
            else
                warn("bad value " + Quoted(value) + " for " + written + " (clear or classic); kept " +
                     CameraViewName(s.camera));
        } else if (section.empty()) {
            // Reached before the first header only, since the branches above ask for a named
            // section.
            warn(Quoted(written) + " stands before any [section]; ignored");
        } else {
            // Also catches a known name in the wrong section, such as vsync under [sound]. Unknown
            // names under [keys] were dealt with in that section's own branch.
            warn("unknown setting " + Quoted(written) + " in [" + Lower(section) + "]; ignored");
        }
    }
    return s;
}

std::string FormatSettings(const PlayerSettings& s) {
    std::string out = "# Velmora settings, written by the options screen (F1).\n";
    out += "# Keys: one or two names (UP, SPACE, M, MOUSE1, F5, ...) or none.\n\n[keys]\n";
    // Every action gets a line, even with "none": an action left out would come back with its
    // default keys when the file is read.
    for (const ActionInfo& a : kActions) out += std::string(a.name) + " = " + KeysText(s.Keys(a.action)) + "\n";
    out += "\n[sound]\n";
    out += "music_volume = " + std::to_string(s.musicVolume) + "\n";
    out += "effects_volume = " + std::to_string(s.effectsVolume) + "\n";
    out += "\n[video]\n";
    out += std::string("fullscreen = ") + (s.fullscreen ? "yes" : "no") + "\n";
    out += std::string("vsync = ") + (s.vsync ? "yes" : "no") + "\n";
    out += std::string("frame_counter = ") + (s.frameCounter ? "yes" : "no") + "\n";
    out += std::string("camera = ") + CameraViewName(s.camera) + "\n";
    out += "# aspect: classic (4:3) or wide (up to 21:9); render_scale: 0.5 to 2 times the window's pixels\n";
    out += "aspect = " + AspectName(s.aspect) + "\n";
    out += "render_scale = " + ScaleName(s.renderScale) + "\n";
    out +=
        "# anti_aliasing: auto, off, 2x, 4x, 8x; texture_filtering: auto, bilinear, trilinear, anisotropic 2x..16x\n";
    out += "anti_aliasing = " + SamplesName(s.antiAliasing) + "\n";
    out += "texture_filtering = " + FilterName(s.textureFilter, s.anisotropy) + "\n";
    out += "# fps_limit: 0 for none, or 30 to 300 frames a second\n";
    out += "fps_limit = " + std::to_string(s.fpsLimit) + "\n";
    out += "window_width = " + std::to_string(s.windowWidth) + "\n";
    out += "window_height = " + std::to_string(s.windowHeight) + "\n";
    // The centred place is written as a word because ParseSettings would refuse its number. The
    // brackets are needed, as + binds more tightly than the ?: operator.
    out += "window_x = " + (s.windowX == kWindowCentred ? std::string("centred") : std::to_string(s.windowX)) + "\n";
    out += "window_y = " + (s.windowY == kWindowCentred ? std::string("centred") : std::to_string(s.windowY)) + "\n";
    out += "\n[gamepad]\n";
    out += "dead_zone = " + std::to_string(s.deadZone) + "\n";
    return out;
}

}  // namespace engine
