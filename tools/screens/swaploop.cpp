// velmora-swaploop: the yardstick for the game's frame times. Opens the
// game's window (800 x 600, or --size WxH; no vsync) and, for FRAMES frames,
// clears it and swaps (`empty`), or clears it, draws TRIANGLES textured,
// depth-tested triangles in a grid over the whole view (a mipmapped 256 x 256
// texture, the game's usual filtering) and swaps (`triangles`), or draws them
// lit as the game lights its surfaces (a normal per corner, the key and fill
// lights and the fog worked out per vertex, both sides lit) over SHARE of the
// view (`lit`): the least a frame showing that many of a level's triangles
// can cost. Prints the timedemo's summary line, so scripts/bench sets them
// side by side.
//   velmora-swaploop [--size WxH] empty [FRAMES]
//   velmora-swaploop [--size WxH] triangles TRIANGLES [FRAMES]
//   velmora-swaploop [--size WxH] lit TRIANGLES SHARE [FRAMES]
#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/frame_times.h"
#include "engine/gl/gl_util.h"
#include "engine/gl/gl_window.h"
#include "engine/gl/view.h"
#include "engine/types.h"

namespace {

// Positions arrive already in clip space with w fixed at 1, so no matrix is involved and x, y and
// z must stay within -1 to 1 to be drawn. Locations 0 and 1 must match the attribute pointers set
// up in main.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uTexture, vUv).rgb, 1.0); }
)";

// The game's opaque surface, without its uniforms' variety: light from a
// normal per vertex for both sides, fog by the distance to the eye.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aNormal;
out vec2 vUv;
out vec3 vFromEye;
out vec3 vLightFront;
out vec3 vLightBack;
void main() {
    vec3 n = normalize(aNormal);
    float keyF = dot(n, normalize(vec3(-0.35, 1.0, -0.45))), fillF = dot(n, normalize(vec3(0.6, 0.25, 0.7)));
    vLightFront = vec3(0.4) + vec3(0.62) * max(keyF, 0.0) + vec3(0.16) * max(fillF, 0.0);
    vLightBack = vec3(0.4) + vec3(0.62) * max(-keyF, 0.0) + vec3(0.16) * max(-fillF, 0.0);
    vUv = aUv;
    vFromEye = vec3(aPosition.xy * 400.0, 300.0 + aPosition.z * 200.0);
    gl_Position = vec4(aPosition, 1.0);
}
)";

const char* kLitFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vFromEye;
in vec3 vLightFront;
in vec3 vLightBack;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    float fog = clamp(2.0 - length(vFromEye) * 0.001, 0.0, 1.0);
    vec3 c = t.rgb * (gl_FrontFacing ? vLightFront : vLightBack);
    fragColor = vec4(mix(vec3(0.1, 0.1, 0.2), c, fog), 1.0);
}
)";

