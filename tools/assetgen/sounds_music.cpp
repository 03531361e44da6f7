// The two music loops: the level music (32 s, A minor, 120 beats a minute) and
// the calmer menu music (19.2 s, D minor, 100 beats a minute). Notes are mixed
// into a loop buffer, so a pad or an echo that rings past the last bar carries
// on into the first one and the loop has no seam.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sounds.h"

namespace assetgen {

namespace {

// Turns lists of notes into finished music loops. LevelMusic and MenuMusic queue notes in a Song,
// timed in beats, and then call Render. Render has Play synthesise the notes one after another
// into a shared loop buffer, with the instrument choosing the recipe, and then treats the whole
// mix with echo, soft clipping and level setting. Notes have to be queued before Render, since Add
// makes no sound itself.
enum class Instr { Pad, Bass, Pluck, Bell, Kick, Snare, Hat };

// For Kick, Snare and Hat only beat and vel matter: their length and pitch are fixed in Play, so
// callers pass 0 as midi.
struct Note {
    float beat;  // start, in beats from the loop start
    float len;   // in beats
    int midi;
    float vel;
    Instr instr;
};

class Song {
public:
    // At 120 beats a minute a beat lasts 0.5 s, so 64 beats make a 32 s loop.
    Song(float bpm, int beats) : beatSec_(60.0f / bpm), loop_(SampleCount(beats * 60.0f / bpm)) {}

    void Add(float beat, float len, int midi, float vel, Instr instr) {
        notes_.push_back({beat, len, midi, vel, instr});
    }

