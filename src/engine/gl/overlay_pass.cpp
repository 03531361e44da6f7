// Drawing the pictures and the text of the 2D layer.
#include "engine/gl/overlay_pass.h"

#include <algorithm>

#include "engine/gl/view.h"

namespace engine {

namespace {

const char* kVertex = R"(#version 330 core
uniform vec4 uRect;  // x, y, width, height in pixels from the top left
uniform vec4 uTint;
out vec2 vUv;
flat out vec4 vTint;
const vec2 kCorner[4] = vec2[4](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 1.0));
void main() {
    vec2 c = kCorner[gl_VertexID];
    vec2 p = uRect.xy + c * uRect.zw;
    vUv = c;
    vTint = uTint;
    gl_Position = vec4(p.x / 400.0 - 1.0, 1.0 - p.y / 300.0, 0.0, 1.0);
}
)";

// The tint comes from the vertex shader (flat): a fragment shader uniform
// that changes from quad to quad would cost a software rasteriser a state
// change per quad.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
flat in vec4 vTint;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vTint;
}
)";

}  // namespace

OverlayPass::OverlayPass(GpuCache& cache) : cache_(cache) {
    program_ = BuildProgram("2D", kVertex, kFragment);
    uRect_ = glGetUniformLocation(program_, "uRect");
    uTint_ = glGetUniformLocation(program_, "uTint");
    uTexture_ = glGetUniformLocation(program_, "uTexture");
    glGenVertexArrays(1, &vao_);
    order_.reserve(64);
}

OverlayPass::~OverlayPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

void OverlayPass::Begin() {
    Begin2dState();
    glUseProgram(program_);
    glUniform1i(uTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
}

void OverlayPass::Quad(float x, float y, float w, float h, GLuint texture, const Rgba& tint) {
    if (x >= kViewWidth || y >= kViewHeight || x + w <= 0 || y + h <= 0) return;  // parked off screen
    glUniform4f(uRect_, x, y, w, h);
    glUniform4f(uTint_, tint.r, tint.g, tint.b, tint.a);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void OverlayPass::DrawPictures(const Scene& scene, bool background, int cover) {
    order_.clear();
    for (size_t i = 0; i < scene.pictures.size(); ++i) {
        const Picture& p = scene.pictures[i];
        if (!p.alive || !p.image || p.background != background) continue;
        // under a covering screen picture nothing older shows
        if (cover >= 0 && static_cast<int>(i) != cover && p.order < scene.pictures[cover].order) continue;
        order_.push_back(i);
    }
    if (order_.empty()) return;
    std::sort(order_.begin(), order_.end(),
              [&](size_t a, size_t b) { return scene.pictures[a].order < scene.pictures[b].order; });
    Begin();
    for (size_t i : order_) {
        const Picture& p = scene.pictures[i];
        const GpuPicture& g = cache_.Picture(p.image, p.flag == 1 || p.flag == 3);
        Rgba tint = ToRgba(p.tint);
        tint.a *= Unit(p.opacity);
        if (p.mode == 255) Quad(0, 0, kViewWidth, kViewHeight, g.texture, tint);
        else Quad(p.position.x, p.position.y, static_cast<float>(g.width), static_cast<float>(g.height), g.texture, tint);
    }
}

void OverlayPass::DrawText(const Scene& scene) { text_.Draw(scene.text); }

}  // namespace engine
