// The boxy bots. Both kinds share one body; each animation is a file of its
// own (the game switches models, not frame ranges):
//   botwalk   0-22 walk cycle (22 = 0; the spin and the kick hand back at 11)
//   botrotaa  0-26 Bot A's spin attack: two turns with the arms flung out
//   botrota   0-26 Bot B's spin: three turns, crouched, fists forward
//   botdeath  0-25 collapse: a jolt, the knees give, it falls on its face
//   botkop    0-27.5 kick: the right leg cocks back and kicks forward
//   botjump   0-28 hop: crouch, leap (in the air 5-21), land, recover
// Each file holds one frame beyond the last the game shows. Units: the game
// scales the bots by 0.2 and stands the origin on the floor; about 300 tall
// (60 in the game) and 150 across the shoulders. They face +X.
#include <cmath>

#include "atlas.h"
#include "biped.h"
#include "models.h"

namespace assetgen::geo {

namespace {

using Pose = BipedPose;

// Fills the rig and returns the bone indices that BuildBot later hands to BipedLocals with each
// pose. The heights noted below are running sums of the list: waist 132 = 120 + 12, neck 222 = 132
// + 90, hips 112 = 120 - 8, knees 64, ankles 16. Each part is modelled around its own bone, so
// changing a length in the list means resizing the boxes to match.
BipedBones BuildRig(Rig& rig) {
    namespace B = atlas::bot;
    // pelvis 120, waist 132, neck 222, shoulders 210, hips 112, knees 64, ankles 16
    const BipedBones b = AddBipedBones(rig, {120, 12, 90, 62, 78, 48, 44, 26, 8, 48, 48});
    // Spans 106 to 134 in height and so overlaps the torso, which starts at the waist at 132; the
    // small overlap hides the seam when the spine turns.
    rig.Attach(b.pelvis, BoxIn({-26, -40, -14}, {26, 40, 14}, B::kArmour));
    const UvRect torso[6] = {B::kChest, B::kArmour, B::kArmour, B::kArmour, B::kArmour, B::kJoint};
    rig.Attach(b.spine, BoxFaces({-36, -52, 0}, {36, 52, 88}, torso));
    rig.Attach(b.spine, BoxIn({-54, -32, 22}, {-36, 32, 78}, B::kArmour));  // power pack on the back
    rig.Attach(b.spine, Cylinder(14, 14, 0, 3, 8, false, true).Transform(Translate(-45, 0, 78)).MapUv(B::kJoint));
    rig.Attach(b.spine, Sphere({7, 7, 7}, 8, 5).Transform(Translate(-45, 0, 86)).MapUv(B::kLamp));
    rig.Attach(b.head, Cylinder(13, 13, -4, 10, 8, false, false).MapUv(B::kJoint));
    const UvRect head[6] = {B::kFace, B::kArmour, B::kArmour, B::kArmour, B::kArmour, B::kJoint};
    rig.Attach(b.head, BoxFaces({-28, -32, 8}, {32, 32, 48}, head));
    rig.Attach(b.head, BoxIn({32, -26, 16}, {36, 26, 34}, B::kFace));  // visor lip
    rig.Attach(b.head, Cylinder(2.5f, 2, 48, 68, 6, false, false).Transform(Translate(-10, 18, 0)).MapUv(B::kJoint));
    // The lamp tops out at 222 + 72 + 5.5 = 299.5, which is where the height of about 300 comes
    // from.
    rig.Attach(b.head, Sphere({5.5f, 5.5f, 5.5f}, 8, 5).Transform(Translate(-10, 18, 72)).MapUv(B::kLamp));
    for (int s = 0; s < 2; ++s) {
        rig.Attach(b.arm[s], Sphere({15, 15, 15}, 8, 6).MapUv(B::kJoint));
        // Limb boxes stop just short of the next joint, and the sphere there covers the gap as it
        // bends. The thigh, for example, ends at -46 with the knee 48 down, the shin starts 4
        // below the knee, and the knee sphere has radius 12.
        rig.Attach(b.arm[s], BoxIn({-10, -10, -46}, {10, 10, 2}, B::kArmour));
        rig.Attach(b.elbow[s], Sphere({10, 10, 10}, 8, 5).MapUv(B::kJoint));
        rig.Attach(b.elbow[s], BoxIn({-12, -12, -42}, {12, 12, -2}, B::kArmour));
        // two-fingered claw
        rig.Attach(b.hand[s], BoxIn({-9, -9, -8}, {9, 9, 2}, B::kHands));
        rig.Attach(b.hand[s], BoxIn({2, -6, -24}, {9, 6, -8}, B::kHands));
        rig.Attach(b.hand[s], BoxIn({-9, -6, -20}, {-3, 6, -8}, B::kHands));
        rig.Attach(b.hip[s], Sphere({13, 13, 13}, 8, 5).MapUv(B::kJoint));
        rig.Attach(b.hip[s], BoxIn({-12, -12, -46}, {12, 12, 2}, B::kArmour));
        rig.Attach(b.knee[s], Sphere({12, 12, 12}, 8, 5).MapUv(B::kJoint));
        rig.Attach(b.knee[s], BoxIn({-14, -14, -46}, {14, 14, -4}, B::kArmour));
        const UvRect foot[6] = {B::kFeet, B::kFeet, B::kFeet, B::kFeet, B::kArmour, B::kFeet};
        // The sole lies 16 below an ankle that is itself 16 up, so a straight leg with a level
        // foot stands exactly on z = 0.
        rig.Attach(b.ankle[s], BoxFaces({-20, -16, -16}, {32, 16, 2}, foot));
    }
    return b;
}

// The base the other poses start from; they overwrite only what differs. Whoever changes a leg
// swing or knee afterwards must call FlatFeet again or set the ankles by hand, because the ankles
// stored here suit only these knees.
Pose Stand() {
    Pose p;
    p[LArmOut] = p[RArmOut] = 6;
    p[LElbow] = p[RElbow] = 14;
    p[LKnee] = p[RKnee] = 6;
    FlatFeet(p);
    return p;
}

// Walk cycle, phase 0..2pi over frames 0..22: stiff, mechanical steps.
Pose Walk(float phase) {
    Pose p = Stand();
    const float s = std::sin(phase), c = std::cos(phase);
    p[LLegSwing] = 24 * s;
    p[RLegSwing] = -24 * s;
    // A knee bends only while its leg swings forward. At phase 0 the left leg passes the middle
    // going forward and its knee is at 6 + 38 = 44 while the right stays at 6; half a cycle later
    // they trade places. The fmax also keeps the base from going negative, since pow with a
    // fractional exponent would then give NaN.
    p[LKnee] = 6 + 38 * std::pow(std::fmax(0.0f, c), 1.2f);
    p[RKnee] = 6 + 38 * std::pow(std::fmax(0.0f, -c), 1.2f);
    FlatFeet(p);
    // Each arm swings against the leg on its own side.
    p[LArmSwing] = -22 * s;
    p[RArmSwing] = 22 * s;
    p[LElbow] = p[RElbow] = 20;
    p[SpineYaw] = 6 * s;
    p[Roll] = 3 * c;
    p[Pitch] = 4;
    p[HeadYaw] = -4 * s;
    return p;
}

// Sine and cosine repeat, so frames past 22 simply run on into the next cycle: 23 gives the pose
// of frame 1.
Pose WalkFrame(float f) { return Walk(2 * kPi * f / 22.0f); }

Pose SpinA(int f) {
    Pose spin = Stand();
    spin[LArmOut] = spin[RArmOut] = 88;
    spin[LElbow] = spin[RElbow] = 4;
    spin[LKnee] = spin[RKnee] = 16;
    spin[LLegOut] = spin[RLegOut] = 8;
    FlatFeet(spin);
    spin[HeadPitch] = -6;
    const float ff = static_cast<float>(f);
    // The change of branch at 13 doesn't show, because it falls between 4 and 21, where both
    // blends hold the full spin pose. The end pose is walk frame 11, where the walk takes over.
    Pose p = f < 13 ? Mix(WalkFrame(0), spin, Ease(Span(ff, 0, 4))) : Mix(spin, WalkFrame(11), Ease(Span(ff, 21, 26)));
    // Set after the blend, which replaces the whole pose. The total must stay a multiple of 360 so
    // that the bot ends facing the way it began.
    p[Yaw] = 720 * Ease(Span(ff, 0, 26));
    // The sine is zero at frames 0 and 26, matching the untwisted spine of walk frames 0 and 11,
    // and peaks at 18 degrees on frame 13.
    p[SpineYaw] = 18 * std::sin(kPi * Span(ff, 0, 26));  // the top lags behind the legs
    return p;
}

Pose SpinB(int f) {
    Pose spin = Stand();
    spin[Pitch] = 16;
    spin[LArmSwing] = spin[RArmSwing] = 78;
    spin[LArmOut] = spin[RArmOut] = 34;
    spin[LElbow] = spin[RElbow] = 10;
    spin[LLegSwing] = spin[RLegSwing] = 24;
    spin[LKnee] = spin[RKnee] = 44;
    spin[LLegOut] = spin[RLegOut] = 10;
    // Has to follow the leg and knee angles above, as the level ankles depend on them.
    FlatFeet(spin);
    spin[HeadPitch] = -14;
    const float ff = static_cast<float>(f);
    Pose p = f < 13 ? Mix(WalkFrame(0), spin, Ease(Span(ff, 0, 4))) : Mix(spin, WalkFrame(11), Ease(Span(ff, 21, 26)));
    p[Yaw] = 1080 * Ease(Span(ff, 0, 26));
    return p;
}

// Keys 0 to 3 are the stages of the fall in order; any other number gives the final lying pose.
// RootX carries the body forward as it tips, 36 in key 3 and 92 in key 4.
Pose DeathKey(int which) {
    Pose p = Stand();
    switch (which) {
        case 0:  // jolt
            p[Pitch] = -14;
            p[HeadPitch] = -24, p[HeadRoll] = 26;
            p[LArmOut] = p[RArmOut] = 52;
            p[LArmSwing] = p[RArmSwing] = -22;
            break;
        case 1:  // sagging
            p[Pitch] = 16;
            p[HeadPitch] = 32, p[HeadRoll] = 14;
            p[LArmSwing] = p[RArmSwing] = 14;
            p[LElbow] = p[RElbow] = 6;
            p[LKnee] = p[RKnee] = 44;
            p[LLegSwing] = p[RLegSwing] = 22;
            FlatFeet(p);
            break;
        case 2:  // on its knees
            p[Pitch] = 22;
            p[HeadPitch] = 36, p[HeadRoll] = 18;
            p[LArmSwing] = p[RArmSwing] = 10;
            p[LLegSwing] = p[RLegSwing] = 4;
            p[LKnee] = p[RKnee] = 92;
            // Set by hand because the feet trail behind the kneeling legs here instead of lying
            // flat.
            p[LAnkle] = p[RAnkle] = -30;
            break;
        case 3:  // toppling forward
            p[Pitch] = 62;
            p[HeadPitch] = 20, p[HeadRoll] = 18;
            p[LArmSwing] = p[RArmSwing] = 70;
            p[LArmOut] = p[RArmOut] = 20;
            p[LKnee] = p[RKnee] = 60;
            p[LAnkle] = p[RAnkle] = -30;
            p[RootX] = 36;
            break;
        default:  // face down on the floor
            p[Pitch] = 90;
            p[HeadPitch] = -6, p[HeadYaw] = 30, p[HeadRoll] = 10;
            p[LArmSwing] = 150, p[RArmSwing] = 120;
            p[LArmOut] = 30, p[RArmOut] = 42;
            p[LElbow] = 20, p[RElbow] = 40;
            p[LKnee] = 18, p[RKnee] = 30;
            p[LLegOut] = 8;
            p[LAnkle] = p[RAnkle] = -40;
            p[RootX] = 92;
            break;
    }
    return p;
}

Pose Death(int f) {
    // The rebound is the lying pose with the pitch 6 degrees short and the body 4 units back.
    // Keyed at 22 between two identical lying poses, it reads as one small bounce.
    Pose bounce = DeathKey(4);
    bounce[Pitch] = 84;
    bounce[RootX] = 88;
    // The last key is at 24, and the frames after it keep that pose.
    return Keys<kBipedParams>({{0, WalkFrame(0)},
                               {3, DeathKey(0)},
                               {7, DeathKey(1)},
                               {12, DeathKey(2)},
                               {17, DeathKey(3)},
                               {20, DeathKey(4)},
                               {22, bounce},
                               {24, DeathKey(4)}},
                              static_cast<float>(f));
}

Pose Kick(int f) {
    Pose cock = Stand();
    cock[RLegSwing] = -40, cock[RKnee] = 75, cock[RAnkle] = -10;
    // The supporting leg has no swing, so an ankle equal to the knee bend keeps its foot level.
    cock[LKnee] = 16, cock[LAnkle] = 16;
    cock[Pitch] = 6;
    cock[LArmSwing] = 30, cock[RArmSwing] = -34;
    cock[LElbow] = cock[RElbow] = 30;
    Pose kick = Stand();
    kick[RLegSwing] = 96, kick[RKnee] = 4, kick[RAnkle] = -18;
    kick[LKnee] = 12, kick[LAnkle] = 12;
    kick[Pitch] = -24;
    kick[LArmOut] = kick[RArmOut] = 44;
    kick[LArmSwing] = kick[RArmSwing] = -20;
    kick[HeadPitch] = 14;
    Pose back = Stand();
    back[RLegSwing] = 24, back[RKnee] = 48;
    // The level-foot rule written out for one leg: 48 - 24 = 24.
    back[RAnkle] = back[RKnee] - back[RLegSwing];
    back[LArmSwing] = 10, back[RArmSwing] = -10;
    // Giving the kick pose at both 11 and 15 holds the leg out. The last key suits the hand-over,
    // since in walk frame 11 the right knee is bent to 44, close to the 48 of the pose before it.
    return Keys<kBipedParams>({{0, WalkFrame(0)}, {6, cock}, {11, kick}, {15, kick}, {21, back}, {27, WalkFrame(11)}},
                              static_cast<float>(f));
}

Pose HopKey(int which) {
    Pose p = Stand();
    switch (which) {
        case 0:  // crouch
            p[Pitch] = 18;
            p[LLegSwing] = p[RLegSwing] = 42;
            p[LKnee] = p[RKnee] = 70;
            FlatFeet(p);
            p[LArmSwing] = p[RArmSwing] = -40;
            p[HeadPitch] = -12;
            break;
        case 1:  // launch
            p[Pitch] = 4;
            p[LLegSwing] = p[RLegSwing] = -6;
            p[LKnee] = p[RKnee] = 4;
            // Negative ankles point the toes down, as the feet push off.
            p[LAnkle] = p[RAnkle] = -30;
            p[LArmSwing] = p[RArmSwing] = 120;
            p[LArmOut] = p[RArmOut] = 20;
            break;
        case 2:  // tucked in the air
            p[LLegSwing] = p[RLegSwing] = 50;
            p[LKnee] = p[RKnee] = 76;
            // Clears the ankle angle that Stand left behind.
            p[LAnkle] = p[RAnkle] = 0;
            p[LArmSwing] = p[RArmSwing] = 60;
            p[LArmOut] = p[RArmOut] = 50;
            p[LElbow] = p[RElbow] = 40;
            break;
        default:  // legs out for the landing
            p[LLegSwing] = p[RLegSwing] = 14;
            p[LKnee] = p[RKnee] = 20;
            FlatFeet(p);
            p[LArmOut] = p[RArmOut] = 64;
            p[LArmSwing] = p[RArmSwing] = 30;
            break;
    }
    return p;
}

Pose Hop(int f) {
    // These keys set only the body's shape; the rise comes from HopHeight, so the two timings must
    // change together. The tuck is held from 11 to 15 around the top of the arc at 13, and the
    // crouch returns at 22, just after touchdown at 21.
    return Keys<kBipedParams>({{0, WalkFrame(0)},
                               {4, HopKey(0)},
                               {7, HopKey(1)},
                               {11, HopKey(2)},
                               {15, HopKey(2)},
                               {19, HopKey(3)},
                               {22, HopKey(0)},
                               {28, WalkFrame(0)}},
                              static_cast<float>(f));
}

// Height of the hop above the floor: a ballistic arc from frame 5 to 21.
float HopHeight(int f) {
    // Outside the flight the sine would go negative and sink the bot: frame 22 would give about
    // -22.
    if (f <= 5 || f >= 21) return 0;
    // Half a sine wave: about 81 at frame 9, the full 115 at 13, and back to 0 at 21.
    return 115.0f * std::sin(kPi * (f - 5) / 16.0f);
}

}  // namespace

// Builds one complete model per animation. The rig is the same every time, and only the pose
// function, frame count and frame name depend on anim, so a new animation needs a case in both
// switches.
Md2Model BuildBot(BotAnim anim) {
    Rig rig;
    const BipedBones bones = BuildRig(rig);
    FrameSet frames(rig, "media/bot.bmp");
    int last = 0;  // the last frame the game shows
    const char* name = "";
    switch (anim) {
        case BotAnim::Walk: last = 23, name = "walk"; break;
        case BotAnim::SpinA: last = 27, name = "spin"; break;
        case BotAnim::SpinB: last = 27, name = "spin"; break;
        case BotAnim::Death: last = 25, name = "death"; break;
        case BotAnim::Kick: last = 28, name = "kick"; break;
        case BotAnim::Hop: last = 29, name = "hop"; break;
    }
    // Runs one past last, so the walk, with last at 23, gets frames 0 to 24, 25 in all.
    for (int f = 0; f <= last + 1; ++f) {
        Pose p;
        switch (anim) {
            case BotAnim::Walk: p = WalkFrame(static_cast<float>(f)); break;
            case BotAnim::SpinA: p = SpinA(f); break;
            case BotAnim::SpinB: p = SpinB(f); break;
            case BotAnim::Death: p = Death(f); break;
            case BotAnim::Kick: p = Kick(f); break;
            case BotAnim::Hop: p = Hop(f); break;
        }
        std::vector<V3> pts = rig.Skin(BipedLocals(bones, rig.BoneCount(), p, false), Mat{});
        // Poses don't work out how far a bent leg lowers the body; the skinned points are set on
        // the floor here instead. The hop height must be added after this step, or grounding would
        // cancel it.
        PutOnGround(pts, 0);
        if (anim == BotAnim::Hop)
            for (V3& q : pts) q.z += HopHeight(f);
        frames.Add(name, f, std::move(pts));
    }
    return frames.Model();
}

}  // namespace assetgen::geo
