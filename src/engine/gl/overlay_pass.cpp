// Drawing the pictures and the text of the 2D layer.
#include "engine/gl/overlay_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/gl/view.h"

namespace engine {

namespace {

const char* kVertex = R"(#version 330 core
uniform vec4 uRect;  // x, y, width, height in pixels from the top left
uniform vec4 uTint;
uniform vec2 uHalfSize;  // half the drawn picture's size in pixels
out vec2 vUv;
flat out vec4 vTint;
const vec2 kCorner[4] = vec2[4](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 1.0));
void main() {
    vec2 c = kCorner[gl_VertexID];
    vec2 p = uRect.xy + c * uRect.zw;
    vUv = c;
    vTint = uTint;
    gl_Position = vec4(p.x / uHalfSize.x - 1.0, 1.0 - p.y / uHalfSize.y, 0.0, 1.0);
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

// A picture shown smaller than its file: four bilinear taps spread over the
// texels the pixel covers (uStep: a quarter of the pixel in texture units),
// so thin lines and text in the picture stay instead of breaking up.
const char* kMinifiedFragment = R"(#version 330 core
in vec2 vUv;
flat in vec4 vTint;
uniform sampler2D uTexture;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    vec4 sum = texture(uTexture, vUv + vec2(-uStep.x, -uStep.y)) + texture(uTexture, vUv + vec2(uStep.x, -uStep.y)) +
               texture(uTexture, vUv + vec2(-uStep.x, uStep.y)) + texture(uTexture, vUv + vec2(uStep.x, uStep.y));
    fragColor = sum * 0.25 * vTint;
}
)";

// The sides of a wide picture: a small level of the picture's blurred copy.
const char* kBlurredFragment = R"(#version 330 core
in vec2 vUv;
flat in vec4 vTint;
uniform sampler2D uTexture;
uniform float uLod;
out vec4 fragColor;
void main() {
    // The copy was drawn into a framebuffer, bottom row first.
    fragColor = vec4(textureLod(uTexture, vec2(vUv.x, 1.0 - vUv.y), uLod).rgb, 1.0) * vTint;
}
)";

// The blurred copy: drawn at 128 x 96 and mipmapped; the sides show its
// 16 x 12 level, spread over the picture by the bilinear filter.
constexpr int kBlurW = 128, kBlurH = 96;
constexpr float kBlurLod = 3.0f;
constexpr float kSideShade = 0.45f;  // the sides are darker than the screen in the middle

}  // namespace

OverlayPass::OverlayPass(GpuCache& cache) : cache_(cache) {
    Build(plain_, "2D", kFragment);
    Build(minified_, "2D minified", kMinifiedFragment);
    Build(blurred_, "2D sides", kBlurredFragment);
    glGenVertexArrays(1, &vao_);
    order_.reserve(64);
}

OverlayPass::~OverlayPass() {
    if (blurFbo_) {
        glDeleteFramebuffers(1, &blurFbo_);
        glDeleteTextures(1, &blurTexture_);
    }
    glDeleteVertexArrays(1, &vao_);
    for (const Program* p : {&plain_, &minified_, &blurred_}) glDeleteProgram(p->id);
}

void OverlayPass::Build(Program& p, const char* name, const char* fragment) {
    p.id = BuildProgram(name, kVertex, fragment);
    p.uRect = glGetUniformLocation(p.id, "uRect");
    p.uTint = glGetUniformLocation(p.id, "uTint");
    p.uTexture = glGetUniformLocation(p.id, "uTexture");
    p.uHalfSize = glGetUniformLocation(p.id, "uHalfSize");
    p.uStep = glGetUniformLocation(p.id, "uStep");
    p.uLod = glGetUniformLocation(p.id, "uLod");
}

