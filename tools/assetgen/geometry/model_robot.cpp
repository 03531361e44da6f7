// The robot: a barrel-chested machine with a domed head, a glowing visor,
// shoulder pads and hammer fists. Frames:
//   0-11    first steps; 11-50 walk cycle (50 = 11)
//   50-70   strike series: fists up by 59, then four blows, right at 61,
//           left at 63, right at 65, left at 67; 60 is the right fist cocked,
//           where a repeated series starts
//   71-85   standing
//   86-113  collapse: sparks of a jolt, down on its knees, onto its face
// Frame 114 repeats 113. Units: the game scales it by 0.27 and stands the
// origin on the floor; about 222 tall (60 in the game) and 110 across the
// shoulders. It faces +Y of the file (the engine's +Z): built facing +X and
// turned at the end.
#include <cmath>

#include "atlas.h"
#include "biped.h"
#include "models.h"

namespace assetgen::geo {

namespace {

using Pose = BipedPose;

BipedBones BuildRig(Rig& rig) {
    namespace R = atlas::robot;
    // ankles 12, knees 58, hips 104, pelvis 112, waist 122, shoulders 174, neck 184
    const BipedBones b = AddBipedBones(rig, {112, 10, 62, 40, 52, 36, 34, 14, 8, 46, 46});
    rig.Attach(b.pelvis, BoxIn({-14, -22, -12}, {14, 22, 8}, R::kSteel));
    Mesh chest = Lathe({{0, -2}, {20, 0}, {24, 10}, {29, 34}, {28, 50}, {22, 58}, {0, 60}}, 14, -180, 180);
    rig.Attach(b.spine, chest.Transform(Scale(0.85f, 1.12f, 1)).MapUv(R::kArmour));
    rig.Attach(b.spine, BoxIn({-30, -14, 18}, {-20, 14, 50}, R::kJoints));  // back vent
    rig.Attach(b.head, Cylinder(7, 7, -4, 8, 8, false, false).MapUv(R::kSteel));
    rig.Attach(b.head, Lathe({{0, 4}, {16, 6}, {18.5f, 18}, {16, 30}, {8, 36}, {0, 38}}, 14, -180, 180).MapUv(R::kHead));
    rig.Attach(b.head, Lathe({{17.8f, 11}, {20.6f, 13}, {20.8f, 22}, {18, 25}}, 10, -75, 75).MapUv(R::kEye));  // visor band
    rig.Attach(b.head, Cylinder(1.5f, 1.2f, 36, 48, 6, false, false).MapUv(R::kSteel));
    rig.Attach(b.head, Sphere({3, 3, 3}, 6, 4).Transform(Translate(0, 0, 49)).MapUv(R::kEye));
    for (int s = 0; s < 2; ++s) {
        rig.Attach(b.arm[s], Sphere({15, 15, 12}, 10, 6).Transform(Translate(0, 0, 2)).MapUv(R::kArmour));
        rig.Attach(b.arm[s], Limb(8, 7, 36, 8).MapUv(R::kSteel));
        rig.Attach(b.elbow[s], Limb(9, 10.5f, 32, 8).MapUv(R::kArmour));
        rig.Attach(b.hand[s], BoxIn({-11, -11, -22}, {12, 11, 1}, R::kFists));
        rig.Attach(b.hip[s], Limb(10, 8.5f, 46, 8).MapUv(R::kSteel));
        rig.Attach(b.knee[s], Sphere({9, 9, 9}, 8, 5).MapUv(R::kJoints));
        rig.Attach(b.knee[s], BoxIn({-11, -11, -44}, {12, 11, -2}, R::kArmour));
        rig.Attach(b.ankle[s], BoxIn({-14, -12, -12}, {24, 12, 2}, R::kFeet));
    }
    return b;
}

Pose Stand() {
    Pose p;
    p[LArmSwing] = p[RArmSwing] = 14;
    p[LElbow] = p[RElbow] = 38;
    p[LArmOut] = p[RArmOut] = 10;
    p[LKnee] = p[RKnee] = 8;
    FlatFeet(p);
    return p;
}

Pose Walk(float phase) {
    Pose p = Stand();
    const float s = std::sin(phase), c = std::cos(phase);
    p[LLegSwing] = 24 * s;
    p[RLegSwing] = -24 * s;
    p[LKnee] = 8 + 38 * std::pow(std::fmax(0.0f, c), 1.2f);
    p[RKnee] = 8 + 38 * std::pow(std::fmax(0.0f, -c), 1.2f);
    FlatFeet(p);
    p[LArmSwing] = 14 - 18 * s;
    p[RArmSwing] = 14 + 18 * s;
    p[SpineYaw] = 7 * s;
    p[Pitch] = 5;
    p[HeadYaw] = 14 * std::sin(phase * 0.5f) * std::sin(phase * 0.5f) - 7;  // the head scans ahead
    return p;
}

// Strike-series poses: 0 fists up, 1 right cocked, 2 right blow, 3 left cocked, 4 left blow.
Pose Strike(int which) {
    Pose p = Stand();
    p[LLegSwing] = 14, p[RLegSwing] = -14;
    p[LKnee] = p[RKnee] = 16;
    FlatFeet(p);
    p[Pitch] = 6;
    switch (which) {
        case 0:
            p[LArmSwing] = p[RArmSwing] = 62;
            p[LElbow] = p[RElbow] = 105;
            break;
        case 1:
            p[RArmSwing] = 36, p[RElbow] = 115;
            p[LArmSwing] = 70, p[LElbow] = 92;
            p[SpineYaw] = -22;
            break;
        case 2:
            p[RArmSwing] = 88, p[RElbow] = 4, p[RArmOut] = 2;
            p[LArmSwing] = 58, p[LElbow] = 100;
            p[SpineYaw] = 26, p[Pitch] = 14;
            p[HeadYaw] = -16;
            break;
        case 3:
            p[LArmSwing] = 36, p[LElbow] = 115;
            p[RArmSwing] = 70, p[RElbow] = 92;
            p[SpineYaw] = 22;
            break;
        default:
            p[LArmSwing] = 88, p[LElbow] = 4, p[LArmOut] = 2;
            p[RArmSwing] = 58, p[RElbow] = 100;
            p[SpineYaw] = -26, p[Pitch] = 14;
            p[HeadYaw] = 16;
            break;
    }
    return p;
}

Pose CollapseKey(int which) {
    Pose p = Stand();
    switch (which) {
        case 0:  // jolt
            p[Pitch] = -12;
            p[HeadRoll] = 28, p[HeadPitch] = -18;
            p[LArmOut] = p[RArmOut] = 56;
            p[LArmSwing] = 40, p[RArmSwing] = -10;
            p[LElbow] = p[RElbow] = 10;
            break;
        case 1:  // on its knees
            p[Pitch] = 18;
            p[HeadPitch] = 34, p[HeadRoll] = 14;
            p[LArmSwing] = p[RArmSwing] = 8;
            p[LElbow] = p[RElbow] = 10;
            p[LLegSwing] = p[RLegSwing] = 2;
            p[LKnee] = p[RKnee] = 94;
            p[LAnkle] = p[RAnkle] = -30;
            break;
        case 2:  // toppling forward
            p[Pitch] = 62;
            p[HeadPitch] = 20;
            p[LArmSwing] = p[RArmSwing] = 70;
            p[LArmOut] = p[RArmOut] = 24;
            p[LKnee] = p[RKnee] = 62;
            p[LAnkle] = p[RAnkle] = -30;
            p[RootX] = 40;
            break;
        default:  // face down
            p[Pitch] = 90;
            p[HeadPitch] = -10, p[HeadYaw] = 30;
            p[LArmSwing] = 150, p[RArmSwing] = 40;
            p[LArmOut] = 30, p[RArmOut] = 70;
            p[LElbow] = 20, p[RElbow] = 60;
            p[LKnee] = 14, p[RKnee] = 30;
            p[LAnkle] = p[RAnkle] = -40;
            p[RootX] = 96;
            break;
    }
    return p;
}

Pose PoseAt(int f) {
    const float ff = static_cast<float>(f);
    if (f <= 11) return Mix(Stand(), Walk(0), Ease(Span(ff, 0, 11)));
    if (f <= 50) return Walk(2 * kPi * (f - 11) / 39.0f);
    if (f <= 70)
        return Keys<kBipedParams>({{50, Stand()}, {56, Strike(0)}, {59, Strike(0)}, {60, Strike(1)}, {61, Strike(2)},
                                   {62, Strike(3)}, {63, Strike(4)}, {64, Strike(1)}, {65, Strike(2)},
                                   {66, Strike(3)}, {67, Strike(4)}, {69, Strike(0)}, {70, Stand()}},
                                  ff);
    if (f <= 86) return Stand();
    Pose bounce = CollapseKey(3);
    bounce[Pitch] = 84, bounce[RootX] = 92;
    return Keys<kBipedParams>({{86, Stand()}, {90, CollapseKey(0)}, {96, CollapseKey(1)}, {102, CollapseKey(2)},
                               {106, CollapseKey(3)}, {108, bounce}, {110, CollapseKey(3)}},
                              ff);
}

}  // namespace

Md2Model BuildRobot() {
    Rig rig;
    const BipedBones bones = BuildRig(rig);
    FrameSet frames(rig, "media/robot1.bmp");
    const Mat facing = RotZ(90);  // +X of the build becomes +Y of the file
    for (int f = 0; f <= 114; ++f) {
        std::vector<V3> pts = rig.Skin(BipedLocals(bones, rig.BoneCount(), PoseAt(f), false), facing);
        PutOnGround(pts, 0);
        const char* name = f < 11 ? "start" : f <= 50 ? "walk" : f <= 70 ? "strike" : f <= 86 ? "stand" : "collapse";
        frames.Add(name, f, std::move(pts));
    }
    return frames.Model();
}

}  // namespace assetgen::geo
