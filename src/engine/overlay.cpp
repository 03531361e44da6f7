// The pause and the options screen: their keys, their state and what they draw.
#include "engine/overlay.h"

#include <algorithm>

namespace engine {

namespace {

// All positions below are in this 800 by 600 space. The panel is centred across it: (800 - 560) /
// 2 = 120, so it runs from x = 120 to 680.
constexpr float kViewW = 800, kViewH = 600;
constexpr const char* kFont = "Arial";
// The menu pictures' palette: gold titles, white and dim blue-grey text, the
// deep blue panel with its green edge.
constexpr Color kTitle{250, 210, 90, 255};
constexpr Color kText{236, 240, 250, 255};
constexpr Color kValue{250, 210, 90, 255};
constexpr Color kDim{170, 182, 210, 255};
constexpr Color kHint{170, 182, 210, 255};
constexpr Color kPanel{16, 24, 49, 240};
constexpr Color kPanelEdge{90, 190, 110, 255};
// The code screen's three key caps (where the picture draws them).
constexpr float kCapX[3] = {426, 458, 490};
// The caps share this height; their x positions come from kCapX, which has room for three and so
// limits how many Decorate draws.
constexpr float kCapY = 213;
constexpr int kCapSize = 22;

constexpr int kPanelW = 560, kPanelH = 500;
constexpr float kPanelX = (kViewW - kPanelW) / 2, kPanelY = 52;
// Row i is drawn at y = 112 + 21 * i. The options page has 19 rows with the nine actions, so the
// last one lies at 490, above the hint line at 522. More rows need a smaller step or a taller
// panel.
constexpr float kRowsTop = 112, kRowStep = 21;
// 24 narrower than the panel and drawn 12 in from its left edge, so the same margin stays on both
// sides.
constexpr int kBarW = kPanelW - 24, kBarH = 20;

// Builds a w by h RGBA image in one fill colour with a border of another inside its edges. The
// callers keep the result, since every pixel is written here on the CPU.
std::shared_ptr<const Image> Solid(int w, int h, Color fill, Color border, int borderWidth) {
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->hasAlpha = true;
    // Widened before multiplying, so that the byte count is worked out in size_t and not in int.
    img->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With a width of 300 and a border of 2, the columns 0, 1, 298 and 299 are border. A
            // border of 0 makes no pixel an edge.
            const bool edge = x < borderWidth || y < borderWidth || x >= w - borderWidth || y >= h - borderWidth;
            const Color c = edge ? border : fill;
            // Rows lie one after another without padding, four bytes to a pixel: in a 300 wide
            // image, x = 5, y = 2 starts at byte (2 * 300 + 5) * 4 = 2420.
            uint8_t* p = &img->rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
            p[3] = static_cast<uint8_t>(c.a);
        }
    return img;
}

// True just on the frame the key went down, given the array Step builds; a held key does not
// repeat.
bool Edge(const std::array<bool, key::StateSize>& pressed, int code) { return pressed[static_cast<size_t>(code)]; }

// The options screen's words in the game's two languages.
constexpr const char* kActionSk[kActionCount] = {"Chôdza dopredu",  "Chôdza dozadu", "Otáčanie vľavo",
                                                 "Otáčanie vpravo", "Skok",          "Streľba",
                                                 "Spomalenie",      "Pauza",         "Opustiť level"};

// The picture page's choices, in the order Left and Right go through them.
constexpr int kSampleChoices[] = {kAutoSamples, 0, 2, 4, 8};
// One stop on the texture filtering row. The anisotropy is compared and stored for the Anisotropic
// entries only; in the others it has no effect.
struct FilterChoice {
    TextureFiltering filter;
    int anisotropy;
};
constexpr FilterChoice kFilterChoices[] = {{TextureFiltering::Auto, 8},        {TextureFiltering::Bilinear, 8},
                                           {TextureFiltering::Trilinear, 8},   {TextureFiltering::Anisotropic, 2},
                                           {TextureFiltering::Anisotropic, 4}, {TextureFiltering::Anisotropic, 8},
                                           {TextureFiltering::Anisotropic, 16}};
// Must stay in ascending order, because PictureStep searches it for the last entry not above the
// current limit. 0 stands for no cap and is shown as "None".
constexpr int kFpsChoices[] = {0, 30, 60, 75, 90, 120, 144, 165, 200, 240, 300};

// The index of `value` in a list of choices, or of the nearest one below it.
template <typename T, size_t N, typename Eq>
int ChoiceIndex(const T (&choices)[N], Eq same) {
    // The test is passed in because a filter choice matches on two fields and a sample count on
    // one. The first match wins.
    for (size_t i = 0; i < N; ++i)
        if (same(choices[i])) return static_cast<int>(i);
    // A value that matches no choice counts as the first one, so a step right from it goes to the
    // second choice and a step left wraps to the last.
    return 0;
}

// Keys whose names are words, as a Slovak keyboard names them; letters,
// digits and signs keep the name the layout gives them.
struct SlovakKey {
    // The same code that indexes InputFrame::down and that a binding stores.
    int code;
    const char* name;
};
// clang-format off
constexpr SlovakKey kSlovakKeys[] = {
    {1, "Esc"},           {14, "Backspace"},      {15, "Tabulátor"},      {28, "Enter"},
    {29, "Ľavý Ctrl"},    {42, "Ľavý Shift"},     {54, "Pravý Shift"},    {56, "Ľavý Alt"},
    {57, "Medzerník"},    {58, "Caps Lock"},      {69, "Num Lock"},       {70, "Scroll Lock"},
    {156, "Enter (num)"}, {157, "Pravý Ctrl"},    {184, "Pravý Alt"},     {197, "Pause"},
    {199, "Home"},        {200, "Šípka hore"},    {201, "Page Up"},       {203, "Šípka vľavo"},
    {205, "Šípka vpravo"}, {207, "End"},          {208, "Šípka dole"},    {209, "Page Down"},
    {210, "Insert"},      {211, "Delete"},        {219, "Ľavý Windows"},  {220, "Pravý Windows"},
    {221, "Menu"},        {55, "Num *"},          {71, "Num 7"},          {72, "Num 8"},
    {73, "Num 9"},        {74, "Num -"},          {75, "Num 4"},          {76, "Num 5"},
    {77, "Num 6"},        {78, "Num +"},          {79, "Num 1"},          {80, "Num 2"},
    {81, "Num 3"},        {82, "Num 0"},          {83, "Num ."},          {181, "Num /"},
    {183, "Print Screen"},
};
// clang-format on

const char* SlovakKeyName(int code) {
    // A null result is normal: it tells Label to go on to the host's name for the key.
    for (const SlovakKey& k : kSlovakKeys)
        if (k.code == code) return k.name;
    return nullptr;
}

}  // namespace

