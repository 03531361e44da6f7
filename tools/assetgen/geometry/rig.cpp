// Skeleton posing, ground contact, frame collection and limb builders.
#include "rig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace assetgen::geo {

int Rig::AddBone(int parent, V3 offset) {
    // A parent always has a lower index than its children, which lets World fill its matrices in
    // one forward pass. A negative parent hangs the bone directly from the root transform.
    if (parent >= BoneCount()) throw std::logic_error("rig: parent bone must come first");
    bones_.push_back({parent, offset});
    return BoneCount() - 1;
}

void Rig::Attach(int bone, const Mesh& part) {
    if (bone < 0 || bone >= BoneCount()) throw std::logic_error("rig: no such bone");
    // Corners a rounding apart (a lathe's seam, where the sines of its first
    // and last angle differ in the last bits) take one position, so that they
    // stay together through every pose and the part stays closed.
    Mesh snapped = part;
    constexpr float kRounding = 1e-4f;
    // Each corner is compared only with the earlier ones, which are already snapped, and takes the
    // first match. The cost grows with the square of the part's corner count.
    for (size_t i = 1; i < snapped.pos.size(); ++i) {
        V3& p = snapped.pos[i];
        for (size_t j = 0; j < i; ++j) {
            const V3& q = snapped.pos[j];
            if (std::fabs(p.x - q.x) <= kRounding && std::fabs(p.y - q.y) <= kRounding &&
                std::fabs(p.z - q.z) <= kRounding) {
                p = q;
                break;
            }
        }
    }
    mesh_.Append(snapped);
    // Only the entries added for this part are filled with `bone`; earlier parts keep theirs, so
    // vertexBone_ stays parallel to mesh_.pos.
    vertexBone_.resize(mesh_.pos.size(), bone);
}

std::vector<Mat> Rig::World(const std::vector<Mat>& local, const Mat& root) const {
    if (local.size() != bones_.size()) throw std::logic_error("rig: pose has the wrong size");
    std::vector<Mat> world(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Mat& parent = bones_[i].parent < 0 ? root : world[bones_[i].parent];
        // Read from right to left: the local pose turns the part about its own joint, the offset
        // moves it to its place in the parent's frame, and the parent's matrix carries it on. With
        // offset (0, 0, 10) and RotX(90), the point (0, 0, -5) turns to (0, 5, 0) and lands at (0,
        // 5, 10).
        world[i] = parent * Translate(bones_[i].offset) * local[i];
    }
    return world;
}

std::vector<V3> Rig::Skin(const std::vector<Mat>& local, const Mat& root) const {
    std::vector<Mat> world = World(local, root);
    std::vector<V3> out(mesh_.pos.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = world[vertexBone_[i]].Apply(mesh_.pos[i]);
    return out;
}

void PutOnGround(std::vector<V3>& points, float groundZ) {
    if (points.empty()) return;
    float lowest = points[0].z;
    for (const V3& p : points) lowest = std::min(lowest, p.z);
    const float shift = groundZ - lowest;
    for (V3& p : points) p.z += shift;
}

void FrameSet::Add(const std::string& prefix, int frameNo, std::vector<V3> points) {
    // The number must equal the count of frames already stored, so numbering starts at 0 and runs
    // on even when the prefix changes.
    if (frameNo != static_cast<int>(frames_.size())) throw std::logic_error("frames must come in order");
    char name[32];
    // At most 11 prefix characters and three digits make 14, within the 15 an MD2 frame name
    // keeps; "fly" and 7 give "fly007".
    std::snprintf(name, sizeof name, "%.11s%03d", prefix.c_str(), frameNo);
    frames_.push_back({name, std::move(points)});
}

Md2Model FrameSet::Model() const {
    Md2Model m;
    m.skinName = skin_;
    m.topology = rig_.Topology();
    m.frames = frames_;
    return m;
}

Mesh Limb(float r0, float r1, float length, int segments) {
    // The profile starts and ends at radius 0, which closes both ends. The caps reach past the
    // joints by 0.7 of their radius: r1 = 10 and length = 50 put the tip at z = -57.
    return Lathe({{0, -length - r1 * 0.7f},
                  {r1 * 0.75f, -length - r1 * 0.45f},
                  {r1, -length},
                  {r0, 0},
                  {r0 * 0.75f, r0 * 0.45f},
                  {0, r0 * 0.7f}},
                 segments, -180, 180);
}

Mesh LimbX(float r0, float r1, float length, int segments) {
    // the hanging limb turned so that its far end points along +X
    return Limb(r0, r1, length, segments).Transform(RotY(-90));
}

Mesh BoxFaces(V3 lo, V3 hi, const UvRect (&faces)[6]) {
    Mesh box = Box(lo, hi);
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 4; ++k) box.uv[f * 4 + k] = faces[f].Map(box.uv[f * 4 + k]);
    return box;
}

Mesh BoxIn(V3 lo, V3 hi, const UvRect& region) { return Box(lo, hi).MapUv(region); }

float Ease(float t) {
    // Clamping first matters because the cubic leaves 0..1 for inputs far outside that range.
    // Inside it, 0.25 eases to 0.15625.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// `a` and `b` must differ. Keys meets this because it gets here only with f above `a` and not
// above `b`.
float Span(float f, float a, float b) { return std::clamp((f - a) / (b - a), 0.0f, 1.0f); }

}  // namespace assetgen::geo
