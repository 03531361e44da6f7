// Uploading meshes, MD2 models, textures and pictures once, with normals
// worked out here (the file formats carry none we could trust).
#include "engine/gl/gpu_cache.h"

#include "engine/gl/gl_util.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Normalized(const Vec3& v, const Vec3& fallback) {
    const float len = std::sqrt(Dot(v, v));
    if (!(len > 1e-20f)) return fallback;
    return {v.x / len, v.y / len, v.z / len};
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

void SetFrameAttributes(GLintptr offset) {
    constexpr GLsizei stride = 6 * sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset + 3 * sizeof(float)));
}

void SetBlendAttributes(GLintptr offset) {
    constexpr GLsizei stride = 6 * sizeof(float);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset + 3 * sizeof(float)));
}

}  // namespace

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

void CornerNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& indices,
                   const std::vector<uint32_t>& weld, std::vector<Vec3>& out) {
    const size_t triangles = indices.size() / 3;
    std::vector<Vec3> face(triangles), unit(triangles);
    for (size_t t = 0; t < triangles; ++t) {
        const Vec3& a = positions[indices[3 * t]];
        const Vec3& b = positions[indices[3 * t + 1]];
        const Vec3& c = positions[indices[3 * t + 2]];
        // Counter-clockwise on screen in our left-handed frame: the outward
        // normal is (c - a) x (b - a).
        face[t] = Cross(Sub(c, a), Sub(b, a));
        unit[t] = Normalized(face[t], {0, 0, 0});
    }
    // Triangles around each welded vertex.
    std::vector<uint32_t> start(positions.size() + 1, 0);
    for (uint32_t i : indices) ++start[weld[i] + 1];
    for (size_t v = 0; v < positions.size(); ++v) start[v + 1] += start[v];
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    std::vector<uint32_t> around(indices.size());
    for (size_t i = 0; i < indices.size(); ++i) around[fill[weld[indices[i]]]++] = static_cast<uint32_t>(i / 3);

    out.resize(indices.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        const size_t t = i / 3;
        const uint32_t v = weld[indices[i]];
        Vec3 sum{0, 0, 0};
        for (uint32_t k = start[v]; k < start[v + 1]; ++k) {
            const uint32_t u = around[k];
            if (u == t || Dot(unit[u], unit[t]) > kSmoothCos) {
                sum.x += face[u].x;
                sum.y += face[u].y;
                sum.z += face[u].z;
            }
        }
        out[i] = Normalized(sum, unit[t].x == 0 && unit[t].y == 0 && unit[t].z == 0 ? Vec3{0, 1, 0} : unit[t]);
    }
}

void GpuModel::BindFrames(int a, int b) const {
    a = std::clamp(a, 0, frameCount - 1);
    b = std::clamp(b, 0, frameCount - 1);
    const GLintptr bytes = static_cast<GLintptr>(vertexCount) * 6 * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, frames);
    SetFrameAttributes(bytes * a);
    SetBlendAttributes(bytes * b);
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
    for (auto& [p, e] : meshes_) {
        glDeleteVertexArrays(1, &e.gpu.vao);
        glDeleteBuffers(1, &e.gpu.vbo);
    }
    for (auto& [p, e] : models_) {
        glDeleteVertexArrays(1, &e.gpu.vao);
        glDeleteBuffers(1, &e.gpu.frames);
        glDeleteBuffers(1, &e.gpu.uvs);
    }
    for (auto& [k, e] : textures_) glDeleteTextures(1, &e.gpu);
    for (auto& [k, e] : pictures_) glDeleteTextures(1, &e.gpu.texture);
    glDeleteTextures(1, &white_);
}

const GpuMesh& GpuCache::Mesh(const std::shared_ptr<const MeshData>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) {
        if (!it->second.source.expired()) return it->second.gpu;
        // A new file parsed at the address of one that is gone.
        glDeleteVertexArrays(1, &it->second.gpu.vao);
        glDeleteBuffers(1, &it->second.gpu.vbo);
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
    CornerNormals(m.positions, indices, WeldPositions(m.positions), normals);

    std::vector<float> vertices;
    vertices.reserve(indices.size() * 8);
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < indices.size(); ++i) {
        const Vec3& p = m.positions[indices[i]];
        const Vec2 uv = indices[i] < m.uvs.size() ? m.uvs[indices[i]] : Vec2{};
        vertices.insert(vertices.end(), {p.x, p.y, p.z, normals[i].x, normals[i].y, normals[i].z, uv.x, uv.y});
        Grow(lo, hi, p);
    }
    GpuMesh g;
    g.vertexCount = static_cast<GLsizei>(indices.size());
    if (!indices.empty()) BoundingSphere(lo, hi, g.center, g.radius);
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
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

