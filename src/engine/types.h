// Small value types shared by the engine layer and the game: vectors, colours,
// the one error type, and the control-flow signal that ends the program.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// Colour components in 0..255. Values outside the range are kept as given and
// clamped only where they are used (a golem's fading dust may pass below 0).
struct Color {
    int r = 0, g = 0, b = 0, a = 255;
};

// Every failure of the engine layer and of the game's own checks: a missing or
// malformed file, an unknown resource name, a placement past a fixed capacity.
// The message names the file or resource and what is wrong.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

// A bad command-line option or replay line: the program refuses to start and
// exits with status 2.
class UsageError : public Error {
public:
    using Error::Error;
};

// Thrown to end the program normally from deep inside a loop: the menu's quit,
// --frames, or the window being closed. main() turns it into the exit status.
struct ProgramExit {
    int status = 0;
};

}  // namespace engine
