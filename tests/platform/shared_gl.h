// One hidden GL window (or renderer with its window) per test program, made
// on first use and kept to the end: opening a window per test would be slow,
// and the GL driver keeps its one-time allocations for the life of the
// process anyway (see leak_suppressions_test.cpp). nullptr without a display.
#pragma once

#include <memory>

#include "engine/gl/gl_window.h"
#include "platform/display.h"

void KeepGlDriverLoaded();  // leak_suppressions_test.cpp

// T is constructed from engine::WindowOptions (GlWindow, GlRenderer).
template <typename T>
T* SharedHiddenGl() {
    static std::unique_ptr<T> gl;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (HaveDisplay()) {
            engine::WindowOptions w;
            w.hidden = true;
            w.windowed = true;
            w.vsync = false;
            gl = std::make_unique<T>(w);
            KeepGlDriverLoaded();
        }
    }
    return gl.get();
}
