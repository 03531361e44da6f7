// The cache of GPU copies: uploading meshes and MD2 models once their
// vertices are worked out (mesh_prep, model_pack), textures and pictures
// (texture_upload), and freeing what nobody holds any more.
#include "engine/gl/gpu_cache.h"

#include "engine/gl/gl_util.h"
#include "engine/gl/mesh_prep.h"
#include "engine/gl/model_pack.h"
#include "engine/gl/worker_pool.h"

#include "engine/file_cache.h"
#include "engine/formats/md2.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

namespace {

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

}  // namespace

void GpuModel::BindFrames(int a, int b) const {
    a = frameSlot[std::clamp(a, 0, frameCount - 1)];
    b = frameSlot[std::clamp(b, 0, frameCount - 1)];
    const GLintptr bytes = static_cast<GLintptr>(vertexCount) * sizeof(PackedFrameVertex);
    glBindBuffer(GL_ARRAY_BUFFER, frames);
    SetPackedAttributes(0, bytes * a);
    SetPackedAttributes(2, bytes * b);
}

GpuCache::GpuCache() {
    filter_.software = SoftwareRasterizer();
    // Sharp floors at a grazing view; a software rasteriser takes five times
    // as long per frame with it, so it goes without.
    if (!filter_.software && (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                              epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))) {
        GLfloat maxAniso = 1;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAniso);
        filter_.anisotropy = std::min(8.0f, maxAniso);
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
    GpuMesh g;
    std::vector<float> vertices;
    std::vector<uint32_t> drawn;
    PrepareMesh(*mesh, g, vertices, drawn);
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    g.indexType = UploadIndices(drawn, vertices.size() / kMeshVertexFloats);
    constexpr GLsizei stride = kMeshVertexFloats * sizeof(float);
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
    const GLuint id = UploadTexture(*image, seeThrough, true, filter_);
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
    p.texture = UploadTexture(*image, seeThrough, false, filter_);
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
