// GPU copies of parsed files, made once and shared: one vertex buffer per mesh
// or model file and one texture per image and see-through rule, keyed by the
// parsed file's address (the file cache hands every user the same copy).
#pragma once

#include <epoxy/gl.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/formats/image.h"
#include "engine/formats/md2.h"
#include "engine/formats/mesh.h"
#include "engine/types.h"

namespace engine {

// Vertex layout shared by meshes and models: position and normal of the frame
// shown (locations 0, 1), of the frame blended towards (2, 3), and the texture
// coordinate (4). A static mesh feeds the same data to both pairs; its
// triangles are drawn through an index buffer over the distinct corners.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;  // three per triangle
    GLenum indexType = GL_UNSIGNED_SHORT;
    Vec3 center;  // bounding sphere in the mesh's own coordinates
    float radius = 0;
    Vec3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};  // box in the mesh's own coordinates
    // The first closedIndexCount indices draw the triangles of closed pieces
    // (see ClosedPieces), every one counter-clockwise seen from outside: from
    // an eye outside, their back faces are hidden.
    GLsizei closedIndexCount = 0;
};

// A model's vertex in one frame, eight bytes: the position in whole steps
// across the box over every frame (GpuModel::unpackOffset + unpackScale x
// position, at most 511 steps either way from the middle: a thousandth of the
// box, finer than the file's 255 steps across each frame), and the normal,
// each as three signed 10-bit numbers (GL_INT_2_10_10_10_REV, x lowest).
struct PackedFrameVertex {
    uint32_t position = 0;
    uint32_t normal = 0;
};

// An MD2 model: its vertices (one per file vertex, texture coordinate and
// normal) drawn through an index buffer; the texture coordinates once, the
// positions and normals once per distinct frame.
struct GpuModel {
    GLuint vao = 0, frames = 0, statics = 0, indices = 0;
    GLsizei vertexCount = 0;  // per frame
    GLsizei indexCount = 0;  // three per triangle
    GLenum indexType = GL_UNSIGNED_SHORT;
    int frameCount = 0;  // the file's frames
    std::vector<int> frameSlot;  // the stored copy of each file frame (equal frames share one)
    Vec3 center;  // bounding sphere over every frame
    float radius = 0;
    Vec3 unpackOffset{0, 0, 0}, unpackScale{1, 1, 1};
    // The first closedIndexCount indices draw the triangles of closed pieces
    // (see FindPieces) wound outwards in every frame, whose back faces an
    // eye outside the box (in steps, over every frame) never sees.
    GLsizei closedIndexCount = 0;
    Vec3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
    size_t bytes = 0;  // uploaded
    // Points the frame attributes at frames `a` and `b` (the VAO must be bound).
    void BindFrames(int a, int b) const;
};

struct GpuPicture {
    GLuint texture = 0;
    int width = 0, height = 0;
};

