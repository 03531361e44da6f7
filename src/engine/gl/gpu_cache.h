// GPU copies of parsed files, made once and shared: one vertex buffer per mesh
// or model file and one texture per image and see-through rule, keyed by the
// parsed file's address (the file cache hands every user the same copy).
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/formats/image.h"
#include "engine/formats/md2.h"
#include "engine/formats/mesh.h"
#include "engine/gl/gpu_objects.h"
#include "engine/gl/texture_upload.h"

namespace engine {

class WorkerPool;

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

    // Drops the pixels of an image read from a file once it is in a texture.
    static void Release(const Image& image);
    static void Free(GpuMesh& g);
    static void Free(GpuModel& g);

    std::unordered_map<const MeshData*, Entry<MeshData, GpuMesh>> meshes_;
    std::unordered_map<const Md2Data*, Entry<Md2Data, GpuModel>> models_;
    std::unordered_map<ImageKey, Entry<Image, GLuint>, ImageKeyHash> textures_;
    std::unordered_map<ImageKey, Entry<Image, GpuPicture>, ImageKeyHash> pictures_;
    GLuint white_ = 0;
    TextureFilter filter_;
    std::unique_ptr<WorkerPool> workers_;  // started at the first model
};

}  // namespace engine
