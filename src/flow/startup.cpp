// Start-up: setup.txt, the display and pipeline, the language, the shared
// models; and GetFrekv, which records every loaded sound's normal frequency.
#include "flow/startup.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>

#include "content/asset_files.h"
#include "flow/game_loop.h"
#include "engine/file_cache.h"
#include "engine/float_text.h"
#include "engine/quote.h"
#include "enemies/models.h"
#include "frontend/front.h"
#include "frontend/screens.h"
#include "player/alien_anim.h"

namespace {

// Length of the leading number of `s`: optional sign, digits with at most one
// period, then an optional exponent that counts only when it has digits.
size_t NumberPrefix(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const size_t expStart = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        if (j > expStart) i = j;
    }
    return i;
}

}  // namespace

SetupValue ParseSetupLine(std::string_view line) {
    SetupValue out;
    // The first field: leading blanks skipped; a quoted field runs to the closing
    // quote, any other ends at the first comma (or the end of the line).
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return out;
    std::string_view field;
    if (line[start] == '"') {
        const size_t close = line.find('"', start + 1);
        field = line.substr(start + 1, close == std::string_view::npos ? std::string_view::npos
                                                                       : close - start - 1);
    } else {
        field = line.substr(start, line.find(',', start) - start);
        // an unquoted field loses its trailing blanks
        while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
    }
    if (field.empty()) return out;  // splitting an empty field gives no piece
    out.hasPiece = true;
    // note: the split is at every single blank, so a field opening with a
    // blank (possible only inside quotes) has an empty first piece.
    std::string_view piece = field.substr(0, field.find(' '));
    out.piece = std::string(piece);
    const size_t len = NumberPrefix(piece);
    if (len == 0) return out;
    std::string_view num = piece.substr(0, len);
    bool negative = false;
    if (num.front() == '+' || num.front() == '-') {
        negative = num.front() == '-';
        num.remove_prefix(1);
    }
    double value = 0;
    const auto res = engine::ReadFloat(num.data(), num.data() + num.size(), value);
    if (res.ec == std::errc::result_out_of_range) value = HUGE_VAL;
    out.numeric = true;
    out.value = static_cast<float>(negative ? -value : value);
    return out;
}

float ReadSetup(const engine::DataFolder& data, std::ostream& warn) {
    const std::string path = data.TryResolve("\\setup.txt");
    if (path.empty()) {
        bool absent = false;
        const std::string cause = data.Cause("\\setup.txt", absent);
        if (absent)
            throw engine::Error("setup.txt is missing: looked for it in the data folder " +
                                engine::QuotedPath(data.Root()));
        throw engine::Error("setup.txt cannot be read: " + cause);
    }
    std::string text;
    try {
        text = engine::ReadWholeFile(path);
    } catch (const engine::Error& e) {
        throw engine::Error(std::string("setup.txt cannot be read: ") + e.what());
    }
    if (text.empty())
        throw engine::Error("setup.txt is empty: " + engine::QuotedPath(path) +
                            " must hold the mouse divisor on its first line");
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);  // an editor's UTF-8 mark
    const SetupValue v = ParseSetupLine(line);
    if (!v.hasPiece)
        throw engine::Error("setup.txt holds no mouse divisor on its first line: " +
                            engine::QuotedPath(path));
    // A negative divisor turns the other way (an inverted mouse); one nearer 0
    // than kMinMouseDivisor would turn the alien by huge angles, and below the
    // smallest normal float the division no longer gives a number.
    const bool tiny = v.numeric && v.value != 0 && std::fabs(v.value) < kMinMouseDivisor;
    if (!v.numeric || v.value == 0 || !std::isfinite(v.value) || tiny) {
        warn << "velmora: warning: " << engine::QuotedPath(path) << ": the mouse divisor "
             << engine::Quoted(v.piece) << " is "
             << (!v.numeric     ? "not a number"
                 : v.value == 0 ? "0"
                 : tiny         ? "too close to 0"
                                : "out of range")
             << "; using " << kDefaultMouseDivisor << " instead" << std::endl;
        return kDefaultMouseDivisor;
    }
    return v.value;
}

void StartUp(GameState& g, const StartOptions& start) {
    g.MouseDivisor = start.mouseDivisor != 0 ? start.mouseDivisor : ReadSetup(g.ctx->data, std::cerr);
    g.ShowIntro = true;
    g.SpeedFactor = 2.55f;
    g.Engine.Init();
    g.Engine.SetDisplayMode(800, 600, 16);
    if (g.Engine.QuerySetup(true)) throw engine::ProgramExit{0};  // ends without a shutdown
    g.Engine.SetDisplayMode(800, 600, 16);

    g.Pipeline.SetAmbientColor(g.Helper.Color(0, 0, 0, 255));
    g.Pipeline.SetBackColor(g.Helper.Color(0, 0, 0, 255));
    g.Pipeline.SetRenderState14(0);
    g.Pipeline.SetRenderState15(0);
    g.Pipeline.SetRenderState20(3);
    g.Pipeline.SetRenderState21(2);
    g.Pipeline.SetRenderState18(2);
    g.Pipeline.SetRenderState17(1);
    g.Pipeline.SetFog(g.Helper.Color(0, 0, 0, 255), 1, 1, 0, 2000.0f, 0);

    if (start.level > 0) {
        // a run started at a level skips the choice, the intro and the menu
        g.LanguageName = start.language;
        g.ShowIntro = false;
        g.LevelNo = static_cast<int16_t>(start.level);
    } else {
        Language(g);
    }
    ShowScreen(g, "load");
    AllModels(g);
}

void AllModels(GameState& g) {
    ObrazkyINT(g);
    for (const content::NamedTexture& t : content::kModelTextures)
        g.TextureLib.LoadTexture(t.name, g.Folder + t.path, t.flag);
    RobotModels(g);
    AlienModels(g);
    GolemModels(g);
    CuciakModels(g);
    BotBmodels(g);
    BotAmodels(g);
}

void GetFrekv(GameState& g) {
    const int n = g.Sound.GetSoundCount();
    if (n >= static_cast<int>(g.SoundFreq.size()))
        throw engine::Error("too many sounds loaded: " + std::to_string(n) + " (at most " +
                            std::to_string(g.SoundFreq.size() - 1) + ")");
    // note: 0 .. n inclusive, one index more than there are sounds; the engine
    // tolerates the index that names none.
    for (int i = 0; i <= n; ++i) {
        g.Sound.SelectSoundByIndex(i);
        g.SoundFreq[static_cast<size_t>(i)] = g.Sound.GetSoundFrequency();
    }
}
