// Small OpenGL helpers shared by the renderer's passes: shader programs built
// from source, the 2D layer's state and colour conversion from the engine's
// 0..255 components.
#pragma once

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/types.h"

namespace engine {

// True on Mesa's llvmpipe and other software rasterisers, where smoothing
// (multisampling) and anisotropic filtering cost several times the frame and
// the renderer goes without them.
bool SoftwareRasterizer();

// Compiles and links a program; throws engine::Error with the driver's log.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);

// The state of the 2D layer (pictures and text) drawn over the frame: no
// depth, both sides, blended by alpha.
void Begin2dState();

// A 0..255 component as 0..1; values outside the range are clamped here, at
// the point of use, as the scene keeps them as the game gave them.
inline float Unit(int c) { return static_cast<float>(std::clamp(c, 0, 255)) / 255.0f; }

struct Rgba {
    float r, g, b, a;
};
inline Rgba ToRgba(const Color& c) { return {Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a)}; }

}  // namespace engine