// The settings are shared and changed in place, and are used without a null check, so they must
// exist. The sound device may be null; each use of it here tests for that.
Overlay::Overlay(std::shared_ptr<PlayerSettings> settings, SoundDevice* sound)
    : settings_(std::move(settings)), sound_(sound) {}

// Options come first because they can be opened on top of the pause, when both flags are set.
// Closing them then shows the pause again.
InputUse Overlay::Use(InputUse shown) const {
    if (options_) return InputUse::Options;
    if (paused_) return InputUse::Paused;
    return shown;
}

// Does nothing when already paused, so the sound device is told once per pause and each
// PauseAll(true) is matched by one PauseAll(false) from Resume.
void Overlay::Pause() {
    if (paused_) return;
    paused_ = true;
    if (sound_) sound_->PauseAll(true);
}

void Overlay::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (sound_) sound_->PauseAll(false);
}

void Overlay::ApplySound() {
    // The settings hold percentages and the device gets fractions: 70 becomes 0.7.
    if (sound_) sound_->SetMixVolumes(settings_->musicVolume / 100.0f, settings_->effectsVolume / 100.0f);
}

// Runs the overlay for one frame. It finds the keys that just went down, lets the screen that is
// up act on them, then decides what the game may see. True means the game is to use `masked`; on
// false `masked` has not been written and `in` holds as it is.
bool Overlay::Step(const InputFrame& in, InputUse shown, InputFrame& masked) {
    std::array<bool, key::StateSize> pressed{};
    for (size_t k = 0; k < pressed.size(); ++k) {
        // before_ takes in this frame's keys at once, so Close, called further down in the same
        // frame, already finds the closing key in it.
        pressed[k] = in.down[k] && !before_[k];
        before_[k] = in.down[k];
    }
    // letters_ lists the held letters in the order they went down, for the code screen's caps.
    // Holding C and then A gives C, A; letting go of C leaves A. Letters that go down in the same
    // frame are added alphabetically.
    for (char c = 'A'; c <= 'Z'; ++c) {
        const int code = key::Letter(c);
        const auto at = std::find(letters_.begin(), letters_.end(), c);
        if (in.down[static_cast<size_t>(code)] && at == letters_.end()) letters_.push_back(c);
        if (!in.down[static_cast<size_t>(code)] && at != letters_.end()) letters_.erase(at);
    }
    // Only these three can be paused. In a menu or on the code screen neither the pause key nor a
    // lost window focus or gamepad brings up the pause.
    const bool inPlay = shown == InputUse::Play || shown == InputUse::Prompt || shown == InputUse::Flight;
    const bool pauseKey = Edge(pressed, kPauseKey) || Edge(pressed, kPauseKeyAlt);
    // Stays true when a screen took this frame's keys, even if that screen has just closed; the
    // branches that leave the frame to the game set it to false.
    bool screenUp = true;
    // Asked before the pause, since options opened from the pause leave paused_ set and must get
    // the keys first.
    if (options_) {
        OptionsStep(pressed);
    } else if (paused_) {
        if (Edge(pressed, kOptionsKey)) {
            options_ = true;
            picturePage_ = false;
            // The options open on their main page with the first row and first key column chosen,
            // whatever was chosen last time.
            row_ = column_ = 0;
        } else if (pauseKey) {
            Resume();  // keys held through the pause act at once
            // The frame that resumes is itself passed on, except for keys still held back in
            // hidden_.
            screenUp = false;
        }
    } else if (inPlay && (pauseKey || in.focusLost || in.padLost)) {
        // screenUp is still true here, so the pausing frame already reaches the game with no keys
        // and no mouse movement.
        Pause();
    } else if (shown == InputUse::Menu && Edge(pressed, kOptionsKey)) {
        options_ = true;
        picturePage_ = false;
        row_ = column_ = 0;
    } else {
        screenUp = false;
    }
    bool anyHidden = false;
    for (size_t k = 0; k < hidden_.size(); ++k) {
        // A key stays hidden until it is seen up once; after that its next press counts for the
        // game.
        if (hidden_[k] && !in.down[k]) hidden_[k] = false;
        anyHidden = anyHidden || hidden_[k];
    }
    // The usual case in play: no screen and nothing held back, so the copy is skipped.
    if (!screenUp && !anyHidden) return false;
    masked = in;
    // The overlay has already acted on these two, so the game does not get them a second time.
    masked.focusLost = masked.padLost = false;
    // screenUp covers the frame on which the options close: options_ is false by then, but the
    // frame still belonged to the screen.
    if (screenUp || options_ || paused_) {
        masked.down.fill(false);
        masked.mouseDx = 0;
    }
    // After a close, only the keys held at that moment are blanked. If Escape closed the options
    // and is still down, a newly pressed arrow key gets through while Escape does not.
    for (size_t k = 0; k < hidden_.size(); ++k)
        if (hidden_[k]) masked.down[k] = false;
    return true;
}

