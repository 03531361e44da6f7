// The game's own sine, cosine, tangent and arctangent. The C library's sinf
// and its kin round differently from one libc to the next (glibc on the
// desktop, another in the browser), and one last bit of a heading grows into a
// different trace; these give the same bits wherever arithmetic is IEEE
// double without contraction: the argument is reduced with integers, a short
// series is summed in double and the sum rounded once to float.
#pragma once

namespace engine {

// Within about half a unit in the last place of the true value, for every
// finite float; infinities give NaN (as from the C library), NaN stays NaN.
float Sin(float x);
float Cos(float x);
float Tan(float x);
float Atan(float x);
// In double, within four units in its last place: the robots' inverse cosine
// rounds it to four decimals and needs double's digits.
double Atan(double x);

// A double passed to the float functions would lose its digits unseen.
double Sin(double) = delete;
double Cos(double) = delete;
double Tan(double) = delete;

}  // namespace engine
