// The SDL window with its OpenGL 3.3 core context: full screen on the desktop
// resolution or a window (800 x 600 unless told otherwise), Alt+Enter
// switching between them, and the mouse captured (relative mode) while the
// window has the focus. On a HiDPI display the drawable has the display's
// own pixels (DrawableSize), more than the window's size in screen units.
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
    // The window when not full screen: size in screen units, and the top-left
    // corner (kCentred: in the middle of the display).
    static constexpr int kCentred = -100000;
    int width = 800, height = 600;
    int x = kCentred, y = kCentred;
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
    // The window's size and place when not full screen (as it is now, or as it
    // was before it went full screen), in screen units.
    void WindowedPlace(int& x, int& y, int& w, int& h) const;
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
    // The windowed size and place to come back to from full screen.
    int windowedX_ = WindowOptions::kCentred, windowedY_ = WindowOptions::kCentred;
    int windowedW_ = 800, windowedH_ = 600;
};

}  // namespace engine
