// Sin, Cos and Tan reduce the argument to r in [-pi/4, pi/4] and a quadrant
// exactly: the float's 24-bit mantissa times 96 bits of 2/pi, taken from
// where the float's exponent puts the binary point, is an integer product in
// which the bits above the point give the quadrant and the bits below it the
// fraction. Then Taylor series in double, far more exact than a float needs.
// Atan folds its argument into |u| <= tan(pi/12) with atan(1/t) = pi/2 -
// atan(t) and atan(t) = pi/6 + atan((t*sqrt3 - 1) / (sqrt3 + t)).
#include "engine/trig.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// 2/pi in binary, 256 bits after the point, the most significant word first.
constexpr uint64_t kTwoOverPi[4] = {0xA2F9836E4E441529, 0xFC2757D1F534DDC0, 0xDB6295993C439041, 0xFE5163ABDEBBC561};
constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kSixthPi = 0.52359877559829887308;
constexpr double kSqrt3 = 1.73205080756887729353;
constexpr double kTanTwelfthPi = 0.26794919243112270647;  // 2 - sqrt3
constexpr float kQuarterPi = 0.785398163f;

// 128-bit integers are an extension of GCC and Clang (Emscripten's too).
__extension__ typedef unsigned __int128 U128;

// The 96 bits of 2/pi after its first `skip` bits (skip <= 102), as an integer.
U128 TwoOverPiBits(int skip) {
    const int word = skip / 64, bit = skip % 64;
    U128 v = (static_cast<U128>(kTwoOverPi[word]) << 64 | kTwoOverPi[word + 1]) << bit;
    if (bit != 0) v |= kTwoOverPi[word + 2] >> (64 - bit);
    return v >> 32;
}

struct Reduced {
    int quadrant;  // 0..3: a = quadrant * pi/2 + r, modulo 2 pi
    double r;  // in [-pi/4, pi/4]
};

// For a finite a >= 0.
Reduced Reduce(float a) {
    if (a <= kQuarterPi) return {0, a};
    uint32_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    const uint64_t mantissa = (bits & 0x7FFFFF) | 0x800000;
    const int exponent = static_cast<int>(bits >> 23) - 150;  // a = mantissa * 2^exponent
    // Bits of 2/pi before `skip` only add multiples of 4 quadrants: dropped.
    const int skip = exponent > 2 ? exponent - 2 : 0;
    const U128 product = mantissa * TwoOverPiBits(skip);
    const int point = skip + 96 - exponent;  // bits of product below the binary point, 94..120
    int quadrant = static_cast<int>(product >> point) & 3;
    // The fraction as 128-bit fixed point; from 1/2 on it counts back from the
    // next quadrant, so read as two's complement it is the signed distance.
    const U128 fraction = product << (128 - point);
    if (fraction >> 127) quadrant = (quadrant + 1) & 3;
    const auto high = static_cast<int64_t>(static_cast<uint64_t>(fraction >> 64));
    const auto low = static_cast<uint64_t>(fraction);
    const double part = static_cast<double>(high) * 0x1p-64 + static_cast<double>(low) * 0x1p-128;
    return {quadrant, part * kHalfPi};
}

// Taylor series to r^11 and r^12: at |r| = pi/4 the next terms are below 1e-11.
double SinSeries(double r) {
    const double r2 = r * r;
    return r +
           r * r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 + r2 * (-1.0 / 39916800)))));
}

double CosSeries(double r) {
    const double r2 = r * r;
    return 1 + r2 * (-1.0 / 2 +
                     r2 * (1.0 / 24 +
                           r2 * (-1.0 / 720 + r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800 + r2 * (1.0 / 479001600))))));
}

// atan(u) for |u| <= tan(pi/12): the series to u^31, whose next term is below 1e-19.
double AtanSeries(double u) {
    const double u2 = u * u;
    double sum = 0;
    for (int k = 31; k >= 3; k -= 2) sum = u2 * ((k % 4 == 1 ? 1.0 : -1.0) / k + sum);
    return u + u * sum;
}

}  // namespace

float Sin(float x) {
    if (!std::isfinite(x)) return x - x;
    if (x == 0) return x;
    const Reduced v = Reduce(std::fabs(x));
    double s = 0;
    switch (v.quadrant) {
        case 0: s = SinSeries(v.r); break;
        case 1: s = CosSeries(v.r); break;
        case 2: s = -SinSeries(v.r); break;
        default: s = -CosSeries(v.r); break;
    }
    return static_cast<float>(x < 0 ? -s : s);
}

float Cos(float x) {
    if (!std::isfinite(x)) return x - x;
    const Reduced v = Reduce(std::fabs(x));
    switch (v.quadrant) {
        case 0: return static_cast<float>(CosSeries(v.r));
        case 1: return static_cast<float>(-SinSeries(v.r));
        case 2: return static_cast<float>(-CosSeries(v.r));
        default: return static_cast<float>(SinSeries(v.r));
    }
}

float Tan(float x) {
    if (!std::isfinite(x)) return x - x;
    if (x == 0) return x;
    const Reduced v = Reduce(std::fabs(x));
    const double s = SinSeries(v.r), c = CosSeries(v.r);
    const double t = (v.quadrant & 1) ? -c / s : s / c;
    return static_cast<float>(x < 0 ? -t : t);
}

double Atan(double x) {
    double t = std::fabs(x);
    const bool inverted = t > 1;
    if (inverted) t = 1 / t;
    const bool shifted = t > kTanTwelfthPi;
    if (shifted) t = (t * kSqrt3 - 1) / (kSqrt3 + t);
    double r = AtanSeries(t);
    if (shifted) r += kSixthPi;
    if (inverted) r = kHalfPi - r;
    return std::copysign(r, x);
}

float Atan(float x) { return static_cast<float>(Atan(static_cast<double>(x))); }

}  // namespace engine