const GpuModel& GpuCache::Model(const std::shared_ptr<const Md2Data>& model) {
    auto it = models_.find(model.get());
    if (it != models_.end()) {
        if (!it->second.source.expired()) return it->second.gpu;
        glDeleteVertexArrays(1, &it->second.gpu.vao);
        glDeleteBuffers(1, &it->second.gpu.frames);
        glDeleteBuffers(1, &it->second.gpu.uvs);
        models_.erase(it);
    }
    const Md2Data& m = *model;
    const size_t vertexCount = static_cast<size_t>(std::max(m.VertexCount(), 0));
    // The reader hands triangles over counter-clockwise, like 3DS meshes (it
    // swaps two corners of the files' clockwise ones).
    std::vector<uint32_t> corners;
    std::vector<float> uvs;
    corners.reserve(m.triangles.size() * 3);
    uvs.reserve(m.triangles.size() * 6);
    for (const Md2Triangle& t : m.triangles) {
        bool ok = true;
        for (int k = 0; k < 3; ++k) ok = ok && t.vertex[k] < vertexCount && t.uv[k] < m.uvs.size();
        if (!ok) continue;
        for (int k = 0; k < 3; ++k) {
            corners.push_back(t.vertex[k]);
            uvs.push_back(m.uvs[t.uv[k]].x);
            uvs.push_back(m.uvs[t.uv[k]].y);
        }
    }
    GpuModel g;
    g.vertexCount = static_cast<GLsizei>(corners.size());
    g.frameCount = static_cast<int>(std::max<size_t>(m.frames.size(), 1));
    std::vector<float> frames;
    frames.reserve(corners.size() * 6 * g.frameCount);
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    if (!m.frames.empty()) {
        const std::vector<uint32_t> weld = WeldPositions(m.frames[0].positions);
        std::vector<Vec3> normals;
        for (const Md2Frame& f : m.frames) {
            const std::vector<Vec3>& pos = f.positions.size() == vertexCount ? f.positions : m.frames[0].positions;
            CornerNormals(pos, corners, weld, normals);
            for (size_t i = 0; i < corners.size(); ++i) {
                const Vec3& p = pos[corners[i]];
                frames.insert(frames.end(), {p.x, p.y, p.z, normals[i].x, normals[i].y, normals[i].z});
                Grow(lo, hi, p);
            }
        }
    } else {
        frames.assign(corners.size() * 6, 0.0f);
    }
    if (!corners.empty()) BoundingSphere(lo, hi, g.center, g.radius);
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.frames);
    glGenBuffers(1, &g.uvs);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.uvs);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uvs.size() * sizeof(float)), uvs.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, g.frames);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frames.size() * sizeof(float)), frames.data(),
                 GL_STATIC_DRAW);
    for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    SetFrameAttributes(0);
    SetBlendAttributes(0);
    glBindVertexArray(0);
    return models_.emplace(model.get(), Entry<Md2Data, GpuModel>{model, g}).first->second.gpu;
}

GLuint GpuCache::Upload(const Image& image, bool seeThrough, bool mipmapped) {
    // An image with nothing usable in it becomes one white texel.
    static const uint8_t kWhite[4] = {255, 255, 255, 255};
    const uint8_t* data = kWhite;
    int w = 1, h = 1;
    const size_t texels = static_cast<size_t>(std::max(image.width, 0)) * static_cast<size_t>(std::max(image.height, 0));
    if (texels > 0 && image.rgba.size() >= texels * 4) {
        pixels_.assign(image.rgba.begin(), image.rgba.begin() + static_cast<std::ptrdiff_t>(texels * 4));
        for (size_t i = 0; i < texels; ++i) {
            uint8_t* p = &pixels_[4 * i];
            if (!seeThrough) p[3] = 255;
            else if (!image.hasAlpha) p[3] = (p[0] == 0 && p[1] == 0 && p[2] == 0) ? 0 : 255;
        }
        data = pixels_.data();
        w = image.width;
        h = image.height;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    if (mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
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
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return id;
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
    return id;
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
    return pictures_.emplace(key, Entry<Image, GpuPicture>{image, p}).first->second.gpu;
}

void GpuCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.source.expired()) { ++it; continue; }
        glDeleteVertexArrays(1, &it->second.gpu.vao);
        glDeleteBuffers(1, &it->second.gpu.vbo);
        it = meshes_.erase(it);
    }
    for (auto it = models_.begin(); it != models_.end();) {
        if (!it->second.source.expired()) { ++it; continue; }
        glDeleteVertexArrays(1, &it->second.gpu.vao);
        glDeleteBuffers(1, &it->second.gpu.frames);
        glDeleteBuffers(1, &it->second.gpu.uvs);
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
