// Oscillators, filters and envelopes of the sound synthesiser.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Computes the oscillators, filters, envelopes and whole-buffer effects that shape generated
// sound. Oscillators are stateless: the caller advances a phase in cycles, and each takes only its
// fraction, so a growing or negative phase works. Filters carry state between samples, so one
// object serves one stream, in order. The effects change a finished buffer in place and turn
// seconds into samples by the rounding here.
size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Note 69 gives 440 Hz and 12 notes double it, so 81 gives 880; fractions of a note are valid.
float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

float SineWave(double phase) {
    return static_cast<float>(std::sin(kTwoPi * (phase - std::floor(phase))));
}

float SawWave(double phase) { return static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0); }

float SawBlep(double phase, double step) {
    double t = phase - std::floor(phase);
    double v = 2.0 * t - 1.0;
    // Just after the wrap the correction lifts the ramp. With step 0.1 and t = 0.05, x is 0.5 and
    // v goes from -0.9 to -0.65. Both branches give 0 at the jump itself, so its two sides meet.
    if (t < step) {
        double x = t / step;
        v -= x + x - x * x - 1.0;
    } else if (t > 1.0 - step) {
        double x = (t - 1.0) / step;
        v -= x * x + x + x + 1.0;
    }
    return static_cast<float>(v);
}

float SquareWave(double phase, float duty) {
    return (phase - std::floor(phase)) < duty ? 1.0f : -1.0f;
}

float TriangleWave(double phase) {
    double f = phase - std::floor(phase);
    return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
}

Biquad Biquad::LowPass(float hz, float q) {
    // Needs a non-zero q and hz below half the sample rate; beyond that the sine, and so alpha,
    // turns negative and the filter is unstable.
    float w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad::Make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(float hz, float q) {
    float w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad::Make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(float hz, float q) {
    float w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Biquad::Make(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Dividing by a0 here lets Process assume a leading coefficient of 1.
Biquad Biquad::Make(float b0, float b1, float b2, float a0, float a1, float a2) {
    Biquad f;
    f.b0_ = b0 / a0;
    f.b1_ = b1 / a0;
    f.b2_ = b2 / a0;
    f.a1_ = a1 / a0;
    f.a2_ = a2 / a0;
    return f;
}

void Biquad::Retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

float Biquad::Process(float x) {
    // Transposed direct form II.
    float y = b0_ * x + z1_;
    // z1_ must be updated first, because it needs the z2_ of the previous sample.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

OnePole::OnePole(float hz) : k_(1.0f - std::exp(-kTwoPi * hz / kSampleRate)) {}

float OnePole::LowPass(float x) {
    y_ += k_ * (x - y_);
    return y_;
}

float PluckEnv(float t, float attack, float decay, float length) {
    if (t < 0 || t >= length) return 0;
    // An attack of 0 skips the division and starts at full level.
    float a = attack > 0 && t < attack ? t / attack : 1.0f;
    float d = t < attack ? 1.0f : std::exp(-(t - attack) / decay);
    const float release = 0.01f;
    float r = t > length - release ? (length - t) / release : 1.0f;
    return a * d * r;
}

float PadEnv(float t, float attack, float release, float length) {
    if (t < 0 || t >= length) return 0;
    if (t < attack) return t / attack;
    if (t > length - release) return (length - t) / release;
    return 1;
}

void LoopEcho(Samples& s, float delaySeconds, float feedback, float mix) {
    const size_t n = s.size(), d = std::max<size_t>(1, SampleCount(delaySeconds));
    Samples wet(n, 0.0f);
    // Three passes around the loop let the tail of the end reach the start.
    for (int pass = 0; pass < 3; ++pass)
        for (size_t i = 0; i < n; ++i) {
            // Steps d samples back around the loop: with n = 10, d = 3 and i = 1, j is 8. Adding n
            // first keeps the unsigned value from going below zero.
            size_t j = (i + n - d % n) % n;
            wet[i] = s[j] * feedback + wet[j] * feedback;
        }
    for (size_t i = 0; i < n; ++i) s[i] += wet[i] * mix;
}

void StartAtQuietPoint(Samples& s, float window) {
    const long n = static_cast<long>(s.size());
    if (n < 2) return;
    const long w = std::min(n / 2, static_cast<long>(SampleCount(window)));
    long best = 0;
    float bestLevel = 1e30f;
    for (long j = -w; j <= w; ++j) {
        // The remainder of a negative j is negative, so n is added: j = -1 with n = 10 gives 9.
        long i = ((j % n) + n) % n, prev = (i + n - 1) % n;
        float level = std::fabs(s[i]) + std::fabs(s[prev]);
        if (level < bestLevel) {
            bestLevel = level;
            best = i;
        }
    }
    std::rotate(s.begin(), s.begin() + best, s.end());
}

void Normalize(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // Silent or empty input stays as it is, which avoids dividing by zero.
    if (m <= 0) return;
    float k = peak / m;
    for (float& v : s) v *= k;
}

void FadeEnds(Samples& s, float inSeconds, float outSeconds) {
    size_t in = std::min(s.size(), SampleCount(inSeconds));
    size_t out = std::min(s.size(), SampleCount(outSeconds));
    // With in = 4 the gains are 0, 0.25, 0.5 and 0.75; where both fades overlap, their gains
    // multiply.
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace assetgen
