// Opening the SDL window and its OpenGL 3.3 core context, full screen or
// windowed, and keeping the mouse captured while the window has the focus.
#include "engine/gl/gl_window.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "engine/types.h"

namespace engine {

namespace {

int Place(int v) { return v == WindowOptions::kCentred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : v; }

// Where the X server has the window, root coordinates; false off X.
bool X11Geometry(SDL_Window* window, int& x, int& y, int& w, int& h) {
#ifdef __EMSCRIPTEN__
    (void)window, (void)x, (void)y, (void)w, (void)h;
    return false;
#else
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* dpy = info.info.x11.display;
    const ::Window win = info.info.x11.window;
    XSync(dpy, False);
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, win, &a)) return false;
    ::Window child;
    if (!XTranslateCoordinates(dpy, win, DefaultRootWindow(dpy), 0, 0, &x, &y, &child)) return false;
    w = a.width;
    h = a.height;
    return true;
#endif
}

bool DriverAskedFor(const char* driver) {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && SDL_strcasecmp(wanted, driver) == 0;
}
}  // namespace

namespace {
// Mesa's llvmpipe fills the frame on as many threads as the machine has; four
// draw the game's frame as fast for less of the machine (the tiles of an
// 800 x 600 to 1080p frame do not keep more busy). Read when the GL driver
// starts, so set before the window opens; a player's own LP_NUM_THREADS stays.
void ChooseRasterThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned threads = cores == 0 ? 4 : std::min(4u, cores);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}
}  // namespace

GlWindow::GlWindow(const WindowOptions& options)
    : fullscreen_(!options.windowed),
      hidden_(options.hidden),
      windowedX_(options.x),
      windowedY_(options.y),
      windowedW_(std::max(options.width, 320)),
      windowedH_(std::max(options.height, 240)) {
    ChooseRasterThreads();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("cannot open a window: no video device (") + SDL_GetError() + ")");
    // Without X or Wayland SDL settles for a driver that draws into memory: the
    // game would run on unseen and never end. Only when asked for by name
    // (SDL_VIDEODRIVER) is such a driver taken.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && !DriverAskedFor(driver) &&
        (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open a window (no display); use --headless to run without one");
    }
#ifdef __EMSCRIPTEN__
    // In the browser: WebGL 2, which SDL asks for as OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    const char* const contextName = "a WebGL 2 context (this browser does not offer WebGL 2, or has it turned off)";
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    const char* const contextName = "an OpenGL 3.3 core context";
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A window whose picture is drawn at its own pixels is drawn into
    // directly, with a depth buffer of its own (the renderer falls back to its offscreen view when
    // the window has none).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden_) flags |= SDL_WINDOW_HIDDEN;
    else if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    else flags |= SDL_WINDOW_RESIZABLE;
    // A remembered place that no display shows any more goes to the middle.
    if (windowedX_ != WindowOptions::kCentred || windowedY_ != WindowOptions::kCentred) {
        bool seen = false;
        for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
            SDL_Rect b;
            if (SDL_GetDisplayBounds(d, &b) == 0 && windowedX_ < b.x + b.w - 64 && windowedX_ + windowedW_ > b.x + 64 &&
                windowedY_ >= b.y - 16 && windowedY_ < b.y + b.h - 64)
                seen = true;
        }
        if (!seen) windowedX_ = windowedY_ = WindowOptions::kCentred;
    }
    window_ =
        SDL_CreateWindow(options.title.c_str(), Place(windowedX_), Place(windowedY_), windowedW_, windowedH_, flags);
    if (!window_) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open a window: " + why);
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error(std::string("cannot create ") + contextName + ": " + why);
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    if (epoxy_gl_version() < 33) {
        const int v = epoxy_gl_version();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("OpenGL 3.3 is needed, the driver offers " + std::to_string(v / 10) + "." +
                    std::to_string(v % 10));
    }
    if (fullscreen_ && !hidden_) CoverDisplayIfNobodyDid();
    vsync_ = options.vsync;
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (options.vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
}

GlWindow::~GlWindow() {
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user shuts SDL down (its D-Bus connection goes with it).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void GlWindow::ToggleFullscreen() {
    if (hidden_) return;
    fullscreen_ = !fullscreen_;
    if (fullscreen_) {
        WindowedPlace(windowedX_, windowedY_, windowedW_, windowedH_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        CoverDisplayIfNobodyDid();
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, Place(windowedX_), Place(windowedY_));
    }
}

void GlWindow::WindowedPlace(int& x, int& y, int& w, int& h) const {
    if (fullscreen_ || hidden_) {
        x = windowedX_;
        y = windowedY_;
        w = windowedW_;
        h = windowedH_;
        return;
    }
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
}

bool GlWindow::CoversDisplay() const {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) return true;
    int x = 0, y = 0, w = 0, h = 0;
    // SDL reports the size it asked for; on X the server knows the real one.
    if (!X11Geometry(window_, x, y, w, h)) {
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &w, &h);
    }
    return x == bounds.x && y == bounds.y && w == bounds.w && h == bounds.h;
}

void GlWindow::CoverDisplayIfNobodyDid() {
    // Full screen on X is a request to the window manager. With none running
    // (a bare X server, a kiosk) the window would stay 800 x 600 while SDL
    // believes it full screen; then the window covers the display itself: no
    // border, at the display's corner, at its size.
    for (int i = 0; i < 25 && !CoversDisplay(); ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    if (CoversDisplay()) return;
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) return;
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_RaiseWindow(window_);
    for (int i = 0; i < 25 && !CoversDisplay(); ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
}

void GlWindow::CaptureMouse(bool on) {
    if (hidden_ || on == captured_) return;
    // Relative mode can fail (some X servers); the game still runs, the mouse
    // then only turns while the cursor stays inside the window.
    if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0) captured_ = on;
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
}

void GlWindow::DrawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

#ifdef __EMSCRIPTEN__
// The game's loops run on as on the desktop; at the end of each frame the
// page gets the thread back, until the browser's next frame with vsync or at
// once without, and the game goes on where it stopped (Asyncify keeps its
// stack meanwhile).
EM_JS(void, velmora_wait_for_next_frame, (int vsync), {
    Asyncify.handleSleep(function(wakeUp) {
        if (vsync) requestAnimationFrame(function() { wakeUp(); });
        else setTimeout(wakeUp, 0);
    });
});
#endif

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
#ifdef __EMSCRIPTEN__
    velmora_wait_for_next_frame(vsync_);
#endif
}

uint32_t GlWindow::Id() const { return SDL_GetWindowID(window_); }

}  // namespace engine
