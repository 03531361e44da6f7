// The two-legged skeleton shared by the alien, the bots, the golem and the
// robot: pelvis, spine, head, two arms (upper arm, forearm, hand) and two
// legs (thigh, shin, foot), built facing +X with +Y to the creature's left.
#pragma once

#include <vector>

#include "rig.h"

namespace assetgen::geo {

// Pose numbers, degrees unless named an offset. Swings are forward (+) and
// back (-); "out" lifts a limb sideways away from the body; knees and elbows
// bend (+); ankles lift the toes (+); pitch leans forward (+); yaw turns left.
enum BipedParam {
    RootX, RootY, RootZ, Pitch, Roll, Yaw,
    SpinePitch, SpineYaw, SpineRoll,
    HeadPitch, HeadYaw, HeadRoll,
    LArmSwing, LArmOut, LArmTwist, LElbow, LWrist,
    RArmSwing, RArmOut, RArmTwist, RElbow, RWrist,
    LLegSwing, LLegOut, LKnee, LAnkle,
    RLegSwing, RLegOut, RKnee, RAnkle,
    kBipedParams
};
using BipedPose = Params<kBipedParams>;

struct BipedLayout {
    float pelvisZ;      // pelvis joint above the model origin
    float spineUp;      // waist joint above the pelvis joint
    float neckUp;       // neck joint above the waist
    float shoulderY, shoulderUp;  // shoulder joint: sideways, above the waist
    float upperArm, forearm;
    float hipY, hipDown;          // hip joint: sideways, below the pelvis joint
    float thigh, shin;
};

struct BipedBones {
    int pelvis, spine, head, arm[2], elbow[2], hand[2], hip[2], knee[2], ankle[2];
};

// Side index 0 is the left (+Y), 1 the right.
inline float SideSign(int s) { return s == 0 ? 1.0f : -1.0f; }

BipedBones AddBipedBones(Rig& rig, const BipedLayout& layout);

// Local joint transforms for a pose. With `levelHands` the hands stay level
// with the ground whatever the arm does (a held weapon keeps pointing ahead).
std::vector<Mat> BipedLocals(const BipedBones& b, int boneCount, const BipedPose& p, bool levelHands);

// Sets each ankle so that the foot stays flat on the ground.
void FlatFeet(BipedPose& p);

// Offset of the right side's parameter from the left side's.
constexpr int kArmSide = RArmSwing - LArmSwing;
constexpr int kLegSide = RLegSwing - LLegSwing;

}  // namespace assetgen::geo
