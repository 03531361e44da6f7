// Drawing meshes, models and particles with the light rig and the fog.
#include "engine/gl/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/gl/gl_util.h"

namespace engine {

namespace {

// Light is worked out per vertex: on a software rasteriser the fragment
// shader is most of the frame, and the models' corners are dense enough that
// the shading looks the same. Both sides' light goes down, and each fragment
// takes the one of the side it shows (LIT), so open shapes and files wound
// either way are lit from whichever side faces the camera. The fog follows
// the distance to the eye per fragment (a floor tile is larger than the fog's
// depth), from the eye-relative position, without a branch: uFog holds
// end / (end - start) and 1 / (end - start), or 1 and 0 without fog. Only
// models blend two frames (MORPH): a mesh's program fetches one position and
// normal, which is most of a software rasteriser's vertex work.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
#if MORPH
layout(location = 2) in vec3 aPositionNext;
layout(location = 3) in vec3 aNormalNext;
#endif
layout(location = 4) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform float uBlend;
uniform vec3 uEye;
#if LIT
uniform vec3 uColor;
uniform vec3 uAmbient;
uniform vec3 uKeyDir;
uniform vec3 uFillDir;
out vec3 vLightFront;
out vec3 vLightBack;
#else
uniform vec3 uHue;
uniform float uAlpha;
flat out vec4 vTint;
#endif
out vec2 vUv;
out vec3 vFromEye;
void main() {
#if MORPH
    vec3 p = mix(aPosition, aPositionNext, uBlend);
    vec3 n0 = mix(aNormal, aNormalNext, uBlend);
#else
    vec3 p = aPosition;
    vec3 n0 = aNormal;
#endif
    vec4 w = uModel * vec4(p, 1.0);
    vFromEye = w.xyz - uEye;
#if LIT
    vec3 n = normalize(uNormalMatrix * n0);
    float keyF = dot(n, uKeyDir), fillF = dot(n, uFillDir);
    vLightFront = uColor * (uAmbient + vec3(0.62) * max(keyF, 0.0) + vec3(0.16) * max(fillF, 0.0));
    vLightBack = uColor * (uAmbient + vec3(0.62) * max(-keyF, 0.0) + vec3(0.16) * max(-fillF, 0.0));
#else
    vTint = vec4(uHue, uAlpha);
#endif
    vUv = aUv;
    gl_Position = uViewProjection * w;
}
)";

// Opaque surfaces (LIT): texture x material colour x light. Blended ones:
// the texture tinted by the material's hue, opacity texel alpha x uAlpha; the
// tint comes from the vertex shader (flat), as a uniform of the fragment
// shader that changes with every draw costs a software rasteriser about as
// much as a change of texture.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vFromEye;
#if LIT
in vec3 vLightFront;
in vec3 vLightBack;
#else
flat in vec4 vTint;
#endif
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    float fog = clamp(uFog.x - length(vFromEye) * uFog.y, 0.0, 1.0);
#if LIT
#if CUTOUT
    if (t.a < 0.5) discard;
#endif
    vec3 c = t.rgb * (gl_FrontFacing ? vLightFront : vLightBack);
    fragColor = vec4(mix(uFogColor, c, fog), 1.0);
#else
    float a = t.a * vTint.a;
    if (a < 0.004) discard;
    fragColor = vec4(mix(uFogColor, t.rgb * vTint.rgb, fog), a);
#endif
}
)";

// Base ambient of the rig; the game's own ambient colour is added to it.
constexpr float kBaseAmbient = 0.40f;

// A software rasteriser (Mesa's llvmpipe) sets up the triangles on the
// calling thread and fills their pixels on its own threads only once what
// was sent is flushed: flushing every couple of thousand triangles lets them
// fill the frame's first part while the rest is still being set up (12-18 %
// off a level's frame). The picture is the same.
constexpr int kFlushTriangles = 2000;

bool Range76(const ModelInstance& m, float& first, float& last) {
    if (m.settings76[0].empty() || m.settings76[1].empty()) return false;
    char* end = nullptr;
    first = std::strtof(m.settings76[0].c_str(), &end);
    if (*end != '\0') return false;
    last = std::strtof(m.settings76[1].c_str(), &end);
    if (*end != '\0') return false;
    return std::isfinite(first) && std::isfinite(last) && last > first;
}

}  // namespace

