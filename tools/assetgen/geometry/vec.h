// Small vector and affine-matrix math for building geometry in file space
// (right-handed, Z up, as 3DS and MD2 store it).
#pragma once

#include <cmath>
#include <cstdint>

namespace assetgen::geo {

constexpr float kPi = 3.14159265358979f;

inline float Rad(float degrees) { return degrees * (kPi / 180.0f); }

struct V2 {
    float u = 0, v = 0;
};

struct V3 {
    float x = 0, y = 0, z = 0;
};

inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator-(V3 a) { return {-a.x, -a.y, -a.z}; }
inline V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline V3 operator*(float s, V3 a) { return a * s; }
inline V3 Mul(V3 a, V3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(V3 a) { return std::sqrt(Dot(a, a)); }
inline V3 Normalize(V3 a) {
    float l = Length(a);
    return l > 1e-12f ? a * (1.0f / l) : V3{0, 0, 1};
}
inline V3 Lerp(V3 a, V3 b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Affine transform: p' = m * p + t (m is row-major 3x3).
struct Mat {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    V3 t;

    V3 Apply(V3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
    }
    V3 ApplyDir(V3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
    }
    // Sign of the determinant: a mirroring transform flips triangle winding.
    bool Mirrors() const {
        float d = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                  m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                  m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        return d < 0;
    }
};

inline Mat operator*(const Mat& a, const Mat& b) {
    Mat r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    r.t = a.Apply(b.t);
    return r;
}

inline Mat Translate(V3 t) {
    Mat r;
    r.t = t;
    return r;
}
inline Mat Translate(float x, float y, float z) { return Translate(V3{x, y, z}); }
inline Mat Scale(V3 s) {
    Mat r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}
inline Mat Scale(float s) { return Scale(V3{s, s, s}); }
inline Mat Scale(float x, float y, float z) { return Scale(V3{x, y, z}); }
// Rotations by degrees, right-handed about the given axis.
inline Mat RotX(float deg) {
    float c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    Mat r;
    r.m[1][1] = c; r.m[1][2] = -s;
    r.m[2][1] = s; r.m[2][2] = c;
    return r;
}
inline Mat RotY(float deg) {
    float c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    Mat r;
    r.m[0][0] = c; r.m[0][2] = s;
    r.m[2][0] = -s; r.m[2][2] = c;
    return r;
}
inline Mat RotZ(float deg) {
    float c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    Mat r;
    r.m[0][0] = c; r.m[0][1] = -s;
    r.m[1][0] = s; r.m[1][1] = c;
    return r;
}

// Deterministic pseudo-random numbers (xorshift); the same seed always gives
// the same sequence, so two generator runs write identical files.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float Uniform() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

private:
    uint32_t s_;
};

// Smooth value noise in 3D, roughly in -1..1, from a hashed lattice.
float Noise3(V3 p, uint32_t seed);
// A few octaves of Noise3, roughly in -1..1.
float Fbm3(V3 p, uint32_t seed, int octaves);

}  // namespace assetgen::geo
