// Simulating and drawing the particle systems (see particles.h for the rules).
#include "engine/gl/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/gl/gl_util.h"

namespace engine {

namespace {

// Runs the sparks on the CPU and draws them as instanced quads that the vertex shader turns to the
// camera. Update ages, moves and emits particles in one State per system, matched to the scene by
// index. Upload then packs the live ones of all enabled systems into one shared vertex buffer and
// notes each system's range. After that, Begin sets the shared GL state and DrawSystem draws one
// range, so systems can be drawn in any order between other blended things. Upload has to follow
// Update in a frame, because the ranges describe the particles as they were when packed.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight, uUp, uEye;
uniform vec3 uFog;  // start, end, on
out vec2 vUv;
out vec4 vColor;
const vec2 kCorner[4] = vec2[4](vec2(-0.5, -0.5), vec2(0.5, -0.5), vec2(-0.5, 0.5), vec2(0.5, 0.5));
void main() {
    vec2 c = kCorner[gl_VertexID];
    vec3 p = aCenter + uRight * (c.x * aSize.x) + uUp * (c.y * aSize.y);
    vUv = vec2(c.x + 0.5, 0.5 - c.y);
    float fog = 1.0;
    if (uFog.z > 0.5) fog = clamp((uFog.y - distance(aCenter, uEye)) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
    vColor = vec4(aColor.rgb * fog, aColor.a);
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// The fog has already darkened the colour in the vertex shader: with additive blending, a black
// sprite adds nothing, so distant sparks fade out rather than turn fog-coloured.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = vec4(t.rgb * vColor.rgb, t.a * vColor.a);
}
)";

constexpr int kFloatsPerSprite = 9;

// Four colours make three segments. At t = 0.5 the scaled value is 1.5, so the result lies halfway
// between colours 1 and 2. At t = 1 it is 3; the segment is held at 2 with u = 1, which gives
// colour 3 without reading past the array.
glm::vec4 ColorAt(const ParticleSystem& s, float t) {
    t = std::clamp(t, 0.0f, 1.0f) * 3.0f;
    const int seg = std::min(static_cast<int>(t), 2);
    const float u = t - static_cast<float>(seg);
    const Rgba a = ToRgba(s.colors[seg]), b = ToRgba(s.colors[seg + 1]);
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

}  // namespace

ParticlePass::ParticlePass() {
    program_ = BuildProgram("particle", kVertex, kFragment);
    uViewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    uRight_ = glGetUniformLocation(program_, "uRight");
    uUp_ = glGetUniformLocation(program_, "uUp");
    uEye_ = glGetUniformLocation(program_, "uEye");
    uFog_ = glGetUniformLocation(program_, "uFog");
    uTexture_ = glGetUniformLocation(program_, "uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A divisor of 1 advances the attributes once per sprite, so all four corners share one
    // record. The pointers themselves are set in DrawSystem.
    for (GLuint a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

// The seed must never be 0, since xorshift would then return 0 for ever; from any other value it
// cannot reach 0.
float ParticlePass::Random() {
    // xorshift32: cheap, and the sparks need no better.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(seed_ >> 8) * (1.0f / 16777216.0f);
}

void ParticlePass::Update(const Scene& scene, float dt) {
    // The negated test also catches NaN, which would otherwise spread into every age and position.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    // The list only grows; slots beyond the scene's systems are emptied below but keep their
    // storage.
    if (states_.size() < scene.particles.size()) states_.resize(scene.particles.size());
    for (size_t i = 0; i < states_.size(); ++i) {
        State& st = states_[i];
        if (i >= scene.particles.size() || !scene.particles[i].alive) {
            st.seeded = false;
            st.alive = 0;
            continue;
        }
        const ParticleSystem& sys = scene.particles[i];
        // A slot can be reused by a new system while its State remains, so a changed generation
        // drops the old particles and owed births.
        if (!st.seeded || st.generation != sys.generation) {
            st.seeded = true;
            st.generation = sys.generation;
            st.alive = 0;
            st.debt = 0;
            st.moves = sys.moves;
        }
        if (sys.burst > 0 && st.moves != sys.moves) {
            // a burst that moves on takes none of its sparks along
            st.moves = sys.moves;
            st.alive = 0;
            st.debt = 0;
        }
        // A disabled system keeps its particles frozen, and they carry on from there when it is
        // enabled again.
        if (sys.enabled) Simulate(sys, st, dt);
    }
}

void ParticlePass::Simulate(const ParticleSystem& sys, State& st, float dt) {
    const glm::vec3 accel = ToGlm(sys.acceleration) * 0.1f;
    for (int k = 0; k < st.alive;) {
        Particle& p = st.particles[k];
        p.age += dt;
        if (p.age >= p.life) {
            // The last live particle fills the gap and k stays put, so the moved one is still aged
            // in this same step.
            p = st.particles[--st.alive];
            continue;
        }
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
        ++k;
    }

    const int capacity = std::max(sys.count, 0);
    if (static_cast<int>(st.particles.size()) < capacity) st.particles.resize(capacity);
    // A lowered count cuts off the particles at the end of the live range at once.
    st.alive = std::min(st.alive, capacity);
    const bool quiet = sys.burst > 0 && !sys.placed;  // a burst where nothing has hit yet
    // Clearing the debt here keeps births from piling up while none can happen and then bursting
    // out together.
    if (quiet || !(sys.life > 0) || st.alive >= capacity) {
        st.debt = 0;
        return;
    }
    // With life 30, jitter 30 and count 45, the mean life is 45 units or 1.5 s, so 30 are born per
    // second. At 60 frames per second the debt grows by 0.5 a frame, which gives one birth every
    // second frame.
    const float meanLife = (sys.life + std::max(sys.lifeJitter, 0.0f) * 0.5f) * kLifeUnit;
    st.debt += static_cast<float>(capacity) / meanLife * dt;
    const int births = std::min(static_cast<int>(st.debt), capacity - st.alive);
    // The fraction left over carries to the next frame, which keeps the rate right when a frame
    // earns less than one birth.
    st.debt -= static_cast<float>(births);
    if (st.alive + births >= capacity) st.debt = 0;

    const glm::vec3 origin = ToGlm(sys.emitterPosition) + ToGlm(sys.emitterOffset);
    const glm::vec3 spread = ToGlm(sys.spread) * kSpreadUnit, vlo = ToGlm(sys.velocityMin), vhi = ToGlm(sys.velocityMax);
    for (int n = 0; n < births; ++n) {
        Particle& p = st.particles[st.alive++];
        p.position = origin + glm::vec3((Random() * 2 - 1) * spread.x, (Random() * 2 - 1) * spread.y,
                                        (Random() * 2 - 1) * spread.z);
        p.velocity = glm::vec3(vlo.x + (vhi.x - vlo.x) * Random(), vlo.y + (vhi.y - vlo.y) * Random(),
                               vlo.z + (vhi.z - vlo.z) * Random()) * 0.1f;
        p.life = (sys.life + Random() * std::max(sys.lifeJitter, 0.0f)) * kLifeUnit;
        // Births are spread over the frame, so a plume has no bands.
        const float early = Random() * dt;
        p.age = early;
        // The spark is moved on by the time it has already lived, using the starting velocity; the
        // velocity therefore has to be updated after the position.
        p.position += p.velocity * early + accel * (0.5f * early * early);
        p.velocity += accel * early;
    }
}

void ParticlePass::Upload(const Scene& scene) {
    // Room for every spark the systems can hold, not only those alive now, so
    // a new peak in play finds the room already there.
    size_t held = 0;
    for (State& st : states_) {
        st.drawCount = 0;
        held += st.particles.size();
    }
    if (instances_.size() < held * kFloatsPerSprite) instances_.resize(held * kFloatsPerSprite);
    size_t at = 0;
    for (size_t i = 0; i < states_.size(); ++i) {
        State& st = states_[i];
        if (i >= scene.particles.size() || !scene.particles[i].alive || !scene.particles[i].enabled ||
            st.alive == 0)
            continue;
        const ParticleSystem& sys = scene.particles[i];
        st.first = at;
        // ScenePass sorts a whole system by this one point, the emitter, and not by where its
        // sparks have drifted.
        st.center = ToGlm(sys.emitterPosition) + ToGlm(sys.emitterOffset);
        for (int k = 0; k < st.alive; ++k) {
            const Particle& p = st.particles[k];
            const float t = p.life > 0 ? p.age / p.life : 1.0f;
            const float size = (sys.sizeStart + (sys.sizeEnd - sys.sizeStart) * t) * kSpriteUnit;
            const glm::vec4 c = ColorAt(sys, t);
            float* f = &instances_[at * kFloatsPerSprite];
            f[0] = p.position.x;
            f[1] = p.position.y;
            f[2] = p.position.z;
            f[3] = size * sys.sizeScale.x;
            f[4] = size * sys.sizeScale.y;
            f[5] = c.r;
            f[6] = c.g;
            f[7] = c.b;
            f[8] = c.a;
            ++at;
        }
        st.drawCount = static_cast<GLsizei>(st.alive);
    }
    // The draw counts were reset above, so Visible is already false for every system here.
    if (at == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (vboFloats_ < at * kFloatsPerSprite) {
        // Growing to at least double keeps reallocations rare.
        vboFloats_ = std::max(instances_.size(), vboFloats_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboFloats_ * sizeof(float)), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the old storage so the driver need not wait for last frame's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboFloats_ * sizeof(float)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(at * kFloatsPerSprite * sizeof(float)),
                    instances_.data());
}

// The caller has to put the normal blend function and its own program back before drawing other
// blended things, and call Begin again for later particles.
void ParticlePass::Begin(const FrameView& view, const Fog& fog) {
    glUseProgram(program_);
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, &view.viewProjection[0][0]);
    glUniform3f(uRight_, view.right.x, view.right.y, view.right.z);
    glUniform3f(uUp_, view.up.x, view.up.y, view.up.z);
    glUniform3f(uEye_, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(uFog_, fog.start, fog.end, fog.enabled ? 1.0f : 0.0f);
    glUniform1i(uTexture_, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

// The index is not checked, so ask Visible first.
void ParticlePass::DrawSystem(size_t system, GLuint texture) {
    const State& st = states_[system];
    if (st.drawCount == 0) return;
    constexpr GLsizei stride = kFloatsPerSprite * sizeof(float);
    // Instanced draws in GL 3.3 always start at instance 0, so the attribute pointers move
    // instead: a system whose first sprite is 10 starts at byte 10 * 36 = 360. The pointers take
    // the buffer bound in Begin.
    const GLintptr base = static_cast<GLintptr>(st.first) * stride;
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + 3 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + 5 * sizeof(float)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, st.drawCount);
}

}  // namespace engine