// Leaves paused_ alone, so options opened from the pause return to it, and the sound stays paused.
void Overlay::Close() {
    options_ = false;
    capturing_ = false;
    picturePage_ = false;
    hidden_ = before_;  // the key that closed it does not reach the game
}

// Puts a change into effect and stores it. `video` is for full screen and vsync, `picture` for the
// picture page's values. Every host callback is optional, and saving comes last, after the others
// have been called.
void Overlay::Changed(bool video, bool picture) {
    ApplySound();
    if (video && host.applyVideo) host.applyVideo(*settings_);
    if (picture && host.applyPicture) host.applyPicture(*settings_);
    if (host.save) host.save(*settings_);
}

// Handles one frame of the options screen, in order of priority: waiting for a new key, closing,
// moving between rows, then the chosen row. Each stage that uses the keys returns before the next
// can see them.
void Overlay::OptionsStep(const std::array<bool, key::StateSize>& pressed) {
    PlayerSettings& s = *settings_;
    const bool onAction = row_ >= FirstAction && row_ < FirstAction + kActionCount;
    // Means something only while onAction is true. A capture starts on an action row and row_
    // cannot move during it, so it holds there too.
    const auto action = static_cast<Action>(row_ - FirstAction);
    // While a key is awaited, nothing else reacts: the arrows do not move the row and the options
    // key does not close the screen.
    if (capturing_) {
        // Tested before the search below, so Escape cancels and can never be bound here.
        if (Edge(pressed, key::Escape)) {
            capturing_ = false;
            return;
        }
        // Starts at 1 because 0 in a binding means no key. If two keys go down in one frame, the
        // lower code wins; a key that is not bindable is passed over and the wait goes on.
        for (int code = 1; code < key::StateSize; ++code) {
            if (!Edge(pressed, code) || !Bindable(code)) continue;
            capturing_ = false;
            // The capture ends either way, but settings are saved only if Bind reports a change.
            if (Bind(s, action, column_, code)) Changed(false);
            return;
        }
        return;
    }
    // On the picture page Escape goes back one page, through PictureStep; the options key closes
    // the whole screen from both pages.
    if (Edge(pressed, kOptionsKey) || (Edge(pressed, key::Escape) && !picturePage_)) {
        Close();
        return;
    }
    const int rows = picturePage_ ? int{PictureRowCount} : int{RowCount};
    // Wraps at both ends. Adding rows - 1 in place of subtracting 1 keeps the remainder from going
    // negative: with 19 rows, Up from row 0 gives 18.
    if (Edge(pressed, key::Up)) row_ = (row_ + rows - 1) % rows;
    if (Edge(pressed, key::Down)) row_ = (row_ + 1) % rows;
    // Right wins if both go down in the same frame.
    const int step = Edge(pressed, key::Right) ? 1 : Edge(pressed, key::Left) ? -1 : 0;
    const bool confirm = Edge(pressed, key::Return) || Edge(pressed, key::Space) || Edge(pressed, key::NumpadEnter);
    if (picturePage_) {
        PictureStep(step, confirm, Edge(pressed, key::Escape));
        return;
    }
    const bool clear = Edge(pressed, 14) || Edge(pressed, 211);  // Backspace, Delete
    if (!step && !confirm && !clear) return;
    // Saves only a real change. At 98, Right gives 100 through the clamp; at 100 it changes
    // nothing, and neither does Enter, whose step is 0.
    auto adjust = [&](int& v, int lo, int hi) {  // Left and Right, in steps of 5
        const int before = v;
        v = std::clamp(v + 5 * step, lo, hi);
        if (v != before) Changed(false);
    };
    switch (row_) {
        case MusicVolume: adjust(s.musicVolume, 0, 100); break;
        case EffectsVolume: adjust(s.effectsVolume, 0, 100); break;
        case DeadZone: adjust(s.deadZone, 0, 90); break;
        case Fullscreen:
            // Clearing has no meaning for an on/off row. Left, Right and the confirm keys all flip
            // it.
            if (clear) break;
            // Flips what the window really shows when the host can tell, since the stored setting
            // may differ from it; otherwise the first press could seem to do nothing.
            s.fullscreen = !(host.fullscreenNow ? host.fullscreenNow() : s.fullscreen);
            Changed(true);
            break;
        case Vsync:
            if (clear) break;
            s.vsync = !s.vsync;
            Changed(true);
            break;
        case FrameCounter:
            if (clear) break;
            s.frameCounter = !s.frameCounter;
            Changed(false);
            break;
        case ClearView:
            if (clear) break;
            s.camera = s.camera == engine::CameraView::Clear ? engine::CameraView::Classic : engine::CameraView::Clear;
            Changed(false);
            break;
        case PictureRow:
            // Right or a confirm key opens the page; Left and the clear keys do not.
            if (!confirm && step <= 0) break;
            picturePage_ = true;
            // row_ is shared by both pages, so it must be set again for the page now shown.
            row_ = 0;
            break;
        case Defaults:
            // Left and Right are ignored here, so that moving about cannot reset everything.
            if (!confirm) break;
            if (!(s == PlayerSettings())) {
                // The window's own size and place are not a setting to undo.
                PlayerSettings d;
                d.windowWidth = s.windowWidth;
                d.windowHeight = s.windowHeight;
                d.windowX = s.windowX;
                d.windowY = s.windowY;
                // Worked out before the assignment below, which overwrites the old values it
                // compares. The window is only touched if full screen or vsync differs from its
                // default.
                const bool video = s.fullscreen != d.fullscreen || s.vsync != d.vsync;
                s = d;
                Changed(video, true);
            }
            break;
        case Back:
            if (confirm) Close();
            break;
        default:
            if (!onAction) break;
            // Moves between the action's keys and stops at the ends, unlike the rows, which wrap.
            if (step) column_ = std::clamp(column_ + step, 0, kBindingsPerAction - 1);
            // An empty place is left alone, which saves writing the settings for nothing.
            if (clear && s.Keys(action)[static_cast<size_t>(column_)] != 0) {
                s.Keys(action)[static_cast<size_t>(column_)] = 0;
                Changed(false);
            }
            // Takes effect from the next frame. The confirm key is then no longer newly pressed,
            // so it does not bind itself; it can be chosen by letting go and pressing it again.
            if (confirm) capturing_ = true;
            break;
    }
}

