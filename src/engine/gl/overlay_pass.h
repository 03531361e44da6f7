// The 2D layer on the 800 x 600 view: pictures at their top-left corners in
// the order they were registered, tinted, and this frame's text over them.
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
    void DrawPictures(const Scene& scene, bool background, int cover = -1);
    void DrawText(const Scene& scene);
    const TextPass& Text() const { return text_; }

private:
    void Begin();
    void Quad(float x, float y, float w, float h, GLuint texture, const Rgba& tint);

    GpuCache& cache_;
    TextPass text_;
    GLuint program_ = 0, vao_ = 0;
    GLint uRect_ = -1, uTint_ = -1, uTexture_ = -1;
    std::vector<size_t> order_;
};

}  // namespace engine