void OverlayPass::Begin(const Program& p, const Frame2D& frame) {
    Begin2dState();
    glUseProgram(p.id);
    glUniform1i(p.uTexture, 0);
    width_ = frame.width;
    height_ = frame.height;
    glUniform2f(p.uHalfSize, static_cast<float>(frame.width) / 2.0f, static_cast<float>(frame.height) / 2.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    current_ = &p;
}

void OverlayPass::Quad(float x, float y, float w, float h, GLuint texture, const Rgba& tint) {
    if (x >= width_ || y >= height_ || x + w <= 0 || y + h <= 0) return;  // parked off screen
    glUniform4f(current_->uRect, x, y, w, h);
    glUniform4f(current_->uTint, tint.r, tint.g, tint.b, tint.a);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void OverlayPass::DrawPictures(const Scene& scene, const Frame2D& frame, bool background, int cover) {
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
    // Pictures shown smaller than their files average what they cover.
    const bool minify = frame.unit < 0.99f;
    Begin(minify ? minified_ : plain_, frame);
    // The game's 4:3 screen ends at the box: what is parked partly off it
    // stays out of the sides.
    const bool clip = frame.boxed && frame.boxWidth < frame.width;
    if (clip) glScissor(frame.boxX, 0, frame.boxWidth, frame.height);
    for (size_t i : order_) {
        const Picture& p = scene.pictures[i];
        const GpuPicture& g = cache_.Picture(p.image, p.flag == 1 || p.flag == 3);
        Rgba tint = ToRgba(p.tint);
        tint.a *= Unit(p.opacity);
        if (clip) {
            if (p.order == kOverlayOrder) glDisable(GL_SCISSOR_TEST);
            else glEnable(GL_SCISSOR_TEST);
        }
        if (p.mode == 255) {
            // The engine's shade covers the whole picture; the game's
            // stretched backdrops fill its 4:3 screen.
            const bool whole = p.order == kOverlayOrder;
            if (minify) glUniform2f(minified_.uStep, 0.0f, 0.0f);
            Quad(whole ? 0.0f : static_cast<float>(frame.boxX), 0,
                 static_cast<float>(whole ? frame.width : frame.boxWidth), static_cast<float>(frame.height), g.texture,
                 tint);
            continue;
        }
        // Whole pixels at both edges: a scaled picture keeps crisp edges.
        const float x0 = std::round(frame.X(p.position.x, p.anchor));
        const float y0 = std::round(frame.Y(p.position.y));
        const float x1 = std::round(frame.X(p.position.x + static_cast<float>(g.width), p.anchor));
        const float y1 = std::round(frame.Y(p.position.y + static_cast<float>(g.height)));
        // A quarter of a drawn pixel, in the picture's texture coordinates.
        if (minify) glUniform2f(minified_.uStep, 0.25f / std::max(x1 - x0, 1.0f), 0.25f / std::max(y1 - y0, 1.0f));
        Quad(x0, y0, x1 - x0, y1 - y0, g.texture, tint);
    }
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::MakeBlurred(GLuint texture, const Image* image) {
    GLint drawing = 0, viewport[4];
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (!blurFbo_) {
        glGenTextures(1, &blurTexture_);
        glBindTexture(GL_TEXTURE_2D, blurTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kBlurW, kBlurH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &blurFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, blurFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, blurTexture_, 0);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, blurFbo_);
    glViewport(0, 0, kBlurW, kBlurH);
    Frame2D small;
    small.width = kBlurW;
    small.height = kBlurH;
    Begin(minified_, small);
    // The picture shrunk at 6 to 1 or so: its taps a quarter of a small pixel apart.
    glUniform2f(minified_.uStep, 0.25f / kBlurW, 0.25f / kBlurH);
    glDisable(GL_BLEND);
    Quad(0, 0, kBlurW, kBlurH, texture, {1, 1, 1, 1});
    glBindTexture(GL_TEXTURE_2D, blurTexture_);
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    blurredFrom_ = image;
}

void OverlayPass::DrawSides(const Scene& scene, const Frame2D& frame, int index) {
    if (index < 0 || static_cast<size_t>(index) >= scene.pictures.size()) return;
    const Picture& p = scene.pictures[static_cast<size_t>(index)];
    if (!p.alive || !p.image) return;
    const GpuPicture& g = cache_.Picture(p.image, p.flag == 1 || p.flag == 3);
    if (blurredFrom_ != p.image.get()) MakeBlurred(g.texture, p.image.get());
    Begin(blurred_, frame);
    glUniform1f(blurred_.uLod, kBlurLod);
    glDisable(GL_BLEND);
    // The copy as wide as the picture, its middle band (it is 4:3, the
    // picture wider): the screen's own colours continue to the edges.
    Rgba tint = ToRgba(p.tint);
    tint.r *= kSideShade;
    tint.g *= kSideShade;
    tint.b *= kSideShade;
    tint.a = 1;
    const float w = static_cast<float>(frame.width), h = w * 0.75f;
    Quad(0, (static_cast<float>(frame.height) - h) / 2, w, h, blurTexture_, tint);
    glEnable(GL_BLEND);
}

void OverlayPass::DrawText(const Scene& scene, const Frame2D& frame) {
    const bool clip = frame.boxed && frame.boxWidth < frame.width;
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(frame.boxX, 0, frame.boxWidth, frame.height);
    }
    text_.Draw(scene.text, frame);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