    // Meant to be called once per song: neither loop_ nor notes_ is cleared, so a second call
    // would mix the notes in again.
    Samples Render(float echoBeats, float echoFeedback, float echoMix) {
        uint64_t seed = 1;
        // The seed follows the queue position, so the output is repeatable, but inserting a note
        // changes the noise of the drums queued after it.
        for (const Note& n : notes_) Play(n, seed++);
        Samples s = loop_.Data();
        LoopEcho(s, echoBeats * beatSec_, echoFeedback, echoMix);
        // tanh rounds off peaks where many notes coincide; it runs before Normalize so that stray
        // peaks don't hold down the level of the whole loop.
        for (float& v : s) v = std::tanh(v * 0.9f);
        Normalize(s, 0.8f);
        StartAtQuietPoint(s, 0.05f);
        return s;
    }

private:
    void Play(const Note& n, uint64_t seed) {
        const float dt = 1.0f / kSampleRate;
        const size_t start = SampleCount(n.beat * beatSec_);
        const float dur = n.len * beatSec_;
        const float f = MidiHz(static_cast<float>(n.midi));
        Rng rng(seed * 7919u + 3);
        switch (n.instr) {
        case Instr::Pad: {
            // The extra 0.7 s lets a chord fade out under the next: 8 beats at 120 a minute give 4
            // s, but the pad sounds for 4.7 s.
            const float total = dur + 0.7f;
            Biquad lp = Biquad::LowPass(1100, 0.7f);
            // Slight detuning makes the three saws beat slowly against each other; 220 Hz becomes
            // about 219.3, 220 and 220.7 Hz. The staggered starting phases keep them from lining
            // up at the onset.
            const double det[3] = {0.997, 1.0, 1.0032};
            double ph[3] = {0.1, 0.4, 0.7};
            for (size_t i = 0, cnt = SampleCount(total); i < cnt; ++i) {
                float t = i * dt, v = 0;
                for (int k = 0; k < 3; ++k) {
                    // Phase is counted in cycles, so this is the advance per sample. SawBlep needs
                    // it too, to smooth the saw's jump over the right width.
                    double step = f * det[k] * dt;
                    ph[k] += step;
                    v += SawBlep(ph[k], step);
                }
                float env = PadEnv(t, 0.45f, 0.8f, total);
                loop_.Add(start + i, lp.Process(v) * env * n.vel * 0.11f);
            }
            break;
        }
        case Instr::Bass: {
            const float total = dur + 0.05f;
            double ph = 0;
            Biquad lp = Biquad::LowPass(900, 1.2f);
            for (size_t i = 0, cnt = SampleCount(total); i < cnt; ++i) {
                float t = i * dt;
                // The cutoff falls from 1550 Hz towards 250 Hz, reaching about 728 Hz after 0.08
                // s, which gives the note a bright attack. Updating every 32 samples saves
                // computing a new filter per sample, and the update at i = 0 replaces the 900 Hz
                // setting before it is used.
                if (i % 32 == 0) lp.Retune(Biquad::LowPass(250 + 1300 * std::exp(-t / 0.08f), 1.2f));
                double step = f * dt;
                ph += step;
                float v = 0.6f * SawBlep(ph, step) + 0.6f * SineWave(ph);
                loop_.Add(start + i, lp.Process(v) * PluckEnv(t, 0.004f, 0.3f, total) * n.vel * 0.5f);
            }
            break;
        }
        case Instr::Pluck: {
            // A sixteenth at 120 beats a minute lasts only 0.125 s, so the minimum lets it ring on
            // under the next two.
            const float total = std::max(dur, 0.35f);
            double ph = 0;
            Biquad lp = Biquad::LowPass(2600, 0.8f);
            for (size_t i = 0, cnt = SampleCount(total); i < cnt; ++i) {
                float t = i * dt;
                ph += f * dt;
                float v = 0.5f * SquareWave(ph, 0.25f) + 0.5f * TriangleWave(ph);
                loop_.Add(start + i, lp.Process(v) * PluckEnv(t, 0.002f, 0.09f, total) * n.vel * 0.22f);
            }
            break;
        }
        case Instr::Bell: {
            const float total = dur + 1.2f;
            for (size_t i = 0, cnt = SampleCount(total); i < cnt; ++i) {
                float t = i * dt;
                // The modulation depth decays faster than the note, so a bright strike mellows
                // towards a plain sine. The 3.5 ratio puts the first sidebands at 2.5 and 4.5
                // times f, between the harmonics.
                float index = 1.6f * std::exp(-t / 0.35f);
                float mod = SineWave(3.5 * f * t) * index;
                // mod is in radians while SineWave takes cycles, hence the division.
                float v = SineWave(f * t + mod / kTwoPi) + 0.25f * SineWave(2.0 * f * t);
                // This varies the level by 0.3 per cent, five times a second; the pitch stays
                // steady.
                float vib = 1.0f + 0.003f * SineWave(5.0 * t);
                loop_.Add(start + i, v * vib * PluckEnv(t, 0.004f, 0.6f, total) * n.vel * 0.3f);
            }
            break;
        }
        case Instr::Kick: {
            double ph = 0;
            for (size_t i = 0, cnt = SampleCount(0.35f); i < cnt; ++i) {
                float t = i * dt;
                // The pitch drops from 155 Hz towards 45 Hz. Summing the phase step by step keeps
                // the wave continuous while the frequency changes.
                ph += (45 + 110 * std::exp(-t / 0.04f)) * dt;
                loop_.Add(start + i, SineWave(ph) * PluckEnv(t, 0.001f, 0.12f, 0.35f) * n.vel * 0.7f);
            }
            break;
        }
        case Instr::Snare: {
            Biquad bp = Biquad::BandPass(1900, 0.7f);
            double ph = 0;
            for (size_t i = 0, cnt = SampleCount(0.25f); i < cnt; ++i) {
                float t = i * dt;
                ph += 185 * dt;
                // Filtered noise supplies the rattle, and a shorter 185 Hz tone under it gives the
                // drum its body.
                float v = bp.Process(rng.Uniform() * 2 - 1) * 1.4f * PluckEnv(t, 0.001f, 0.07f, 0.25f) +
                          SineWave(ph) * PluckEnv(t, 0.001f, 0.04f, 0.25f) * 0.5f;
                loop_.Add(start + i, v * n.vel * 0.45f);
            }
            break;
        }
        case Instr::Hat: {
            Biquad hp = Biquad::HighPass(7000, 0.7f);
            for (size_t i = 0, cnt = SampleCount(0.08f); i < cnt; ++i) {
                float t = i * dt;
                float v = hp.Process(rng.Uniform() * 2 - 1) * PluckEnv(t, 0.0005f, 0.018f, 0.08f);
                loop_.Add(start + i, v * n.vel * 0.35f);
            }
            break;
        }
        }
    }

