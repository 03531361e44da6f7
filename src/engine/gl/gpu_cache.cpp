// Uploading meshes, MD2 models, textures and pictures once, with normals
// worked out here (the file formats carry none we could trust).
#include "engine/gl/gpu_cache.h"

#include "engine/gl/closed_surface.h"
#include "engine/gl/gl_util.h"

#include "engine/file_cache.h"
#include "engine/formats/bmp.h"
#include "engine/formats/md2.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {

namespace {

Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// `v` at unit length, or `fallback` where v is too short to have a direction;
// `directed` tells which.
Vec3 Normalized(const Vec3& v, const Vec3& fallback, bool& directed) {
    const float len = std::sqrt(Dot(v, v));
    directed = len > 1e-20f;
    if (!directed) return fallback;
    return {v.x / len, v.y / len, v.z / len};
}
Vec3 Normalized(const Vec3& v, const Vec3& fallback) {
    bool directed;
    return Normalized(v, fallback, directed);
}

// Faces meeting at less than this angle share their corner normals (cos 60).
constexpr float kSmoothCos = 0.5f;

void BoundingSphere(const Vec3& lo, const Vec3& hi, Vec3& center, float& radius) {
    center = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f};
    const Vec3 half = Sub(hi, center);
    radius = std::sqrt(Dot(half, half));
}

void Grow(Vec3& lo, Vec3& hi, const Vec3& p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
}

// A model's frame: position (location `first`) and normal (`first` + 1) of
// each vertex, both packed in four-component words (see PackedFrameVertex);
// the shader takes x, y, z. Three-component 16-bit positions were a slow
// fetch for llvmpipe.
void SetPackedAttributes(GLuint first, GLintptr offset) {
    constexpr GLsizei stride = sizeof(PackedFrameVertex);
    glVertexAttribPointer(first, 4, GL_INT_2_10_10_10_REV, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribPointer(first + 1, 4, GL_INT_2_10_10_10_REV, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset + offsetof(PackedFrameVertex, normal)));
}

// The corners of `triangles` triangles (3t, 3t + 1, 3t + 2) in drawing order:
// those of the triangles `closed(t)` takes first, then the others, each in
// their own order; `closedCorners` tells how many come first.
template <typename Closed>
std::vector<uint32_t> ClosedFirst(size_t triangles, const Closed& closed, size_t& closedCorners) {
    std::vector<uint32_t> order;
    order.reserve(3 * triangles);
    for (const bool first : {true, false}) {
        for (uint32_t t = 0; t < triangles; ++t)
            if (closed(t) == first) order.insert(order.end(), {3 * t, 3 * t + 1, 3 * t + 2});
        if (first) closedCorners = order.size();
    }
    return order;
}

// Fills the bound element buffer with `indices` into `vertexCount` vertices,
// in 16 bits where they fit; the index type to draw them with.
GLenum UploadIndices(const std::vector<uint32_t>& indices, size_t vertexCount) {
    if (vertexCount <= 65536) {
        const std::vector<uint16_t> shorts(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorts.size() * sizeof(uint16_t)), shorts.data(),
                     GL_STATIC_DRAW);
        return GL_UNSIGNED_SHORT;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    return GL_UNSIGNED_INT;
}

// std::lround(v) for v well inside the int range (NaN gives 0, as the
// library's does once masked), without the library call.
int RoundHalfAway(float v) {
    v = std::isnan(v) ? 0.0f : v;
    const int i = static_cast<int>(v);  // towards zero
    const float rest = v - static_cast<float>(i);  // exact
    return i + (rest >= 0.5f) - (rest <= -0.5f);
}

// The most steps a packed coordinate or normal goes either way.
constexpr int kSteps = 511;

// Three whole numbers in -511 .. 511 as GL_INT_2_10_10_10_REV (x lowest).
uint32_t Pack10(int x, int y, int z) {
    auto field = [](int v) { return static_cast<uint32_t>(v) & 0x3FFu; };
    return field(x) | (field(y) << 10) | (field(z) << 20);
}

// A unit normal in 10-bit steps; the vertex shader normalises it again, so
// the scale does not matter.
uint32_t PackNormal(const Vec3& n) {
    auto q = [](float c) { return RoundHalfAway(std::clamp(c, -1.0f, 1.0f) * static_cast<float>(kSteps)); };
    return Pack10(q(n.x), q(n.y), q(n.z));
}

// A coordinate as a whole number of steps from `offset`: the nearest one
// (halves to even, as std::lrint), at most kSteps either way.
int Quantise(float p, float offset, float inverseStep) {
    const float steps = (p - offset) * inverseStep;
    if (!(steps > -kSteps)) return -kSteps;  // NaN too
    if (steps > kSteps) return kSteps;
    return static_cast<int>(std::rint(steps));
}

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

}  // namespace

