// The 2D layer: pictures at their top-left corners on the game's 800 x 600
// screen in the order they were registered, tinted, and this frame's text over
// them, drawn at the picture's own pixels (Frame2D): scaled pictures filtered
// (a picture shown smaller than its file averages the texels it covers),
// text rendered at the size it is shown.
//
// Pictures: flag 1 and 3 make pure black see-through (or use the file's alpha
// where it has one); 0 and 2 are opaque. The tint multiplies the picture
// (components above 255 count as 255) and the opacity sets its alpha. Mode
// 255 stretches the picture over the whole view; other modes draw it at its
// own size. Background pictures are drawn before the 3D scene, the others
// after it; a picture that covers the view (CoveringPicture) hides the 3D scene
// and every picture registered before it.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/gl/gl_util.h"
#include "engine/gl/gpu_cache.h"
#include "engine/gl/picture_layout.h"
#include "engine/gl/text_pass.h"
#include "engine/scene.h"

namespace engine {

class OverlayPass {
public:
    explicit OverlayPass(GpuCache& cache);
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;

    // `cover`: the covering picture of the frame (CoveringPicture), or -1;
    // pictures registered before it are left out.
    void DrawPictures(const Scene& scene, const Frame2D& frame, bool background, int cover = -1);
    void DrawText(const Scene& scene, const Frame2D& frame);
    // The screen picture `index` blurred and darkened over the whole drawn
    // picture: the sides of a 4:3 screen on a wide picture.
    void DrawSides(const Scene& scene, const Frame2D& frame, int index);
    const TextPass& Text() const { return text_; }

private:
    struct Program {
        GLuint id = 0;
        GLint uRect = -1, uTint = -1, uTexture = -1, uHalfSize = -1, uStep = -1, uLod = -1;
    };
    void Build(Program& p, const char* name, const char* fragment);
    void Begin(const Program& p, const Frame2D& frame);
    void Quad(float x, float y, float w, float h, GLuint texture, const Rgba& tint);
    // Remakes the small mipmapped copy the sides are drawn from.
    void MakeBlurred(GLuint texture, const Image* image);

    GpuCache& cache_;
    TextPass text_;
    Program plain_, minified_, blurred_;
    const Program* current_ = nullptr;
    GLuint vao_ = 0;
    int width_ = 800, height_ = 600;  // of the picture being drawn
    std::vector<size_t> order_;
    GLuint blurFbo_ = 0, blurTexture_ = 0;
    const Image* blurredFrom_ = nullptr;
};

}  // namespace engine