    float beatSec_;
    LoopBuffer loop_;
    std::vector<Note> notes_;
};

// All values are MIDI note numbers, so adding 12 raises a note by an octave.
struct Chord {
    int root;      // bass note
    int tones[3];  // pad voicing
};

}  // namespace

Samples LevelMusic() {
    Song song(120, 64);
    // Am | F | C | G | Am | F | Dm | E, two bars each.
    const Chord chords[8] = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}},
                             {43, {55, 59, 62}}, {45, {57, 60, 64}}, {41, {57, 60, 65}},
                             {38, {57, 62, 65}}, {40, {56, 59, 64}}};
    // Semitones above the root: 12 is the octave and 7 the fifth. Root 45 plays 45, 45, 57, 45,
    // 52, 45, 57, 52, twice per chord.
    const int bassSteps[8] = {0, 0, 12, 0, 7, 0, 12, 7};
    for (int c = 0; c < 8; ++c) {
        const Chord& ch = chords[c];
        const float b0 = c * 8.0f;
        for (int t = 0; t < 3; ++t) song.Add(b0, 8, ch.tones[t], 0.9f, Instr::Pad);
        for (int e = 0; e < 16; ++e)
            song.Add(b0 + e * 0.5f, 0.45f, ch.root + bassSteps[e % 8], e % 4 == 0 ? 1.0f : 0.75f,
                     Instr::Bass);
        // Arpeggio: eighths in the first half of the loop, sixteenths in the second.
        const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        const bool fast = c >= 4;
        const int steps = fast ? 32 : 16;
        for (int e = 0; e < steps; ++e) {
            float step = fast ? 0.25f : 0.5f;
            // The arpeggio sits an octave above the pad; in the fast half, the last 8 of every 16
            // steps climb one more. For c = 4 and e = 9 the chord tone is 60, giving 84.
            int tone = ch.tones[pattern[e % 8]] + 12 + (e % 16 >= 8 && fast ? 12 : 0);
            song.Add(b0 + e * step, step, tone, e % 4 == 0 ? 0.9f : 0.6f, Instr::Pluck);
        }
    }
    // The tune, on the bell.
    const float mel[][3] = {
        {0, 2, 76},  {2, 1, 74},  {3, 1, 72},  {4, 4, 69},  {8, 2, 72},  {10, 1, 74},
        {11, 1, 72}, {12, 2, 69}, {14, 2, 67}, {16, 2, 76}, {18, 2, 79}, {20, 2, 76},
        {22, 2, 74}, {24, 2, 74}, {26, 2, 71}, {28, 4, 67}, {32, 2, 76}, {34, 2, 81},
        {36, 1, 79}, {37, 1, 76}, {38, 2, 74}, {40, 2, 72}, {42, 2, 69}, {44, 2, 72},
        {46, 2, 74}, {48, 2, 77}, {50, 2, 76}, {52, 2, 74}, {54, 2, 69}, {56, 2, 71},
        {58, 2, 68}, {60, 4, 71},
    };
    // Rows hold start beat, length in beats and MIDI note. Each row starts where the previous one
    // ends, and the last ends on beat 64, the loop length.
    for (const auto& m : mel) song.Add(m[0], m[1], static_cast<int>(m[2]), 0.8f, Instr::Bell);
    // Drums.
    for (int bar = 0; bar < 16; ++bar) {
        float b0 = bar * 4.0f;
        song.Add(b0, 1, 0, 1.0f, Instr::Kick);
        song.Add(b0 + 2, 1, 0, 0.9f, Instr::Kick);
        // An extra kick half a beat before the bar line leads out of every fourth bar.
        if (bar % 4 == 3) song.Add(b0 + 3.5f, 1, 0, 0.7f, Instr::Kick);
        song.Add(b0 + 1, 1, 0, 0.8f, Instr::Snare);
        song.Add(b0 + 3, 1, 0, 0.85f, Instr::Snare);
        // Odd steps fall between the beats and are louder, which gives the off-beat accent.
        for (int e = 0; e < 8; ++e) song.Add(b0 + e * 0.5f, 0.5f, 0, e % 2 ? 0.9f : 0.5f, Instr::Hat);
    }
    return song.Render(0.75f, 0.3f, 0.35f);
}

Samples MenuMusic() {
    Song song(100, 32);
    // Dm | Bb | F | C, two bars each.
    const Chord chords[4] = {{38, {57, 62, 65}}, {34, {58, 62, 65}}, {41, {57, 60, 65}},
                             {36, {55, 60, 64}}};
    for (int c = 0; c < 4; ++c) {
        const Chord& ch = chords[c];
        const float b0 = c * 8.0f;
        for (int t = 0; t < 3; ++t) song.Add(b0, 8, ch.tones[t], 1.0f, Instr::Pad);
        // Alternates the root with its octave every two beats, so root 38 plays 38, 50, 38, 50.
        for (int h = 0; h < 4; ++h) song.Add(b0 + h * 2, 1.9f, ch.root + (h % 2 ? 12 : 0), 0.8f, Instr::Bass);
        const int pattern[8] = {0, 1, 2, 1, 2, 0, 1, 2};
        for (int e = 0; e < 16; ++e) {
            // In the second half of a chord only the odd steps jump an extra octave: on the first
            // chord e = 8 gives 69 and e = 9 gives 86.
            int tone = ch.tones[pattern[e % 8]] + 12 + (e >= 8 && e % 2 ? 12 : 0);
            song.Add(b0 + e * 0.5f, 0.5f, tone, e % 2 ? 0.45f : 0.7f, Instr::Bell);
        }
        for (int q = 0; q < 8; ++q) song.Add(b0 + q + 0.5f, 0.5f, 0, 0.5f, Instr::Hat);
        song.Add(b0, 1, 0, 0.6f, Instr::Kick);
        song.Add(b0 + 4, 1, 0, 0.5f, Instr::Kick);
    }
    // At 0.6 s a beat the echo comes 0.45 s later.
    return song.Render(0.75f, 0.4f, 0.4f);
}

}  // namespace assetgen