Md2Pose PoseOf(const ModelInstance& m, int frameCount, float clock) {
    Md2Pose pose;
    const int last = std::max(frameCount - 1, 0);
    float first76 = 0, last76 = 0;
    if (Range76(m, first76, last76)) {
        const int lo = std::clamp(static_cast<int>(std::ceil(first76)), 0, last);
        const int hi = std::clamp(static_cast<int>(std::floor(last76)), lo, last);
        const float span = static_cast<float>(hi - lo + 1);
        const float f = std::fmod(std::max(clock, 0.0f) * 10.0f, span);
        pose.a = lo + std::min(static_cast<int>(f), hi - lo);
        pose.b = pose.a + 1 > hi ? lo : pose.a + 1;
        pose.t = f - std::floor(f);
        return pose;
    }
    float f = std::isfinite(m.frame) ? m.frame : 0.0f;
    f = std::clamp(f, 0.0f, static_cast<float>(last));
    pose.a = std::min(static_cast<int>(f), last);
    pose.b = std::min(pose.a + 1, last);
    pose.t = m.interpolate ? f - static_cast<float>(pose.a) : 0.0f;
    if (pose.b == pose.a) pose.t = 0;
    return pose;
}

ScenePass::ScenePass(GpuCache& cache) : cache_(cache), flushEvery_(SoftwareRasterizer() ? kFlushTriangles : 0) {
    try {
        Build(solid_, "mesh", Kind::Solid, false);
        Build(cutout_, "cut-out mesh", Kind::Cutout, false);
        Build(blendedProgram_, "blended mesh", Kind::Blended, false);
        Build(solidModel_, "model", Kind::Solid, true);
        Build(cutoutModel_, "cut-out model", Kind::Cutout, true);
    } catch (...) {
        for (const Program* p : {&solid_, &cutout_, &blendedProgram_, &solidModel_, &cutoutModel_})
            glDeleteProgram(p->id);
        throw;
    }
    opaque_.reserve(1024);
    blended_.reserve(256);
    states_.reserve(256);
}

ScenePass::~ScenePass() {
    for (const Program* p : {&solid_, &cutout_, &blendedProgram_, &solidModel_, &cutoutModel_}) glDeleteProgram(p->id);
}

void ScenePass::Build(Program& p, const char* name, Kind kind, bool morph) {
    // The variant is chosen by lines after the #version line.
    std::string defines = kind == Kind::Solid    ? "#define LIT 1\n#define CUTOUT 0\n"
                          : kind == Kind::Cutout ? "#define LIT 1\n#define CUTOUT 1\n"
                                                 : "#define LIT 0\n#define CUTOUT 1\n";
    defines += morph ? "#define MORPH 1\n" : "#define MORPH 0\n";
    std::string vertex = kVertex, fragment = kFragment;
    vertex.insert(vertex.find('\n') + 1, defines);
    fragment.insert(fragment.find('\n') + 1, defines);
    p.id = BuildProgram(name, vertex.c_str(), fragment.c_str());
    p.uModel = glGetUniformLocation(p.id, "uModel");
    p.uNormalMatrix = glGetUniformLocation(p.id, "uNormalMatrix");
    p.uViewProjection = glGetUniformLocation(p.id, "uViewProjection");
    p.uBlend = glGetUniformLocation(p.id, "uBlend");
    p.uTexture = glGetUniformLocation(p.id, "uTexture");
    p.uColor = glGetUniformLocation(p.id, "uColor");
    p.uHue = glGetUniformLocation(p.id, "uHue");
    p.uAlpha = glGetUniformLocation(p.id, "uAlpha");
    p.uAmbient = glGetUniformLocation(p.id, "uAmbient");
    p.uKeyDir = glGetUniformLocation(p.id, "uKeyDir");
    p.uFillDir = glGetUniformLocation(p.id, "uFillDir");
    p.uEye = glGetUniformLocation(p.id, "uEye");
    p.uFogColor = glGetUniformLocation(p.id, "uFogColor");
    p.uFog = glGetUniformLocation(p.id, "uFog");
}

void ScenePass::SetFrameUniforms(const Program& p, const Scene& scene, const FrameView& view) {
    glUseProgram(p.id);
    glUniformMatrix4fv(p.uViewProjection, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform1i(p.uTexture, 0);
    const Rgba amb = ToRgba(scene.ambient);
    glUniform3f(p.uAmbient, kBaseAmbient + amb.r, kBaseAmbient + amb.g, kBaseAmbient + amb.b);
    const glm::vec3 key = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.45f));
    const glm::vec3 fill = glm::normalize(glm::vec3(0.6f, 0.25f, 0.7f));
    glUniform3f(p.uKeyDir, key.x, key.y, key.z);
    glUniform3f(p.uFillDir, fill.x, fill.y, fill.z);
    glUniform3f(p.uEye, view.eye.x, view.eye.y, view.eye.z);
    const Rgba fogColor = ToRgba(scene.fog.color);
    glUniform3f(p.uFogColor, fogColor.r, fogColor.g, fogColor.b);
    const float range = std::max(scene.fog.end - scene.fog.start, 1e-3f);
    if (scene.fog.enabled) glUniform2f(p.uFog, scene.fog.end / range, 1.0f / range);
    else glUniform2f(p.uFog, 1.0f, 0.0f);
}

