// A small skeleton for the creatures: bones with rest offsets from their
// parent's joint, rigid parts attached to bones, and posing that turns a set
// of joint rotations into one MD2 frame of vertex positions.
#pragma once

#include <string>
#include <vector>

#include "mesh_kit.h"
#include "write_md2.h"

namespace assetgen::geo {

// Joint rotation in degrees, applied as RotZ(z) * RotY(y) * RotX(x).
inline Mat Euler(float x, float y, float z) { return RotZ(z) * RotY(y) * RotX(x); }

class Rig {
public:
    // A bone whose joint lies at `offset` in its parent's frame (in the
    // model's frame for parent -1). Returns its index.
    int AddBone(int parent, V3 offset);
    // Attaches a part, given in the bone's own frame (joint at the origin).
    void Attach(int bone, const Mesh& part);

    int BoneCount() const { return static_cast<int>(bones_.size()); }
    const Mesh& Topology() const { return mesh_; }

    // World transform of every bone for the given local joint transforms
    // (one per bone, applied at the joint), all under `root`.
    std::vector<Mat> World(const std::vector<Mat>& local, const Mat& root) const;
    // Vertex positions for the given local joint transforms.
    std::vector<V3> Skin(const std::vector<Mat>& local, const Mat& root) const;

private:
    struct Bone {
        int parent;
        V3 offset;
    };
    std::vector<Bone> bones_;
    Mesh mesh_;
    std::vector<int> vertexBone_;
};

// Moves all points up or down so that the lowest one lies at `groundZ`:
// keeps a posed creature standing on (or lying on) the floor.
void PutOnGround(std::vector<V3>& points, float groundZ);

// Collects frames into an MD2 model; frame names are `prefix` + number.
class FrameSet {
public:
    FrameSet(const Rig& rig, std::string skinName) : rig_(rig), skin_(std::move(skinName)) {}
    void Add(const std::string& prefix, int frameNo, std::vector<V3> points);
    size_t Count() const { return frames_.size(); }
    Md2Model Model() const;

private:
    const Rig& rig_;
    std::string skin_;
    std::vector<Md2Frame> frames_;
};

// A rounded limb segment hanging from its joint: radius r0 at the joint
// (z = 0) tapering to r1 at z = -length, closed by rounded ends.
Mesh Limb(float r0, float r1, float length, int segments);
// The same along +X (for legs and arms built pointing outwards).
Mesh LimbX(float r0, float r1, float length, int segments);

// Box whose six faces take separate texture regions: +X, -X, +Y, -Y, top, bottom.
Mesh BoxFaces(V3 lo, V3 hi, const UvRect (&faces)[6]);
// Box with every face in one region.
Mesh BoxIn(V3 lo, V3 hi, const UvRect& region);

// Smoothstep of t clamped to 0..1 (eases keyframe blends in and out).
float Ease(float t);
// Position of `f` within [a, b] as 0..1, clamped.
float Span(float f, float a, float b);

// A creature's pose as a flat set of named numbers (angles in degrees and
// offsets), indexed by the creature's own enum, so poses can be blended.
template <int N>
struct Params {
    float v[N] = {};
    float& operator[](int i) { return v[i]; }
    float operator[](int i) const { return v[i]; }
};

template <int N>
Params<N> Mix(const Params<N>& a, const Params<N>& b, float t) {
    Params<N> r;
    for (int i = 0; i < N; ++i) r.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
    return r;
}

// Key poses at frame numbers; between two keys the pose is eased from one to
// the next, outside the keys it holds the first or last.
template <int N>
struct Key {
    float frame;
    Params<N> pose;
};

template <int N>
Params<N> Keys(const std::vector<Key<N>>& keys, float f) {
    if (f <= keys.front().frame) return keys.front().pose;
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        if (f <= keys[i + 1].frame)
            return Mix(keys[i].pose, keys[i + 1].pose, Ease(Span(f, keys[i].frame, keys[i + 1].frame)));
    return keys.back().pose;
}

}  // namespace assetgen::geo
