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

private:
    struct Blended {
        float distance2;
        bool particle;
        size_t index;
    };

    void UseMaterial(const Scene& scene, int material, int texture, bool blended);
    bool DrawMesh(const Scene& scene, const MeshInstance& m, const FrameView& view, bool blended);
    void DrawModel(const Scene& scene, const ModelInstance& m, const FrameView& view, float clock);
    void SetTransform(const Vec3& position, const Mat3& orientation, const Vec3& scale);

    GpuCache& cache_;
    GLuint program_ = 0;
    GLint uModel_ = -1, uNormalMatrix_ = -1, uViewProjection_ = -1, uBlend_ = -1, uTexture_ = -1,
          uColor_ = -1, uMode_ = -1, uAmbient_ = -1, uKeyDir_ = -1, uFillDir_ = -1, uEye_ = -1,
          uFogColor_ = -1, uFog_ = -1;
    std::vector<Blended> blended_;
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
