// Packing a model in phases: the corners, the distinct frames, the corners
// that may share a vertex, the pieces whose back faces may be skipped, every
// stored frame's normals and box, the unpacking, the shared vertices, and the
// frames written in steps. Each phase hands the next what it found.
#include "engine/gl/model_pack.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/gl/closed_surface.h"
#include "engine/gl/corner_normals.h"
#include "engine/gl/mesh_prep.h"
#include "engine/gl/packed_vertex.h"
#include "engine/gl/position_weld.h"

namespace engine {

namespace {

// A quick hash of some bytes: equal frames hash alike, others seldom do.
uint64_t HashBytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    constexpr uint64_t kMul = 0xFF51AFD7ED558CCDull;
    uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 32;
    }
    uint64_t w = 0;
    std::memcpy(&w, p + i, size - i);
    h = (h ^ w) * kMul;
    return h ^ (h >> 29);
}

// What every phase reads: the model, the threads and their scratch, and the
// corners of the triangles kept.
struct Packing {
    Packing(const Md2Data& model, WorkerPool& threads)
        : m(model),
          pool(threads),
          vertexCount(static_cast<size_t>(std::max(model.VertexCount(), 0))),
          workers(threads.Size()),
          positions(workers, std::vector<Vec3>(vertexCount)) {}

    // A frame with another vertex count than the first shows the first.
    const Md2Frame& FrameOf(size_t f) const { return m.frames[m.frames[f].VertexCount() == vertexCount ? f : 0]; }

    const Md2Data& m;
    WorkerPool& pool;
    const size_t vertexCount;  // of a frame
    const size_t workers;
    // Each thread's scratch, sized here so that the threads allocate nothing.
    std::vector<std::vector<Vec3>> positions;
    // The file vertex and texture coordinate of each corner of the triangles kept.
    std::vector<uint32_t> corners, cornerUv;
};

// The corners of the triangles whose indices all lie in range. The reader
// hands triangles over counter-clockwise, like 3DS meshes (it swaps two
// corners of the files' clockwise ones).
void TakeCorners(Packing& k) {
    k.corners.reserve(k.m.triangles.size() * 3);
    k.cornerUv.reserve(k.m.triangles.size() * 3);
    for (const Md2Triangle& t : k.m.triangles) {
        bool ok = true;
        for (int c = 0; c < 3; ++c) ok = ok && t.vertex[c] < k.vertexCount && t.uv[c] < k.m.uvs.size();
        if (!ok) continue;
        for (int c = 0; c < 3; ++c) {
            k.corners.push_back(t.vertex[c]);
            k.cornerUv.push_back(t.uv[c]);
        }
    }
}

// Frames with the same positions as an earlier one share its copy (and their
// normals are worked out once). Vertices at one place in the first frame
// (`weld`, for the normals) count as one point of the surface, for telling
// closed pieces, only if they stay together in every frame (`place`).
struct DistinctFrames {
    std::vector<uint32_t> weld, place;
    std::vector<size_t> stored;  // the file frame of each copy
    size_t slots = 1;  // copies, at least one
};

DistinctFrames FindDistinctFrames(Packing& k, GpuModel& g) {
    DistinctFrames d;
    const Md2Data& m = k.m;
    auto& positions = k.positions;
    if (!m.frames.empty()) {
        m.frames[0].Positions(positions[0]);
        d.weld = WeldPositions(positions[0]);
        std::vector<std::vector<uint8_t>> apart(k.workers, std::vector<uint8_t>(k.vertexCount, 0));
        std::vector<uint64_t> hashes(m.frames.size());
        k.pool.For(m.frames.size(), [&](size_t f, size_t worker) {
            const std::vector<Vec3>& pos = positions[worker];
            k.FrameOf(f).Positions(positions[worker]);
            hashes[f] = HashBytes(pos.data(), pos.size() * sizeof(Vec3));
            uint8_t* away = apart[worker].data();
            for (size_t v = 0; v < k.vertexCount; ++v) {
                const Vec3 &a = pos[v], &b = pos[d.weld[v]];
                away[v] |= !(a.x == b.x && a.y == b.y && a.z == b.z);
            }
        });
        d.place = d.weld;
        for (size_t v = 0; v < k.vertexCount; ++v)
            for (size_t w = 0; w < k.workers; ++w)
                if (apart[w][v]) d.place[v] = static_cast<uint32_t>(v);
        std::unordered_map<uint64_t, std::vector<int>> byHash;
        std::vector<Vec3> other;
        for (size_t f = 0; f < m.frames.size(); ++f) {
            int slot = -1;
            std::vector<int>& candidates = byHash[hashes[f]];
            if (!candidates.empty()) k.FrameOf(f).Positions(positions[0]);
            for (int candidate : candidates) {
                k.FrameOf(d.stored[static_cast<size_t>(candidate)]).Positions(other);
                if (std::memcmp(other.data(), positions[0].data(), other.size() * sizeof(Vec3)) == 0) slot = candidate;
            }
            if (slot < 0) {
                slot = static_cast<int>(d.stored.size());
                d.stored.push_back(f);
                candidates.push_back(slot);
            }
            g.frameSlot[f] = slot;
        }
    }
    d.slots = std::max<size_t>(d.stored.size(), 1);
    return d;
}

