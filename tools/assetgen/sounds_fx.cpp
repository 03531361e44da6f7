// The effect sounds: laser zap, shot impact, the alien's cry, the robot's blow,
// the golem's rumble, the saucer's warble, the menu blips, and the footstep,
// engine and siren loops.
#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "sounds.h"

namespace assetgen {

namespace {

float Dt() { return 1.0f / kSampleRate; }

// White noise in -1..1 from a seeded generator.
struct Noise {
    explicit Noise(uint64_t seed) : rng(seed) {}
    float operator()() { return rng.Uniform() * 2 - 1; }
    Rng rng;
};

// Mixes a short thud (a footstep) into a loop at `start`.
void AddStep(LoopBuffer& loop, size_t start, uint64_t seed, float gain, float pitch) {
    Noise noise(seed);
    Biquad body = Biquad::LowPass(700 * pitch, 0.9f);
    Biquad grit = Biquad::BandPass(2600 * pitch, 1.2f);
    const size_t n = SampleCount(0.16f);
    double ph = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = i * Dt();
        float w = noise();
        float thud = body.Process(w) * PluckEnv(t, 0.003f, 0.035f, 0.16f) * 1.6f;
        float scuff = grit.Process(w) * PluckEnv(t, 0.006f, 0.022f, 0.12f) * 0.35f;
        ph += (95 * pitch - 40 * t) * Dt();
        float low = SineWave(ph) * PluckEnv(t, 0.002f, 0.03f, 0.16f) * 0.6f;
        loop.Add(start + i, (thud + scuff + low) * gain);
    }
}

}  // namespace

Samples LaserZap() {
    const float len = 0.36f;
    Samples s(SampleCount(len));
    Noise noise(11);
    Biquad tone = Biquad::LowPass(7000, 0.7f);
    double ph = 0, ph2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i * Dt();
        float f = 170 + 1900 * std::exp(-t / 0.07f);  // falling whistle
        ph += f * Dt();
        ph2 += f * 1.503f * Dt();
        float v = 0.55f * SquareWave(ph, 0.3f) + 0.45f * SineWave(ph + 0.3 * SineWave(ph2));
        float crack = noise() * PluckEnv(t, 0.0005f, 0.008f, 0.03f) * 0.6f;
        s[i] = tone.Process(v * PluckEnv(t, 0.002f, 0.11f, len) + crack);
    }
    Normalize(s, 0.8f);
    FadeEnds(s, 0.001f, 0.02f);
    return s;
}

Samples ShotHit() {
    const float len = 0.45f;
    Samples s(SampleCount(len));
    Noise noise(23);
    Biquad crack = Biquad::BandPass(1500, 0.8f);
    Biquad rumble = Biquad::LowPass(400, 0.7f);
    double ph = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i * Dt();
        float w = noise();
        ph += (110 * std::exp(-t / 0.15f) + 45) * Dt();
        float thump = SineWave(ph) * PluckEnv(t, 0.002f, 0.09f, len);
        float burst = crack.Process(w) * PluckEnv(t, 0.001f, 0.04f, len) * 2.2f;
        float tail = rumble.Process(w) * PluckEnv(t, 0.01f, 0.12f, len) * 1.2f;
        s[i] = thump + burst + tail;
    }
    Normalize(s, 0.85f);
    FadeEnds(s, 0.001f, 0.03f);
    return s;
}

