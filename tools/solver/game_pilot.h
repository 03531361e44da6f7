// A pilot for the whole game, from the language screen to the intro that
// follows the closing flight: it picks the language, holds Space through the
// intro, starts from the menu or enters a level code, plays every level along
// its route with a fresh Driver, flies the space flight and stops once the
// intro is back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "driver.h"

namespace solver {

struct GamePlan {
    bool slovak = false;   // the upper choice of the language screen
    int16_t codeLevel = 0; // 0: Start from the menu; 2..9: enter that level's code
};

class GamePilot {
public:
    explicit GamePilot(GamePlan plan) : plan_(plan) {}

    // Called after every shown frame with that frame's number; returns the keys
    // for the next frame.
    Keys Decide(const GameState& g, int frame);

    bool Finished() const { return finished_; }
    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    // One line per level begun, per flight and per return to the intro.
    const std::vector<std::string>& Log() const { return log_; }

private:
    Keys FrontEnd(const GameState& g, int frame);
    Keys Flight(int frame);

    GamePlan plan_;
    std::unique_ptr<Driver> level_;
    int16_t levelOf_ = 0;
    int menuFrom_ = -1, codeFrom_ = -1, flightFrom_ = -1;
    bool flown_ = false, finished_ = false;
    std::string failure_;
    std::vector<std::string> log_;
};

// The level code the menu's code screen takes for a level (2..9).
std::string CodeOf(int16_t level);

}  // namespace solver
