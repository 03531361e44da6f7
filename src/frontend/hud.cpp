// The status-bar texts: the frame rate, energy and slow-motion numbers drawn
// over the "status" picture in every game frame.
#include "frontend/hud.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/float_text.h"

size_t HudNumber(float v, char* buf) {
    if (!std::isfinite(v)) {
        std::memcpy(buf, "0", 1);
        return 1;
    }
    // The shortest digits that read back as the same float; more than seven
    // significant digits are rounded to seven, as the game's number text does.
    char sci[engine::kFloatTextMax + 1];
    char* end = engine::WriteFloat(sci, v, engine::FloatForm::Scientific);
    *end = '\0';  // the exponent is read with atoi below
    const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<size_t>(end - sci)));
    size_t mantDigits = 0;
    for (const char* p = sci; p < e; ++p)
        if (*p >= '0' && *p <= '9') ++mantDigits;
    if (mantDigits > 7) {
        end = engine::WriteFloatDigits(sci, v, 6);
        *end = '\0';
        e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<size_t>(end - sci)));
    }
    // Digits and decimal exponent of "d.ddddde+XX".
    char digits[16];
    size_t nd = 0;
    bool negative = false;
    for (const char* p = sci; p < e; ++p) {
        if (*p == '-') negative = true;
        else if (*p >= '0' && *p <= '9') digits[nd++] = *p;
    }
    while (nd > 1 && digits[nd - 1] == '0') --nd;
    const int exp10 = std::atoi(e + 1);
    if (nd == 1 && digits[0] == '0') {
        buf[0] = '0';
        return 1;
    }
    // Plain decimal: the point sits after digit number exp10 + 1.
    size_t n = 0;
    if (negative) buf[n++] = '-';
    if (exp10 < 0) {
        buf[n++] = '0';
        buf[n++] = '.';
        for (int i = -1; i > exp10; --i) buf[n++] = '0';
        for (size_t i = 0; i < nd; ++i) buf[n++] = digits[i];
    } else {
        const size_t intDigits = static_cast<size_t>(exp10) + 1;
        for (size_t i = 0; i < intDigits; ++i) buf[n++] = i < nd ? digits[i] : '0';
        if (nd > intDigits) {
            buf[n++] = '.';
            for (size_t i = intDigits; i < nd; ++i) buf[n++] = digits[i];
        }
    }
    return n;
}

namespace {

// A box shows a number as a player reads it: to one decimal at most, so the
// slow-motion reserve spent a frame at a time reads 31, not 30.99999 (the
// trace keeps the value itself).
float Tenths(float v) { return std::round(v * 10.0f) / 10.0f; }

}  // namespace

void DrawHud(GameState& g) {
    char text[kHudNumberMax + 16];
    static constexpr std::string_view kFps = " FpS:";
    size_t n = kFps.size();
    std::memcpy(text, kFps.data(), n);
    n += HudNumber(g.Tools.GetFramesPerSecond(), text + n);
    text[n++] = ' ';
    text[n++] = ' ';
    g.Interface2D.SetTextColor(g.Helper.Color(255, 255, 255, 255));
    g.Interface2D.SetTextAnchor(engine::Anchor::TopLeft);  // over the status bar, wherever it stands
    // The frame counter can be turned on and off during a level (the options
    // screen over the pause); its tab comes and goes with it.
    const bool fps = g.Tools.FrameCounterShown();
    if (g.Interface2D.Find("fps") >= 0) {
        g.Interface2D.SelectPicture("fps");
        g.Interface2D.PlacePicture(fps ? g.Helper.Vector2(296, 0) : g.Helper.Vector2(-200, -200));
        g.Interface2D.SetPictureAnchor(engine::Anchor::TopLeft);  // beside the status bar
    }
    if (fps) g.Interface2D.DrawText(g.Helper.Vector2(300, 0), std::string_view(text, n));

    g.Interface2D.SetTextColor(g.Helper.Color(0, 0, 0, 255));
    g.Interface2D.SetFont("Arial", 14.25f, false, 238);
    n = g.Health > 0 ? HudNumber(Tenths(g.Health), text) : (text[0] = '0', 1);
    g.Interface2D.DrawText(g.Helper.Vector2(20, 29), std::string_view(text, n));
    n = g.SlowMo > 0 ? HudNumber(Tenths(g.SlowMo), text) : (text[0] = '0', 1);
    g.Interface2D.DrawText(g.Helper.Vector2(179, 29), std::string_view(text, n));
    g.Interface2D.SetTextColor(g.Helper.Color(255, 255, 255, 255));
    g.Interface2D.SetTextAnchor(engine::Anchor::Middle);
}
