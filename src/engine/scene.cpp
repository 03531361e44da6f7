// Rotation matrices for the left-handed world: +X right, +Y up, +Z forward.
#include "engine/scene.h"

#include <cmath>

#include "engine/trig.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

// Mat3 starts as the identity, so only the four cells that the turn changes are written. A
// positive angle turns +Y towards +Z.
Mat3 RotationX(float degrees) {
    const float a = degrees * kDegToRad, c = engine::Cos(a), s = engine::Sin(a);
    Mat3 r;
    r.m[1][1] = c; r.m[1][2] = -s;
    r.m[2][1] = s; r.m[2][2] = c;
    return r;
}

Mat3 RotationY(float degrees) {
    // (0, 0, 1) -> (sin, 0, cos): a growing heading turns right.
    const float a = degrees * kDegToRad, c = engine::Cos(a), s = engine::Sin(a);
    Mat3 r;
    r.m[0][0] = c;  r.m[0][2] = s;
    r.m[2][0] = -s; r.m[2][2] = c;
    return r;
}

// A positive angle turns +X towards +Y.
Mat3 RotationZ(float degrees) {
    const float a = degrees * kDegToRad, c = engine::Cos(a), s = engine::Sin(a);
    Mat3 r;
    r.m[0][0] = c; r.m[0][1] = -s;
    r.m[1][0] = s; r.m[1][1] = c;
    return r;
}

// The product applied to a vector acts as b first and then a, which is why RotationXYZ writes its
// factors from last to first.
Mat3 operator*(const Mat3& a, const Mat3& b) {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}

Vec3 operator*(const Mat3& a, const Vec3& v) {
    return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z,
            a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
            a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

Mat3 RotationXYZ(const Vec3& degrees) {
    // A turn about Y alone (every shot, every frame) skips the two identity
    // factors; multiplying by them would give the very same numbers.
    if (degrees.x == 0 && degrees.z == 0) return RotationY(degrees.y);
    return RotationY(degrees.y) * RotationX(degrees.x) * RotationZ(degrees.z);
}

int CoveringPicture(const Scene& scene) {
    int cover = -1;
    for (size_t i = 0; i < scene.pictures.size(); ++i) {
        const Picture& p = scene.pictures[i];
        // Mode 255 is left out here, while ScreenPicture below accepts it.
        if (!p.alive || !p.image || !p.background || p.mode == 255) continue;
        if (p.flag == 1 || p.flag == 3 || p.opacity < 255 || p.tint.a < 255) continue;
        // A picture of 800 x 600 at (0, 0) just passes; moved to x = 1 it leaves a column open and
        // is skipped.
        if (p.position.x > 0 || p.position.y > 0 || p.position.x + static_cast<float>(p.image->width) < 800 ||
            p.position.y + static_cast<float>(p.image->height) < 600)
            continue;
        // Compares order, not the index: a freed slot can be taken by a newer picture, so a low
        // index may belong to the latest registration.
        if (cover < 0 || p.order > scene.pictures[cover].order) cover = static_cast<int>(i);
    }
    return cover;
}

// Asks only whether the picture fills the view. Flag, opacity, tint and background do not matter
// here, so a half-faded picture can be the screen picture without being the covering one. Overlay
// pictures are passed over.
int ScreenPicture(const Scene& scene) {
    int screen = -1;
    for (size_t i = 0; i < scene.pictures.size(); ++i) {
        const Picture& p = scene.pictures[i];
        if (!p.alive || !p.image || p.order == kOverlayOrder) continue;
        const bool fills = p.mode == 255 || (p.position.x <= 0 && p.position.y <= 0 &&
                                             p.position.x + static_cast<float>(p.image->width) >= 800 &&
                                             p.position.y + static_cast<float>(p.image->height) >= 600);
        if (fills && (screen < 0 || p.order > scene.pictures[screen].order)) screen = static_cast<int>(i);
    }
    return screen;
}

}  // namespace engine
