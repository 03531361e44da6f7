// Drawing a frame from the scene and presenting it in the window.
#include "engine/gl/gl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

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
// overrides either choice (0 turns it off). The player's anti-aliasing
// setting, when not auto, wins over both.
int AutoSamples() {
    if (const char* env = std::getenv("VELMORA_MSAA")) return std::clamp(std::atoi(env), 0, 16);
    return SoftwareRasterizer() ? 0 : 4;
}
constexpr uint64_t kSweepEvery = 600;  // frames between freeing unused GPU copies
constexpr size_t kCountedFrames = 1 << 17;  // the frames whose triangles are counted, at most

// Rows of a bottom-up read turned top row first.
void FlipRows(const std::vector<uint8_t>& bottomUp, int width, int height, std::vector<uint8_t>& out) {
    const size_t row = static_cast<size_t>(width) * 4;
    out.resize(row * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row,
                    out.data() + static_cast<size_t>(y) * row);
}
}  // namespace

GlRenderer::GlRenderer(const WindowOptions& options) : window_(std::make_shared<GlWindow>(options)) {
    // The window is drawn into directly only with a depth buffer of its own;
    // VELMORA_OFFSCREEN=1 always goes through the offscreen picture.
    GLint depthBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    while (glGetError() != GL_NO_ERROR) {}
    const char* offscreen = std::getenv("VELMORA_OFFSCREEN");
    windowDepth_ = depthBits >= 16 && !(offscreen && std::atoi(offscreen) != 0);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    caps_.maxSamples = static_cast<int>(maxSamples);
    GLint maxTexture = 0, maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    maxTarget_ = std::max(1, static_cast<int>(std::min(maxTexture, maxRenderbuffer)));
    caps_.maxAnisotropy = 0;
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
        GLfloat maxAniso = 1;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAniso);
        caps_.maxAnisotropy = maxAniso;
    }
    while (glGetError() != GL_NO_ERROR) {}
    autoSamples_ = AutoSamples();
    samples_ = SamplesWanted();
    layout_ = CurrentLayout();
    // VELMORA_COUNT_TRIANGLES=1 (scripts/bench): the triangles of each frame
    // with a 3D scene, their median printed at the end.
    // Where the driver counts what its clipping lets through, the triangles
    // in view are counted too (the figure of the frame's floor in scripts/bench).
    if (const char* count = std::getenv("VELMORA_COUNT_TRIANGLES"); count && std::atoi(count) != 0) {
        triangleCounts_.reserve(kCountedFrames);
        if (epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) {
            glGenQueries(1, &inViewQuery_);
            inViewCounts_.reserve(kCountedFrames);
        }
    }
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
    if (!triangleCounts_.empty()) {
        std::nth_element(triangleCounts_.begin(), triangleCounts_.begin() + triangleCounts_.size() / 2,
                         triangleCounts_.end());
        std::fprintf(stderr, "triangles: median %d a frame over %zu frames with a scene\n",
                     triangleCounts_[triangleCounts_.size() / 2], triangleCounts_.size());
    }
    if (!inViewCounts_.empty()) {
        std::nth_element(inViewCounts_.begin(), inViewCounts_.begin() + inViewCounts_.size() / 2, inViewCounts_.end());
        std::fprintf(stderr, "triangles in view: median %d a frame\n", inViewCounts_[inViewCounts_.size() / 2]);
    }
    if (inViewQuery_) glDeleteQueries(1, &inViewQuery_);
    overlay_.reset();
    particles_.reset();
    scene_.reset();
    cache_.reset();
    FreeTargets();
    if (sampler_) glDeleteSamplers(1, &sampler_);
}

int GlRenderer::SamplesWanted() const {
    const int wanted = antiAliasing_ == kAutoSamples ? autoSamples_ : antiAliasing_;
    // A count the driver lacks is shown as unavailable on the options screen;
    // the picture then has the most the driver has.
    const int samples = std::min(wanted, caps_.maxSamples);
    return samples >= 2 ? samples : 0;
}

PictureLayout GlRenderer::CurrentLayout() const {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    PictureLayout l = LayOutPicture(w, h, aspect_, renderScale_);
    // A render scale the driver's largest picture cannot hold is brought down to it.
    if (l.drawWidth > maxTarget_ || l.drawHeight > maxTarget_) {
        const int fits = 100 * maxTarget_ / std::max(l.width, l.height);
        l = LayOutPicture(w, h, aspect_, std::min(renderScale_, fits));
    }
    return l;
}

void GlRenderer::FreeTargets() {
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
    fbo_ = color_ = depth_ = msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
    targetW_ = targetH_ = targetSamples_ = 0;
}