void ScenePass::Use(const Program& p) {
    if (current_ == &p) return;
    glUseProgram(p.id);
    current_ = &p;
}

glm::mat4 ScenePass::SetTransform(const Vec3& position, const Mat3& orientation, const Vec3& scale,
                                  const GpuModel* packed) {
    glm::mat4 model = ModelMatrix(position, orientation, scale);
    if (packed) {
        // The model's positions are whole steps across its box.
        const glm::mat4 unpack(glm::vec4(packed->unpackScale.x, 0, 0, 0), glm::vec4(0, packed->unpackScale.y, 0, 0),
                               glm::vec4(0, 0, packed->unpackScale.z, 0), glm::vec4(ToGlm(packed->unpackOffset), 1));
        model = model * unpack;
    }
    const glm::mat3 normal = NormalMatrix(orientation, scale);
    glUniformMatrix4fv(current_->uModel, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(current_->uNormalMatrix, 1, GL_FALSE, &normal[0][0]);
    // A mirroring transform turns the winding over.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW);
    return model;
}

void ScenePass::Submitted(GLsizei indices) {
    triangles_ += indices / 3;
    if (flushEvery_ == 0) return;
    unflushed_ += indices / 3;
    if (unflushed_ < flushEvery_) return;
    glFlush();
    unflushed_ = 0;
}

void ScenePass::SetCulling(bool on) {
    if (on == culling_) return;
    if (on) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
    culling_ = on;
}

bool ScenePass::EyeOutside(const Vec3& boundsMin, const Vec3& boundsMax, const glm::mat4& model) const {
    // Outside the box by more than the near plane reaches, measured in the
    // object's own coordinates: a world distance d is at most d times the
    // inverse's Frobenius norm there, whatever the scale and rotation.
    const glm::mat4 inverse = glm::inverse(model);
    const glm::vec3 eye = glm::vec3(inverse * glm::vec4(eye_, 1.0f));
    const glm::mat3 linear(inverse);
    float stretch2 = 0;
    for (int c = 0; c < 3; ++c) stretch2 += glm::dot(linear[c], linear[c]);
    const float reach = nearReach_ * std::sqrt(stretch2);
    if (!std::isfinite(reach) || !std::isfinite(eye.x + eye.y + eye.z)) return false;
    return eye.x < boundsMin.x - reach || eye.x > boundsMax.x + reach || eye.y < boundsMin.y - reach ||
           eye.y > boundsMax.y + reach || eye.z < boundsMin.z - reach || eye.z > boundsMax.z + reach;
}

GLuint ScenePass::TextureOf(const Scene& scene, int texture, bool& seeThrough) {
    seeThrough = false;
    if (texture < 0 || static_cast<size_t>(texture) >= scene.textures.size()) return cache_.White();
    const Texture& t = scene.textures[texture];
    if (!t.alive || !t.image) return cache_.White();
    seeThrough = (t.flag & 1) != 0;
    return cache_.Texture(t.image, seeThrough);
}

void ScenePass::SetMaterial(const Scene& scene, int material, GLuint texture, bool blended) {
    Rgba c{1, 1, 1, 1};
    if (material >= 0 && static_cast<size_t>(material) < scene.materials.size() && scene.materials[material].alive)
        c = ToRgba(scene.materials[material].color);
    if (blended) {
        const float brightness = std::max({c.r, c.g, c.b});
        if (brightness > 0) glUniform3f(current_->uHue, c.r / brightness, c.g / brightness, c.b / brightness);
        else glUniform3f(current_->uHue, 1, 1, 1);
        glUniform1f(current_->uAlpha, c.a * brightness);
    } else {
        glUniform3f(current_->uColor, c.r, c.g, c.b);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

bool ScenePass::Visible(const glm::vec3& localCenter, float radius, const Vec3& position, const Mat3& orientation,
                        const Vec3& scale, const FrameView& view, glm::vec3& center) const {
    center = glm::vec3(ModelMatrix(position, orientation, scale) * glm::vec4(localCenter, 1));
    const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return view.SphereVisible(center, radius * s);
}

namespace {
// Distance bands of the opaque order: everything within 200 units of the eye,
// then bands twice as deep as the one before.
uint32_t Band(float distance2) {
    uint32_t band = 0;
    for (float edge = 200.0f * 200.0f; distance2 >= edge && band < 15; edge *= 4.0f) ++band;
    return band;
}
}  // namespace

void ScenePass::OrderOpaque() {
    // Nearest first (hidden surfaces then fail the depth test before they are
    // shaded), but within each distance band the draws of one texture and
    // program (cut out or not, mesh or model) go together, in the order of
    // the band's nearest one: a software rasteriser pays several microseconds
    // for every change of texture or program, and the bands keep near
    // surfaces ahead of far ones. Ties go by kind and slot, so the order is
    // the same every time.
    const auto nearer = [](const Item& a, const Item& b) {
        if (a.distance2 != b.distance2) return a.distance2 < b.distance2;
        if (a.model != b.model) return b.model;
        return a.index < b.index;
    };
    std::sort(opaque_.begin(), opaque_.end(), nearer);
    states_.clear();
    for (Item& it : opaque_) {
        const StateKey key{Band(it.distance2), it.texture, it.seeThrough, it.model};
        const auto found = std::find(states_.begin(), states_.end(), key);
        it.group = static_cast<uint32_t>(found - states_.begin());
        if (found == states_.end()) states_.push_back(key);
    }
    std::sort(opaque_.begin(), opaque_.end(), [&](const Item& a, const Item& b) {
        if (a.group != b.group) return a.group < b.group;
        return nearer(a, b);
    });
}

void ScenePass::DrawMesh(const Scene& scene, const MeshInstance& m, bool blended) {
    const GpuMesh& g = cache_.Mesh(m.data);
    bool seeThrough = false;
    const GLuint texture = TextureOf(scene, m.texture, seeThrough);
    Use(blended ? blendedProgram_ : seeThrough ? cutout_ : solid_);
    const glm::mat4 model = SetTransform(m.position, m.orientation, m.scale);
    SetMaterial(scene, m.material, texture, blended);
    glUniform1f(current_->uBlend, 0.0f);
    glBindVertexArray(g.vao);
    // The far side of a closed, solid piece is hidden behind its near side;
    // one seen through (cut-out texels, blending) or from inside is not.
    DrawClosedFirst(g.indexCount, !blended && !seeThrough ? g.closedIndexCount : 0, g.indexType, g.boundsMin,
                    g.boundsMax, model);
}

void ScenePass::DrawClosedFirst(GLsizei indexCount, GLsizei closedIndexCount, GLenum indexType, const Vec3& boundsMin,
                                const Vec3& boundsMax, const glm::mat4& model) {
    const GLsizei closed = closedIndexCount > 0 && EyeOutside(boundsMin, boundsMax, model) ? closedIndexCount : 0;
    if (closed > 0) {
        SetCulling(true);
        glDrawElements(GL_TRIANGLES, closed, indexType, nullptr);
    }
    if (closed < indexCount) {
        SetCulling(false);
        const size_t offset = static_cast<size_t>(closed) * (indexType == GL_UNSIGNED_SHORT ? 2 : 4);
        glDrawElements(GL_TRIANGLES, indexCount - closed, indexType, reinterpret_cast<const void*>(offset));
    }
    Submitted(indexCount);
}

void ScenePass::DrawModel(const Scene& scene, const ModelInstance& m, float clock) {
    const GpuModel& g = cache_.Model(m.data);
    const Md2Pose pose = PoseOf(m, g.frameCount, clock);
    bool seeThrough = false;
    const GLuint texture = TextureOf(scene, m.texture, seeThrough);
    Use(seeThrough ? cutoutModel_ : solidModel_);
    const glm::mat4 model = SetTransform(m.position, m.orientation, m.scale, &g);
    SetMaterial(scene, -1, texture, false);
    glUniform1f(current_->uBlend, pose.t);
    glBindVertexArray(g.vao);
    g.BindFrames(pose.a, pose.b);
    DrawClosedFirst(g.indexCount, !seeThrough ? g.closedIndexCount : 0, g.indexType, g.boundsMin, g.boundsMax, model);
}

void ScenePass::Prepare(const Scene& scene) {
    for (const MeshInstance& m : scene.meshes)
        if (m.alive && m.data) cache_.Mesh(m.data);
    for (const ModelInstance& m : scene.models)
        if (m.alive && m.data) cache_.Model(m.data);
    // Only the textures something in the scene is drawn with: a level
    // registers every level's textures and draws a third of them. The others
    // give up their GPU copies and pixels (read from the file again should one
    // be drawn after all, as the first frame that draws it).
    std::vector<bool> used(scene.textures.size(), false);
    const auto use = [&](int texture) {
        if (texture >= 0 && static_cast<size_t>(texture) < used.size()) used[texture] = true;
    };
    for (const MeshInstance& m : scene.meshes)
        if (m.alive && m.data) use(m.texture);
    for (const ModelInstance& m : scene.models)
        if (m.alive && m.data) use(m.texture);
    for (const ParticleSystem& p : scene.particles)
        if (p.alive) use(p.texture);
    std::vector<const Image*> drawn;
    for (size_t i = 0; i < scene.textures.size(); ++i) {
        const Texture& t = scene.textures[i];
        if (!used[i] || !t.alive || !t.image) continue;
        cache_.Texture(t.image, (t.flag & 1) != 0);
        drawn.push_back(t.image.get());
    }
    for (size_t i = 0; i < scene.textures.size(); ++i) {
        const Texture& t = scene.textures[i];
        if (used[i] || !t.image || std::find(drawn.begin(), drawn.end(), t.image.get()) != drawn.end()) continue;
        cache_.DropTextures(*t.image);
    }
}

void ScenePass::Draw(const Scene& scene, const FrameView& view, ParticlePass& particles, float clock) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Both sides are drawn, but for the closed pieces of meshes and models
    // seen from outside: sign boards, the shadow and the dust are single
    // planes seen from either side (the readers wind every triangle
    // counter-clockwise, which the lighting uses to tell the sides apart).
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    culling_ = false;
    unflushed_ = 0;
    triangles_ = 0;
    eye_ = view.eye;
    nearReach_ = view.nearReach;
    glDisable(GL_BLEND);
    for (const Program* p : {&blendedProgram_, &cutoutModel_, &solidModel_, &cutout_, &solid_})
        SetFrameUniforms(*p, scene, view);
    current_ = &solid_;

    // What is in view, opaque things nearest first (hidden surfaces then
    // fail the depth test before they are shaded), blended ones set aside.
    opaque_.clear();
    blended_.clear();
    glm::vec3 center;
    for (size_t i = 0; i < scene.meshes.size(); ++i) {
        const MeshInstance& m = scene.meshes[i];
        if (!m.alive || !m.data) continue;
        const GpuMesh& g = cache_.Mesh(m.data);
        if (g.indexCount == 0 ||
            !Visible(ToGlm(g.center), g.radius, m.position, m.orientation, m.scale, view, center))
            continue;
        const glm::vec3 d = center - view.eye;
        (m.blended ? blended_ : opaque_).push_back({glm::dot(d, d), false, false, i});
        if (!m.blended) opaque_.back().texture = TextureOf(scene, m.texture, opaque_.back().seeThrough);
    }
    for (size_t i = 0; i < scene.models.size(); ++i) {
        const ModelInstance& m = scene.models[i];
        if (!m.alive || !m.data) continue;
        const GpuModel& g = cache_.Model(m.data);
        if (g.indexCount == 0 || !Visible(ToGlm(g.center), g.radius, m.position, m.orientation, m.scale, view, center))
            continue;
        const glm::vec3 d = center - view.eye;
        opaque_.push_back({glm::dot(d, d), false, true, i});
        opaque_.back().texture = TextureOf(scene, m.texture, opaque_.back().seeThrough);
    }
    OrderOpaque();
    for (const Item& it : opaque_) {
        if (it.model) DrawModel(scene, scene.models[it.index], clock);
        else DrawMesh(scene, scene.meshes[it.index], false);
    }

    particles.Upload(scene);
    for (size_t i = 0; i < scene.particles.size(); ++i) {
        if (!particles.Visible(i)) continue;
        const glm::vec3 d = particles.Center(i) - view.eye;
        blended_.push_back({glm::dot(d, d), true, false, i});
    }
    if (!blended_.empty()) {
        std::sort(blended_.begin(), blended_.end(),
                  [](const Item& a, const Item& b) { return a.distance2 > b.distance2; });
        // Back to front; the depth buffer still hides them behind opaque things.
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        bool inParticles = false;
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        for (const Item& it : blended_) {
            if (it.particle) {
                if (!inParticles) {
                    particles.Begin(view, scene.fog);
                    inParticles = true;
                    current_ = nullptr;
                }
                const ParticleSystem& sys = scene.particles[it.index];
                bool seeThrough = false;
                particles.DrawSystem(it.index, TextureOf(scene, sys.texture, seeThrough));
            } else {
                if (inParticles) {
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                    inParticles = false;
                }
                DrawMesh(scene, scene.meshes[it.index], true);
            }
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    SetCulling(false);
    glFrontFace(GL_CCW);
    current_ = nullptr;
}

}  // namespace engine