Samples PainedCry() {
    // A short voiced "a-u": harmonics of a falling pitch weighted by formants that
    // glide from an open "a" to a rounded "u".
    const float len = 0.62f;
    Samples s(SampleCount(len));
    Noise noise(37);
    Biquad breath = Biquad::BandPass(1800, 0.9f);
    double ph = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i * Dt();
        float f0 = t < 0.07f ? 300 + 900 * t : 363 - 230 * (t - 0.07f);
        f0 *= 1 + 0.012f * SineWave(t * 23.0);  // a little shake in the voice
        ph += f0 * Dt();
        float u = SmoothStep(0.12f, 0.45f, t);  // a -> u
        float formant[3] = {760 - 420 * u, 1250 - 430 * u, 2600 - 250 * u};
        float width[3] = {110, 150, 240};
        float gainF[3] = {1.0f, 0.6f - 0.3f * u, 0.25f};
        float v = 0;
        for (int k = 1; k * f0 < 4500; ++k) {
            float fk = k * f0, a = 0;
            for (int j = 0; j < 3; ++j) {
                float d = (fk - formant[j]) / width[j];
                a += gainF[j] / (1 + d * d);
            }
            v += a * SineWave(ph * k) / std::sqrt(static_cast<float>(k));
        }
        float env = PadEnv(t, 0.025f, 0.2f, len);
        s[i] = (v + breath.Process(noise()) * 0.15f) * env;
    }
    Normalize(s, 0.8f);
    FadeEnds(s, 0.002f, 0.02f);
    return s;
}

Samples MetalBlow() {
    const float len = 0.9f;
    Samples s(SampleCount(len));
    Noise noise(41);
    Biquad clank = Biquad::BandPass(3200, 1.5f);
    const float partial[] = {196, 523, 917, 1391, 1987, 2711};
    const float decay[] = {0.45f, 0.32f, 0.22f, 0.16f, 0.11f, 0.08f};
    const float amp[] = {0.8f, 0.6f, 0.5f, 0.35f, 0.25f, 0.2f};
    double ph = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i * Dt();
        float v = 0;
        for (int k = 0; k < 6; ++k)
            v += amp[k] * SineWave(partial[k] * t) * PluckEnv(t, 0.001f, decay[k], len);
        ph += (80 * std::exp(-t / 0.05f) + 50) * Dt();
        float thud = SineWave(ph) * PluckEnv(t, 0.001f, 0.07f, len) * 1.2f;
        float hit = clank.Process(noise()) * PluckEnv(t, 0.0005f, 0.015f, len) * 2.5f;
        s[i] = v + thud + hit;
    }
    Normalize(s, 0.85f);
    FadeEnds(s, 0.001f, 0.05f);
    return s;
}

Samples GolemRumble() {
    const float len = 2.6f;
    Samples s(SampleCount(len));
    Noise noise(53);
    Biquad low = Biquad::LowPass(140, 0.9f);
    Biquad grind = Biquad::BandPass(650, 2.0f);
    Rng clicks(54);
    float brown = 0, click = 0;
    double ph = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i * Dt();
        brown = brown * 0.995f + noise() * 0.1f;
        ph += (38 + 9 * SineWave(t * 1.7)) * Dt();
        if (clicks.Uniform() < 0.0015f) click = clicks.Range(0.4f, 1.0f);
        click *= 0.995f;
        float rocks = grind.Process(noise() * click) * 2.0f;
        float body = low.Process(brown) * 3.0f + SineWave(ph) * 0.5f;
        float swell = 0.7f + 0.3f * SineWave(t * 0.8 - 0.25);
        s[i] = (body + rocks) * swell * PadEnv(t, 0.25f, 0.9f, len);
    }
    Normalize(s, 0.85f);
    FadeEnds(s, 0.002f, 0.05f);
    return s;
}

Samples SaucerWarble() {
    // The saucer's theremin-like song; its pitch sinks once it has flown past.
    const float len = 4.2f;
    Samples s(SampleCount(len));
    double ph = 0, ph2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i * Dt();
        float pass = SmoothStep(1.1f, 1.9f, t);  // flies by the camera
        float base = 640 * (1 - 0.22f * pass) + 70 * SineWave(t * 0.6);
        float f = base + 170 * SineWave(t * 7.5);
        ph += f * Dt();
        ph2 += f * 1.5f * Dt();
        float v = SineWave(ph) * 0.7f + SineWave(ph2) * 0.25f * (0.5f + 0.5f * SineWave(t * 3.1));
        float loud = (0.35f + 0.65f * SmoothStep(0.0f, 1.3f, t)) * (1 - 0.55f * pass);
        s[i] = v * loud * PadEnv(t, 0.2f, 1.2f, len);
    }
    Normalize(s, 0.7f);
    FadeEnds(s, 0.002f, 0.05f);
    return s;
}

