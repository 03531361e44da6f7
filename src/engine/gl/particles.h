// Particle systems: simulated by the renderer from the settings the game gives
// each system, drawn as camera-facing textured sprites with additive blending.
//
// How a system's settings act:
//  - up to `count` particles live at once; new ones are born at a steady rate
//    (count per mean life) while `life` is above 0, so a plume builds up and
//    a stopped system (life 0) runs out as its particles die;
//  - a particle lives life + random(0..jitter) time units (1/30 s each, the
//    unit of everything the game times): a geyser's column then reaches about
//    the 65 units in which it hurts, and the saucer's exhaust stays two short
//    plumes behind it instead of a trail that fills the lower screen;
//  - it is born at a random point of the box emitterPosition + emitterOffset
//    +- spread/10 (the box, like the motion, comes in tenths of a unit: the
//    saucer's two nozzles 16 apart keep two plumes, a geyser is a column),
//    with a velocity drawn per axis between velocityMin and velocityMax,
//    divided by 10 (the game gives tenths of units per second), and speeds up
//    by acceleration/10 per second;
//  - its colour runs through the four colours at 0, 1/3, 2/3 and the end of its
//    life, its size from sizeStart to sizeEnd, times sizeScale (x across, y up);
//    sizes count in sprite units of kSpriteUnit world units, so the game's
//    sizes of 1 to 2 are drops a few units wide (in world units they would be
//    specks of dust nobody sees; twice as big, a geyser next to the camera
//    fills the view with blurred discs);
//  - an impact burst (burst above 0) emits only once MoveEmitter has placed it,
//    and a move empties it: sparks show only at the place of the last impact;
//  - particles stay where they were born when the emitter moves; a disabled
//    system neither moves nor shows its particles; a re-created system
//    (a new generation) starts empty.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gl/view.h"
#include "engine/scene.h"

namespace engine {

class GpuCache;

constexpr float kSpriteUnit = 3.0f;     // world units per particle size unit
constexpr float kSpreadUnit = 0.1f;     // world units per unit of the emitting box
constexpr float kLifeUnit = 1.0f / 30;  // seconds per unit of particle life: a time unit

class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void Update(const Scene& scene, float dtSeconds);
    // Builds this frame's sprites of every system; call once before drawing.
    void Upload(const Scene& scene);
    bool Visible(size_t system) const { return system < states_.size() && states_[system].drawCount > 0; }
    glm::vec3 Center(size_t system) const { return states_[system].center; }
    // Sets up blending and the shader; then DrawSystem for each visible system.
    void Begin(const FrameView& view, const Fog& fog);
    void DrawSystem(size_t system, GLuint texture);
    int AliveCount(size_t system) const { return system < states_.size() ? states_[system].alive : 0; }

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age, life;
    };
    struct State {
        bool seeded = false;
        uint32_t generation = 0;
        uint32_t moves = 0;  // the system's MoveEmitter count last seen
        std::vector<Particle> particles;  // the first `alive` are live
        int alive = 0;
        float debt = 0;  // births owed from earlier frames
        glm::vec3 center{0.0f};
        size_t first = 0;
        GLsizei drawCount = 0;
    };

    float Random();  // 0..1
    void Simulate(const ParticleSystem& system, State& state, float dt);

    std::vector<State> states_;
    std::vector<float> instances_;  // centre(3), size(2), colour(4) per sprite
    uint32_t seed_ = 0x2545F491u;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    size_t vboFloats_ = 0;
    GLint uViewProjection_ = -1, uRight_ = -1, uUp_ = -1, uEye_ = -1, uFog_ = -1, uTexture_ = -1;
};

}  // namespace engine
