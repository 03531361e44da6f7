// The cuciak: a six-legged creature under a two-plated shell. Frames:
//   0      dormant: a closed pod on the floor, legs tucked along its sides
//   0-21   waking: the plates lift, eyes rise, the legs unfold and lift it
//   21-31  walk cycle, alternating tripods of legs (31 = 21)
//   31-68  death: it staggers, the legs give, it rolls onto its back and
//          curls its legs; it lies still from 64 on
// Frame 69 repeats 68. The legs are placed by solving each two-segment leg
// for a foot point on the floor, so planted feet stay planted. Units: the
// game scales it by 0.16 and stands the origin on the floor; about 330 wide
// across the feet (50 in the game) and 330 tall. It faces -Y of the file
// (the engine's -Z): it is built facing +X and turned at the end.
#include <algorithm>
#include <cmath>

#include "atlas.h"
#include "models.h"
#include "rig.h"

namespace assetgen::geo {

namespace {

constexpr int kLegs = 6;
constexpr float kUpper = 110, kLower = 170;
constexpr float kStandHeight = 215;

enum CuciakParam {
    BodyX, BodyZ, Pitch, Roll, Yaw, HeadX, HeadPitch, HeadYaw, Stalks, Jaw, Shell,
    Leg0,  // then yaw, elevation, knee bend for each of the six legs
    kCuciakParams = Leg0 + 3 * kLegs
};
using Pose = Params<kCuciakParams>;

// Leg i: side i / 3 (0 = left, +Y), position i % 3 (front, middle, back).
float LegSide(int i) { return i < 3 ? 1.0f : -1.0f; }
V3 HipPos(int i) { return {50.0f - 50.0f * (i % 3), LegSide(i) * 58, -18}; }
V3 HomeFoot(int i) {
    const float x[3] = {150, 10, -130};
    return {x[i % 3], LegSide(i) * 160, 0};
}
int Tripod(int i) { return ((i % 3) + (i < 3 ? 0 : 1)) % 2; }

struct Bones {
    int body, head, stalk[2], jaw[2], shell[2], hip[kLegs], knee[kLegs];
};

Mesh ShellPlate(bool left) {
    std::vector<V2> profile;
    for (int k = 0; k <= 6; ++k) {
        float a = Rad(-32.0f + 122.0f * k / 6);
        profile.push_back({k == 6 ? 0.0f : 104 * std::cos(a), 84 * std::sin(a)});
    }
    const float a0 = left ? 0.0f : 180.0f;
    Mesh outer = Lathe(profile, 8, a0, a0 + 180);
    Mesh inner = outer;
    inner.Transform(Scale(0.96f)).Flip();
    outer.Append(inner);
    return outer.Transform(Scale(1.05f, 1, 1) * Translate(0, 0, -64)).MapUv(atlas::cuciak::kShell);
}

Bones BuildRig(Rig& rig) {
    namespace C = atlas::cuciak;
    Bones b{};
    b.body = rig.AddBone(-1, {0, 0, 0});
    b.head = rig.AddBone(b.body, {88, 0, 8});
    for (int s = 0; s < 2; ++s) {
        const float side = s == 0 ? 1.0f : -1.0f;
        b.stalk[s] = rig.AddBone(b.head, {8, side * 22, 30});
        b.jaw[s] = rig.AddBone(b.head, {38, side * 16, -22});
        b.shell[s] = rig.AddBone(b.body, {0, 0, 64});
    }
    for (int i = 0; i < kLegs; ++i) {
        b.hip[i] = rig.AddBone(b.body, HipPos(i));
        b.knee[i] = rig.AddBone(b.hip[i], {kUpper, 0, 0});
    }
    rig.Attach(b.body, Sphere({96, 78, 66}, 14, 9).MapUv(C::kBody));
    rig.Attach(b.body, Sphere({40, 40, 36}, 8, 6).Transform(Translate(-95, 0, -6)).MapUv(C::kBody));  // tail end
    rig.Attach(b.head, Sphere({50, 46, 40}, 12, 8).MapUv(C::kBody));
    for (int s = 0; s < 2; ++s) {
        const float side = s == 0 ? 1.0f : -1.0f;
        rig.Attach(b.stalk[s], Cylinder(6, 4.5f, 0, 62, 6, false, false).MapUv(C::kLegs));
        rig.Attach(b.stalk[s], Sphere({14, 14, 14}, 10, 6).Transform(Translate(4, 0, 68)).MapUv(C::kEyes));
        // mandible: a curved claw pointing forward and inward
        Mesh jaw = LimbX(8, 3, 34, 6);
        jaw.Append(LimbX(3.5f, 1.5f, 20, 5), Translate(34, 0, 0) * RotZ(-side * 50));
        rig.Attach(b.jaw[s], jaw.MapUv(C::kMandibles));
        rig.Attach(b.shell[s], ShellPlate(s == 0));
    }
    for (int i = 0; i < kLegs; ++i) {
        rig.Attach(b.hip[i], Sphere({16, 16, 16}, 8, 5).MapUv(C::kLegs));
        rig.Attach(b.hip[i], LimbX(13, 10, kUpper, 7).MapUv(C::kLegs));
        rig.Attach(b.knee[i], LimbX(10, 4, kLower - 8, 7).MapUv(C::kLegs));
        rig.Attach(b.knee[i], Lathe({{0, -12}, {5, -4}, {3, 0}}, 5).Transform(Translate(kLower - 4, 0, 0) * RotY(-90)).MapUv(C::kMandibles));
    }
    return b;
}

Mat BodyTransform(const Pose& p) { return Translate(p[BodyX], 0, p[BodyZ]) * Euler(p[Roll], p[Pitch], p[Yaw]); }

// Into the frame of a rotation-and-translation transform.
V3 IntoFrame(const Mat& m, V3 world) {
    V3 d = world - m.t;
    return {m.m[0][0] * d.x + m.m[1][0] * d.y + m.m[2][0] * d.z,
            m.m[0][1] * d.x + m.m[1][1] * d.y + m.m[2][1] * d.z,
            m.m[0][2] * d.x + m.m[1][2] * d.y + m.m[2][2] * d.z};
}

// Solves leg i for a foot point on the floor (model frame) with the body as
// posed; writes the leg's yaw, elevation and knee bend.
void PlaceFoot(Pose& p, int i, V3 foot) {
    const V3 d = IntoFrame(BodyTransform(p), foot) - HipPos(i);
    const float yaw = std::atan2(d.y, d.x);
    const float across = std::hypot(d.x, d.y);
    const float reach = std::clamp(std::hypot(across, d.z), kLower - kUpper + 2, kUpper + kLower - 2);
    const float toFoot = std::atan2(d.z, across);
    const float atHip = std::acos(std::clamp((kUpper * kUpper + reach * reach - kLower * kLower) / (2 * kUpper * reach), -1.0f, 1.0f));
    const float atKnee = std::acos(std::clamp((kUpper * kUpper + kLower * kLower - reach * reach) / (2 * kUpper * kLower), -1.0f, 1.0f));
    p[Leg0 + 3 * i] = yaw * 57.29578f;
    p[Leg0 + 3 * i + 1] = (toFoot + atHip) * 57.29578f;
    p[Leg0 + 3 * i + 2] = (kPi - atKnee) * 57.29578f;
}

Pose Dormant() {
    Pose p;
    p[BodyZ] = 66;
    p[HeadX] = -34;
    p[HeadPitch] = 38;
    p[Stalks] = 150;  // eyes folded back into the body, under the plates
    p[Shell] = 0;
    for (int i = 0; i < kLegs; ++i) {
        // tucked back along the sides, folded at the knee, under the plates
        p[Leg0 + 3 * i] = LegSide(i) * 150;
        p[Leg0 + 3 * i + 1] = -28;
        p[Leg0 + 3 * i + 2] = 158;
    }
    return p;
}

// Standing (or walking at phase 0..1) with the body at height z.
Pose Standing(float z, float walkPhase, bool walking, float spread) {
    Pose p;
    p[BodyZ] = z;
    p[Shell] = 10;
    p[Stalks] = 10;
    p[HeadPitch] = -6;
    const float stride = 110, lift = 55;
    if (walking) {
        p[BodyZ] += 6 * std::cos(4 * kPi * walkPhase);
        p[Roll] = 3 * std::sin(2 * kPi * walkPhase);
        p[HeadYaw] = 6 * std::sin(2 * kPi * walkPhase);
        p[Jaw] = 10 + 10 * std::sin(4 * kPi * walkPhase);
        p[Shell] = 10 + 3 * std::sin(4 * kPi * walkPhase);
    }
    for (int i = 0; i < kLegs; ++i) {
        V3 foot = HomeFoot(i);
        foot.y *= spread;
        foot.x *= spread;
        if (walking) {
            float u = walkPhase + 0.5f * Tripod(i);
            u -= std::floor(u);
            if (u < 0.5f) {
                foot.x += stride * (0.5f - 2 * u);  // planted, the body passes over it
            } else {
                const float t = (u - 0.5f) * 2;
                foot.x += stride * (t - 0.5f);
                foot.z += lift * std::sin(kPi * t);
            }
        }
        PlaceFoot(p, i, foot);
    }
    return p;
}

Pose Walk(int f) { return Standing(kStandHeight, (f - 21) / 10.0f, true, 1.0f); }

Pose DeadKey(int which) {
    Pose p;
    switch (which) {
        case 0:  // stagger
            p = Standing(200, 0, false, 1.1f);
            p[Roll] = 14;
            p[HeadPitch] = 22, p[Jaw] = 34, p[Stalks] = -20, p[Shell] = 24;
            break;
        case 1:  // legs giving way
            p = Standing(105, 0, false, 1.25f);
            p[HeadPitch] = 30, p[Jaw] = 40, p[Stalks] = -45, p[Shell] = 30;
            break;
        case 2:  // rolling over onto its side
            p[Roll] = 95, p[BodyZ] = 80, p[HeadPitch] = 20, p[Jaw] = 30, p[Stalks] = -40, p[Shell] = 28;
            for (int i = 0; i < kLegs; ++i)
                p[Leg0 + 3 * i] = LegSide(i) * 90, p[Leg0 + 3 * i + 1] = 20, p[Leg0 + 3 * i + 2] = 90;
            break;
        default: {  // on its back, legs curled up
            p[Roll] = 172, p[BodyZ] = 80, p[HeadPitch] = 10, p[Jaw] = 20, p[Stalks] = -55, p[Shell] = 26;
            const float curl = which == 4 ? 140.0f : 115.0f;
            for (int i = 0; i < kLegs; ++i) {
                p[Leg0 + 3 * i] = LegSide(i) * (90 - 25 * (i % 3 - 1));
                p[Leg0 + 3 * i + 1] = -35 + (which == 4 ? 10.0f * (i % 2) : 0.0f);
                p[Leg0 + 3 * i + 2] = curl;
            }
            break;
        }
    }
    return p;
}

Pose PoseAt(int f) {
    if (f <= 21) {
        Pose lift = Standing(125, 0, false, 0.8f);
        lift[Shell] = 26, lift[Stalks] = -10, lift[HeadX] = -10, lift[Jaw] = 25;
        Pose peek = Dormant();
        peek[Shell] = 16, peek[Stalks] = 60, peek[HeadX] = -18, peek[HeadPitch] = 10;
        Pose stand = Standing(kStandHeight, 0, false, 1.0f);
        stand[Jaw] = 30;
        return Keys<kCuciakParams>({{0, Dormant()}, {5, peek}, {11, lift}, {17, stand}, {21, Walk(21)}},
                                   static_cast<float>(f));
    }
    if (f <= 31) return Walk(f);
    return Keys<kCuciakParams>({{31, Walk(31)},
                                {36, DeadKey(0)},
                                {43, DeadKey(1)},
                                {50, DeadKey(2)},
                                {56, DeadKey(3)},
                                {59, DeadKey(4)},
                                {62, DeadKey(3)},
                                {64, DeadKey(3)}},
                               static_cast<float>(f));
}

std::vector<Mat> Locals(const Bones& b, int count, const Pose& p) {
    std::vector<Mat> m(count);
    m[b.body] = BodyTransform(p);
    m[b.head] = Translate(p[HeadX], 0, 0) * Euler(0, p[HeadPitch], p[HeadYaw]);
    for (int s = 0; s < 2; ++s) {
        const float side = s == 0 ? 1.0f : -1.0f;
        // stalks lean out and forward; Stalks lowers (-) or raises (+) them
        m[b.stalk[s]] = RotX(-side * 18) * RotY(25 - p[Stalks]);
        m[b.jaw[s]] = RotZ(side * (p[Jaw] - 10)) * RotY(20);
        m[b.shell[s]] = RotX(side * p[Shell]);
    }
    for (int i = 0; i < kLegs; ++i) {
        m[b.hip[i]] = RotZ(p[Leg0 + 3 * i]) * RotY(-p[Leg0 + 3 * i + 1]);
        m[b.knee[i]] = RotY(p[Leg0 + 3 * i + 2]);
    }
    return m;
}

}  // namespace

Md2Model BuildCuciak() {
    Rig rig;
    const Bones bones = BuildRig(rig);
    FrameSet frames(rig, "media/cuciak.bmp");
    const Mat facing = RotZ(-90);  // +X of the build becomes -Y of the file
    for (int f = 0; f <= 69; ++f) {
        std::vector<V3> pts = rig.Skin(Locals(bones, rig.BoneCount(), PoseAt(f)), facing);
        PutOnGround(pts, 0);
        const char* name = f == 0 ? "sleep" : f <= 21 ? "wake" : f <= 31 ? "walk" : "death";
        frames.Add(name, f, std::move(pts));
    }
    return frames.Model();
}

}  // namespace assetgen::geo