// Corners that may share a vertex: the same file vertex and texture
// coordinate. Pair p is corner first[p] and the later corner whose pairs
// start at start[corner].
struct CornerPairs {
    std::vector<uint32_t> start, first;
};

CornerPairs PairCorners(const Packing& k) {
    const std::vector<uint32_t>& corners = k.corners;
    CornerPairs pairs;
    pairs.start.assign(corners.size() + 1, 0);
    // The corners by vertex and texture coordinate, each run in corner order.
    std::vector<uint64_t> byKey(corners.size());
    for (size_t i = 0; i < corners.size(); ++i)
        byKey[i] = (uint64_t{corners[i]} << 48) | (uint64_t{k.cornerUv[i]} << 32) | i;
    std::sort(byKey.begin(), byKey.end());
    std::vector<uint32_t> before(corners.size());  // earlier corners in the corner's run
    for (size_t r = 0, from = 0; r < byKey.size(); ++r) {
        if ((byKey[r] >> 32) != (byKey[from] >> 32)) from = r;
        before[static_cast<uint32_t>(byKey[r])] = static_cast<uint32_t>(r - from);
    }
    for (size_t i = 0; i < corners.size(); ++i) pairs.start[i + 1] = pairs.start[i] + before[i];
    pairs.first.resize(pairs.start.back());
    for (size_t r = 0, from = 0; r < byKey.size(); ++r) {
        if ((byKey[r] >> 32) != (byKey[from] >> 32)) from = r;
        const uint32_t i = static_cast<uint32_t>(byKey[r]);
        for (size_t e = from; e < r; ++e) pairs.first[pairs.start[i] + (e - from)] = static_cast<uint32_t>(byKey[e]);
    }
    return pairs;
}

// The file vertices the corners use, in the order they first appear.
std::vector<uint32_t> UsedVertices(const Packing& k) {
    std::vector<uint32_t> used;
    std::vector<bool> seen(k.vertexCount, false);
    for (uint32_t c : k.corners)
        if (!seen[c]) {
            seen[c] = true;
            used.push_back(c);
        }
    return used;
}

// The pieces that may have their back faces skipped, as far as their
// joining tells: closed, and wound one way throughout as the file gives them
// (turning a triangle round would change the normals of the corners it
// shares). The frames' volumes have their say in ShapeFrames.
std::vector<uint8_t> WoundOneWay(const SurfacePieces& pieces) {
    std::vector<uint8_t> skippable(pieces.first.size());
    for (size_t p = 0; p < skippable.size(); ++p) skippable[p] = pieces.closed[p];
    for (size_t t = 0; t < pieces.pieceOf.size(); ++t)
        if (pieces.pieceOf[t] != SurfacePieces::kNone && pieces.flip[t]) skippable[pieces.pieceOf[t]] = 0;
    return skippable;
}

// Every stored frame's box and packed corner normals (corner i of copy s at
// s * corners + i), and which corner pairs agree in normal in every frame.
struct FrameShapes {
    std::vector<uint32_t> normals;
    std::vector<Vec3> lo, hi;  // each copy's box
    std::vector<uint8_t> pairsAgree;
};

