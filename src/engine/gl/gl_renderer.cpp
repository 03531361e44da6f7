// Drawing a frame from the scene and presenting it in the window.
#include "engine/gl/gl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/gl/gl_util.h"
#include "engine/gl/gpu_cache.h"
#include "engine/gl/overlay_pass.h"
#include "engine/gl/particles.h"
#include "engine/gl/png_io.h"
#include "engine/gl/scene_pass.h"
#include "engine/gl/view.h"

namespace engine {

namespace {
// A frame drawn straight into the window is read where it shows: the front
// buffer once swapped. WebGL has only the one buffer, still readable until the
// game yields to the page at the end of the frame.
#ifdef __EMSCRIPTEN__
constexpr GLenum kShownBuffer = GL_BACK;
#else
constexpr GLenum kShownBuffer = GL_FRONT;
#endif

// Smoothed edges on graphics hardware, not on software rasterisers (Mesa's
// llvmpipe under xvfb would pay four times the work); VELMORA_MSAA=N
// overrides either choice (0 turns it off).
int WantedSamples() {
    if (const char* env = std::getenv("VELMORA_MSAA")) return std::clamp(std::atoi(env), 0, 16);
    return SoftwareRasterizer() ? 0 : 4;
}
constexpr uint64_t kSweepEvery = 600;  // frames between freeing unused GPU copies
}  // namespace

GlRenderer::GlRenderer(const WindowOptions& options) : window_(std::make_shared<GlWindow>(options)) {
    // The window is drawn into directly only with a depth buffer of its own;
    // VELMORA_OFFSCREEN=1 always goes through the offscreen view.
    GLint depthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    while (glGetError() != GL_NO_ERROR) {}
    const char* offscreen = std::getenv("VELMORA_OFFSCREEN");
    windowDepth_ = depthBits >= 16 && !(offscreen && std::atoi(offscreen) != 0);
    // Smoothed edges send every frame through the offscreen view, so it is
    // made now; otherwise only once a frame needs it (a hidden or scaled
    // window, no depth buffer of the window's own): an unscaled window never
    // does, and the view's colour and depth are 3.8 MB.
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    if (std::min(WantedSamples(), static_cast<int>(maxSamples)) >= 2) CreateTargets();
    cache_ = std::make_unique<GpuCache>();
    scene_ = std::make_unique<ScenePass>(*cache_);
    particles_ = std::make_unique<ParticlePass>();
    overlay_ = std::make_unique<OverlayPass>(*cache_);
    const GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "the OpenGL renderer could not be set up (GL error 0x%04X)", err);
        throw Error(buf);
    }
}

GlRenderer::~GlRenderer() {
    overlay_.reset();
    particles_.reset();
    scene_.reset();
    cache_.reset();
    if (fbo_) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    if (msaaFbo_) {
        glDeleteFramebuffers(1, &msaaFbo_);
        glDeleteRenderbuffers(1, &msaaColor_);
        glDeleteRenderbuffers(1, &msaaDepth_);
    }
}

