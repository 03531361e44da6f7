// Fuzz target for the 3DS reader: any bytes either decode to a mesh whose
// indices and texture coordinates fit its vertices, or throw engine::Error.
#include <cstddef>
#include <cstdint>

#include "engine/formats/mesh3ds.h"
#include "engine/types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const engine::MeshData m = engine::Decode3ds(data, size, "fuzz.3ds");
        if (m.indices.empty() || m.indices.size() % 3 != 0 || m.uvs.size() != m.positions.size())
            __builtin_trap();
        for (uint32_t i : m.indices)
            if (i >= m.positions.size()) __builtin_trap();
        for (const engine::Vec3& p : m.positions)
            if (p.x < m.boundsMin.x || p.y < m.boundsMin.y || p.z < m.boundsMin.z ||
                p.x > m.boundsMax.x || p.y > m.boundsMax.y || p.z > m.boundsMax.z)
                __builtin_trap();
    } catch (const engine::Error&) {
    }
    return 0;
}
