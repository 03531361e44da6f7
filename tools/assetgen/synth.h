// Building blocks of the synthesised sounds: oscillators, noise, filters,
// envelopes and a loop buffer that wraps what runs past its end back to its
// start, so music and engine loops join without a click.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "noise.h"
#include "wav_writer.h"

namespace assetgen {

using Samples = std::vector<float>;

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 6.28318530717959f;

size_t SampleCount(float seconds);
float MidiHz(float note);

// Waveforms of a phase given in cycles.
float SineWave(double phase);
float SawWave(double phase);     // naive; callers keep it low or filter it
// Sawtooth with the jump smoothed over one sample (polyBLEP), for audible pitches;
// `step` is the phase advance per sample.
float SawBlep(double phase, double step);
float SquareWave(double phase, float duty = 0.5f);
float TriangleWave(double phase);

// Resonant second-order filter (the usual cookbook forms).
class Biquad {
public:
    static Biquad LowPass(float hz, float q);
    static Biquad HighPass(float hz, float q);
    static Biquad BandPass(float hz, float q);  // 0 dB peak
    float Process(float x);
    // Takes the coefficients of `other` and keeps this filter's state (sweeps).
    void Retune(const Biquad& other);
    void Reset() { z1_ = z2_ = 0; }

private:
    static Biquad Make(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

class OnePole {
public:
    explicit OnePole(float hz);
    float LowPass(float x);
    float HighPass(float x) { return x - LowPass(x); }

private:
    float k_, y_ = 0;
};

// Attack-decay envelope: linear rise over `attack` s, then exponential decay
// with the time constant `decay` s; 0 after `length` s (with a short release).
float PluckEnv(float t, float attack, float decay, float length);
// Attack-sustain-release: linear rise, hold 1, linear fall to 0 at `length`.
float PadEnv(float t, float attack, float release, float length);

// A loop of fixed length into which sounds are mixed at any position; samples
// past the end wrap around to the start.
class LoopBuffer {
public:
    explicit LoopBuffer(size_t length) : buf_(length, 0.0f) {}
    void Add(size_t pos, float v) { buf_[pos % buf_.size()] += v; }
    size_t Size() const { return buf_.size(); }
    Samples& Data() { return buf_; }

private:
    Samples buf_;
};

// Feedback echo applied around a loop (the tail of the end feeds the start).
void LoopEcho(Samples& s, float delaySeconds, float feedback, float mix);

// Turns a loop so it starts at its quietest pair of neighbouring samples within
// `window` seconds of its start (either side): the first sample is then near
// silence, so the first play starts softly, and the last one lies next to it.
void StartAtQuietPoint(Samples& s, float window);

// Scales so the loudest sample has magnitude `peak`.
void Normalize(Samples& s, float peak);
// Short fades at both ends of a one-shot sound, so it starts and ends at rest.
void FadeEnds(Samples& s, float inSeconds, float outSeconds);

}  // namespace assetgen