void GlRenderer::CreateTargets() {
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kViewWidth, kViewHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kViewWidth, kViewHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("the OpenGL driver cannot draw into an 800 x 600 offscreen view");

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int samples = std::min(WantedSamples(), static_cast<int>(maxSamples));
    if (samples >= 2) {
        glGenFramebuffers(1, &msaaFbo_);
        glGenRenderbuffers(1, &msaaColor_);
        glGenRenderbuffers(1, &msaaDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, kViewWidth, kViewHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, kViewWidth, kViewHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            samples_ = samples;
        } else {
            // Drawn without smoothing of the edges then.
            glDeleteFramebuffers(1, &msaaFbo_);
            glDeleteRenderbuffers(1, &msaaColor_);
            glDeleteRenderbuffers(1, &msaaDepth_);
            msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
        }
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    // Until a frame is drawn into it, the view is black. Made during a frame,
    // its colour must not stay bound as the texture the frame samples.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, 0);
}

bool GlRenderer::DrawsDirectly() {
    if (window_->Hidden() || samples_ || !windowDepth_) return false;
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    return w == kViewWidth && h == kViewHeight;
}

void GlRenderer::Present(const Scene& scene, float dtSeconds) {
    ++frames_;
    if (std::isfinite(dtSeconds) && dtSeconds > 0) clock_ += dtSeconds;
    particles_->Update(scene, dtSeconds);

    // An unscaled window is drawn into straight away: copying a whole
    // offscreen frame into it costs a software rasteriser a tenth of a frame.
    direct_ = DrawsDirectly();
    // Made the first time a frame goes offscreen, and kept for the next time
    // (a window switching between scaled and unscaled does so again and again).
    if (!direct_ && !fbo_) CreateTargets();
    glBindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : samples_ ? msaaFbo_ : fbo_);
    glViewport(0, 0, kViewWidth, kViewHeight);
    const Rgba back = ToRgba(scene.backColor);
    glClearColor(back.r, back.g, back.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // A screen picture that fills the view stands alone: no level, model or
    // spark shows through the loading screen or an ending picture.
    const int cover = CoveringPicture(scene);
    overlay_->DrawPictures(scene, true, cover);
    if (scene.sceneRendered && cover < 0) scene_->Draw(scene, MakeFrameView(scene.camera), *particles_, clock_);
    overlay_->DrawPictures(scene, false, cover);
    overlay_->DrawText(scene);

    if (samples_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        glBlitFramebuffer(0, 0, kViewWidth, kViewHeight, 0, 0, kViewWidth, kViewHeight, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }

    kept_ = false;
    if (direct_) {
        // The back buffer is gone after the swap: a frame to be read is read now.
        if (keepNext_) {
            keptFrame_.resize(static_cast<size_t>(kViewWidth) * kViewHeight * 4);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadBuffer(GL_BACK);
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glReadPixels(0, 0, kViewWidth, kViewHeight, GL_RGBA, GL_UNSIGNED_BYTE, keptFrame_.data());
            kept_ = true;
        }
        window_->Swap();
    } else if (!window_->Hidden()) {
        BlitToWindow();
        window_->Swap();
    }
    keepNext_ = false;
    if (frames_ % kSweepEvery == 0) cache_->Sweep();
}

void GlRenderer::Prepare(const Scene& scene) { scene_->Prepare(scene); }

void GlRenderer::BlitToWindow() {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Before any frame there is no view yet: the window is black.
    if (w <= 0 || h <= 0 || !fbo_) return;
    // The largest 4:3 rectangle in the middle; black bars around it.
    const double scale = std::min(w / static_cast<double>(kViewWidth), h / static_cast<double>(kViewHeight));
    const int dw = static_cast<int>(std::lround(kViewWidth * scale));
    const int dh = static_cast<int>(std::lround(kViewHeight * scale));
    const int x0 = (w - dw) / 2, y0 = (h - dh) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, kViewWidth, kViewHeight, x0, y0, x0 + dw, y0 + dh, GL_COLOR_BUFFER_BIT,
                      dw == kViewWidth && dh == kViewHeight ? GL_NEAREST : GL_LINEAR);
}

void GlRenderer::ReadWindow(std::vector<uint8_t>& rgba, int& width, int& height) {
    // A frame drawn into the window is already there (in front, once swapped).
    if (!direct_) BlitToWindow();
    window_->DrawableSize(width, height);
    rgba.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4, 0);
    if (rgba.empty()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(direct_ ? kShownBuffer : GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<uint8_t> bottomUp(rgba.size());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row, rgba.data() + y * row);
}

void GlRenderer::ReadFrame(std::vector<uint8_t>& rgba) const {
    rgba.resize(static_cast<size_t>(kViewWidth) * kViewHeight * 4);
    if (!direct_ && !fbo_) {
        // Nothing drawn yet: the view is black.
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
            rgba[i + 3] = 255;
        }
        return;
    }
    std::vector<uint8_t> bottomUp(rgba.size());
    if (direct_ && kept_) {
        bottomUp = keptFrame_;
    } else {
        // A frame drawn into the window and not kept is read from the front buffer.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, direct_ ? 0 : fbo_);
        if (direct_) glReadBuffer(kShownBuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, kViewWidth, kViewHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        if (direct_) glReadBuffer(GL_BACK);
    }
    const size_t row = static_cast<size_t>(kViewWidth) * 4;
    for (int y = 0; y < kViewHeight; ++y)
        std::copy_n(bottomUp.data() + static_cast<size_t>(kViewHeight - 1 - y) * row, row, rgba.data() + y * row);
}

void GlRenderer::SaveScreenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    ReadFrame(rgba);
    WritePng(path, kViewWidth, kViewHeight, rgba);
}

void GlRenderer::ShowMessage(const std::string& title, const std::string& text) {
    // VELMORA_NO_MESSAGE_BOX: tests and scripts that run windowed must not
    // wait for someone to close a box.
    if (window_->Hidden() || std::getenv("VELMORA_NO_MESSAGE_BOX")) return;
    // A box over a full-screen view would stay hidden behind it.
    if (window_->Fullscreen()) window_->ToggleFullscreen();
    window_->CaptureMouse(false);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_->Handle());
}

size_t GlRenderer::CachedGlyphs() const { return overlay_->Text().CachedGlyphs(); }

int GlRenderer::ParticleCount(size_t system) const { return particles_->AliveCount(system); }

}  // namespace engine