Samples ConfirmBlip() {
    const float len = 0.2f;
    Samples s(SampleCount(len));
    double ph = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i * Dt();
        float f = t < 0.06f ? 880 : 1320;
        ph += f * Dt();
        float env = t < 0.06f ? PluckEnv(t, 0.002f, 0.04f, 0.06f)
                              : PluckEnv(t - 0.06f, 0.002f, 0.05f, len - 0.06f);
        s[i] = (0.7f * SineWave(ph) + 0.3f * TriangleWave(ph * 2)) * env;
    }
    Normalize(s, 0.6f);
    FadeEnds(s, 0.001f, 0.01f);
    return s;
}

Samples CursorBlip() {
    const float len = 0.075f;
    Samples s(SampleCount(len));
    double ph = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = i * Dt();
        ph += (1500 - 3000 * t) * Dt();
        s[i] = TriangleWave(ph) * PluckEnv(t, 0.001f, 0.02f, len);
    }
    Normalize(s, 0.5f);
    FadeEnds(s, 0.001f, 0.01f);
    return s;
}

Samples Footsteps() {
    // Four quick steps of the little alien; the walk cycle takes about 0.42 s.
    const float step = 0.21f;
    LoopBuffer loop(SampleCount(4 * step));
    const float gain[] = {1.0f, 0.8f, 0.95f, 0.75f};
    const float pitch[] = {1.0f, 1.12f, 0.94f, 1.06f};
    for (int k = 0; k < 4; ++k)
        AddStep(loop, SampleCount(k * step + 0.004f), 60 + k, gain[k], pitch[k]);
    Samples s = loop.Data();
    Normalize(s, 0.7f);
    StartAtQuietPoint(s, 0.003f);
    return s;
}

Samples EngineHum() {
    // Every component repeats a whole number of times in the 4 s loop.
    const float len = 4.0f;
    const size_t n = SampleCount(len);
    Samples noiseLoop(n);
    Noise noise(71);
    for (float& v : noiseLoop) v = noise();
    // The filter runs once round the loop to settle, then again to give the
    // output, so its state at the end leads into the start.
    Biquad rumble = Biquad::LowPass(220, 0.8f);
    for (float v : noiseLoop) rumble.Process(v);
    for (float& v : noiseLoop) v = rumble.Process(v);
    Samples s(n);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        float pulse = 0.75f + 0.25f * SineWave(2.0 * t);  // 8 throbs per loop
        float v = 0;
        for (int k = 1; k <= 8; ++k)
            v += SineWave(55.0 * k * t) / k + 0.6f * SineWave(55.25 * k * t) / (k * k);
        v += 0.35f * SineWave(82.5 * t) * (0.5f + 0.5f * SineWave(0.5 * t));
        s[i] = v * pulse * 0.5f + noiseLoop[i] * 2.0f;
    }
    Normalize(s, 0.6f);
    StartAtQuietPoint(s, 0.05f);
    return s;
}

Samples Siren() {
    // Two rising and falling sweeps in 3 s; the phase is computed in closed form
    // so it comes back to a whole cycle at the loop point.
    const float len = 3.0f;
    const size_t n = SampleCount(len);
    Samples s(n);
    const double mean = 900, depth = 200, period = 1.5;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double phase = mean * t - depth * period / kTwoPi * std::sin(kTwoPi * t / period);
        float v = SineWave(phase);
        s[i] = std::tanh(1.8f * v) * 0.8f + 0.2f * SineWave(phase * 2);
    }
    Normalize(s, 0.55f);
    StartAtQuietPoint(s, 0.01f);
    return s;
}

}  // namespace assetgen