// The pool's threads wait for a job, take its items one by one, and report
// when the job has no items left.
WorkerPool::WorkerPool(size_t threads) {
    const size_t cores = std::max<size_t>(std::thread::hardware_concurrency(), 1);
    const size_t helpers = (threads > 0 ? threads : std::min<size_t>(cores, kMaxWorkers)) - 1;
    try {
        for (size_t w = 1; w <= helpers; ++w) threads_.emplace_back([this, w] { Serve(w); });
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and the caller share the work.
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard<std::mutex> lock(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::Serve(size_t worker) {
    uint64_t seen = 0;
    for (;;) {
        std::unique_lock<std::mutex> lock(lock_);
        wake_.wait(lock, [&] { return stop_ || job_ != seen; });
        if (stop_) return;
        seen = job_;
        lock.unlock();
        Take(worker);
        lock.lock();
        if (--busy_ == 0) idle_.notify_one();
    }
}

void WorkerPool::Take(size_t worker) {
    try {
        for (size_t i = next_++; i < count_; i = next_++) (*fn_)(i, worker);
    } catch (...) {
        const std::lock_guard<std::mutex> lock(lock_);
        if (!failure_) failure_ = std::current_exception();
        next_ = count_;
    }
}

void WorkerPool::For(size_t count, const std::function<void(size_t, size_t)>& fn) {
    if (threads_.empty() || count < 2) {
        for (size_t i = 0; i < count; ++i) fn(i, 0);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(lock_);
        fn_ = &fn;
        count_ = count;
        next_ = 0;
        failure_ = nullptr;
        busy_ = threads_.size();
        ++job_;
    }
    wake_.notify_all();
    Take(0);
    std::unique_lock<std::mutex> lock(lock_);
    idle_.wait(lock, [&] { return busy_ == 0; });
    fn_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

std::vector<uint32_t> WeldPositions(const std::vector<Vec3>& positions) {
    struct Key {
        uint32_t x, y, z;
        bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return (k.x * 73856093u) ^ (k.y * 19349663u) ^ (k.z * 83492791u); }
    };
    std::unordered_map<Key, uint32_t, KeyHash> first;
    first.reserve(positions.size());
    std::vector<uint32_t> weld(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Key k{};
        // +0.0f folds -0 into 0 so both land on one vertex.
        const float x = positions[i].x + 0.0f, y = positions[i].y + 0.0f, z = positions[i].z + 0.0f;
        std::memcpy(&k.x, &x, 4);
        std::memcpy(&k.y, &y, 4);
        std::memcpy(&k.z, &z, 4);
        weld[i] = first.emplace(k, static_cast<uint32_t>(i)).first->second;
    }
    return weld;
}

CornerAdjacency::CornerAdjacency(size_t positionCount, const std::vector<uint32_t>& indices,
                                 const std::vector<uint32_t>& weld)
    : start(positionCount + 1, 0), around(indices.size()) {
    // The corners at each welded vertex, in corner order.
    for (uint32_t i : indices) ++start[weld[i] + 1];
    for (size_t v = 0; v < positionCount; ++v) start[v + 1] += start[v];
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (size_t i = 0; i < indices.size(); ++i) around[fill[weld[indices[i]]]++] = static_cast<uint32_t>(i);
}

void CornerNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   const std::vector<uint32_t>& weld, const CornerAdjacency& adjacency, std::vector<Vec3>& face,
                   std::vector<Vec3>& unit, std::vector<Vec3>& out, uint32_t* packed) {
    const size_t triangles = indices.size() / 3;
    face.resize(triangles);
    unit.resize(triangles);
    for (size_t t = 0; t < triangles; ++t) {
        const Vec3& a = positions[indices[3 * t]];
        const Vec3& b = positions[indices[3 * t + 1]];
        const Vec3& c = positions[indices[3 * t + 2]];
        // Counter-clockwise on screen in our left-handed frame: the outward
        // normal is (c - a) x (b - a).
        face[t] = Cross(Sub(c, a), Sub(b, a));
        unit[t] = Normalized(face[t], {0, 0, 0});
    }
    out.resize(indices.size());
    // A corner's normal sums the faces around its vertex that meet its own
    // at less than 60 degrees, in the order of the corners there. The test
    // is the same both ways round, so each vertex tests each pair once, and
    // corners that take the same faces share one sum.
    constexpr size_t kMaxMasked = 64;
    for (size_t v = 0; v + 1 < adjacency.start.size(); ++v) {
        const uint32_t* at = &adjacency.around[adjacency.start[v]];
        const size_t n = adjacency.start[v + 1] - adjacency.start[v];
        auto fallback = [&](size_t t) {
            return unit[t].x == 0 && unit[t].y == 0 && unit[t].z == 0 ? Vec3{0, 1, 0} : unit[t];
        };
        if (n > kMaxMasked) {
            for (size_t j = 0; j < n; ++j) {
                const size_t t = at[j] / 3;
                Vec3 sum{0, 0, 0};
                for (size_t k = 0; k < n; ++k) {
                    const size_t u = at[k] / 3;
                    if (u == t || Dot(unit[u], unit[t]) > kSmoothCos)
                        sum = {sum.x + face[u].x, sum.y + face[u].y, sum.z + face[u].z};
                }
                out[at[j]] = Normalized(sum, fallback(t));
                if (packed) packed[at[j]] = PackNormal(out[at[j]]);
            }
            continue;
        }
        struct Face {
            float x, y, z;
            uint32_t t;
        } faces[kMaxMasked];  // the corners' own faces, left unset past n
        for (size_t j = 0; j < n; ++j) {
            const uint32_t t = at[j] / 3;
            faces[j] = {unit[t].x, unit[t].y, unit[t].z, t};
        }
        uint64_t takes[kMaxMasked];
        for (size_t j = 0; j < n; ++j) takes[j] = uint64_t{1} << j;
        for (size_t j = 0; j < n; ++j) {
            const Face a = faces[j];
            uint64_t row = takes[j];
            for (size_t k = j + 1; k < n; ++k) {
                const Face& b = faces[k];
                const uint64_t take = (b.t == a.t) | (b.x * a.x + b.y * a.y + b.z * a.z > kSmoothCos);
                row |= take << k;
                takes[k] |= take << j;
            }
            takes[j] = row;
        }
        struct Sum {
            float x, y, z;
            bool directed;  // long enough to give the normal
        } sums[kMaxMasked];  // left unset until used
        for (size_t j = 0; j < n; ++j) {
            size_t same = 0;
            while (same < j && takes[same] != takes[j]) ++same;
            if (same < j) {
                // The same faces in the same order: the same sum.
                sums[j] = sums[same];
                if (sums[j].directed) {
                    out[at[j]] = out[at[same]];
                    if (packed) packed[at[j]] = packed[at[same]];
                    continue;
                }
            } else {
                Vec3 sum{0, 0, 0};
                for (uint64_t bits = takes[j]; bits != 0; bits &= bits - 1) {
                    const size_t u = at[std::countr_zero(bits)] / 3;
                    sum = {sum.x + face[u].x, sum.y + face[u].y, sum.z + face[u].z};
                }
                sums[j] = {sum.x, sum.y, sum.z, false};
            }
            out[at[j]] = Normalized({sums[j].x, sums[j].y, sums[j].z}, fallback(at[j] / 3), sums[j].directed);
            if (packed) packed[at[j]] = PackNormal(out[at[j]]);
        }
    }
}

void CornerNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   const std::vector<uint32_t>& weld, std::vector<Vec3>& out) {
    const CornerAdjacency adjacency(positions.size(), indices, weld);
    std::vector<Vec3> face, unit;
    CornerNormals(positions, indices, weld, adjacency, face, unit, out);
}

void GpuModel::BindFrames(int a, int b) const {
    a = frameSlot[std::clamp(a, 0, frameCount - 1)];
    b = frameSlot[std::clamp(b, 0, frameCount - 1)];
    const GLintptr bytes = static_cast<GLintptr>(vertexCount) * sizeof(PackedFrameVertex);
    glBindBuffer(GL_ARRAY_BUFFER, frames);
    SetPackedAttributes(0, bytes * a);
    SetPackedAttributes(2, bytes * b);
}

GpuCache::GpuCache() : software_(SoftwareRasterizer()) {
    // Sharp floors at a grazing view; a software rasteriser takes five times
    // as long per frame with it, so it goes without.
    if (!software_ && (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                       epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))) {
        GLfloat maxAniso = 1;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAniso);
        anisotropy_ = std::min(8.0f, maxAniso);
    }
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() {
    for (auto& [p, e] : meshes_) Free(e.gpu);
    for (auto& [p, e] : models_) Free(e.gpu);
    for (auto& [k, e] : textures_) glDeleteTextures(1, &e.gpu);
    for (auto& [k, e] : pictures_) glDeleteTextures(1, &e.gpu.texture);
    glDeleteTextures(1, &white_);
}