VideoCapabilities Overlay::Capabilities() const {
    // Without a host to ask, the default-constructed capabilities apply.
    return host.capabilities ? host.capabilities() : VideoCapabilities{};
}

// Handles one frame of the picture page: goes back, or moves the chosen row's value by one choice,
// then applies and saves it.
void Overlay::PictureStep(int step, bool confirm, bool back) {
    PlayerSettings& s = *settings_;
    if (back || (row_ == PictureBack && confirm)) {
        picturePage_ = false;
        // Returns to the row that opened this page, not to the top of the options.
        row_ = PictureRow;
        return;
    }
    // Enter goes on to the next choice, as Right does.
    const int by = step ? step : confirm ? 1 : 0;
    if (!by) return;
    // Wraps both ways. Adding count first keeps the remainder positive: with five choices, -1 from
    // index 0 gives 4 and +1 from index 4 gives 0.
    auto next = [by](int at, int count) { return (at + by + count) % count; };
    switch (row_) {
        case AspectRow:
            s.aspect = s.aspect == engine::Aspect::Wide ? engine::Aspect::Classic : engine::Aspect::Wide;
            break;
        case ScaleRow: {
            const int before = s.renderScale;
            // The scale stops at its limits where the other lists wrap around. At a limit nothing
            // is applied or saved.
            s.renderScale = std::clamp(s.renderScale + 25 * by, kMinRenderScale, kMaxRenderScale);
            if (s.renderScale == before) return;
            break;
        }
        case SamplesRow: {
            const int at = ChoiceIndex(kSampleChoices, [&](int c) { return c == s.antiAliasing; });
            // Left from Auto, the first entry, goes round to 8.
            s.antiAliasing = kSampleChoices[next(at, static_cast<int>(std::size(kSampleChoices)))];
            break;
        }
        case FilterRow: {
            const int at = ChoiceIndex(kFilterChoices, [&](const FilterChoice& c) {
                // The level counts only for Anisotropic; comparing it for the others would miss
                // them whenever the stored level is not 8.
                return c.filter == s.textureFilter &&
                       (c.filter != TextureFiltering::Anisotropic || c.anisotropy == s.anisotropy);
            });
            const FilterChoice& c = kFilterChoices[next(at, static_cast<int>(std::size(kFilterChoices)))];
            s.textureFilter = c.filter;
            // Passing through the other filters leaves the stored level as it was.
            if (c.filter == TextureFiltering::Anisotropic) s.anisotropy = c.anisotropy;
            break;
        }
        case FpsRow: {
            // From a value of the file's between two choices, to the choice on that side.
            const int count = static_cast<int>(std::size(kFpsChoices));
            // Finds the last choice not above the limit. For 100 that is 90, so Right goes on to
            // 120.
            int at = 0;
            while (at + 1 < count && kFpsChoices[at + 1] <= s.fpsLimit) ++at;
            // Left from 100 must give 90, not 75, so the search result is moved up one before the
            // step takes it down. Above the list the same holds: 500 starts one past the end and
            // lands on 300.
            if (by < 0 && kFpsChoices[at] < s.fpsLimit) ++at;
            s.fpsLimit = kFpsChoices[next(at, count)];
            break;
        }
        // The back row has no value, so Left and Right there save nothing.
        default: return;
    }
    Changed(false, true);
}

