// The 3D part of a frame: opaque meshes and MD2 models first, then blended
// meshes and particle systems from back to front.
//
// The light rig: a soft key light from above and in front of the left, a weak
// fill from the opposite side, and a base ambient that the game's ambient
// colour is added to. Opaque surfaces show texture x material colour x light;
// texels that the see-through rule made transparent are cut out. Blended
// meshes (SetMeshFlag30(1): shots, the shadow, dust, glass) are not lit: they
// show the texture tinted by the material's hue, with an opacity of texel
// alpha x material alpha x material brightness (max of r, g, b), so a black
// material hides them and a brightening one fades them in. Everything fades
// linearly into the fog colour between the fog's start and end.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/gl/gpu_cache.h"
#include "engine/gl/particles.h"
#include "engine/gl/view.h"
#include "engine/scene.h"

namespace engine {

class ScenePass {
public:
    explicit ScenePass(GpuCache& cache);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // `clock` is seconds since the renderer started (the saucer's light ring).
    void Draw(const Scene& scene, const FrameView& view, ParticlePass& particles, float clock);
    // Uploads every live mesh and model of the scene not yet uploaded, and the
    // textures they and the particle systems are drawn with; lets go of the
    // other textures' copies (GpuCache::DropTextures).
    void Prepare(const Scene& scene);
    // The triangles the last Draw sent (after the sphere culling; back faces
    // of closed pieces count, the driver drops them).
    int Triangles() const { return triangles_; }

private:
    struct Item {
        float distance2;
        bool particle;  // blended list: a particle system, else a mesh
        bool model;     // opaque list: an MD2 model, else a mesh
        size_t index;
        // Opaque list: the texture, whether it is drawn cut out, and the draw
        // state group it falls in (see OrderOpaque).
        GLuint texture = 0;
        bool seeThrough = false;
        uint32_t group = 0;
    };
    struct StateKey {
        uint32_t band;
        GLuint texture;
        bool seeThrough, model;
        bool operator==(const StateKey& o) const {
            return band == o.band && texture == o.texture && seeThrough == o.seeThrough && model == o.model;
        }
    };
    // Opaque surfaces and blended ones have programs of their own (a branch
    // on a uniform costs both sides on a software rasteriser); the opaque
    // cut-out variant discards see-through texels (which costs the early depth
    // test, so surfaces without any use the other).
    struct Program {
        GLuint id = 0;
        GLint uModel = -1, uNormalMatrix = -1, uViewProjection = -1, uBlend = -1, uTexture = -1, uColor = -1, uHue = -1,
              uAlpha = -1, uAmbient = -1, uKeyDir = -1, uFillDir = -1, uEye = -1, uFogColor = -1, uFog = -1;
    };
    enum class Kind { Solid, Cutout, Blended };

    // `morph`: the variant for MD2 models, blending two frames' positions
    // and normals; meshes have one frame and take the variant without.
    void Build(Program& p, const char* name, Kind kind, bool morph);
    void SetFrameUniforms(const Program& p, const Scene& scene, const FrameView& view);
    void Use(const Program& p);
    // The texture of an instance and whether it has see-through texels.
    GLuint TextureOf(const Scene& scene, int texture, bool& seeThrough);
    void SetMaterial(const Scene& scene, int material, GLuint texture, bool blended);
    bool Visible(const glm::vec3& localCenter, float radius, const Vec3& position, const Mat3& orientation,
                 const Vec3& scale, const FrameView& view, glm::vec3& center) const;
    void OrderOpaque();
    void DrawMesh(const Scene& scene, const MeshInstance& m, bool blended);
    void DrawModel(const Scene& scene, const ModelInstance& m, float clock);
    // `packed`: a model whose positions are stored in steps of its box.
    // Returns the model matrix.
    glm::mat4 SetTransform(const Vec3& position, const Mat3& orientation, const Vec3& scale,
                           const GpuModel* packed = nullptr);
    void SetCulling(bool on);
    // Draws a bound vertex array's triangles: the first closedIndexCount
    // indices (closed pieces) without their back faces while the eye is
    // outside the box, the rest from both sides.
    void DrawClosedFirst(GLsizei indexCount, GLsizei closedIndexCount, GLenum indexType, const Vec3& boundsMin,
                         const Vec3& boundsMax, const glm::mat4& model);
    // Counts a draw's triangles and flushes once enough have gone out (on a
    // software rasteriser; see kFlushTriangles).
    void Submitted(GLsizei indices);
    // Whether this frame's eye is far enough outside the box (in the
    // coordinates `model` maps to the world) that the near plane cannot cut
    // into it.
    bool EyeOutside(const Vec3& boundsMin, const Vec3& boundsMax, const glm::mat4& model) const;

    GpuCache& cache_;
    Program solid_, cutout_, blendedProgram_, solidModel_, cutoutModel_;
    const Program* current_ = nullptr;
    bool culling_ = false;  // back faces are skipped
    int flushEvery_ = 0;  // triangles between flushes; 0: never
    int unflushed_ = 0;
    int triangles_ = 0;
    glm::vec3 eye_{0.0f};
    float nearReach_ = 0;
    std::vector<Item> opaque_, blended_;
    std::vector<StateKey> states_;  // this frame's opaque groups, in drawing order
};

// The frame of an MD2 instance this frame: frames `a` and `b` blended by `t`.
// Frames past the last clamp to it; with interpolation off the whole frame
// below is shown. A saucer with a light-ring range (SetModel76 "0" and "10")
// cycles through that range at ten frames a second instead.
struct Md2Pose {
    int a = 0, b = 0;
    float t = 0;
};
Md2Pose PoseOf(const ModelInstance& m, int frameCount, float clock);

}  // namespace engine