const GpuMesh& GpuCache::Mesh(const std::shared_ptr<const MeshData>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) {
        if (!it->second.source.expired()) return it->second.gpu;
        // A new file parsed at the address of one that is gone.
        Free(it->second.gpu);
        meshes_.erase(it);
    }
    const MeshData& m = *mesh;
    // Indices that point past the vertices are dropped with their triangle.
    std::vector<uint32_t> indices;
    indices.reserve(m.indices.size());
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        if (m.indices[t] >= m.positions.size() || m.indices[t + 1] >= m.positions.size() ||
            m.indices[t + 2] >= m.positions.size())
            continue;
        indices.insert(indices.end(), {m.indices[t], m.indices[t + 1], m.indices[t + 2]});
    }
    std::vector<Vec3> normals;
    const std::vector<uint32_t> weld = WeldPositions(m.positions);
    CornerNormals(m.positions, indices, weld, normals);
    // Closed pieces have the faces wound inwards turned round, with their
    // normals, so that the faces turned away from the eye can be skipped: a
    // face seen from its other side is lit by the other side's light, which
    // is the turned normal's own light, so nothing seen changes. Their
    // triangles go first, in their order, then the others in theirs.
    std::vector<bool> closed, flip;
    ClosedPieces(m.positions, indices, closed, flip);
    for (size_t t = 0; t < flip.size(); ++t) {
        if (!flip[t]) continue;
        std::swap(indices[3 * t + 1], indices[3 * t + 2]);
        std::swap(normals[3 * t + 1], normals[3 * t + 2]);
        for (size_t k = 3 * t; k < 3 * t + 3; ++k) normals[k] = {-normals[k].x, -normals[k].y, -normals[k].z};
    }
    size_t closedCorners = 0;
    const std::vector<uint32_t> order = ClosedFirst(closed.size(), [&](size_t t) { return closed[t]; }, closedCorners);

    // Corners with the same position, normal and texture coordinate become
    // one vertex: a software rasteriser shades each vertex of an indexed draw
    // once per batch instead of once for every corner. The corners keep their
    // exact values, so the picture is the same.
    struct Corner {
        float v[8];
        bool operator==(const Corner& o) const { return std::memcmp(v, o.v, sizeof v) == 0; }
    };
    struct CornerHash {
        size_t operator()(const Corner& c) const {
            uint32_t w[8];
            std::memcpy(w, c.v, sizeof w);
            uint64_t h = 1469598103934665603ull;
            for (uint32_t x : w) h = (h ^ x) * 1099511628211ull;
            return static_cast<size_t>(h);
        }
    };
    std::unordered_map<Corner, uint32_t, CornerHash> unique;
    unique.reserve(indices.size());
    std::vector<float> vertices;
    std::vector<uint32_t> drawn(indices.size());
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (size_t k = 0; k < order.size(); ++k) {
        const uint32_t i = order[k];
        const Vec3& p = m.positions[indices[i]];
        const Vec2 uv = indices[i] < m.uvs.size() ? m.uvs[indices[i]] : Vec2{};
        const Corner c{{p.x, p.y, p.z, normals[i].x, normals[i].y, normals[i].z, uv.x, uv.y}};
        const auto [at, added] = unique.emplace(c, static_cast<uint32_t>(unique.size()));
        if (added) vertices.insert(vertices.end(), std::begin(c.v), std::end(c.v));
        drawn[k] = at->second;
        Grow(lo, hi, p);
    }
    GpuMesh g;
    g.indexCount = static_cast<GLsizei>(drawn.size());
    g.closedIndexCount = static_cast<GLsizei>(closedCorners);
    if (!indices.empty()) {
        BoundingSphere(lo, hi, g.center, g.radius);
        g.boundsMin = lo;
        g.boundsMax = hi;
    }
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    g.indexType = UploadIndices(drawn, unique.size());
    constexpr GLsizei stride = 8 * sizeof(float);
    for (GLuint pair = 0; pair < 2; ++pair) {
        glEnableVertexAttribArray(2 * pair);
        glVertexAttribPointer(2 * pair, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(2 * pair + 1);
        glVertexAttribPointer(2 * pair + 1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    }
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    return meshes_.emplace(mesh.get(), Entry<MeshData, GpuMesh>{mesh, g}).first->second.gpu;
}

void GpuCache::Free(GpuMesh& g) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
}