void GlRenderer::MakeTargets(int width, int height, int samples) {
    FreeTargets();
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("the OpenGL driver cannot draw into a " + std::to_string(width) + " x " + std::to_string(height) +
                    " offscreen picture");
    targetW_ = width;
    targetH_ = height;
    samples_ = 0;
    if (samples >= 2) {
        glGenFramebuffers(1, &msaaFbo_);
        glGenRenderbuffers(1, &msaaColor_);
        glGenRenderbuffers(1, &msaaDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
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
    targetSamples_ = samples;
    // Until a frame is drawn into it, the picture is black. Made during a
    // frame, its colour must not stay bound as the texture the frame samples.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlRenderer::ApplyPicture(const PlayerSettings& s) {
    if (!forcedAspect_) aspect_ = s.aspect;
    renderScale_ = std::clamp(s.renderScale, kMinRenderScale, kMaxRenderScale);
    antiAliasing_ = s.antiAliasing;
    fpsLimit_ = s.fpsLimit;
    if (filter_ != s.textureFilter || anisotropy_ != s.anisotropy) {
        filter_ = s.textureFilter;
        anisotropy_ = s.anisotropy;
        ApplyFiltering();
    }
    // The offscreen picture is remade by the next frame that needs other samples.
    if (!fbo_) samples_ = SamplesWanted();
    nextFrame_ = {};
}

void GlRenderer::ApplyFiltering() {
    // Auto keeps each texture's own filtering (chosen when it was made);
    // another choice is a sampler over every texture of the 3D scene.
    if (filter_ == TextureFiltering::Auto) {
        if (sampler_) glDeleteSamplers(1, &sampler_);
        sampler_ = 0;
        return;
    }
    if (!sampler_) glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER,
                        filter_ == TextureFiltering::Bilinear ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    if (caps_.anisotropic()) {
        const float wanted = filter_ == TextureFiltering::Anisotropic ? static_cast<float>(anisotropy_) : 1.0f;
        glSamplerParameterf(sampler_, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(wanted, caps_.maxAnisotropy));
    }
    while (glGetError() != GL_NO_ERROR) {}
}

bool GlRenderer::WindowState(PlayerSettings& s) const {
    if (window_->Hidden()) return false;
    int x = 0, y = 0, w = 0, h = 0;
    window_->WindowedPlace(x, y, w, h);
    s.fullscreen = window_->Fullscreen();
    s.windowWidth = std::clamp(w, 320, 16384);
    s.windowHeight = std::clamp(h, 240, 16384);
    s.windowX = x == WindowOptions::kCentred ? kWindowCentred : std::clamp(x, -32768, 32767);
    s.windowY = y == WindowOptions::kCentred ? kWindowCentred : std::clamp(y, -32768, 32767);
    return true;
}

void GlRenderer::Present(const Scene& scene, float dtSeconds) {
    ++frames_;
    if (std::isfinite(dtSeconds) && dtSeconds > 0) clock_ += dtSeconds;
    particles_->Update(scene, dtSeconds);

    layout_ = CurrentLayout();
    const PictureLayout& l = layout_;
    const int wantedSamples = SamplesWanted();
    // A picture at the window's own pixels is drawn into the window straight
    // away: copying a whole offscreen frame into it costs a software
    // rasteriser a tenth of a frame.
    direct_ = !window_->Hidden() && wantedSamples == 0 && windowDepth_ && l.drawWidth == l.windowWidth &&
              l.drawHeight == l.windowHeight;
    // Made the first time a frame goes offscreen, and kept while its size and
    // samples stay (a window switching between them does so again and again).
    if (!direct_ && (!fbo_ || targetW_ != l.drawWidth || targetH_ != l.drawHeight || targetSamples_ != wantedSamples))
        MakeTargets(l.drawWidth, l.drawHeight, wantedSamples);
    if (direct_) samples_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : samples_ ? msaaFbo_ : fbo_);
    glViewport(0, 0, l.drawWidth, l.drawHeight);
    const Rgba back = ToRgba(scene.backColor);
    glClearColor(back.r, back.g, back.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // A screen picture keeps the frame 4:3 in the middle of a wide picture:
    // its sides are the picture's blurred copy, and neither the 3D scene nor
    // the back colour shows there.
    const int screen = l.Wide() ? ScreenPicture(scene) : -1;
    Frame2D frame;
    frame.width = l.drawWidth;
    frame.height = l.drawHeight;
    frame.unit = l.unit;
    frame.boxX = l.boxX;
    frame.boxWidth = l.boxWidth;
    frame.boxed = !l.Wide() || screen >= 0;
    if (screen >= 0) {
        overlay_->DrawSides(scene, frame, screen);
        glEnable(GL_SCISSOR_TEST);
        glScissor(l.boxX, 0, l.boxWidth, l.drawHeight);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    // A screen picture that fills the view stands alone: no level, model or
    // spark shows through the loading screen or an ending picture.
    const int cover = CoveringPicture(scene);
    overlay_->DrawPictures(scene, frame, true, cover);
    if (scene.sceneRendered && cover < 0) {
        if (frame.boxed) glViewport(l.boxX, 0, l.boxWidth, l.drawHeight);
        if (sampler_) glBindSampler(0, sampler_);
        const float aspect =
            frame.boxed ? static_cast<float>(l.boxWidth) / static_cast<float>(l.drawHeight) : l.Aspect();
        const bool counting = triangleCounts_.capacity() > triangleCounts_.size();
        if (counting && inViewQuery_) glBeginQuery(GL_CLIPPING_OUTPUT_PRIMITIVES_ARB, inViewQuery_);
        scene_->Draw(scene, MakeFrameView(scene.camera, aspect), *particles_, clock_);
        if (counting) triangleCounts_.push_back(scene_->Triangles());
        if (counting && inViewQuery_) {
            glEndQuery(GL_CLIPPING_OUTPUT_PRIMITIVES_ARB);
            GLuint inView = 0;
            glGetQueryObjectuiv(inViewQuery_, GL_QUERY_RESULT, &inView);
            if (inViewCounts_.capacity() > inViewCounts_.size()) inViewCounts_.push_back(static_cast<int>(inView));
        }
        if (sampler_) glBindSampler(0, 0);
        glViewport(0, 0, l.drawWidth, l.drawHeight);
    }
    overlay_->DrawPictures(scene, frame, false, cover);
    overlay_->DrawText(scene, frame);

    if (samples_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        glBlitFramebuffer(0, 0, l.drawWidth, l.drawHeight, 0, 0, l.drawWidth, l.drawHeight, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }

    kept_ = false;
    if (direct_) {
        // The back buffer is gone after the swap: a frame to be read is read now.
        if (keepNext_) {
            keptW_ = l.drawWidth;
            keptH_ = l.drawHeight;
            keptFrame_.resize(static_cast<size_t>(keptW_) * keptH_ * 4);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadBuffer(GL_BACK);
            glPixelStorei(GL_PACK_ALIGNMENT, 4);
            glReadPixels(0, 0, keptW_, keptH_, GL_RGBA, GL_UNSIGNED_BYTE, keptFrame_.data());
            kept_ = true;
        }
        window_->Swap();
        WaitForFrameCap();
    } else if (!window_->Hidden()) {
        BlitToWindow();
        window_->Swap();
        WaitForFrameCap();
    }
    keepNext_ = false;
    if (frames_ % kSweepEvery == 0) cache_->Sweep();
}

void GlRenderer::WaitForFrameCap() {
    if (fpsLimit_ <= 0) return;
    // Frames start at even steps of the cap; a frame that ran late starts the
    // steps again from now rather than rushing the next ones.
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fpsLimit_));
    const Clock::time_point now = Clock::now();
    if (nextFrame_ == Clock::time_point{} || now > nextFrame_ + period) nextFrame_ = now;
    nextFrame_ += period;
    std::this_thread::sleep_until(nextFrame_);
}

void GlRenderer::Prepare(const Scene& scene) { scene_->Prepare(scene); }

void GlRenderer::BlitToWindow() {
    const PictureLayout& l = layout_;
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Before any frame there is no picture yet: the window is black.
    if (w <= 0 || h <= 0 || !fbo_ || w != l.windowWidth || h != l.windowHeight) return;
    // The picture in its place (bottom-up rows: y from the window's foot), bars around it.
    const int y0 = h - l.y - l.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, targetW_, targetH_, l.x, y0, l.x + l.width, y0 + l.height, GL_COLOR_BUFFER_BIT,
                      targetW_ == l.width && targetH_ == l.height ? GL_NEAREST : GL_LINEAR);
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
    glReadBuffer(GL_BACK);
    FlipRows(bottomUp, width, height, rgba);
}

void GlRenderer::ReadFrame(std::vector<uint8_t>& rgba) const {
    int w = 0, h = 0;
    ReadFrame(rgba, w, h);
}

void GlRenderer::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (!direct_ && !fbo_) {
        // Nothing drawn yet: the picture is black.
        width = layout_.drawWidth;
        height = layout_.drawHeight;
        rgba.assign(static_cast<size_t>(width) * height * 4, 0);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        return;
    }
    std::vector<uint8_t> bottomUp;
    if (direct_ && kept_) {
        bottomUp = keptFrame_;
        width = keptW_;
        height = keptH_;
    } else {
        width = direct_ ? layout_.drawWidth : targetW_;
        height = direct_ ? layout_.drawHeight : targetH_;
        bottomUp.resize(static_cast<size_t>(width) * height * 4);
        // A frame drawn into the window and not kept is read from the front buffer.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, direct_ ? 0 : fbo_);
        if (direct_) glReadBuffer(kShownBuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        if (direct_) glReadBuffer(GL_BACK);
    }
    FlipRows(bottomUp, width, height, rgba);
}

void GlRenderer::SaveScreenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // A picture that fills the window is the window; otherwise the window is
    // the picture with its bars, as the player sees it.
    if (window_->Hidden() || direct_ ||
        (layout_.width == layout_.windowWidth && layout_.height == layout_.windowHeight &&
         layout_.drawWidth == layout_.width && layout_.drawHeight == layout_.height))
        ReadFrame(rgba, w, h);
    else ReadWindow(rgba, w, h);
    WritePng(path, w, h, rgba);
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