// Gives a label and a value for each row of the picture page. Decorate highlights line i when row_
// is i, so the lines must keep the order of the row numbers used in PictureStep.
std::vector<std::pair<std::string, std::string>> Overlay::PictureLines() const {
    const PlayerSettings& s = *settings_;
    const VideoCapabilities caps = Capabilities();
    const std::string unavailable = T(" (not available here)", " (tu nedostupné)");
    std::vector<std::pair<std::string, std::string>> out;
    out.emplace_back(T("Aspect", "Pomer strán"), s.aspect == engine::Aspect::Wide
                                                     ? T("Wide (up to 21:9)", "Široký (do 21:9)")
                                                     : T("Classic 4:3", "Klasický 4:3"));
    out.emplace_back(T("Render scale", "Mierka vykresľovania"), ScaleName(s.renderScale) + " x");
    std::string samples = s.antiAliasing == kAutoSamples ? T("Auto", "Automaticky")
                          : s.antiAliasing == 0          ? T("Off", "Nie")
                                                         : SamplesName(s.antiAliasing);
    // A choice the hardware cannot offer is kept and marked, not altered here.
    if (s.antiAliasing > caps.maxSamples) samples += unavailable;
    out.emplace_back(T("Anti-aliasing", "Vyhladzovanie hrán"), samples);
    std::string filter;
    switch (s.textureFilter) {
        case TextureFiltering::Bilinear: filter = T("Bilinear", "Bilineárne"); break;
        case TextureFiltering::Trilinear: filter = T("Trilinear", "Trilineárne"); break;
        case TextureFiltering::Anisotropic:
            filter = T("Anisotropic ", "Anizotropné ") + std::to_string(s.anisotropy) + "x";
            if (static_cast<float>(s.anisotropy) > caps.maxAnisotropy) filter += unavailable;
            break;
        default: filter = T("Auto", "Automaticky"); break;
    }
    out.emplace_back(T("Texture filtering", "Filtrovanie textúr"), filter);
    out.emplace_back(T("Frame-rate cap", "Limit snímok"),
                     s.fpsLimit ? std::to_string(s.fpsLimit) + T(" a second", " za sekundu") : T("None", "Žiadny"));
    // An empty value makes Decorate draw the label alone.
    out.emplace_back(T("Back", "Späť"), "");
    return out;
}