void GpuCache::Free(GpuModel& g) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.frames);
    glDeleteBuffers(1, &g.statics);
    glDeleteBuffers(1, &g.indices);
}

void PackModel(const Md2Data& m, WorkerPool& pool, GpuModel& g, std::vector<float>& uvs, std::vector<uint32_t>& indices,
               const std::function<PackedFrameVertex*(size_t)>& frames) {
    const size_t vertexCount = static_cast<size_t>(std::max(m.VertexCount(), 0));
    // The reader hands triangles over counter-clockwise, like 3DS meshes (it
    // swaps two corners of the files' clockwise ones).
    std::vector<uint32_t> corners, cornerUv;
    corners.reserve(m.triangles.size() * 3);
    cornerUv.reserve(m.triangles.size() * 3);
    for (const Md2Triangle& t : m.triangles) {
        bool ok = true;
        for (int k = 0; k < 3; ++k) ok = ok && t.vertex[k] < vertexCount && t.uv[k] < m.uvs.size();
        if (!ok) continue;
        for (int k = 0; k < 3; ++k) {
            corners.push_back(t.vertex[k]);
            cornerUv.push_back(t.uv[k]);
        }
    }
    g.frameCount = static_cast<int>(std::max<size_t>(m.frames.size(), 1));
    g.frameSlot.assign(static_cast<size_t>(g.frameCount), 0);
    g.center = {0, 0, 0};
    g.radius = 0;
    g.unpackOffset = {0, 0, 0};
    g.unpackScale = {1, 1, 1};
    g.closedIndexCount = 0;
    g.boundsMin = g.boundsMax = {0, 0, 0};
    // A frame with another vertex count than the first shows the first.
    auto frameOf = [&](size_t f) -> const Md2Frame& {
        return m.frames[m.frames[f].VertexCount() == vertexCount ? f : 0];
    };
    // Each thread's scratch, sized here so that the threads allocate nothing.
    const size_t workers = pool.Size();
    std::vector<std::vector<Vec3>> positions(workers, std::vector<Vec3>(vertexCount));

    // Frames with the same positions as an earlier one share its copy (and
    // their normals are worked out once). `stored` holds the file frame of
    // each copy. Vertices at one place in the first frame (`weld`, for the
    // normals) count as one point of the surface, for telling closed pieces,
    // only if they stay together in every frame (`place`).
    std::vector<uint32_t> weld, place;
    std::vector<size_t> stored;
    if (!m.frames.empty()) {
        m.frames[0].Positions(positions[0]);
        weld = WeldPositions(positions[0]);
        std::vector<std::vector<uint8_t>> apart(workers, std::vector<uint8_t>(vertexCount, 0));
        std::vector<uint64_t> hashes(m.frames.size());
        pool.For(m.frames.size(), [&](size_t f, size_t worker) {
            const std::vector<Vec3>& pos = positions[worker];
            frameOf(f).Positions(positions[worker]);
            hashes[f] = HashBytes(pos.data(), pos.size() * sizeof(Vec3));
            uint8_t* away = apart[worker].data();
            for (size_t v = 0; v < vertexCount; ++v) {
                const Vec3 &a = pos[v], &b = pos[weld[v]];
                away[v] |= !(a.x == b.x && a.y == b.y && a.z == b.z);
            }
        });
        place = weld;
        for (size_t v = 0; v < vertexCount; ++v)
            for (size_t w = 0; w < workers; ++w)
                if (apart[w][v]) place[v] = static_cast<uint32_t>(v);
        std::unordered_map<uint64_t, std::vector<int>> byHash;
        std::vector<Vec3> other;
        for (size_t f = 0; f < m.frames.size(); ++f) {
            int slot = -1;
            std::vector<int>& candidates = byHash[hashes[f]];
            if (!candidates.empty()) frameOf(f).Positions(positions[0]);
            for (int candidate : candidates) {
                frameOf(stored[static_cast<size_t>(candidate)]).Positions(other);
                if (std::memcmp(other.data(), positions[0].data(), other.size() * sizeof(Vec3)) == 0) slot = candidate;
            }
            if (slot < 0) {
                slot = static_cast<int>(stored.size());
                stored.push_back(f);
                candidates.push_back(slot);
            }
            g.frameSlot[f] = slot;
        }
    }
    const size_t slots = std::max<size_t>(stored.size(), 1);

    // Corners that may share a vertex: the same file vertex and texture
    // coordinate. Whether their normals agree in every stored frame is found
    // while the frames' normals are worked out: pair p is corner pairFirst[p]
    // and the later corner whose pairs start at pairStart[corner].
    std::vector<uint32_t> pairStart(corners.size() + 1, 0), pairFirst;
    {
        // The corners by vertex and texture coordinate, each run in corner order.
        std::vector<uint64_t> byKey(corners.size());
        for (size_t i = 0; i < corners.size(); ++i)
            byKey[i] = (uint64_t{corners[i]} << 48) | (uint64_t{cornerUv[i]} << 32) | i;
        std::sort(byKey.begin(), byKey.end());
        std::vector<uint32_t> before(corners.size());  // earlier corners in the corner's run
        for (size_t r = 0, from = 0; r < byKey.size(); ++r) {
            if ((byKey[r] >> 32) != (byKey[from] >> 32)) from = r;
            before[static_cast<uint32_t>(byKey[r])] = static_cast<uint32_t>(r - from);
        }
        for (size_t i = 0; i < corners.size(); ++i) pairStart[i + 1] = pairStart[i] + before[i];
        pairFirst.resize(pairStart.back());
        for (size_t r = 0, from = 0; r < byKey.size(); ++r) {
            if ((byKey[r] >> 32) != (byKey[from] >> 32)) from = r;
            const uint32_t i = static_cast<uint32_t>(byKey[r]);
            for (size_t e = from; e < r; ++e) pairFirst[pairStart[i] + (e - from)] = static_cast<uint32_t>(byKey[e]);
        }
    }
    // The file vertices the corners use, in the order they first appear.
    std::vector<uint32_t> used;
    {
        std::vector<bool> seen(vertexCount, false);
        for (uint32_t c : corners)
            if (!seen[c]) {
                seen[c] = true;
                used.push_back(c);
            }
    }

    // The pieces that may have their back faces skipped: closed, and wound
    // one way throughout as the file gives them (turning a triangle round
    // would change the normals of the corners it shares).
    const SurfacePieces pieces = FindPieces(place, corners);
    const size_t pieceCount = pieces.first.size();
    std::vector<uint8_t> skippable(pieceCount);
    for (size_t p = 0; p < pieceCount; ++p) skippable[p] = pieces.closed[p];
    for (size_t t = 0; t < pieces.pieceOf.size(); ++t)
        if (pieces.pieceOf[t] != SurfacePieces::kNone && pieces.flip[t]) skippable[pieces.pieceOf[t]] = 0;

    // Every stored frame's box and corner normals, a frame to a thread; the
    // neighbourhoods of the corners are found once. The normals lie frame by
    // frame (corner i of copy s at s * corners + i). Each frame also checks
    // that the pieces enclose a volume wound outwards, more than the rounding
    // of a piece of their size in the first frame.
    std::vector<uint32_t> normals(stored.empty() ? 0 : slots * corners.size(), 0);
    std::vector<Vec3> slotLo(slots, {1e30f, 1e30f, 1e30f}), slotHi(slots, {-1e30f, -1e30f, -1e30f});
    std::vector<std::vector<uint8_t>> pairsAgree(workers, std::vector<uint8_t>(pairFirst.size(), 1));
    std::vector<std::vector<uint8_t>> inward(workers, std::vector<uint8_t>(pieceCount, 0));
    if (!stored.empty() && !corners.empty()) {
        const CornerAdjacency adjacency(vertexCount, corners, weld);
        std::vector<std::vector<double>> volume(workers, std::vector<double>(pieceCount));
        std::vector<Vec3> pieceLo(pieceCount), pieceHi(pieceCount);
        m.frames[0].Positions(positions[0]);
        PieceVolumes(positions[0], corners, pieces, skippable, volume[0], &pieceLo, &pieceHi);
        std::vector<std::vector<Vec3>> face(workers, std::vector<Vec3>(corners.size() / 3)), unit(face),
            out(workers, std::vector<Vec3>(corners.size()));
        pool.For(stored.size(), [&](size_t s, size_t worker) {
            std::vector<Vec3>& pos = positions[worker];
            frameOf(stored[s]).Positions(pos);
            Vec3 lo = slotLo[s], hi = slotHi[s];  // kept here, not in memory other threads write next to
            for (uint32_t v : used) Grow(lo, hi, pos[v]);
            slotLo[s] = lo;
            slotHi[s] = hi;
            uint32_t* row = &normals[s * corners.size()];
            CornerNormals(pos, corners, weld, adjacency, face[worker], unit[worker], out[worker], row);
            uint8_t* agree = pairsAgree[worker].data();
            for (size_t i = 0; i < corners.size(); ++i)
                for (uint32_t p = pairStart[i]; p < pairStart[i + 1]; ++p) agree[p] &= row[pairFirst[p]] == row[i];
            const std::vector<double>& v = volume[worker];
            PieceVolumes(pos, corners, pieces, skippable, volume[worker]);
            for (size_t p = 0; p < pieceCount; ++p)
                inward[worker][p] |= skippable[p] && !(v[p] < 0 && EnclosesVolume(v[p], pieceLo[p], pieceHi[p]));
        });
    }
    for (size_t w = 0; w < workers; ++w)
        for (size_t p = 0; p < pieceCount; ++p) skippable[p] &= !inward[w][p];

    // The box over every frame; positions are stored as steps across it.
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (size_t s = 0; s < slots; ++s) {
        Grow(lo, hi, slotLo[s]);
        Grow(lo, hi, slotHi[s]);
    }
    if (!corners.empty()) {
        BoundingSphere(lo, hi, g.center, g.radius);
        g.unpackOffset = g.center;
        auto step = [](float half) { return half > 0 ? half / static_cast<float>(kSteps) : 1.0f; };
        g.unpackScale = {step(hi.x - g.center.x), step(hi.y - g.center.y), step(hi.z - g.center.z)};
        // In steps, a step wider either way for the rounding to whole steps.
        const auto steps = [&](const Vec3& p, float pad) {
            return Vec3{(p.x - g.unpackOffset.x) / g.unpackScale.x + pad, (p.y - g.unpackOffset.y) / g.unpackScale.y + pad,
                        (p.z - g.unpackOffset.z) / g.unpackScale.z + pad};
        };
        g.boundsMin = steps(lo, -1);
        g.boundsMax = steps(hi, 1);
    }

    // One vertex per file vertex, texture coordinate and normal in every
    // frame: a corner takes the vertex of the first earlier corner it agrees
    // with, or a new one; the corners become indices into them.
    for (size_t w = 1; w < workers; ++w)
        for (size_t p = 0; p < pairFirst.size(); ++p) pairsAgree[0][p] &= pairsAgree[w][p];
    indices.assign(corners.size(), 0);
    std::vector<uint32_t> firstCorner;  // of each vertex
    for (size_t i = 0; i < corners.size(); ++i) {
        uint32_t p = pairStart[i];
        while (p < pairStart[i + 1] && !pairsAgree[0][p]) ++p;
        if (p < pairStart[i + 1]) {
            indices[i] = indices[pairFirst[p]];
        } else {
            indices[i] = static_cast<uint32_t>(firstCorner.size());
            firstCorner.push_back(static_cast<uint32_t>(i));
        }
    }
    g.vertexCount = static_cast<GLsizei>(firstCorner.size());
    g.indexCount = static_cast<GLsizei>(indices.size());
    // The triangles of the pieces that may skip their back faces go first,
    // with those that cover nothing (which show nothing either way).
    {
        size_t closedCorners = 0;
        const std::vector<uint32_t> order = ClosedFirst(
            indices.size() / 3,
            [&](size_t t) { return pieces.pieceOf[t] == SurfacePieces::kNone || skippable[pieces.pieceOf[t]]; },
            closedCorners);
        std::vector<uint32_t> ordered(order.size());
        for (size_t k = 0; k < order.size(); ++k) ordered[k] = indices[order[k]];
        indices.swap(ordered);
        g.closedIndexCount = static_cast<GLsizei>(closedCorners);
    }

    uvs.clear();
    uvs.reserve(firstCorner.size() * 2);
    for (uint32_t c : firstCorner) {
        uvs.push_back(m.uvs[cornerUv[c]].x);
        uvs.push_back(m.uvs[cornerUv[c]].y);
    }
    // The frames, a frame to a thread. Each used file vertex's position is
    // rounded once a frame, then the vertices take theirs with their normal.
    const size_t frameVertices = (stored.empty() ? 0 : slots) * firstCorner.size();
    g.bytes = frameVertices * sizeof(PackedFrameVertex) + uvs.size() * sizeof(float) +
              indices.size() * (firstCorner.size() <= 65536 ? 2 : 4);
    if (frameVertices == 0) return;
    PackedFrameVertex* const out = frames(frameVertices * sizeof(PackedFrameVertex));
    const float inverse[3] = {1.0f / g.unpackScale.x, 1.0f / g.unpackScale.y, 1.0f / g.unpackScale.z};
    std::vector<std::vector<PackedFrameVertex>> rounded(workers, std::vector<PackedFrameVertex>(vertexCount));
    pool.For(slots, [&](size_t s, size_t worker) {
        const Md2Frame& frame = frameOf(stored[s]);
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

const GpuModel& GpuCache::Model(const std::shared_ptr<const Md2Data>& model) {
    auto it = models_.find(model.get());
    if (it != models_.end()) {
        if (!it->second.source.expired()) return it->second.gpu;
        Free(it->second.gpu);
        models_.erase(it);
    }
    if (!workers_) workers_ = std::make_unique<WorkerPool>();
    // A file's model whose vertices another renderer took is read again.
    Md2Data reread;
    const Md2Data* source = model.get();
    if (!model->source.empty() && !model->frames.empty() && model->VertexCount() == 0) {
        const std::string bytes = ReadWholeFile(model->source);
        reread = DecodeMd2(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), model->source);
        if (reread.frames.size() != model->frames.size() || reread.triangles.size() != model->triangles.size())
            throw Error(model->source + ": the file changed while the game was running");
        source = &reread;
    }
    GpuModel g;
    std::vector<float> uvs;
    std::vector<uint32_t> indices;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.frames);
    glGenBuffers(1, &g.statics);
    glGenBuffers(1, &g.indices);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.frames);
    // Until the model is kept, its GL names go back if anything throws.
    bool mapped = false;
    struct Unfinished {
        GpuModel& g;
        bool& mapped;
        bool kept = false;
        ~Unfinished() {
            if (kept) return;
            if (mapped) glUnmapBuffer(GL_ARRAY_BUFFER);
            glBindVertexArray(0);
            Free(g);
        }
    } unfinished{g, mapped};
    // The frames go straight into the driver's copy where it lets us map it.
    std::vector<PackedFrameVertex> copy;
    auto intoCopy = [&](size_t bytes) {
        copy.resize(bytes / sizeof(PackedFrameVertex));
        return copy.data();
    };
    PackModel(*source, *workers_, g, uvs, indices, [&](size_t bytes) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
        void* at = glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes),
                                    GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
        mapped = at != nullptr;
        return mapped ? static_cast<PackedFrameVertex*>(at) : intoCopy(bytes);
    });
    bool copied = !mapped;  // the frames are in `copy` (or there are none)
    if (mapped) {
        mapped = false;
        // A driver may lose a mapped copy (on a mode switch): the frames are worked out again.
        if (glUnmapBuffer(GL_ARRAY_BUFFER) != GL_TRUE) {
            PackModel(*source, *workers_, g, uvs, indices, intoCopy);
            copied = true;
        }
    }
    if (copied)
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(copy.size() * sizeof(PackedFrameVertex)), copy.data(),
                     GL_STATIC_DRAW);
    for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    SetPackedAttributes(0, 0);
    SetPackedAttributes(2, 0);
    glBindBuffer(GL_ARRAY_BUFFER, g.statics);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uvs.size() * sizeof(float)), uvs.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // The index buffer belongs to the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    g.indexType = UploadIndices(indices, static_cast<size_t>(g.vertexCount));
    glBindVertexArray(0);
    const GpuModel& kept = models_.emplace(model.get(), Entry<Md2Data, GpuModel>{model, g}).first->second.gpu;
    unfinished.kept = true;
    // The GPU copy is the one now.
    if (!model->source.empty())
        for (const Md2Frame& f : model->frames) std::vector<uint8_t>().swap(f.packed);
    return kept;
}

