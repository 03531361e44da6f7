// The OpenGL renderer: each frame is drawn at the window's own pixels (times
// the render scale) in the shape the aspect setting gives (picture_layout.h),
// multisampled when anti-aliasing is on, and shown in the window with black
// bars where the picture does not fill it. A frame whose picture is exactly
// the window's pixels, without multisampling, is drawn into the window
// directly; otherwise into an offscreen picture, made once a frame needs it
// and remade when its size or samples change.
// Per frame: the background pictures, the 3D scene when RenderScene was
// called (cleared to the back colour), the other pictures, then the text. On
// a wide picture a frame with a screen picture (ScreenPicture) stays 4:3 in
// the middle, its sides a darkened, blurred copy of that picture.
#pragma once

#include <epoxy/gl.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends.h"
#include "engine/gl/gl_window.h"
#include "engine/gl/picture_layout.h"

namespace engine {

class GpuCache;
class ScenePass;
class ParticlePass;
class OverlayPass;

class GlRenderer : public Renderer {
public:
    explicit GlRenderer(const WindowOptions& options);
    ~GlRenderer() override;

    void Present(const Scene& scene, float dtSeconds) override;
    // The window's picture at the window's size, bars included (a hidden
    // window: the drawn picture).
    void SaveScreenshot(const std::string& path) override;
    void KeepNextFrame() override { keepNext_ = true; }
    void Prepare(const Scene& scene) override;
    bool HasWindow() const override { return true; }
    void ShowMessage(const std::string& title, const std::string& text) override;
    void ApplyPicture(const PlayerSettings& s) override;
    VideoCapabilities Capabilities() const override { return caps_; }
    bool WindowState(PlayerSettings& s) const override;
    // An aspect that wins over the settings' (--aspect).
    void ForceAspect(Aspect a) {
        forcedAspect_ = true;
        aspect_ = a;
    }

    const std::shared_ptr<GlWindow>& Window() const { return window_; }
    // The frame last presented as drawn (the picture, without the window's
    // bars): RGBA, top row first; 800 x 600 for an 800 x 600 window.
    void ReadFrame(std::vector<uint8_t>& rgba) const;
    void ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) const;
    // The window as the last frame fills it, black bars included: RGBA,
    // top row first, at the window's drawable size.
    void ReadWindow(std::vector<uint8_t>& rgba, int& width, int& height);
    // How many glyphs the text's atlases hold (a font's first set, then only
    // glyphs not met before).
    size_t CachedGlyphs() const;
    // Live particles of a system, as the renderer simulates them.
    int ParticleCount(size_t system) const;
    int Samples() const { return samples_; }
    // Whether the last frame was drawn straight into the window.
    bool DrewDirectly() const { return direct_; }
    // Where the last frame's picture stood and what size it was drawn at.
    const PictureLayout& Layout() const { return layout_; }

private:
    void MakeTargets(int width, int height, int samples);
    void FreeTargets();
    void BlitToWindow();
    PictureLayout CurrentLayout() const;
    int SamplesWanted() const;
    void ApplyFiltering();
    void WaitForFrameCap();

    std::shared_ptr<GlWindow> window_;
    std::unique_ptr<GpuCache> cache_;
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<ParticlePass> particles_;
    std::unique_ptr<OverlayPass> overlay_;
    PictureLayout layout_;
    // The offscreen picture, 0 until a frame needs it, at targetW_ x targetH_.
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;  // drawn into, then resolved
    int targetW_ = 0, targetH_ = 0, targetSamples_ = 0;
    int samples_ = 0;
    int autoSamples_ = 0;
    int maxTarget_ = 4096;  // the largest offscreen picture, either way  // the samples of anti-aliasing "auto", chosen at the start
    VideoCapabilities caps_;
    // The player's picture settings.
    Aspect aspect_ = Aspect::Classic;
    bool forcedAspect_ = false;
    int renderScale_ = 100;
    int antiAliasing_ = kAutoSamples;
    TextureFiltering filter_ = TextureFiltering::Auto;
    int anisotropy_ = 8;
    int fpsLimit_ = 0;
    GLuint sampler_ = 0;  // the chosen texture filtering for the 3D scene; 0: the textures' own
    std::chrono::steady_clock::time_point nextFrame_{};
    float clock_ = 0;
    uint64_t frames_ = 0;
    bool windowDepth_ = false;  // the window has a depth buffer to draw into
    bool direct_ = false;  // the last frame was drawn into the window
    bool keepNext_ = false, kept_ = false;
    // A frame drawn into the window, read before its swap (bottom row first);
    // empty until a frame is kept.
    std::vector<uint8_t> keptFrame_;
    int keptW_ = 0, keptH_ = 0;
    std::vector<int> triangleCounts_;  // reserved only when counting (VELMORA_COUNT_TRIANGLES)
    std::vector<int> inViewCounts_;  // the same, past the driver's clipping
    GLuint inViewQuery_ = 0;
};

}  // namespace engine
