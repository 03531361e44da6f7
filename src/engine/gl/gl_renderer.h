// The OpenGL renderer: each frame is drawn into an offscreen 800 x 600 view
// (multisampled where the driver allows) and then scaled into the window with
// black bars that keep its aspect, so screenshots are always 800 x 600. A
// window of exactly 800 x 600 without multisampling is drawn into directly,
// and the offscreen view is only made once a frame needs it.
// Per frame: the background pictures, the 3D scene when RenderScene was
// called (cleared to the back colour), the other pictures, then the text.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends.h"
#include "engine/gl/gl_window.h"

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
    void SaveScreenshot(const std::string& path) override;
    void KeepNextFrame() override { keepNext_ = true; }
    void Prepare(const Scene& scene) override;
    bool HasWindow() const override { return true; }
    void ShowMessage(const std::string& title, const std::string& text) override;

    const std::shared_ptr<GlWindow>& Window() const { return window_; }
    // The frame last presented: 800 x 600 RGBA, top row first.
    void ReadFrame(std::vector<uint8_t>& rgba) const;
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

private:
    void CreateTargets();
    void BlitToWindow();
    bool DrawsDirectly();

    std::shared_ptr<GlWindow> window_;
    std::unique_ptr<GpuCache> cache_;
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<ParticlePass> particles_;
    std::unique_ptr<OverlayPass> overlay_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;                     // the 800 x 600 view, 0 until a frame needs it
    GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;         // drawn into, then resolved
    int samples_ = 0;
    float clock_ = 0;
    uint64_t frames_ = 0;
    bool windowDepth_ = false;  // the window has a depth buffer to draw into
    bool direct_ = false;  // the last frame was drawn into the window
    bool keepNext_ = false, kept_ = false;
    // A frame drawn into the window, read before its swap (bottom row first);
    // empty until a frame is kept.
    std::vector<uint8_t> keptFrame_;
};

}  // namespace engine
