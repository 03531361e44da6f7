// The whole-game pilot's rules, screen by screen.
#include "game_pilot.h"

#include <cstring>

#include "frontend/menu.h"
#include "levels/level_table.h"
#include "routes.h"

namespace solver {

namespace {

bool Is(const GameState& g, const char* screen) { return std::strcmp(g.Screen, screen) == 0; }

}  // namespace

std::string CodeOf(int16_t level) {
    if (level == 9) return kLevel9Code;
    const LevelRow* row = FindLevel(level);
    if (!row || !HasMenuCode(*row)) throw std::invalid_argument("level " + std::to_string(level) + " has no code");
    return row->code;
}

// The language screen, the intro and the menu. Frames count from the first
// frame of each screen, and the menu's timings follow its key timer (5 units
// a frame at 30 frames a second).
Keys GamePilot::FrontEnd(const GameState& g, int64_t frame) {
    using namespace engine::key;
    Keys k{};
    if (Is(g, "language")) {
        k[Space] = true;
        k[Down] = !plan_.slovak;  // with both held the choice is read as Down
        return k;
    }
    if (Is(g, "menu")) {
        if (menuFrom_ < 0) menuFrom_ = frame;
        const int64_t t = frame - menuFrom_;
        if (plan_.codeLevel == 0) k[Space] = t > 2;  // Start, once Space was let go
        else {
            k[Down] = t >= 10 && t < 12;   // the cursor to Code
            k[Space] = t >= 20 && t < 22;  // and open the code screen
        }
        return k;
    }
    if (Is(g, "code")) {
        if (codeFrom_ < 0) codeFrom_ = frame;
        if (frame - codeFrom_ >= 8) {
            const std::string code = CodeOf(plan_.codeLevel);
            for (size_t i = 0; i < code.size(); i += 2) k[Letter(code[i])] = true;
        }
        return k;
    }
    // The intro's pictures and saucer scene give way to a held Space.
    if ((Is(g, "picture") || Is(g, "ufo")) && menuFrom_ < 0) k[Space] = true;
    return k;
}

// The flight at one time unit a frame: Left for 14 frames and Right for 14
// bring the saucer into the gap between the lanes at 0 and -75; then Left for
// 6 and Right and Left by turns for 12 frames each keep it weaving inside the
// gap until the flight is won.
Keys GamePilot::Flight(int64_t frame) {
    using namespace engine::key;
    Keys k{};
    if (flightFrom_ < 0) flightFrom_ = frame;
    const int64_t t = frame - flightFrom_;
    if (t < 14) k[engine::key::Left] = true;
    else if (t < 28) k[engine::key::Right] = true;
    else if (t < 34) k[engine::key::Left] = true;
    else if (t < 874) k[((t - 34) / 12) % 2 == 0 ? engine::key::Right : engine::key::Left] = true;
    return k;
}

Keys GamePilot::Decide(const GameState& g, int64_t frame) {
    if (finished_ || Failed()) return {};
    if (Is(g, "space")) {
        if (flightFrom_ < 0) log_.push_back("frame " + std::to_string(frame) + ": the space flight");
        flown_ = true;
        return Flight(frame);
    }
    if (flown_) {
        // After the flight: the ending picture, then the intro with level 1.
        if (Is(g, "picture") && g.ScreenPicture == "..\\2") {
            log_.push_back("frame " + std::to_string(frame) + ": back at the intro with level " +
                           std::to_string(g.LevelNo));
            finished_ = true;
        }
        return {};
    }
    if (Is(g, "levelinfo") || Is(g, "play")) {
        // The exit diamond raises LevelNo in the old level's last frame of play;
        // the next level's driver starts with its intermission, not before.
        if (Is(g, "play") && levelOf_ != g.LevelNo) return {};
        if (!level_ || levelOf_ != g.LevelNo) {
            levelOf_ = g.LevelNo;
            level_ = std::make_unique<Driver>(RouteFor(g.LevelNo));
            log_.push_back("frame " + std::to_string(frame) + ": level " + std::to_string(g.LevelNo));
        }
        const Keys k = level_->Decide(g);
        if (level_->Failed()) failure_ = "level " + std::to_string(levelOf_) + ": " + level_->Failure();
        return k;
    }
    return FrontEnd(g, frame);
}

}  // namespace solver
