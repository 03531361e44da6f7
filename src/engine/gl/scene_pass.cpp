// Drawing meshes, models and particles with the light rig and the fog.
#include "engine/gl/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/gl/gl_util.h"

namespace engine {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aPositionNext;
layout(location = 3) in vec3 aNormalNext;
layout(location = 4) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform float uBlend;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vec3 p = mix(aPosition, aPositionNext, uBlend);
    vec3 n = mix(aNormal, aNormalNext, uBlend);
    vec4 w = uModel * vec4(p, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMatrix * n;
    vUv = aUv;
    gl_Position = uViewProjection * w;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uMode;  // 0: opaque and lit, 1: blended
uniform vec3 uAmbient;
uniform vec3 uKeyDir;
uniform vec3 uFillDir;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    float fog = 1.0;
    if (uFog.z > 0.5) fog = clamp((uFog.y - distance(vWorld, uEye)) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
    if (uMode == 0) {
        if (t.a < 0.5) discard;
        // Surfaces are lit from whichever side faces the camera, so open
        // shapes (sign boards, planes) and files wound either way look right.
        vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
        float key = max(dot(n, uKeyDir), 0.0);
        float fill = max(dot(n, uFillDir), 0.0);
        vec3 light = uAmbient + vec3(0.62) * key + vec3(0.16) * fill;
        vec3 c = t.rgb * uColor.rgb * light;
        fragColor = vec4(mix(uFogColor, c, fog), 1.0);
    } else {
        float brightness = max(uColor.r, max(uColor.g, uColor.b));
        vec3 hue = brightness > 0.0 ? uColor.rgb / brightness : vec3(1.0);
        float a = t.a * uColor.a * brightness;
        if (a < 0.004) discard;
        fragColor = vec4(mix(uFogColor, t.rgb * hue, fog), a);
    }
}
)";

// Base ambient of the rig; the game's own ambient colour is added to it.
constexpr float kBaseAmbient = 0.40f;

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

ScenePass::ScenePass(GpuCache& cache) : cache_(cache) {
    program_ = BuildProgram("mesh", kVertex, kFragment);
    uModel_ = glGetUniformLocation(program_, "uModel");
    uNormalMatrix_ = glGetUniformLocation(program_, "uNormalMatrix");
    uViewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    uBlend_ = glGetUniformLocation(program_, "uBlend");
    uTexture_ = glGetUniformLocation(program_, "uTexture");
    uColor_ = glGetUniformLocation(program_, "uColor");
    uMode_ = glGetUniformLocation(program_, "uMode");
    uAmbient_ = glGetUniformLocation(program_, "uAmbient");
    uKeyDir_ = glGetUniformLocation(program_, "uKeyDir");
    uFillDir_ = glGetUniformLocation(program_, "uFillDir");
    uEye_ = glGetUniformLocation(program_, "uEye");
    uFogColor_ = glGetUniformLocation(program_, "uFogColor");
    uFog_ = glGetUniformLocation(program_, "uFog");
    blended_.reserve(256);
}

ScenePass::~ScenePass() { glDeleteProgram(program_); }

void ScenePass::SetTransform(const Vec3& position, const Mat3& orientation, const Vec3& scale) {
    const glm::mat4 model = ModelMatrix(position, orientation, scale);
    const glm::mat3 normal = NormalMatrix(orientation, scale);
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(uNormalMatrix_, 1, GL_FALSE, &normal[0][0]);
    // A mirroring transform turns the winding over.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CW : GL_CCW);
}

void ScenePass::UseMaterial(const Scene& scene, int material, int texture, bool blended) {
    Rgba c{1, 1, 1, 1};
    if (material >= 0 && static_cast<size_t>(material) < scene.materials.size() && scene.materials[material].alive)
        c = ToRgba(scene.materials[material].color);
    glUniform4f(uColor_, c.r, c.g, c.b, c.a);
    GLuint id = cache_.White();
    if (texture >= 0 && static_cast<size_t>(texture) < scene.textures.size()) {
        const Texture& t = scene.textures[texture];
        if (t.alive && t.image) id = cache_.Texture(t.image, (t.flag & 1) != 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
    glUniform1i(uMode_, blended ? 1 : 0);
}

bool ScenePass::DrawMesh(const Scene& scene, const MeshInstance& m, const FrameView& view, bool blended) {
    const GpuMesh& g = cache_.Mesh(m.data);
    if (g.vertexCount == 0) return false;
    const glm::vec3 center = glm::vec3(ModelMatrix(m.position, m.orientation, m.scale) * glm::vec4(ToGlm(g.center), 1));
    const float s = std::max({std::fabs(m.scale.x), std::fabs(m.scale.y), std::fabs(m.scale.z)});
    if (!view.SphereVisible(center, g.radius * s)) return false;
    SetTransform(m.position, m.orientation, m.scale);
    UseMaterial(scene, m.material, m.texture, blended);
    glUniform1f(uBlend_, 0.0f);
    glBindVertexArray(g.vao);
    glDrawArrays(GL_TRIANGLES, 0, g.vertexCount);
    return true;
}

void ScenePass::DrawModel(const Scene& scene, const ModelInstance& m, const FrameView& view, float clock) {
    const GpuModel& g = cache_.Model(m.data);
    if (g.vertexCount == 0) return;
    const glm::vec3 center = glm::vec3(ModelMatrix(m.position, m.orientation, m.scale) * glm::vec4(ToGlm(g.center), 1));
    const float s = std::max({std::fabs(m.scale.x), std::fabs(m.scale.y), std::fabs(m.scale.z)});
    if (!view.SphereVisible(center, g.radius * s)) return;
    const Md2Pose pose = PoseOf(m, g.frameCount, clock);
    SetTransform(m.position, m.orientation, m.scale);
    UseMaterial(scene, -1, m.texture, false);
    glUniform1f(uBlend_, pose.t);
    glBindVertexArray(g.vao);
    g.BindFrames(pose.a, pose.b);
    glDrawArrays(GL_TRIANGLES, 0, g.vertexCount);
}

void ScenePass::Draw(const Scene& scene, const FrameView& view, ParticlePass& particles, float clock) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Both sides are drawn: sign boards, the shadow and the dust are single
    // planes seen from either side (the readers wind every triangle
    // counter-clockwise, which the lighting uses to tell the sides apart).
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    glUseProgram(program_);
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform1i(uTexture_, 0);
    const Rgba amb = ToRgba(scene.ambient);
    glUniform3f(uAmbient_, kBaseAmbient + amb.r, kBaseAmbient + amb.g, kBaseAmbient + amb.b);
    const glm::vec3 key = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.45f));
    const glm::vec3 fill = glm::normalize(glm::vec3(0.6f, 0.25f, 0.7f));
    glUniform3f(uKeyDir_, key.x, key.y, key.z);
    glUniform3f(uFillDir_, fill.x, fill.y, fill.z);
    glUniform3f(uEye_, view.eye.x, view.eye.y, view.eye.z);
    const Rgba fogColor = ToRgba(scene.fog.color);
    glUniform3f(uFogColor_, fogColor.r, fogColor.g, fogColor.b);
    glUniform3f(uFog_, scene.fog.start, scene.fog.end, scene.fog.enabled ? 1.0f : 0.0f);