int Usage() {
    std::fprintf(stderr,
                 "usage: velmora-swaploop [--size WxH] empty [FRAMES] | triangles TRIANGLES [FRAMES] |\n"
                 "       lit TRIANGLES SHARE [FRAMES]   (SHARE of the view covered, above 0, at most 1)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int width = engine::kViewWidth, height = engine::kViewHeight;
    if (argc >= 3 && std::string(argv[1]) == "--size") {
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width < 320 || height < 240) return Usage();
        argc -= 2;
        argv += 2;
    }
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    int triangles = 0, frames = 1000;
    float share = 1;
    if (mode == "empty") {
        if (argc > 3) return Usage();
        if (argc == 3) frames = std::atoi(argv[2]);
    } else if (mode == "triangles") {
        if (argc < 3 || argc > 4) return Usage();
        triangles = std::atoi(argv[2]);
        if (argc == 4) frames = std::atoi(argv[3]);
        if (triangles < 2) return Usage();
    } else if (mode == "lit") {
        if (argc < 4 || argc > 5) return Usage();
        triangles = std::atoi(argv[2]);
        share = std::strtof(argv[3], nullptr);
        if (argc == 5) frames = std::atoi(argv[4]);
        if (triangles < 2 || !(share > 0 && share <= 1)) return Usage();
    } else {
        return Usage();
    }
    const bool lit = mode == "lit";
    if (frames < 2) return Usage();
    try {
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.windowed = true;
        options.vsync = false;
        options.title = "velmora-swaploop";
        engine::GlWindow window(options);

        GLuint program = 0, vao = 0, vbo = 0, texture = 0;
        GLsizei vertices = 0;
        if (triangles > 0) {
            program = lit ? engine::BuildProgram("lit swap loop", kLitVertex, kLitFragment)
                          : engine::BuildProgram("swap loop", kVertex, kFragment);
            // A grid of n x m cells, two triangles each, over the view (or
            // over a rectangle in its middle holding `share` of it), at
            // depths that fall back to front so the depth test has work; lit,
            // each corner's normal leans a little, as a level's surfaces do.
            const int cells = triangles / 2;
            const int n = std::max(1, static_cast<int>(std::lround(std::sqrt(cells * 4.0 / 3.0))));
            const int m = std::max(1, cells / n);
            const float side = std::sqrt(share);
            std::vector<float> data;
            for (int j = 0; j < m; ++j)
                for (int i = 0; i < n; ++i) {
                    const float x0 = side * (-1 + 2.0f * i / n), x1 = side * (-1 + 2.0f * (i + 1) / n);
                    const float y0 = side * (-1 + 2.0f * j / m), y1 = side * (-1 + 2.0f * (j + 1) / m);
                    const float z = 0.9f - 1.8f * static_cast<float>(j * n + i) / static_cast<float>(n * m);
                    const float u0 = 4.0f * i / n, u1 = 4.0f * (i + 1) / n, v0 = 3.0f * j / m, v1 = 3.0f * (j + 1) / m;
                    const float nx = 0.3f * std::sin(0.7f * i), ny = 0.3f * std::cos(0.9f * j);
                    const float quad[6][8] = {{x0, y0, z, u0, v0, nx, ny, -1},  {x1, y0, z, u1, v0, ny, nx, -1},
                                              {x1, y1, z, u1, v1, -nx, ny, -1}, {x0, y0, z, u0, v0, nx, ny, -1},
                                              {x1, y1, z, u1, v1, -nx, ny, -1}, {x0, y1, z, u0, v1, nx, -ny, -1}};
                    for (const auto& v : quad) data.insert(data.end(), v, v + 8);
                }
            vertices = static_cast<GLsizei>(data.size() / 8);
            glGenVertexArrays(1, &vao);
            glGenBuffers(1, &vbo);
            glBindVertexArray(vao);
            glBindBuffer(GL_ARRAY_BUFFER, vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                         GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                                  reinterpret_cast<const void*>(3 * sizeof(float)));
            if (lit) {
                glEnableVertexAttribArray(2);
                glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                                      reinterpret_cast<const void*>(5 * sizeof(float)));
            }
            std::vector<uint8_t> texels(256 * 256 * 4);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    uint8_t* p = &texels[(static_cast<size_t>(y) * 256 + x) * 4];
                    p[0] = static_cast<uint8_t>(x);
                    p[1] = static_cast<uint8_t>(y);
                    p[2] = static_cast<uint8_t>(((x / 32 + y / 32) & 1) * 255);
                    p[3] = 255;
                }
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            engine::SoftwareRasterizer() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glUseProgram(program);
            glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        }
        engine::FrameTimes times(static_cast<size_t>(frames));
        for (int f = 0; f < frames; ++f) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {}
            int w = 0, h = 0;
            window.DrawableSize(w, h);
            glViewport(0, 0, w, h);
            glClearColor(0.1f, 0.1f, 0.2f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (vertices) glDrawArrays(GL_TRIANGLES, 0, vertices);
            window.Swap();
            times.Mark();
        }
        std::fputs(engine::FormatSummary(times.Summary()).c_str(), stdout);
        if (texture) glDeleteTextures(1, &texture);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (vao) glDeleteVertexArrays(1, &vao);
        if (program) glDeleteProgram(program);
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "velmora-swaploop: %s\n", e.what());
        return 1;
    }
    return 0;
}
