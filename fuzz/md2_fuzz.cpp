// Fuzz target for the MD2 reader: any bytes either decode to a model whose
// triangles fit its vertex and texture coordinate lists (and interpolate at any
// frame without leaving them), or throw engine::Error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/formats/md2.h"
#include "engine/types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const engine::Md2Data m = engine::DecodeMd2(data, size, "fuzz.md2");
        const size_t vertices = size_t(m.VertexCount());
        if (m.frames.empty() || vertices == 0 || m.triangles.empty() || m.uvs.empty()) __builtin_trap();
        for (const engine::Md2Frame& f : m.frames)
            if (f.VertexCount() != vertices || !f.positions.empty()) __builtin_trap();
        for (const engine::Md2Triangle& t : m.triangles)
            for (int k = 0; k < 3; ++k)
                if (t.vertex[k] >= vertices || t.uv[k] >= m.uvs.size()) __builtin_trap();
        std::vector<engine::Vec3> out;
        const float last = float(m.frames.size() - 1);
        for (float frame : {-1.0f, 0.0f, 0.5f, last - 0.25f, last, last + 3.0f,
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
            engine::InterpolateMd2(m, frame, out);
            if (out.size() != vertices) __builtin_trap();
        }
    } catch (const engine::Error&) {
    }
    return 0;
}
