// The golem: a hunched giant of lumpy stones with long arms, a small head
// sunk between the shoulders and a glowing core in its chest. Frames:
//   0-8    first steps (no ground is covered yet)
//   8-32   walk cycle, heavy and swaying (32 = 8)
//   33-86  dust attack: fists raised (37 restarts a repeated attack), slammed
//          into the ground in front at 50-53 where the dust rises, pushed up
//          again, standing from 80
//   80-125 fall: hit, the knees give, it crashes on its face; still from 118
// Frame 126 repeats 125. Units: the game scales it by 0.158 and places its
// origin 25 above the feet, so the feet stand at z = -158.2; about 540 tall
// (85 in the game) and 330 across the arms. It faces +X.
#include <cmath>

#include "atlas.h"
#include "biped.h"
#include "models.h"

namespace assetgen::geo {

namespace {

using Pose = BipedPose;
constexpr float kGround = -25.0f / 0.158f;

// A stone: an ellipsoid pushed in and out by noise.
Mesh Stone(V3 radii, uint32_t seed, const UvRect& region, int segments = 9, int rings = 6) {
    Mesh m = Sphere(radii, segments, rings);
    DisplaceRadial(m, {}, 0.16f * std::fmin(radii.x, std::fmin(radii.y, radii.z)), 1.6f / radii.x, seed, 2);
    return m.MapUv(region);
}

BipedBones BuildRig(Rig& rig) {
    namespace G = atlas::golem;
    // ankles -140, knees -60, hips 20, pelvis 40, waist 70, shoulders 260 (98 out), neck 290
    const BipedBones b = AddBipedBones(rig, {40, 30, 220, 98, 190, 120, 110, 45, 20, 80, 80});
    rig.Attach(b.pelvis, Stone({62, 78, 46}, 1u, G::kRock));
    rig.Attach(b.spine, Stone({86, 104, 112}, 2u, G::kRock, 12, 8).Transform(Translate(-6, 0, 112)));
    rig.Attach(b.spine, Stone({40, 60, 52}, 3u, G::kRock).Transform(Translate(-40, 0, 196)));  // hump
    rig.Attach(b.spine, Sphere({16, 36, 34}, 10, 6).Transform(Translate(80, 0, 132)).MapUv(G::kCore));
    rig.Attach(b.head, Stone({44, 46, 40}, 4u, G::kRock).Transform(Translate(18, 0, 30)));
    for (int s = 0; s < 2; ++s) {
        const float side = SideSign(s);
        rig.Attach(b.head, Sphere({6, 9, 6}, 8, 5).Transform(Translate(56, side * 17, 36)).MapUv(G::kEyes));
        rig.Attach(b.arm[s], Stone({56, 56, 50}, 10u + s, G::kDark));
        rig.Attach(b.arm[s], Stone({38, 38, 66}, 12u + s, G::kDark).Transform(Translate(0, 0, -62)));
        rig.Attach(b.elbow[s], Stone({46, 46, 62}, 14u + s, G::kDark).Transform(Translate(0, 0, -54)));
        rig.Attach(b.hand[s], Stone({52, 46, 50}, 16u + s, G::kDark).Transform(Translate(6, 0, -32)));
        rig.Attach(b.hip[s], Stone({42, 42, 52}, 18u + s, G::kDark).Transform(Translate(0, 0, -40)));
        rig.Attach(b.knee[s], Stone({44, 44, 50}, 20u + s, G::kDark).Transform(Translate(0, 0, -40)));
        rig.Attach(b.ankle[s], Stone({58, 42, 22}, 22u + s, G::kDark).Transform(Translate(16, 0, -4)));
    }
    return b;
}

Pose Stand() {
    Pose p;
    p[Pitch] = 8;
    p[HeadPitch] = -8;
    p[LArmSwing] = p[RArmSwing] = 8;
    p[LArmOut] = p[RArmOut] = 6;
    p[LElbow] = p[RElbow] = 16;
    p[LKnee] = p[RKnee] = 10;
    p[LLegOut] = p[RLegOut] = 3;
    FlatFeet(p);
    return p;
}

Pose Walk(float phase) {
    Pose p = Stand();
    const float s = std::sin(phase), c = std::cos(phase);
    p[LLegSwing] = 22 * s;
    p[RLegSwing] = -22 * s;
    p[LKnee] = 10 + 32 * std::pow(std::fmax(0.0f, c), 1.2f);
    p[RKnee] = 10 + 32 * std::pow(std::fmax(0.0f, -c), 1.2f);
    FlatFeet(p);
    p[Roll] = 7 * c;  // the weight rolls onto the planted leg
    p[Yaw] = -5 * s;
    p[SpineYaw] = 8 * s;
    p[HeadRoll] = -5 * c;
    p[LArmSwing] = 8 - 18 * s;
    p[RArmSwing] = 8 + 18 * s;
    p[LArmOut] = p[RArmOut] = 10;
    return p;
}

Pose Raised() {
    Pose p = Stand();
    p[Pitch] = -12;
    p[HeadPitch] = -18;
    p[LArmSwing] = p[RArmSwing] = 168;
    p[LArmOut] = p[RArmOut] = 16;
    p[LElbow] = p[RElbow] = 34;
    p[LKnee] = p[RKnee] = 14;
    p[LLegSwing] = 10, p[RLegSwing] = -8;
    FlatFeet(p);
    return p;
}

Pose Slam(float depth) {
    Pose p = Stand();
    p[Pitch] = 38 + 8 * depth;
    p[HeadPitch] = -22;
    p[LArmSwing] = p[RArmSwing] = 78 - 14 * depth;
    p[LArmOut] = p[RArmOut] = 8;
    p[LElbow] = p[RElbow] = 8;
    p[LKnee] = p[RKnee] = 34 + 8 * depth;
    p[LLegSwing] = 24 + 6 * depth, p[RLegSwing] = 8;
    FlatFeet(p);
    return p;
}

Pose FallKey(int which) {
    Pose p = Stand();
    switch (which) {
        case 0:  // struck: reeling back
            p[Pitch] = -14;
            p[HeadPitch] = -26, p[HeadRoll] = 12;
            p[LArmOut] = p[RArmOut] = 46;
            p[LArmSwing] = p[RArmSwing] = 40;
            p[LElbow] = p[RElbow] = 30;
            p[RootX] = -20;
            break;
        case 1:  // knees giving way
            p[Pitch] = 26;
            p[HeadPitch] = 20;
            p[LArmSwing] = p[RArmSwing] = 20;
            p[LKnee] = p[RKnee] = 70;
            p[LLegSwing] = p[RLegSwing] = 24;
            p[LAnkle] = p[RAnkle] = 30;
            break;
        case 2:  // toppling forward
            p[Pitch] = 64;
            p[HeadPitch] = 10;
            p[LArmSwing] = p[RArmSwing] = 90;
            p[LArmOut] = p[RArmOut] = 30;
            p[LKnee] = p[RKnee] = 60;
            p[LLegSwing] = p[RLegSwing] = 16;
            p[LAnkle] = p[RAnkle] = -20;
            p[RootX] = 120;
            break;
        default:  // face down, arms spread
            p[Pitch] = 90;
            p[HeadPitch] = -10, p[HeadYaw] = 24;
            p[LArmSwing] = 130, p[RArmSwing] = 110;
            p[LArmOut] = 50, p[RArmOut] = 62;
            p[LElbow] = 30, p[RElbow] = 20;
            p[LKnee] = 16, p[RKnee] = 24;
            p[LAnkle] = p[RAnkle] = -40;
            p[RootX] = 230;
            break;
    }
    return p;
}

Pose PoseAt(int f) {
    const float ff = static_cast<float>(f);
    if (f <= 8) return Mix(Stand(), Walk(0), Ease(Span(ff, 0, 8)));
    if (f <= 32) return Walk(2 * kPi * (f - 8) / 24.0f);
    if (f < 86)
        return Keys<kBipedParams>({{32, Walk(0)},
                                   {33, Stand()},
                                   {45, Raised()},
                                   {50, Slam(0)},
                                   {53, Slam(1)},
                                   {62, Slam(0.8f)},
                                   {72, Mix(Slam(0), Stand(), 0.6f)},
                                   {80, Stand()}},
                                  ff);
    Pose bounce = FallKey(3);
    bounce[Pitch] = 84, bounce[RootX] = 225;
    return Keys<kBipedParams>({{86, Stand()}, {92, FallKey(0)}, {100, FallKey(1)}, {108, FallKey(2)},
                               {113, FallKey(3)}, {115, bounce}, {118, FallKey(3)}},
                              ff);
}

}  // namespace

Md2Model BuildGolem() {
    Rig rig;
    const BipedBones bones = BuildRig(rig);
    FrameSet frames(rig, "media/golem.bmp");
    for (int f = 0; f <= 126; ++f) {
        std::vector<V3> pts = rig.Skin(BipedLocals(bones, rig.BoneCount(), PoseAt(f), false), Mat{});
        PutOnGround(pts, kGround);
        const char* name = f < 8 ? "start" : f <= 32 ? "walk" : f < 86 ? "attack" : "fall";
        frames.Add(name, f, std::move(pts));
    }
    return frames.Model();
}

}  // namespace assetgen::geo