// A few threads that share the per-frame work of a model upload: the caller
// and up to kMaxWorkers - 1 more, started once and kept waiting between jobs.
class WorkerPool {
public:
    static constexpr size_t kMaxWorkers = 8;
    // `threads` in all, the caller's included; 0: as many as the machine has,
    // up to kMaxWorkers.
    explicit WorkerPool(size_t threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The threads a job runs on, the caller's included.
    size_t Size() const { return threads_.size() + 1; }
    // Calls fn(i, worker) once for every i below `count` and returns when all
    // are done; `worker` (below Size()) tells the thread, for its scratch.
    // Which thread does an item does not change what the item computes. The
    // first exception is thrown here once the threads have stopped.
    void For(size_t count, const std::function<void(size_t, size_t)>& fn);

private:
    void Serve(size_t worker);
    void Take(size_t worker);

    std::mutex lock_;
    std::condition_variable wake_, idle_;
    const std::function<void(size_t, size_t)>* fn_ = nullptr;
    size_t count_ = 0;
    std::atomic<size_t> next_{0};
    uint64_t job_ = 0;  // counts the jobs handed out
    size_t busy_ = 0;  // threads still on the current job
    bool stop_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Mesh(const std::shared_ptr<const MeshData>& mesh);
    const GpuModel& Model(const std::shared_ptr<const Md2Data>& model);
    // A mipmapped, repeating texture. `seeThrough`: alpha from the file where it
    // has an alpha channel, otherwise pure black texels are transparent.
    GLuint Texture(const std::shared_ptr<const Image>& image, bool seeThrough);
    // A picture for the 2D layer: no mipmaps, clamped at the edges.
    const GpuPicture& Picture(const std::shared_ptr<const Image>& image, bool seeThrough);
    GLuint White() const { return white_; }
    // An image the scene draws no texture from: its textures are freed and,
    // when it was read from a file, its pixels dropped (Texture reads the file
    // again should it be wanted after all). Its pictures stay.
    void DropTextures(const Image& image);

    // Frees the GPU copies of files nobody holds any more.
    void Sweep();

private:
    template <typename T, typename G>
    struct Entry {
        std::weak_ptr<const T> source;
        G gpu;
    };
    struct ImageKey {
        const Image* image;
        bool seeThrough;
        bool operator==(const ImageKey& o) const { return image == o.image && seeThrough == o.seeThrough; }
    };
    struct ImageKeyHash {
        size_t operator()(const ImageKey& k) const {
            return std::hash<const void*>()(k.image) ^ static_cast<size_t>(k.seeThrough);
        }
    };

    GLuint Upload(const Image& image, bool seeThrough, bool mipmapped);
    // Drops the pixels of an image read from a file once it is in a texture.
    static void Release(const Image& image);
    static void Free(GpuMesh& g);
    static void Free(GpuModel& g);

    std::unordered_map<const MeshData*, Entry<MeshData, GpuMesh>> meshes_;
    std::unordered_map<const Md2Data*, Entry<Md2Data, GpuModel>> models_;
    std::unordered_map<ImageKey, Entry<Image, GLuint>, ImageKeyHash> textures_;
    std::unordered_map<ImageKey, Entry<Image, GpuPicture>, ImageKeyHash> pictures_;
    GLuint white_ = 0;
    bool software_ = false;  // a software rasteriser draws the frames
    float anisotropy_ = 0;
    std::unique_ptr<WorkerPool> workers_;  // started at the first model
};

// Works out a model's vertices for the GPU on the CPU, the frames shared out
// among `pool`'s threads: fills g's counts, frame slots, box and unpacking
// (not its GL names), the texture coordinates and the indices, and writes the
// frames (g.vertexCount vertices a stored frame) where frames(bytes) says, if
// there are any. The same model gives the same bytes whatever the threads.
// The triangles keep the file's order, but for those of closed pieces, which
// go first (GpuModel::closedIndexCount).
void PackModel(const Md2Data& m, WorkerPool& pool, GpuModel& g, std::vector<float>& uvs, std::vector<uint32_t>& indices,
               const std::function<PackedFrameVertex*(size_t)>& frames);

// Per-corner normals for triangles (three indices each into `positions`),
// counter-clockwise on screen seen from the front. Corners share a normal with
// the neighbouring faces that meet at less than about 60 degrees, so boxes stay
// crisp and rounded shapes smooth. `weld` maps each position to the first
// position at the same place (see WeldPositions), so seams in the texture
// coordinates do not show as seams in the shading.
void CornerNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   const std::vector<uint32_t>& weld, std::vector<Vec3>& out);
// The corners at each welded vertex, found once for every frame of a model;
// the other CornerNormals takes it and scratch for the face normals, and
// writes each normal packed as PackedFrameVertex::normal too when given room.
struct CornerAdjacency {
    CornerAdjacency(size_t positionCount, const std::vector<uint32_t>& indices, const std::vector<uint32_t>& weld);
    std::vector<uint32_t> start, around;
};
void CornerNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   const std::vector<uint32_t>& weld, const CornerAdjacency& adjacency, std::vector<Vec3>& face,
                   std::vector<Vec3>& unit, std::vector<Vec3>& out, uint32_t* packed = nullptr);
std::vector<uint32_t> WeldPositions(const std::vector<Vec3>& positions);

}  // namespace engine
