// Which meshes count as closed (and so have their far faces skipped), and
// which of their triangles are turned round to face outwards: cubes whole,
// inside out, with a face wound inwards, touching at an edge, with corners a
// rounding apart; open, flat and overfull shapes are not closed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gl/closed_surface.h"
#include "platform/cube.h"

namespace {

using namespace engine;

using cube::Cube;
using cube::CubeOptions;
using cube::Quad;
using Shape = MeshData;

TEST(ClosedSurface, TellsClosedShapesAndTheTrianglesToTurn) {
    struct Case {
        std::string what;
        Shape shape;
        bool closed;
        std::vector<bool> flip;  // when closed; empty: none turned
    };
    std::vector<Case> cases;
    const std::vector<bool> topTurned = {false, false, false, false, false, false,
                                         false, false, false, false, true,  true};
    {
        Case c{"a cube wound outwards", {}, true, {}};
        Cube(c.shape, {0, 0, 0}, 10);
        cases.push_back(c);
    }
    {
        Case c{"a cube with its top wound inwards", {}, true, topTurned};
        Cube(c.shape, {0, 0, 0}, 10, {.inwardTop = true});
        cases.push_back(c);
    }
    {
        Case c{"an inside-out cube", {}, true, std::vector<bool>(12, true)};
        Cube(c.shape, {0, 0, 0}, 10, {.insideOut = true});
        cases.push_back(c);
    }
    {
        // Touching along the edge x = 10, z = 0..10 at y = 10: four triangles meet there.
        Case c{"two cubes touching at an edge, one inside out", {}, true, {}};
        Cube(c.shape, {0, 0, 0}, 10);
        Cube(c.shape, {10, 10, 0}, 10, {.insideOut = true});
        c.flip.assign(24, false);
        for (size_t t = 12; t < 24; ++t) c.flip[t] = true;
        cases.push_back(c);
    }
    {
        Case c{"a cube whose top corners are a rounding off", {}, true, {}};
        Cube(c.shape, {0, 0, 0}, 10);
        for (size_t i = 30; i < 36; ++i) c.shape.positions[i].x += 2e-6f;  // the top face's corners
        cases.push_back(c);
    }
    {
        Case c{"a cube with a triangle that covers nothing", {}, true, {}};
        Cube(c.shape, {0, 0, 0}, 10);
        cube::Triangle(c.shape, {0, 0, 0}, {0, 0, 0}, {10, 10, 10});
        c.flip.assign(13, false);
        cases.push_back(c);
    }
    {
        Case c{"a cube without its top", {}, false, {}};
        Cube(c.shape, {0, 0, 0}, 10, {.noTop = true});
        cases.push_back(c);
    }
    {
        Case c{"a cube whose top is a millimetre off", {}, false, {}};
        Cube(c.shape, {0, 0, 0}, 10);
        for (size_t i = 30; i < 36; ++i) c.shape.positions[i].y += 0.01f;
        cases.push_back(c);
    }
    {
        Case c{"a single quad", {}, false, {}};
        Quad(c.shape, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, -1});
        cases.push_back(c);
    }
    {
        Case c{"a quad drawn from both sides, back to back", {}, false, {}};
        Quad(c.shape, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, -1});
        Quad(c.shape, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1});
        cases.push_back(c);
    }
    {
        Case c{"a cube with a wall through its middle", {}, false, {}};
        Cube(c.shape, {0, 0, 0}, 10);
        Quad(c.shape, {0, 0, 0}, {10, 0, 10}, {10, 10, 10}, {0, 10, 0}, {1, 0, -1});
        cases.push_back(c);
    }
    {
        Case c{"no triangles", {}, false, {}};
        cases.push_back(c);
    }
    {
        // Too far out for the grid that finds corners at one place.
        Case c{"a cube 10^25 of its sizes from the origin", {}, false, {}};
        Cube(c.shape, {1e26f, 0, 0}, 10);
        cases.push_back(c);
    }

    for (const Case& c : cases) {
        std::vector<bool> flip;
        const bool closed = ClosedSurface(c.shape.positions, c.shape.indices, flip);
        EXPECT_EQ(closed, c.closed) << c.what;
        if (!closed || !c.closed) continue;
        const std::vector<bool> want = c.flip.empty() ? std::vector<bool>(c.shape.indices.size() / 3, false) : c.flip;
        EXPECT_EQ(flip, want) << c.what;
    }
}

}  // namespace