namespace {

// The image's pixels: its own, or, once a renderer has released them, the
// file's again.
const std::vector<uint8_t>& PixelsOf(const Image& image, size_t texels, Image& reread) {
    if (image.rgba.size() >= texels * 4 || image.source.empty()) return image.rgba;
    const std::string bytes = ReadWholeFile(image.source);
    reread = DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image.source);
    if (reread.width != image.width || reread.height != image.height || reread.hasAlpha != image.hasAlpha)
        throw Error(image.source + ": the file changed while the game was running");
    return reread.rgba;
}

// The alpha a texel gets: the file's where the texture is see-through and
// the file has an alpha channel; else opaque, or, see-through, clear where
// the texel is pure black.
uint8_t AlphaOf(const uint8_t* p, bool seeThrough, bool hasAlpha) {
    if (!seeThrough) return 255;
    if (hasAlpha) return p[3];
    return (p[0] == 0 && p[1] == 0 && p[2] == 0) ? 0 : 255;
}

}  // namespace

GLuint GpuCache::Upload(const Image& image, bool seeThrough, bool mipmapped) {
    // An image with nothing usable in it becomes one white texel.
    static const uint8_t kWhite[4] = {255, 255, 255, 255};
    const uint8_t* data = kWhite;
    int w = 1, h = 1;
    const size_t texels = static_cast<size_t>(std::max(image.width, 0)) * static_cast<size_t>(std::max(image.height, 0));
    Image reread;
    std::vector<uint8_t> adjusted;  // the pixels with the alpha this texture gives them, where that differs
    const std::vector<uint8_t>& rgba = texels > 0 ? PixelsOf(image, texels, reread) : image.rgba;
    if (texels > 0 && rgba.size() >= texels * 4) {
        data = rgba.data();
        for (size_t i = 0; i < texels; ++i) {
            const uint8_t a = AlphaOf(&rgba[4 * i], seeThrough, image.hasAlpha);
            if (a == rgba[4 * i + 3]) continue;
            if (adjusted.empty()) adjusted.assign(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(texels * 4));
            adjusted[4 * i + 3] = a;
        }
        if (!adjusted.empty()) data = adjusted.data();
        w = image.width;
        h = image.height;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Filters first: a driver sizes the texture's storage by them, and a
    // picture needs no room for smaller levels.
    if (mipmapped) {
        // Between two mipmap levels on graphics hardware; from the nearest
        // one on a software rasteriser, where the second lookup is most of
        // the texturing's cost.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        software_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        if (anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    if (mipmapped) {
        // The smaller levels are averaged here, 2 x 2 texels into one: the
        // driver's own mipmap generation costs a software rasteriser a shader
        // build and a pass per level.
        std::vector<uint8_t> levels[2];
        const uint8_t* src = data;
        int lw = w, lh = h;
        for (GLint level = 1; lw > 1 || lh > 1; ++level) {
            const int nw = std::max(lw / 2, 1), nh = std::max(lh / 2, 1);
            std::vector<uint8_t>& dst = levels[level & 1];
            dst.resize(static_cast<size_t>(nw) * nh * 4);
            for (int y = 0; y < nh; ++y) {
                const int y0 = std::min(2 * y, lh - 1), y1 = std::min(2 * y + 1, lh - 1);
                for (int x = 0; x < nw; ++x) {
                    const int x0 = std::min(2 * x, lw - 1), x1 = std::min(2 * x + 1, lw - 1);
                    const uint8_t* p00 = src + (static_cast<size_t>(y0) * lw + x0) * 4;
                    const uint8_t* p01 = src + (static_cast<size_t>(y0) * lw + x1) * 4;
                    const uint8_t* p10 = src + (static_cast<size_t>(y1) * lw + x0) * 4;
                    const uint8_t* p11 = src + (static_cast<size_t>(y1) * lw + x1) * 4;
                    uint8_t* q = &dst[(static_cast<size_t>(y) * nw + x) * 4];
                    for (int c = 0; c < 4; ++c)
                        q[c] = static_cast<uint8_t>((p00[c] + p01[c] + p10[c] + p11[c] + 2) / 4);
                }
            }
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, dst.data());
            src = dst.data();
            lw = nw;
            lh = nh;
        }
    }
    return id;
}

