// The player's alien: a slim green body with a big egg-shaped head, large
// slanted eyes, two antennae and a blaster in the right hand. One strip of
// 192 frames holds every pose the game plays:
//   6-36 idle (looks left and right; 36 loops back to 6), 40-45 shooting (45
//   loops back to 40), 49-57 first step, 57-81 walk cycle (81 = 57), 81-87
//   stopping (87 = standing), 122-133 jump, 133-140 landing, 140-151 hit,
//   150-190 death (lying on its back from 172 on). Frames outside these
//   ranges hold a neighbouring pose so interpolation never shows a jump.
//   The ranges are the game's own (content/alien_frames.h).
// Units: the game scales the model by 0.2 and places its origin 21.7 above
// the feet, so the feet stand at z = -108.5 and the model is about 215 tall
// (43 in the game). It faces +X.
#include <cmath>

#include "atlas.h"
#include "biped.h"
#include "models.h"
#include "rig.h"

namespace assetgen::geo {

namespace {

// Builds the alien as a strip of posed frames from one rig. BuildRig hangs rigid parts on the
// bones once; then, frame by frame, PoseAt picks or blends a pose, the rig skins its points with
// it, and the result is set on the ground unless the alien is in mid-jump. The poses are plain
// tables of joint angles and offsets that start from Stand, so a change there shows in all of
// them. Neighbouring ranges meet in equal poses, which must stay so when either side is edited.
constexpr float kGround = -108.5f;

using Pose = BipedPose;
constexpr int kAlienParams = kBipedParams;

// Fills the rig and returns the bone handles that BuildAlien later needs for posing. The 34, 31,
// 33 and 30.5 in the bone sizes equal the lengths of the arm and leg limbs attached below, so
// change both together or the joints open up.
BipedBones BuildRig(Rig& rig) {
    namespace A = atlas::alien;
    const BipedBones b = AddBipedBones(rig, {-33.5f, 5, 74, 26, 62, 34, 31, 10.5f, 5, 33, 30.5f});
    // pelvis and belt
    rig.Attach(b.pelvis, Sphere({14, 18, 12}, 12, 8).Transform(Translate(0, 0, -3)).MapUv(A::kBody));
    // Sweeping from -180 to 180 puts the middle of the texture (U = 0.5) at angle 0 and the seam
    // directly opposite.
    rig.Attach(b.pelvis, Lathe({{16.5f, -2}, {17.5f, 0}, {17.5f, 5}, {16, 7}, {11, 7.5f}}, 14, -180, 180)
                             .Transform(Scale(0.9f, 1.1f, 1))
                             .MapUv(A::kBelt));
    // torso: slim waist, a narrow chest, rounded shoulders
    Mesh torso = Lathe({{0, -2}, {12, 1}, {13.5f, 14}, {15, 34}, {18.5f, 52}, {18, 63}, {11, 71}, {0, 74}},
                       14, -180, 180);
    // The scale flattens the round lathe front to back: its widest radius of 18.5 becomes about
    // 15.2 along X and 20.7 along Y.
    rig.Attach(b.spine, torso.Transform(Scale(0.82f, 1.12f, 1)).MapUv(A::kBody));
    // neck and head
    rig.Attach(b.head, Cylinder(5.5f, 6.5f, -4, 14, 10, false, false).MapUv(A::kBody));
    Mesh head = Lathe({{0, 3}, {8, 5}, {15.5f, 10.5f}, {22, 19}, {27.5f, 30}, {30.5f, 41}, {30, 49},
                       {25.5f, 56}, {16, 60.5f}, {0, 62}},
                      18, -180, 180);
    rig.Attach(b.head, head.Transform(Scale(0.9f, 1, 1)).MapUv(A::kHead));
    for (int s = 0; s < 2; ++s) {
        // Index 0 is the +Y side and index 1 the -Y side, the right for a figure facing +X. Y
        // offsets and the turns about X and Z take this sign to mirror a part; turns about Y do
        // not, as a mirror across the X-Z plane leaves them alone.
        const float side = s == 0 ? 1.0f : -1.0f;
        // big almond eyes, slanted up towards the temples
        Mesh eye = Sphere({4.5f, 11.5f, 6.5f}, 10, 6);
        // At height 35 the head's radius is about 28.9, so at y = 12.5 its surface lies near x =
        // 0.9 * 26 = 23.4. An eye centred at x = 23 is therefore about half sunk; reshaping the
        // head means moving the eyes too.
        rig.Attach(b.head, eye.Transform(Translate(23, side * 12.5f, 35) * RotZ(side * 24) * RotX(side * 28))
                               .MapUv(A::kEyes));
        // antenna with a glowing tip
        const Mat stalk = Translate(-3, side * 9, 57) * RotX(-side * 24) * RotY(-8);
        rig.Attach(b.head, Cylinder(1.6f, 1.0f, 0, 22, 6, false, false).Transform(stalk).MapUv(A::kBody));
        // Reusing the stalk's matrix keeps the ball on the tip however the antenna leans. Its
        // centre at 23 with radius 3.4 covers the uncapped end of the tube at 22.
        rig.Attach(b.head, Sphere({3.4f, 3.4f, 3.4f}, 8, 5).Transform(stalk * Translate(0, 0, 23)).MapUv(A::kGlow));
        // arms
        rig.Attach(b.arm[s], Limb(5.5f, 4.3f, 34, 8).MapUv(A::kBody));
        // Each limb starts with the radius the one above ends with (4.3 here, 6 at the knee), so
        // there is no step at the joint.
        rig.Attach(b.elbow[s], Limb(4.3f, 3.6f, 31, 8).MapUv(A::kBody));
        rig.Attach(b.hand[s], Sphere({4.5f, 3.2f, 6.5f}, 8, 6).Transform(Translate(0.5f, 0, -5)).MapUv(A::kHands));
        rig.Attach(b.hand[s], Limb(1.6f, 1.3f, 6, 5).Transform(Translate(3, side * 1.2f, -2) * RotY(-40)).MapUv(A::kHands));
        // legs and long flat feet
        rig.Attach(b.hip[s], Limb(7.5f, 6, 33, 8).MapUv(A::kBody));
        rig.Attach(b.knee[s], Limb(6, 4.5f, 30.5f, 8).MapUv(A::kBody));
        // The underside of the foot lies 2 + 4.5 = 6.5 below the ankle bone.
        rig.Attach(b.ankle[s], Sphere({13, 7, 4.5f}, 10, 6).Transform(Translate(5, 0, -2)).MapUv(A::kHands));
    }
    // blaster in the right hand, pointing forward
    Mesh gun = BoxIn({-5, -2.6f, -11}, {9, 2.6f, -3}, A::kGun);
    // The turn about Y lays the tube along +X, from 8 to 24. The gun's body reaches to 9, which
    // hides the uncapped rear end.
    gun.Append(Cylinder(2.2f, 2.0f, 0, 16, 8, false, true).Transform(Translate(8, 0, -8.5f) * RotY(90)).MapUv(A::kGun));
    gun.Append(BoxIn({-3, -2, -16}, {1, 2, -10}, A::kGun));  // grip
    rig.Attach(b.hand[1], gun);
    return b;
}

// The base for the other poses, which override only what they change. Leg swing 0, knee 4 and
// ankle 4 follow a rule most grounded poses keep: ankle = knee - swing, so the leg's bends cancel
// out and the sole stays level with the body.
Pose Stand() {
    Pose p;
    p[LArmOut] = p[RArmOut] = 9;
    p[LElbow] = p[RElbow] = 12;
    p[LLegOut] = p[RLegOut] = 2;
    p[LKnee] = p[RKnee] = 4;
    p[LAnkle] = p[RAnkle] = 4;
    p[HeadPitch] = -3;
    return p;
}

// Idle at t = 0..1 over frames 6..36: breathing, looking left, then right.
Pose Idle(float t) {
    Pose p = Stand();
    // One look and two breaths fit in the loop, and both sines are zero at its ends, so frame 36
    // matches frame 6 and both match Stand. The head turns furthest at t = 0.25 (+42) and t = 0.75
    // (-42).
    const float look = std::sin(2 * kPi * t);
    const float breath = std::sin(4 * kPi * t);
    p[HeadYaw] = 42 * look;
    p[HeadRoll] = -6 * look;
    p[HeadPitch] += -4 * breath;
    p[SpineYaw] = 8 * look;
    p[SpinePitch] = 2 * breath;
    p[LArmOut] += 3 * breath;
    p[RArmOut] += 3 * breath;
    // The clamp limits this to the first half of the loop, while look is positive.
    p[LElbow] += 4 * std::fmax(0.0f, look) * breath;
    p[Roll] = 2 * look;
    return p;
}

// Walk cycle at phase 0..2pi (frames 57..81).
Pose Walk(float phase) {
    Pose p = Stand();
    const float s = std::sin(phase), c = std::cos(phase);
    p[Pitch] = 7;
    // Body, spine and head turn against each other: at s = 1 they add up to -6 + 9 - 6 = -3, so
    // the face stays nearly forward.
    p[Yaw] = -6 * s;
    p[SpineYaw] = 9 * s;
    p[SpinePitch] = 2 * std::cos(2 * phase);
    p[HeadYaw] = -6 * s;
    p[HeadPitch] = -6;
    p[LLegSwing] = 27 * s;
    p[RLegSwing] = -27 * s;
    // The clamp must come before the power, since a negative base with exponent 1.3 gives NaN. The
    // knee bends only while its leg swings forward: at phase 0 the left one is at 50 and the right
    // at 6, and half a cycle later they have changed places.
    p[LKnee] = 6 + 44 * std::pow(std::fmax(0.0f, c), 1.3f);
    p[RKnee] = 6 + 44 * std::pow(std::fmax(0.0f, -c), 1.3f);
    // Must follow the swing and knee lines it reads. The last term lifts the toes of the leading
    // foot: at s = 1 this is 6 - 27 + 6 = -15, which is 6 more than a level sole.
    p[LAnkle] = p[LKnee] - p[LLegSwing] + 6 * std::fmax(0.0f, s);
    p[RAnkle] = p[RKnee] - p[RLegSwing] + 6 * std::fmax(0.0f, -s);
    p[LArmSwing] = -20 * s;
    p[RArmSwing] = 12 * s;
    p[LElbow] = 18 + 10 * std::fmax(0.0f, -s);
    p[RElbow] = 22;
    return p;
}

// The recoil runs from 0 (steady aim) to 1 (full kick), which raises the right arm from 86 to 100
// and moves the body back by 2.
Pose Aim(float recoil) {
    Pose p = Stand();
    p[RArmSwing] = 86 + 14 * recoil;
    p[RArmOut] = 2;
    p[RElbow] = 4 + 10 * recoil;
    p[LArmSwing] = 24;
    p[LElbow] = 35;
    p[SpineYaw] = 14;
    p[HeadYaw] = -12;
    p[SpinePitch] = -4 * recoil;
    p[RootX] = -2 * recoil;
    p[LLegSwing] = 6;
    p[RLegSwing] = -6;
    // Stand's knees are unchanged, so these offsets exactly undo the leg swings of 6 and -6.
    p[LAnkle] = p[LKnee] - 6;
    p[RAnkle] = p[RKnee] + 6;
    return p;
}

// Key poses for PoseAt to blend: 0, 1, and anything else for the descent.
Pose JumpKey(int which) {
    Pose p = Stand();
    switch (which) {
        case 0:  // take-off: legs pushing, arms thrown up
            p[Pitch] = 10;
            p[LLegSwing] = -8, p[RLegSwing] = -12;
            p[LKnee] = p[RKnee] = 6;
            p[LAnkle] = p[RAnkle] = -28;
            p[LArmSwing] = p[RArmSwing] = 55;
            p[LArmOut] = p[RArmOut] = 22;
            p[HeadPitch] = -12;
            break;
        case 1:  // tucked
            p[Pitch] = 6;
            p[LLegSwing] = 52, p[RLegSwing] = 40;
            p[LKnee] = 84, p[RKnee] = 78;
            p[LAnkle] = 20, p[RAnkle] = 24;
            p[LArmSwing] = p[RArmSwing] = 25;
            p[LArmOut] = p[RArmOut] = 48;
            p[LElbow] = p[RElbow] = 45;
            p[HeadPitch] = 4;
            break;
        default:  // coming down: legs reaching for the floor, arms out for balance
            p[Pitch] = -4;
            p[LLegSwing] = 22, p[RLegSwing] = 6;
            p[LKnee] = 26, p[RKnee] = 36;
            p[LAnkle] = 4, p[RAnkle] = 22;
            p[LArmSwing] = p[RArmSwing] = 30;
            p[LArmOut] = p[RArmOut] = 68;
            p[LElbow] = p[RElbow] = 22;
            p[HeadPitch] = 6;
            break;
    }
    return p;
}

// The deepest point of the landing, reached at frame 135.
Pose Crouch() {
    Pose p = Stand();
    p[Pitch] = 26;
    p[HeadPitch] = -20;
    p[LLegSwing] = p[RLegSwing] = 44;
    p[LKnee] = p[RKnee] = 80;
    p[LAnkle] = p[RAnkle] = 36;
    p[LArmSwing] = p[RArmSwing] = 28;
    p[LArmOut] = p[RArmOut] = 34;
    p[LElbow] = p[RElbow] = 30;
    return p;
}

// First half of the hit, thrown backwards; Stagger then tips the body forward again before it
// stands.
Pose Recoil() {
    Pose p = Stand();
    p[Pitch] = -16;
    p[SpinePitch] = -12;
    p[HeadPitch] = -28;
    p[HeadRoll] = 10;
    p[LArmSwing] = p[RArmSwing] = -22;
    p[LArmOut] = p[RArmOut] = 46;
    p[LElbow] = p[RElbow] = 42;
    p[LLegSwing] = 28, p[LKnee] = 40, p[LAnkle] = 12;
    p[RKnee] = 14, p[RAnkle] = 14;
    p[RootX] = -6;
    return p;
}

// Also the starting point of the death, where PoseAt uses it mixed mostly with Stand.
Pose Stagger() {
    Pose p = Stand();
    p[Pitch] = 12;
    p[HeadPitch] = 16;
    p[LArmSwing] = p[RArmSwing] = 22;
    p[LElbow] = p[RElbow] = 30;
    p[LKnee] = p[RKnee] = 22;
    p[LLegSwing] = p[RLegSwing] = 10;
    p[LAnkle] = p[RAnkle] = 12;
    return p;
}

// Keys 0 to 3 run in the order of the fall, with RootX moving the body further back: 0, -8, -44,
// -72. Height is not set here, because BuildAlien grounds the skinned points.
Pose DeathKey(int which) {
    Pose p = Stand();
    switch (which) {
        case 0:  // doubled over, clutching the chest
            p[Pitch] = 22;
            p[HeadPitch] = 26;
            p[LArmSwing] = p[RArmSwing] = 42;
            p[LElbow] = p[RElbow] = 95;
            p[LArmOut] = p[RArmOut] = -6;
            p[LKnee] = p[RKnee] = 28;
            p[LLegSwing] = p[RLegSwing] = 14;
            p[LAnkle] = p[RAnkle] = 14;
            break;
        case 1:  // rearing up
            p[Pitch] = -22;
            p[HeadPitch] = -34;
            p[LArmOut] = p[RArmOut] = 72;
            p[LArmSwing] = p[RArmSwing] = 10;
            p[LKnee] = p[RKnee] = 16;
            p[RootX] = -8;
            break;
        case 2:  // toppling backwards
            p[Pitch] = -62;
            p[HeadPitch] = -20;
            p[LArmOut] = p[RArmOut] = 80;
            p[LArmSwing] = p[RArmSwing] = 60;
            p[LKnee] = p[RKnee] = 34;
            p[LLegSwing] = 24, p[RLegSwing] = 14;
            p[RootX] = -44;
            break;
        case 3:  // lying on the back
            p[Pitch] = -90;
            p[HeadPitch] = -8;
            p[HeadYaw] = 25;
            p[LArmOut] = 78, p[RArmOut] = 70;
            p[LArmSwing] = 84, p[RArmSwing] = 70;
            p[LElbow] = 25, p[RElbow] = 20;
            p[LKnee] = 24, p[RKnee] = 12;
            p[LLegSwing] = 18, p[RLegSwing] = 8;
            p[LLegOut] = 10;
            p[LAnkle] = -20, p[RAnkle] = -25;
            p[RootX] = -72;
            break;
        default:  // the small bounce after hitting the floor
            // Starts from the lying pose and changes only what the bounce moves. The call goes one
            // level deep, as case 3 does not call again.
            p = DeathKey(3);
            p[Pitch] = -84;
            p[HeadPitch] = 6;
            p[LArmSwing] = 78, p[RArmSwing] = 62;
            p[LKnee] = 32;
            break;
    }
    return p;
}

namespace frames = content::alien;

// How far frame f lies through the range, 0 at its first frame, 1 at its last.
float Through(int f, frames::FrameRange r) { return (f - r.first) / static_cast<float>(r.last - r.first); }

// The tests run in rising frame order, so each relies on the earlier ones having taken the lower
// frames. A frame shared by two ranges goes to the first test that accepts it.
Pose PoseAt(int f) {
    using namespace frames;
    if (f < kIdle.first) return Idle(0);
    if (f <= kIdle.last) return Idle(Through(f, kIdle));
    if (f < kShoot.first) return Idle(0);
    // The kick rises and falls between frames 40 and 43.5 with its peak at 41.75, so frame 42
    // shows it strongest, at about 0.97.
    if (f <= kShoot.last) return Aim(std::sin(kPi * Span(static_cast<float>(f), kShoot.first, 43.5f)));
    if (f < kWalkStart.first) return Stand();
    if (f <= kWalkStart.last) return Mix(Stand(), Walk(0), Ease(Span(static_cast<float>(f), kWalkStart.first, kWalkStart.last)));
    // The start range has already taken frame 57, whose pose is Walk(0) as well. Frame 63 is a
    // quarter cycle in, and 81 completes the full turn, where the stop begins from Walk(0).
    if (f <= kWalkCycle.last)
        return Walk(2 * kPi * (f - kWalkCycle.first) / static_cast<float>(kWalkCycle.last - kWalkCycle.first));
    if (f <= kWalkStop.last) return Mix(Walk(0), Stand(), Ease(Span(static_cast<float>(f), kWalkStop.first, kWalkStop.last)));
    if (f < kJump.first) return Stand();
    // Giving the tucked key twice, at 125 and 129, holds it between them.
    if (f <= kJump.last)
        return Keys<kAlienParams>({{kJump.first, JumpKey(0)}, {125, JumpKey(1)}, {129, JumpKey(1)}, {kJump.last, JumpKey(2)}},
                                  static_cast<float>(f));
    // Strictly less, so the shared frame 140 falls to the hit branch; both ranges have Stand
    // there.
    if (f < kLanding.last)
        return Keys<kAlienParams>({{kLanding.first, JumpKey(2)}, {135, Crouch()}, {kLanding.last, Stand()}}, static_cast<float>(f));
    if (f < kHit.last)
        return Keys<kAlienParams>({{kHit.first, Stand()}, {143, Recoil()}, {146, Stagger()}, {kHitHold, Stand()}},
                                  static_cast<float>(f));
    // A last twitch of the right arm alone: elbow from 20 to 45 and swing from 70 to 80 at frame
    // 183, between two identical lying keys.
    Pose twitch = DeathKey(3);
    twitch[RElbow] = 45;
    twitch[RArmSwing] = 80;
    return Keys<kAlienParams>({{kDeath.first, Mix(Stagger(), Stand(), 0.8f)},
                               {154, DeathKey(0)},
                               {158, DeathKey(1)},
                               {166, DeathKey(2)},
                               {172, DeathKey(3)},
                               {175, DeathKey(4)},
                               {179, DeathKey(3)},
                               {183, twitch},
                               {187, DeathKey(3)}},
                              static_cast<float>(f));
}

}  // namespace

Md2Model BuildAlien() {
    Rig rig;
    const BipedBones bones = BuildRig(rig);
    // Made only after BuildRig has attached all the parts. The variable hides the namespace alias
    // of the same name, yet the using directive in the loop still finds the alias, because such a
    // directive looks up namespace names only.
    FrameSet frames(rig, "media/alien.bmp");
    const char* names[] = {"stand", "idle", "shoot", "start", "walk", "stop", "jump", "land", "hit", "death"};
    // Runs one frame past the last one, so that frame also has a successor to interpolate towards.
    for (int f = 0; f <= kAlienLastFrame + 1; ++f) {
        std::vector<V3> pts = rig.Skin(BipedLocals(bones, rig.BoneCount(), PoseAt(f), true), Mat{});
        using namespace frames;
        const bool airborne = f >= kJump.first && f <= kJump.last;
        // In the jump the legs are drawn up to the body; grounding those frames would pull the
        // body down to the feet instead.
        if (!airborne) PutOnGround(pts, kGround);
        // Follows PoseAt's order, with the gaps before the jump named as standing. Frame 57 counts
        // as walking here though PoseAt reaches it through the start range; the pose is the same.
        const char* name = f < kIdle.first ? names[0] : f <= kIdle.last ? names[1] : f < kShoot.first ? names[0]
                         : f <= kShoot.last ? names[2] : f < kWalkStart.first ? names[0] : f < kWalkStart.last ? names[3]
                         : f <= kWalkCycle.last ? names[4] : f <= kWalkStop.last ? names[5] : f < kJump.first ? names[0]
                         : f <= kJump.last ? names[6] : f < kLanding.last ? names[7] : f < kHit.last ? names[8]
                         : names[9];
        frames.Add(name, f, std::move(pts));
    }
    return frames.Model();
}

}  // namespace assetgen::geo