// Works out the shapes a frame to a thread; the neighbourhoods of the corners
// are found once. Each frame also checks that the pieces enclose a volume
// wound outwards, more than the rounding of a piece of their size in the
// first frame: `skippable` loses those that do not in any frame.
FrameShapes ShapeFrames(Packing& k, const DistinctFrames& d, const CornerPairs& pairs,
                        const std::vector<uint32_t>& used, const SurfacePieces& pieces,
                        std::vector<uint8_t>& skippable) {
    const std::vector<uint32_t>& corners = k.corners;
    const size_t workers = k.workers, pieceCount = pieces.first.size();
    auto& positions = k.positions;
    FrameShapes shapes;
    shapes.normals.assign(d.stored.empty() ? 0 : d.slots * corners.size(), 0);
    shapes.lo.assign(d.slots, {1e30f, 1e30f, 1e30f});
    shapes.hi.assign(d.slots, {-1e30f, -1e30f, -1e30f});
    std::vector<std::vector<uint8_t>> pairsAgree(workers, std::vector<uint8_t>(pairs.first.size(), 1));
    std::vector<std::vector<uint8_t>> inward(workers, std::vector<uint8_t>(pieceCount, 0));
    if (!d.stored.empty() && !corners.empty()) {
        const CornerAdjacency adjacency(k.vertexCount, corners, d.weld);
        std::vector<std::vector<double>> volume(workers, std::vector<double>(pieceCount));
        std::vector<Vec3> pieceLo(pieceCount), pieceHi(pieceCount);
        k.m.frames[0].Positions(positions[0]);
        PieceVolumes(positions[0], corners, pieces, skippable, volume[0], &pieceLo, &pieceHi);
        std::vector<std::vector<Vec3>> face(workers, std::vector<Vec3>(corners.size() / 3)), unit(face),
            out(workers, std::vector<Vec3>(corners.size()));
        k.pool.For(d.stored.size(), [&](size_t s, size_t worker) {
            std::vector<Vec3>& pos = positions[worker];
            k.FrameOf(d.stored[s]).Positions(pos);
            // Kept here, not in memory other threads write next to.
            Vec3 lo = shapes.lo[s], hi = shapes.hi[s];
            for (uint32_t v : used) Grow(lo, hi, pos[v]);
            shapes.lo[s] = lo;
            shapes.hi[s] = hi;
            uint32_t* row = &shapes.normals[s * corners.size()];
            CornerNormals(pos, corners, d.weld, adjacency, face[worker], unit[worker], out[worker], row);
            uint8_t* agree = pairsAgree[worker].data();
            for (size_t i = 0; i < corners.size(); ++i)
                for (uint32_t p = pairs.start[i]; p < pairs.start[i + 1]; ++p)
                    agree[p] &= row[pairs.first[p]] == row[i];
            const std::vector<double>& v = volume[worker];
            PieceVolumes(pos, corners, pieces, skippable, volume[worker]);
            for (size_t p = 0; p < pieceCount; ++p)
                inward[worker][p] |= skippable[p] && !(v[p] < 0 && EnclosesVolume(v[p], pieceLo[p], pieceHi[p]));
        });
    }
    for (size_t w = 0; w < workers; ++w)
        for (size_t p = 0; p < pieceCount; ++p) skippable[p] &= !inward[w][p];
    for (size_t w = 1; w < workers; ++w)
        for (size_t p = 0; p < pairs.first.size(); ++p) pairsAgree[0][p] &= pairsAgree[w][p];
    shapes.pairsAgree = std::move(pairsAgree[0]);
    return shapes;
}

// The box over every frame; positions are stored as steps across it.
void SetUnpacking(const FrameShapes& shapes, bool anyCorners, GpuModel& g) {
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (size_t s = 0; s < shapes.lo.size(); ++s) {
        Grow(lo, hi, shapes.lo[s]);
        Grow(lo, hi, shapes.hi[s]);
    }
    if (!anyCorners) return;
    BoundingSphere(lo, hi, g.center, g.radius);
    g.unpackOffset = g.center;
    auto step = [](float half) { return half > 0 ? half / static_cast<float>(kPackedSteps) : 1.0f; };
    g.unpackScale = {step(hi.x - g.center.x), step(hi.y - g.center.y), step(hi.z - g.center.z)};
    // In steps, a step wider either way for the rounding to whole steps.
    const auto steps = [&](const Vec3& p, float pad) {
        return Vec3{(p.x - g.unpackOffset.x) / g.unpackScale.x + pad, (p.y - g.unpackOffset.y) / g.unpackScale.y + pad,
                    (p.z - g.unpackOffset.z) / g.unpackScale.z + pad};
    };
    g.boundsMin = steps(lo, -1);
    g.boundsMax = steps(hi, 1);
}

// One vertex per file vertex, texture coordinate and normal in every frame:
// a corner takes the vertex of the first earlier corner it agrees with, or a
// new one; the corners become indices into them. Returns each vertex's first
// corner.
std::vector<uint32_t> ShareVertices(size_t cornerCount, const CornerPairs& pairs,
                                    const std::vector<uint8_t>& pairsAgree, std::vector<uint32_t>& indices) {
    indices.assign(cornerCount, 0);
    std::vector<uint32_t> firstCorner;
    for (size_t i = 0; i < cornerCount; ++i) {
        uint32_t p = pairs.start[i];
        while (p < pairs.start[i + 1] && !pairsAgree[p]) ++p;
        if (p < pairs.start[i + 1]) {
            indices[i] = indices[pairs.first[p]];
        } else {
            indices[i] = static_cast<uint32_t>(firstCorner.size());
            firstCorner.push_back(static_cast<uint32_t>(i));
        }
    }
    return firstCorner;
}

