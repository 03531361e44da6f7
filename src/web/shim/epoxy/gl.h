// The browser build's stand-in for libepoxy: WebGL 2 through Emscripten's
// OpenGL ES 3.0 headers, and the two questions the renderer asks of epoxy.
#pragma once

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

#include <cstring>

// Desktop names the renderer uses only where epoxy_has_gl_extension finds
// their extension, which WebGL 2 does not offer.
#ifndef GL_CLIPPING_OUTPUT_PRIMITIVES_ARB
#define GL_CLIPPING_OUTPUT_PRIMITIVES_ARB 0x82F7
#endif

// WebGL 2 has what the renderer takes from OpenGL 3.3 (the shaders are turned
// into GLSL ES 3.00 as they are compiled): it answers as 3.3 would.
inline int epoxy_gl_version() { return 33; }

inline bool epoxy_has_gl_extension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all) return false;
    const size_t n = std::strlen(name);
    for (const char* p = std::strstr(all, name); p; p = std::strstr(p + 1, name))
        if ((p == all || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}
