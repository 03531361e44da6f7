// The GPU copies the cache hands out: a mesh's and a model's vertex arrays
// and buffers, and a picture's texture.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

#include "engine/gl/packed_vertex.h"
#include "engine/types.h"

namespace engine {

// Vertex layout shared by meshes and models: position and normal of the frame
// shown (locations 0, 1), of the frame blended towards (2, 3), and the texture
// coordinate (4). A static mesh feeds the same data to both pairs; its
// triangles are drawn through an index buffer over the distinct corners.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;  // three per triangle
    GLenum indexType = GL_UNSIGNED_SHORT;
    Vec3 center;  // bounding sphere in the mesh's own coordinates
    float radius = 0;
    Vec3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};  // box in the mesh's own coordinates
    // The first closedIndexCount indices draw the triangles of closed pieces
    // (see ClosedPieces), every one counter-clockwise seen from outside: from
    // an eye outside, their back faces are hidden.
    GLsizei closedIndexCount = 0;
};

// An MD2 model: its vertices (one per file vertex, texture coordinate and
// normal) drawn through an index buffer; the texture coordinates once, the
// positions and normals once per distinct frame (PackedFrameVertex).
struct GpuModel {
    GLuint vao = 0, frames = 0, statics = 0, indices = 0;
    GLsizei vertexCount = 0;  // per frame
    GLsizei indexCount = 0;  // three per triangle
    GLenum indexType = GL_UNSIGNED_SHORT;
    int frameCount = 0;  // the file's frames
    std::vector<int> frameSlot;  // the stored copy of each file frame (equal frames share one)
    Vec3 center;  // bounding sphere over every frame
    float radius = 0;
    Vec3 unpackOffset{0, 0, 0}, unpackScale{1, 1, 1};
    // The first closedIndexCount indices draw the triangles of closed pieces
    // (see FindPieces) wound outwards in every frame, whose back faces an
    // eye outside the box (in steps, over every frame) never sees.
    GLsizei closedIndexCount = 0;
    Vec3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
    size_t bytes = 0;  // uploaded
    // Points the frame attributes at frames `a` and `b` (the VAO must be bound).
    void BindFrames(int a, int b) const;
};

struct GpuPicture {
    GLuint texture = 0;
    int width = 0, height = 0;
};

}  // namespace engine
