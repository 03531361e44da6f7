// An MD2 model worked out for the GPU on the CPU: its distinct frames, the
// vertices its corners share, every frame's normals and positions packed in
// ten-bit steps (PackedFrameVertex).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/formats/md2.h"
#include "engine/gl/gpu_objects.h"
#include "engine/gl/worker_pool.h"

namespace engine {

// Works out a model's vertices for the GPU, the frames shared out among
// `pool`'s threads: fills g's counts, frame slots, box and unpacking (not its
// GL names), the texture coordinates and the indices, and writes the frames
// (g.vertexCount vertices a stored frame) where frames(bytes) says, if there
// are any. The same model gives the same bytes whatever the threads. The
// triangles keep the file's order, but for those of closed pieces, which go
// first (GpuModel::closedIndexCount).
void PackModel(const Md2Data& m, WorkerPool& pool, GpuModel& g, std::vector<float>& uvs, std::vector<uint32_t>& indices,
               const std::function<PackedFrameVertex*(size_t)>& frames);

}  // namespace engine