// Names a key for the binding columns, trying the sources in turn: fixed texts for no key and the
// mouse buttons, the Slovak word list, the host's label, and last InputName.
std::string Overlay::Label(int code) const {
    if (code == 0) return "-";
    if (code == key::Mouse1) return T("Left mouse button", "Ľavé tlačidlo myši");
    if (code == key::Mouse2) return T("Right mouse button", "Pravé tlačidlo myši");
    if (code == key::Mouse3) return T("Middle mouse button", "Stredné tlačidlo myši");
    if (slovak_)
        if (const char* name = SlovakKeyName(code)) return name;
    if (host.keyLabel) {
        std::string name = host.keyLabel(code);
        // An empty label from the host counts as no answer.
        if (!name.empty()) return name;
    }
    return InputName(code);
}

// As in PictureLines, a line's index is its row number, so the order must match the cases in
// OptionsStep.
std::vector<std::pair<std::string, std::string>> Overlay::OptionLines() const {
    if (picturePage_) return PictureLines();
    const PlayerSettings& s = *settings_;
    std::vector<std::pair<std::string, std::string>> out;
    auto OnOff = [&](bool v) { return std::string(v ? T("On", "Áno") : T("Off", "Nie")); };
    out.emplace_back(T("Music volume", "Hlasitosť hudby"), std::to_string(s.musicVolume));
    out.emplace_back(T("Effects volume", "Hlasitosť efektov"), std::to_string(s.effectsVolume));
    out.emplace_back(T("Full screen", "Celá obrazovka"),
                     OnOff(host.fullscreenNow ? host.fullscreenNow() : s.fullscreen));
    out.emplace_back(T("Vsync", "Vertikálna synchronizácia"), OnOff(s.vsync));
    out.emplace_back(T("Frame counter", "Počítadlo snímok"), OnOff(s.frameCounter));
    out.emplace_back(T("Gamepad dead zone", "Mŕtva zóna gamepadu"), std::to_string(s.deadZone) + "%");
    for (int a = 0; a < kActionCount; ++a) {
        const ActionKeys& k = s.keys[static_cast<size_t>(a)];
        // Both keys travel in one string, which Decorate splits again at the bar: a key labelled P
        // with no second one gives "P|-".
        out.emplace_back(T(Info(static_cast<Action>(a)).label, kActionSk[a]), Label(k[0]) + "|" + Label(k[1]));
    }
    out.emplace_back(T("Camera", "Kamera"), s.camera == engine::CameraView::Clear ? T("Clear view", "Voľný výhľad")
                                                                                  : T("Classic", "Klasická"));
    out.emplace_back(T("Picture...", "Obraz..."), "");
    out.emplace_back(T("Defaults", "Predvolené"), "");
    out.emplace_back(T("Back", "Späť"), "");
    return out;
}

