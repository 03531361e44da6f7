// The shared two-legged skeleton: bone layout and pose-to-joint conversion.
#include "biped.h"

namespace assetgen::geo {

// AddBipedBones comes first, since its joint indices tell BipedLocals which matrix to fill. Both
// sides share one loop: the parameter offset picks the limb and the sign mirrors it. FlatFeet
// changes the pose, so it must run before BipedLocals reads it.
BipedBones AddBipedBones(Rig& rig, const BipedLayout& l) {
    BipedBones b{};
    b.pelvis = rig.AddBone(-1, {0, 0, l.pelvisZ});
    b.spine = rig.AddBone(b.pelvis, {0, 0, l.spineUp});
    b.head = rig.AddBone(b.spine, {0, 0, l.neckUp});
    for (int s = 0; s < 2; ++s) {
        const float side = SideSign(s);
        b.arm[s] = rig.AddBone(b.spine, {0, side * l.shoulderY, l.shoulderUp});
        b.elbow[s] = rig.AddBone(b.arm[s], {0, 0, -l.upperArm});
        b.hand[s] = rig.AddBone(b.elbow[s], {0, 0, -l.forearm});
        b.hip[s] = rig.AddBone(b.pelvis, {0, side * l.hipY, -l.hipDown});
        b.knee[s] = rig.AddBone(b.hip[s], {0, 0, -l.thigh});
        b.ankle[s] = rig.AddBone(b.knee[s], {0, 0, -l.shin});
    }
    return b;
}

std::vector<Mat> BipedLocals(const BipedBones& b, int boneCount, const BipedPose& p, bool levelHands) {
    std::vector<Mat> m(boneCount);
    m[b.pelvis] = Translate(p[RootX], p[RootY], p[RootZ]) * Euler(p[Roll], p[Pitch], p[Yaw]);
    m[b.spine] = Euler(p[SpineRoll], p[SpinePitch], p[SpineYaw]);
    m[b.head] = Euler(p[HeadRoll], p[HeadPitch], p[HeadYaw]);
    for (int s = 0; s < 2; ++s) {
        const float side = SideSign(s);
        const int a = s * kArmSide, l = s * kLegSide;
        const float swing = p[LArmSwing + a], elbow = p[LElbow + a];
        m[b.arm[s]] = Euler(side * p[LArmOut + a], -swing, side * p[LArmTwist + a]);
        m[b.elbow[s]] = RotY(-elbow);
        // Undoes the turns of shoulder and elbow: swing 30 and elbow 60 add up to -90, and the
        // hand turns +90. Sideways lift and twist are not undone.
        m[b.hand[s]] = RotY((levelHands ? swing + elbow : 0.0f) + p[LWrist + a]);
        m[b.hip[s]] = Euler(side * p[LLegOut + l], -p[LLegSwing + l], 0);
        m[b.knee[s]] = RotY(p[LKnee + l]);
        m[b.ankle[s]] = RotY(-p[LAnkle + l]);
    }
    return m;
}

void FlatFeet(BipedPose& p) {
    // Hip, knee and ankle turn by -swing, +knee and -ankle, which must sum to zero: swing 20 and
    // knee 50 need ankle 30.
    p[LAnkle] = p[LKnee] - p[LLegSwing];
    p[RAnkle] = p[RKnee] - p[RLegSwing];
}

}  // namespace assetgen::geo