// The triangles of the pieces that may skip their back faces go first, with
// those that cover nothing (which show nothing either way).
void PutClosedFirst(const SurfacePieces& pieces, const std::vector<uint8_t>& skippable, std::vector<uint32_t>& indices,
                    GpuModel& g) {
    size_t closedCorners = 0;
    const std::vector<uint32_t> order = ClosedFirst(
        indices.size() / 3,
        [&](size_t t) { return pieces.pieceOf[t] == SurfacePieces::kNone || skippable[pieces.pieceOf[t]]; },
        closedCorners);
    std::vector<uint32_t> ordered(order.size());
    for (size_t i = 0; i < order.size(); ++i) ordered[i] = indices[order[i]];
    indices.swap(ordered);
    g.closedIndexCount = static_cast<GLsizei>(closedCorners);
}

// The frames, a frame to a thread. Each used file vertex's position is
// rounded once a frame, then the vertices take theirs with their normal.
void WriteFrames(Packing& k, const DistinctFrames& d, const std::vector<uint32_t>& used,
                 const std::vector<uint32_t>& normals, const std::vector<uint32_t>& firstCorner, const GpuModel& g,
                 PackedFrameVertex* out) {
    const std::vector<uint32_t>& corners = k.corners;
    const float inverse[3] = {1.0f / g.unpackScale.x, 1.0f / g.unpackScale.y, 1.0f / g.unpackScale.z};
    std::vector<std::vector<PackedFrameVertex>> rounded(k.workers, std::vector<PackedFrameVertex>(k.vertexCount));
    k.pool.For(d.slots, [&](size_t s, size_t worker) {
        const Md2Frame& frame = k.FrameOf(d.stored[s]);
        PackedFrameVertex* at = rounded[worker].data();
        for (uint32_t v : used) {
            const Vec3 p = frame.Position(v);
            at[v].position =
                Pack10(Quantise(p.x, g.unpackOffset.x, inverse[0]), Quantise(p.y, g.unpackOffset.y, inverse[1]),
                       Quantise(p.z, g.unpackOffset.z, inverse[2]));
        }
        const uint32_t* row = &normals[s * corners.size()];
        PackedFrameVertex* dst = out + s * firstCorner.size();
        for (uint32_t c : firstCorner) {
            PackedFrameVertex v = at[corners[c]];
            v.normal = row[c];
            *dst++ = v;
        }
    });
}

}  // namespace

void PackModel(const Md2Data& m, WorkerPool& pool, GpuModel& g, std::vector<float>& uvs, std::vector<uint32_t>& indices,
               const std::function<PackedFrameVertex*(size_t)>& frames) {
    Packing k(m, pool);
    TakeCorners(k);
    g.frameCount = static_cast<int>(std::max<size_t>(m.frames.size(), 1));
    g.frameSlot.assign(static_cast<size_t>(g.frameCount), 0);
    g.center = {0, 0, 0};
    g.radius = 0;
    g.unpackOffset = {0, 0, 0};
    g.unpackScale = {1, 1, 1};
    g.closedIndexCount = 0;
    g.boundsMin = g.boundsMax = {0, 0, 0};

    const DistinctFrames d = FindDistinctFrames(k, g);
    const CornerPairs pairs = PairCorners(k);
    const std::vector<uint32_t> used = UsedVertices(k);
    const SurfacePieces pieces = FindPieces(d.place, k.corners);
    std::vector<uint8_t> skippable = WoundOneWay(pieces);
    const FrameShapes shapes = ShapeFrames(k, d, pairs, used, pieces, skippable);
    SetUnpacking(shapes, !k.corners.empty(), g);

    const std::vector<uint32_t> firstCorner = ShareVertices(k.corners.size(), pairs, shapes.pairsAgree, indices);
    g.vertexCount = static_cast<GLsizei>(firstCorner.size());
    g.indexCount = static_cast<GLsizei>(indices.size());
    PutClosedFirst(pieces, skippable, indices, g);
    uvs.clear();
    uvs.reserve(firstCorner.size() * 2);
    for (uint32_t c : firstCorner) {
        uvs.push_back(m.uvs[k.cornerUv[c]].x);
        uvs.push_back(m.uvs[k.cornerUv[c]].y);
    }

    const size_t frameVertices = (d.stored.empty() ? 0 : d.slots) * firstCorner.size();
    g.bytes = frameVertices * sizeof(PackedFrameVertex) + uvs.size() * sizeof(float) +
              indices.size() * (firstCorner.size() <= 65536 ? 2 : 4);
    if (frameVertices == 0) return;
    WriteFrames(k, d, used, shapes.normals, firstCorner, g, frames(frameVertices * sizeof(PackedFrameVertex)));
}

}  // namespace engine
