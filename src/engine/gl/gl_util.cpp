// Building shader programs, with the driver's log in the error on failure.
#include "engine/gl/gl_util.h"

#include <string>

namespace engine {

namespace {

// The log must be read while the object still exists, so both callers fetch it before deleting the
// shader or program.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the closing NUL in the length, so it lands inside the string and is trimmed below.
    // With no log the length is 0, and the single NUL kept here is trimmed to an empty string.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (program) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

#ifdef __EMSCRIPTEN__
// WebGL 2 compiles GLSL ES 3.00: the shaders' language but for the first line,
// and it wants the precisions said.
std::string ForWebGl(const char* source) {
    const std::string text = source;
    // The first line is dropped whatever it holds, so each source must have its #version there and
    // nothing else; a source without a line break comes out as the header alone.
    const size_t eol = text.find('\n');
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n" +
           (eol == std::string::npos ? std::string() : text.substr(eol + 1));
}
#endif

GLuint Compile(const char* name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
#ifdef __EMSCRIPTEN__
    // Has to live until glShaderSource has copied the text, as source points into it from here on.
    const std::string es = ForWebGl(source);
    source = es.c_str();
#endif
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw Error(std::string("the ") + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                    " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

// Nothing is restored afterwards. The depth mask also governs glClear, which is why Present turns
// it back on before clearing the depth.
void Begin2dState() {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

bool SoftwareRasterizer() {
    // Null without a current context; the name is then empty and the answer false.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

// The caller owns the program returned; on failure every GL object made here is deleted before the
// throw.
GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw Error(std::string("the ") + name + " shader program does not link: " + log);
    }
    return program;
}

}  // namespace engine