void GpuCache::Release(const Image& image) {
    // The texture is the copy now; PixelsOf reads the file should another
    // kind of texture of it be wanted.
    image.DropPixels();
}

GLuint GpuCache::Texture(const std::shared_ptr<const Image>& image, bool seeThrough) {
    if (!image) return white_;
    const ImageKey key{image.get(), seeThrough};
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        if (!it->second.source.expired()) return it->second.gpu;
        glDeleteTextures(1, &it->second.gpu);
        textures_.erase(it);
    }
    const GLuint id = Upload(*image, seeThrough, true);
    textures_.emplace(key, Entry<Image, GLuint>{image, id});
    Release(*image);
    return id;
}

void GpuCache::DropTextures(const Image& image) {
    for (const bool seeThrough : {false, true}) {
        const auto it = textures_.find(ImageKey{&image, seeThrough});
        if (it == textures_.end()) continue;
        glDeleteTextures(1, &it->second.gpu);
        textures_.erase(it);
    }
    Release(image);
}

const GpuPicture& GpuCache::Picture(const std::shared_ptr<const Image>& image, bool seeThrough) {
    const ImageKey key{image.get(), seeThrough};
    auto it = pictures_.find(key);
    if (it != pictures_.end()) {
        if (!it->second.source.expired()) return it->second.gpu;
        glDeleteTextures(1, &it->second.gpu.texture);
        pictures_.erase(it);
    }
    GpuPicture p;
    p.texture = Upload(*image, seeThrough, false);
    p.width = image->width;
    p.height = image->height;
    const GpuPicture& kept = pictures_.emplace(key, Entry<Image, GpuPicture>{image, p}).first->second.gpu;
    Release(*image);
    return kept;
}

void GpuCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.source.expired()) { ++it; continue; }
        Free(it->second.gpu);
        it = meshes_.erase(it);
    }
    for (auto it = models_.begin(); it != models_.end();) {
        if (!it->second.source.expired()) { ++it; continue; }
        Free(it->second.gpu);
        it = models_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.source.expired()) { ++it; continue; }
        glDeleteTextures(1, &it->second.gpu);
        it = textures_.erase(it);
    }
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (!it->second.source.expired()) { ++it; continue; }
        glDeleteTextures(1, &it->second.gpu.texture);
        it = pictures_.erase(it);
    }
}

}  // namespace engine
