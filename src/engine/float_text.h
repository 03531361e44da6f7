// Floats as text and back, the one way for the trace, the replay files and
// every number the player or a data file writes. The text is what C++17's
// std::to_chars and std::from_chars give with the GNU library: the shortest
// digits that read back as the same float, fixed or scientific, whichever is
// shorter. Written on {fmt} and fast_float, so a C++ library that has no
// floating-point to_chars (the browser build's) gives the same text.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>

namespace engine {

// The most any writer below makes: a float's exact whole value has 39 digits.
inline constexpr size_t kFloatTextMax = 48;

enum class FloatForm {
    Shortest,  // fixed or scientific, whichever is shorter: "1e+10", "0.001", "1e-04"
    Fixed,  // never an exponent: "10000000000", "0.0001"
    Scientific,  // always one: "1e-03"
};

// Writes v at first (room for kFloatTextMax characters) and returns the end.
// Infinities and NaN are "inf", "-inf", "nan", "-nan". A whole number written
// without an exponent is its exact value ("10000000272564224" for 1e16f).
char* WriteFloat(char* first, float v, FloatForm form = FloatForm::Shortest);
// Scientific with `digits` digits after the point, rounded exactly, as "%.*e".
char* WriteFloatDigits(char* first, float v, int digits);
std::string FloatText(float v, FloatForm form = FloatForm::Shortest);

// Reads a number from the start of [first, last), as std::from_chars does in
// its general format: no leading '+' or space, "inf", "infinity" and "nan"
// accepted. A number too large for the type, or nonzero but rounding to zero,
// is result_out_of_range and leaves v as it was.
std::from_chars_result ReadFloat(const char* first, const char* last, float& v);
std::from_chars_result ReadFloat(const char* first, const char* last, double& v);

}  // namespace engine