// Appends the overlay's text and pictures to the scene and counts them, so that Undecorate can
// take them off again. At most one of the four displays is drawn: code caps, menu hint, pause or
// options.
void Overlay::Decorate(Scene& scene, InputUse shown) {
    // Reset before the early return, so that an Undecorate after a frame with nothing to draw
    // removes nothing.
    addedText_ = addedPictures_ = 0;
    const bool menuHint = !options_ && !paused_ && shown == InputUse::Menu;
    const bool caps = !options_ && !paused_ && shown == InputUse::Code && !letters_.empty();
    if (!options_ && !paused_ && !menuHint && !caps) return;
    // The images are built on first need and kept. shade_ stands for all five, so a new one must
    // be created in this same block.
    if (!shade_) {
        shade_ = Solid(1, 1, {0, 0, 0, 255}, {0, 0, 0, 255}, 0);
        panel_ = Solid(kPanelW, kPanelH, kPanel, kPanelEdge, 2);
        bar_ = Solid(kBarW, kBarH, {250, 210, 90, 255}, {250, 210, 90, 255}, 1);
        pausePanel_ = Solid(300, 108, kPanel, kPanelEdge, 2);
        cap_ = Solid(kCapSize, kCapSize, {240, 242, 248, 255}, {200, 206, 220, 255}, 2);
    }
    const size_t textStart = scene.text.size(), picStart = scene.pictures.size();
    // Items are added in the order of the calls: shade, then panel, then the bar behind the chosen
    // row.
    auto picture = [&](const std::shared_ptr<const Image>& img, float x, float y, int opacity, bool stretched) {
        Picture p;
        p.name = "~overlay";
        p.image = img;
        p.position = {x, y};
        p.opacity = opacity;
        p.mode = stretched ? 255 : 0;
        p.order = UINT32_MAX;
        p.alive = true;
        scene.pictures.push_back(std::move(p));
    };
    auto text = [&](float x, float y, std::string s, Color c, float points) {
        TextItem t;
        t.position = {x, y};
        t.text = std::move(s);
        t.color = c;
        t.font = kFont;
        t.points = points;
        scene.text.push_back(std::move(t));
    };
    if (caps) {
        // More letters may be held than there are caps; the three held longest are shown.
        for (size_t i = 0; i < letters_.size() && i < 3; ++i) {
            picture(cap_, kCapX[i], kCapY, 255, false);
            text(kCapX[i] + 6, kCapY + 2, std::string(1, letters_[i]), {30, 34, 50, 255}, 11.25f);
        }
    } else if (menuHint) {
        text(12, 578, T("F1  Options", "F1  Nastavenia"), kHint, 11.25f);
    } else if (!options_) {
        picture(shade_, 0, 0, 140, true);
        // Under the status bar, above the alien (the middle of the view).
        picture(pausePanel_, 250, 66, 255, false);
        // The x positions are set by hand for each language, because the words differ in width and
        // nothing here measures them.
        text(slovak_ ? 336 : 320, 78, T("Paused", "Pauza"), kTitle, 36);
        text(slovak_ ? 286 : 316, 146, T("P  go on          F1  options", "P  pokračovať          F1  nastavenia"),
             kHint, 11.25f);
    } else {
        picture(shade_, 0, 0, 150, true);
        picture(panel_, kPanelX, kPanelY, 255, false);
        text(kPanelX + 24, kPanelY + 14, picturePage_ ? T("Picture", "Obraz") : T("Options", "Nastavenia"), kTitle, 24);
        const auto lines = OptionLines();
        // One unit above the row's text: for row 3, y = 112 + 63 - 1 = 174.
        picture(bar_, kPanelX + 12, kRowsTop + row_ * kRowStep - 1, 44, false);
        for (size_t i = 0; i < lines.size(); ++i) {
            const float y = kRowsTop + static_cast<float>(i) * kRowStep;
            // The picture page reuses the low row numbers, so the page must be tested too, or its
            // values would be split as key pairs.
            const bool action =
                !picturePage_ && static_cast<int>(i) >= FirstAction && static_cast<int>(i) < FirstAction + kActionCount;
            text(kPanelX + 32, y, lines[i].first, static_cast<int>(i) == row_ ? kTitle : kText, 12);
            if (action) {
                const std::string& v = lines[i].second;
                const size_t bar = v.find('|');
                for (int c = 0; c < 2; ++c) {
                    std::string label = c == 0 ? v.substr(0, bar) : v.substr(bar + 1);
                    // On an action row only the key in the chosen column is marked, since that is
                    // the one Enter and Backspace act on.
                    const bool here = static_cast<int>(i) == row_ && c == column_;
                    if (here && capturing_) label = T("press a key...", "stlač kláves...");
                    else if (here) label = "[ " + label + " ]";
                    // The two keys start at x = 350 and x = 500.
                    text(kPanelX + 230 + c * 150.0f, y, label, here ? kTitle : kValue, 12);
                }
            } else if (!lines[i].second.empty()) {
                const bool here = static_cast<int>(i) == row_;
                text(kPanelX + 230, y, here ? "< " + lines[i].second + " >" : lines[i].second, kValue, 12);
            }
        }
        const char* hint = capturing_ ? T("Press the new key or mouse button.   Esc  cancel",
                                          "Stlač nový kláves alebo tlačidlo myši.   Esc  zrušiť")
                           : (!picturePage_ && row_ >= FirstAction && row_ < FirstAction + kActionCount)
                               ? T("Enter  change    Left/Right  first or second key    Backspace  clear    Esc  back",
                                   "Enter  zmena    ←/→  prvý alebo druhý kláves    Backspace  zmazať    Esc  späť")
                               : T("Up/Down  choose    Left/Right or Enter  change    Esc  back",
                                   "↑/↓  výber    ←/→ alebo Enter  zmena    Esc  späť");
        text(kPanelX + 24, kPanelY + kPanelH - 30, hint, kDim, 10.5f);
    }
    // Taken as a difference in size, so items added by later changes to this method are counted
    // without further work.
    addedText_ = scene.text.size() - textStart;
    addedPictures_ = scene.pictures.size() - picStart;
}

// Cuts the counted items from the end of both lists, so nothing may be appended to or removed from
// them between Decorate and this call. The counts are then zeroed, and a second call takes nothing
// away.
void Overlay::Undecorate(Scene& scene) {
    scene.text.resize(scene.text.size() - addedText_);
    scene.pictures.resize(scene.pictures.size() - addedPictures_);
    addedText_ = addedPictures_ = 0;
}

}  // namespace engine
