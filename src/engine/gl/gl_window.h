// The SDL window with its OpenGL 3.3 core context: full screen on the desktop
// resolution or an 800 x 600 window, Alt+Enter switching between them, and the
// mouse captured (relative mode) while the window has the focus.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Velmora";
    bool windowed = false;  // false: full screen at the desktop resolution
    bool vsync = true;
    bool hidden = false;    // tools that only write pictures (velmora-view)
};

class GlWindow {
public:
    // Opens the window and makes its context current; throws engine::Error
    // naming what failed (no display, no OpenGL 3.3 core).
    explicit GlWindow(const WindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    void ToggleFullscreen();
    bool Fullscreen() const { return fullscreen_; }
    bool Hidden() const { return hidden_; }
    // Relative mouse mode (cursor hidden, movement unbounded) while focused.
    void CaptureMouse(bool on);
    void DrawableSize(int& w, int& h) const;
    void Swap();
    uint32_t Id() const;
    SDL_Window* Handle() const { return window_; }

private:
    bool CoversDisplay() const;
    void CoverDisplayIfNobodyDid();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    bool hidden_ = false;
    bool vsync_ = true;  // the browser build waits for the browser's frame only with vsync
    bool captured_ = false;
};

}  // namespace engine