    blended_.clear();
    for (size_t i = 0; i < scene.meshes.size(); ++i) {
        const MeshInstance& m = scene.meshes[i];
        if (!m.alive || !m.data) continue;
        if (m.blended) {
            const glm::vec3 d = ToGlm(m.position) - view.eye;
            blended_.push_back({glm::dot(d, d), false, i});
            continue;
        }
        DrawMesh(scene, m, view, false);
    }
    for (const ModelInstance& m : scene.models)
        if (m.alive && m.data) DrawModel(scene, m, view, clock);

    particles.Upload(scene);
    for (size_t i = 0; i < scene.particles.size(); ++i) {
        if (!particles.Visible(i)) continue;
        const glm::vec3 d = particles.Center(i) - view.eye;
        blended_.push_back({glm::dot(d, d), true, i});
    }
    if (blended_.empty()) return;
    std::sort(blended_.begin(), blended_.end(),
              [](const Blended& a, const Blended& b) { return a.distance2 > b.distance2; });

    // Back to front; the depth buffer still hides them behind opaque things.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    bool inParticles = false;
    bool programBound = true;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Blended& b : blended_) {
        if (b.particle) {
            if (!inParticles) {
                particles.Begin(view, scene.fog);
                inParticles = true;
                programBound = false;
            }
            const ParticleSystem& sys = scene.particles[b.index];
            GLuint tex = cache_.White();
            if (sys.texture >= 0 && static_cast<size_t>(sys.texture) < scene.textures.size()) {
                const Texture& t = scene.textures[sys.texture];
                if (t.alive && t.image) tex = cache_.Texture(t.image, (t.flag & 1) != 0);
            }
            particles.DrawSystem(b.index, tex);
        } else {
            if (!programBound) {
                glUseProgram(program_);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                programBound = true;
                inParticles = false;
            }
            DrawMesh(scene, scene.meshes[b.index], view, true);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
}

}  // namespace engine
