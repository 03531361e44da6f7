// The game's own trigonometry against the C library's double functions, over
// millions of floats from the whole range and densely over the headings the
// game uses; a hash of every result pins the bits, so a change of compiler,
// flags or code that moves one last bit fails here before it moves a replay.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/trig.h"

namespace {

uint32_t Bits(float f) {
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

float FromBits(uint32_t b) {
    float f = 0;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// The spacing of floats at the float nearest to v.
double FloatUlp(double v) {
    const float f = std::fabs(static_cast<float>(v));
    if (f < std::numeric_limits<float>::min()) return std::ldexp(1.0, -149);
    int e = 0;
    std::frexp(static_cast<double>(f), &e);
    return std::ldexp(1.0, e - 24);
}

// Every 509th positive float up to the largest, with both signs, then a dense
// run over -4 pi .. 4 pi.
template <typename Visit>
void Sweep(Visit visit) {
    for (uint32_t b = 0; b < 0x7F800000u; b += 509) {
        visit(FromBits(b));
        visit(-FromBits(b));
    }
    for (int i = -1000000; i <= 1000000; ++i) visit(static_cast<float>(i) * 1.2566371e-5f);
}

struct Fnv {
    uint64_t h = 0xCBF29CE484222325u;
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001B3u;
    }
};

}  // namespace

TEST(Trig, FloatFunctionsRoundWithinHalfAnUlpAndKeepTheirBits) {
    struct Fn {
        const char* name;
        float (*ours)(float);
        double (*exact)(double);
        double worst = 0;
        float worstAt = 0;
    } fns[] = {
        {"Sin", engine::Sin, [](double x) { return std::sin(x); }},
        {"Cos", engine::Cos, [](double x) { return std::cos(x); }},
        {"Tan", engine::Tan, [](double x) { return std::tan(x); }},
        {"Atan", engine::Atan, [](double x) { return std::atan(x); }},
    };
    Fnv hash;
    long count = 0;
    Sweep([&](float x) {
        ++count;
        for (Fn& f : fns) {
            const float got = f.ours(x);
            hash.Add(Bits(got));
            const double want = f.exact(x);
            const double err = std::fabs(static_cast<double>(got) - want) / FloatUlp(want);
            if (!(err <= f.worst)) f.worst = err, f.worstAt = x;  // a NaN error counts as worst
        }
    });
    EXPECT_GT(count, 10000000);
    // Correct rounding would be 0.5; the series and the reduction add a hair.
    for (const Fn& f : fns) EXPECT_LE(f.worst, 0.501) << f.name << " at " << f.worstAt;
    EXPECT_EQ(hash.h, 0xd5530f470f72e860u) << std::hex << hash.h;
}

TEST(Trig, DoubleAtanWithinFourUlpsAndKeepsItsBits) {
    Fnv hash;
    double worst = 0;
    // Two million doubles evenly spread over the bit patterns from 2^-20 to
    // 2^20, with both signs, and zero.
    const uint64_t lo = 0x3EB0000000000000u, hi = 0x4130000000000000u, step = (hi - lo) / 1000000;
    for (uint64_t b = lo; b <= hi + step; b += step) {
        double x = 0;
        if (b <= hi) std::memcpy(&x, &b, sizeof x);
        for (const double sign : {1.0, -1.0}) {
            x = std::copysign(x, sign);
            const double got = engine::Atan(x), want = std::atan(x);
            uint64_t bits = 0;
            std::memcpy(&bits, &got, sizeof bits);
            hash.Add(bits);
            if (want != 0) worst = std::fmax(worst, std::fabs(got - want) / std::fabs(want));
            else EXPECT_EQ(got, 0);
        }
    }
    EXPECT_LE(worst, 4 * std::numeric_limits<double>::epsilon());
    EXPECT_EQ(hash.h, 0x0fa277c5c1dacb25u) << std::hex << hash.h;
}

TEST(Trig, SpecialValues) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    for (float x : {inf, -inf, nan}) {
        EXPECT_TRUE(std::isnan(engine::Sin(x))) << x;
        EXPECT_TRUE(std::isnan(engine::Cos(x))) << x;
        EXPECT_TRUE(std::isnan(engine::Tan(x))) << x;
    }
    EXPECT_TRUE(std::isnan(engine::Atan(nan)));
    EXPECT_EQ(engine::Atan(inf), static_cast<float>(M_PI / 2));
    EXPECT_EQ(engine::Atan(-inf), -static_cast<float>(M_PI / 2));
    // Zero keeps its sign through the odd functions.
    using F = float (*)(float);
    for (F f : {F(engine::Sin), F(engine::Tan), F(engine::Atan)}) {
        EXPECT_TRUE(std::signbit(f(-0.0f)));
        EXPECT_FALSE(std::signbit(f(0.0f)));
    }
    EXPECT_EQ(engine::Cos(0.0f), 1.0f);
    EXPECT_EQ(engine::Cos(-0.0f), 1.0f);
}
