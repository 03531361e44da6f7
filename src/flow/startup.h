// Start-up: setup.txt, the display and pipeline, the language, the shared
// models; and GetFrekv, which records every loaded sound's normal frequency.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "core/game_state.h"

// The divisor the shipped setup.txt holds; used when the file's number is 0 or
// not a number at all, so the mouse turn never divides by zero.
constexpr float kDefaultMouseDivisor = 300.0f;
// The smallest magnitude a divisor may have; a smaller one is taken as 0.
constexpr float kMinMouseDivisor = 0.01f;

// What the first line of setup.txt yields.
struct SetupValue {
    bool hasPiece = false;  // false: the line holds no first piece at all
    bool numeric = false;   // the first piece starts with a number
    float value = 0;        // its leading numeric part, 0 when there is none
    std::string piece;      // the first piece, for messages
};

// Reads the first field of `line` the way a comma-separated record is read,
// splits it at single blanks and converts the first piece's leading number.
SetupValue ParseSetupLine(std::string_view line);

// The mouse divisor from `dataRoot`/setup.txt. A missing, unreadable or empty
// file is an engine::Error; a 0 or non-numeric value gives kDefaultMouseDivisor
// and one warning line on `warn`.
float ReadSetup(const engine::DataFolder& data, std::ostream& warn);

// Start-up in the game's order, up to the outer loop. With start.level set the
// language screen is skipped and the game goes straight to that level.
struct StartOptions;
void StartUp(GameState& g, const StartOptions& start);

// What lives from start-up to the end of the program: the long-lived pictures,
// the model textures, and the models of the alien and of every enemy slot.
void AllModels(GameState& g);

// SoundFreq(i) := the frequency of sound i, for i = 0 .. GetSoundCount.
void GetFrekv(GameState& g);
