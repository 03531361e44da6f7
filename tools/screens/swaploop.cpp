// velmora-swaploop: the yardstick for the game's frame times. Opens the
// game's 800 x 600 window (no vsync) and, for FRAMES frames, clears it and
// swaps (`empty`), or clears it, draws TRIANGLES textured, depth-tested
// triangles in a grid over the whole view (a mipmapped 256 x 256 texture,
// the game's usual filtering) and swaps (`triangles`). Prints the timedemo's
// summary line, so scripts/bench sets the two side by side.
//   velmora-swaploop empty [FRAMES]
//   velmora-swaploop triangles TRIANGLES [FRAMES]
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

// Returns the exit status as well, so main can hand it straight back: 2 for bad arguments, against
// 1 for an engine error.
int Usage() {
    std::fprintf(stderr, "usage: velmora-swaploop empty [FRAMES] | triangles TRIANGLES [FRAMES]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    int triangles = 0, frames = 1000;
    if (mode == "empty") {
        if (argc > 3) return Usage();
        if (argc == 3) frames = std::atoi(argv[2]);
    } else if (mode == "triangles") {
        if (argc < 3 || argc > 4) return Usage();
        triangles = std::atoi(argv[2]);
        if (argc == 4) frames = std::atoi(argv[3]);
        // One cell takes two triangles, so fewer cannot form a grid. The bound also keeps a
        // negative count out of the square root below.
        if (triangles < 2) return Usage();
    } else {
        return Usage();
    }
    // atoi gives 0 for text that is no number, so such a count ends here too.
    if (frames < 2) return Usage();
    try {
        engine::WindowOptions options;
        options.windowed = true;
        options.vsync = false;
        options.title = "velmora-swaploop";
        engine::GlWindow window(options);

        // In `empty` mode these stay 0, and the zeros later skip both the draw call and the
        // deletions.
        GLuint program = 0, vao = 0, vbo = 0, texture = 0;
        GLsizei vertices = 0;
        if (triangles > 0) {
            program = engine::BuildProgram("swap loop", kVertex, kFragment);
            // A grid of n x m cells, two triangles each, over the view, at
            // depths that fall back to front so the depth test has work.
            const int cells = triangles / 2;
            // n to m is about 4 to 3, like the view, which keeps the cells nearly square. 1000
            // triangles give 500 cells, n = 26 and m = 500 / 26 = 19: 494 cells, so 988 triangles
            // are drawn. Rounding down means the count can fall short of the request but never
            // exceed it.
            const int n = std::max(1, static_cast<int>(std::lround(std::sqrt(cells * 4.0 / 3.0))));
            const int m = std::max(1, cells / n);
            std::vector<float> data;
            for (int j = 0; j < m; ++j)
                for (int i = 0; i < n; ++i) {
                    const float x0 = -1 + 2.0f * i / n, x1 = -1 + 2.0f * (i + 1) / n;
                    const float y0 = -1 + 2.0f * j / m, y1 = -1 + 2.0f * (j + 1) / m;
                    // Runs from 0.9 for the first cell to just above -0.9 for the last, inside the
                    // clip range, so no cell is cut away.
                    const float z = 0.9f - 1.8f * static_cast<float>(j * n + i) / static_cast<float>(n * m);
                    // The texture repeats 4 times across and 3 times down, relying on GL's default
                    // repeat wrapping. Over 800 x 600 that is 1.28 texels per pixel both ways, so
                    // the minifying filter is the one at work.
                    const float u0 = 4.0f * i / n, u1 = 4.0f * (i + 1) / n, v0 = 3.0f * j / m, v1 = 3.0f * (j + 1) / m;
                    const float quad[6][5] = {{x0, y0, z, u0, v0}, {x1, y0, z, u1, v0}, {x1, y1, z, u1, v1},
                                              {x0, y0, z, u0, v0}, {x1, y1, z, u1, v1}, {x0, y1, z, u0, v1}};
                    for (const auto& v : quad) data.insert(data.end(), v, v + 5);
                }
            vertices = static_cast<GLsizei>(data.size() / 5);
            glGenVertexArrays(1, &vao);
            glGenBuffers(1, &vbo);
            glBindVertexArray(vao);
            glBindBuffer(GL_ARRAY_BUFFER, vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                         GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            // A vertex is 5 floats: position at byte 0, texture coordinates at byte 12, stride 20.
            // The pointers refer to the buffer bound at this moment, so the bind must come first.
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                                  reinterpret_cast<const void*>(3 * sizeof(float)));
            std::vector<uint8_t> texels(256 * 256 * 4);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    uint8_t* p = &texels[(static_cast<size_t>(y) * 256 + x) * 4];
                    p[0] = static_cast<uint8_t>(x);
                    p[1] = static_cast<uint8_t>(y);
                    // Blue forms a checkerboard of 32-texel squares: x = 40, y = 10 gives 1 + 0,
                    // odd, hence 255.
                    p[2] = static_cast<uint8_t>(((x / 32 + y / 32) & 1) * 255);
                    p[3] = 255;
                }
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            // The minifying filters below read mipmap levels; without a full chain the texture
            // would be incomplete and not sample properly.
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            engine::SoftwareRasterizer() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glUseProgram(program);
            // Sets the uniform of the program in use, hence after glUseProgram. Program, vertex
            // array, texture and depth state then stay bound, leaving the frame loop a single draw
            // call.
            glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        }
        engine::FrameTimes times(static_cast<size_t>(frames));
        for (int f = 0; f < frames; ++f) {
            SDL_Event e;
            // Drains the queue so the window stays responsive; the events are dropped, so none of
            // them ends the run early.
            while (SDL_PollEvent(&e)) {}
            glViewport(0, 0, engine::kViewWidth, engine::kViewHeight);
            glClearColor(0.1f, 0.1f, 0.2f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (vertices) glDrawArrays(GL_TRIANGLES, 0, vertices);
            window.Swap();
            // Marked after the swap, so the time spent swapping counts towards the frame.
            times.Mark();
        }
        std::fputs(engine::FormatSummary(times.Summary()).c_str(), stdout);
        // Done inside the try block, while the window still exists.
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
