// Which meshes count as closed (and so have their far faces skipped), and
// which of their triangles are turned round to face outwards: cubes whole,
// inside out, with a face wound inwards, touching at an edge, with corners a
// rounding apart; open, flat and overfull shapes are not closed. And the
// pieces a mesh falls into, each closed or open on its own, a piece running
// only one way along edges that several triangles share among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gl/closed_surface.h"
#include "support/cube.h"

namespace {

using namespace engine;

using cube::Cube;
using cube::CubeOptions;
using cube::Quad;
using Shape = MeshData;

TEST(ClosedPieces, TellWhollyClosedShapesAndTheTrianglesToTurn) {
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
        std::vector<bool> pieces;
        const bool closed = ClosedPieces(c.shape.positions, c.shape.indices, pieces, flip) &&
                            std::find(pieces.begin(), pieces.end(), false) == pieces.end();
        EXPECT_EQ(closed, c.closed) << c.what;
        if (!closed || !c.closed) continue;
        const std::vector<bool> want = c.flip.empty() ? std::vector<bool>(c.shape.indices.size() / 3, false) : c.flip;
        EXPECT_EQ(flip, want) << c.what;
    }
}

// Places by position, exactly: the corners of the hand-made shapes meet exactly.
std::vector<uint32_t> Places(const Shape& s) {
    std::vector<uint32_t> place(s.positions.size());
    for (size_t i = 0; i < place.size(); ++i) {
        place[i] = static_cast<uint32_t>(i);
        for (size_t j = 0; j < i; ++j) {
            const Vec3 &a = s.positions[i], &b = s.positions[j];
            if (a.x == b.x && a.y == b.y && a.z == b.z) {
                place[i] = static_cast<uint32_t>(j);
                break;
            }
        }
    }
    return place;
}

TEST(FindPieces, TellsEachPieceClosedOrOpenOnItsOwn) {
    Shape s;
    Quad(s, {50, 0, 0}, {51, 0, 0}, {51, 1, 0}, {50, 1, 0}, {0, 0, -1});  // triangles 0-1: a sign, open
    Cube(s, {0, 0, 0}, 10, {.inwardTop = true});                              // 2-13: closed, top turned
    Cube(s, {10, 10, 0}, 10, {.noTop = true});                                // 14-23: touches the first at an edge; open
    cube::Triangle(s, {0, 0, 0}, {0, 0, 0}, {5, 5, 5});                       // 24: covers nothing
    const SurfacePieces p = FindPieces(Places(s), s.indices);
    ASSERT_EQ(p.pieceOf.size(), 25u);
    EXPECT_EQ(p.pieceOf[24], SurfacePieces::kNone) << "a triangle that covers nothing is in no piece";
    const auto closed = [&](size_t t) { return p.closed[p.pieceOf[t]]; };
    EXPECT_FALSE(closed(0)) << "the sign";
    EXPECT_TRUE(closed(2)) << "the whole cube, though it touches an open one at an edge";
    EXPECT_FALSE(closed(14)) << "the cube without a top";
    for (size_t t = 2; t < 14; ++t) {
        EXPECT_EQ(p.pieceOf[t], p.pieceOf[2]) << "triangle " << t;
        EXPECT_EQ(p.flip[t], t >= 12) << "triangle " << t << ": the inward top, against the first triangle";
    }
    EXPECT_NE(p.pieceOf[0], p.pieceOf[2]);
    EXPECT_NE(p.pieceOf[14], p.pieceOf[2]);
    EXPECT_EQ(p.first[p.pieceOf[2]], 2u);
    EXPECT_EQ(p.first.size(), 3u);
}

// Two open boxes mouth to mouth with a board between them, drawn from both
// sides: each edge of the mouth is shared by four triangles (an even number),
// but each box runs along it only one way, so neither box closes on its own.
// Wound outwards and inside out, the boxes run along the mouth the two ways.
TEST(FindPieces, APieceRunningOneWayAlongAnEdgeOfSeveralIsOpen) {
    for (const bool insideOut : {false, true}) {
        Shape s;
        Cube(s, {0, 0, 0}, 10, {.noTop = true});  // triangles 0-9: the lower box
        const size_t lower = s.indices.size() / 3;
        for (size_t t = 0; t < lower; ++t) {      // 10-19: the same mirrored upwards
            const Vec3 a = s.positions[s.indices[3 * t]], b = s.positions[s.indices[3 * t + 1]],
                       c = s.positions[s.indices[3 * t + 2]];
            const auto up = [](Vec3 p) { return Vec3{p.x, 20 - p.y, p.z}; };
            cube::Triangle(s, up(a), up(c), up(b));  // a mirror turns the winding; turned back
        }
        const Vec3 board[4] = {{0, 10, 0}, {10, 10, 0}, {10, 10, 10}, {0, 10, 10}};
        Quad(s, board[0], board[1], board[2], board[3], {0, 1, 0});   // 20-21
        Quad(s, board[0], board[1], board[2], board[3], {0, -1, 0});  // 22-23
        if (insideOut)
            for (size_t i = 0; i < s.indices.size(); i += 3) std::swap(s.indices[i + 1], s.indices[i + 2]);
        const SurfacePieces p = FindPieces(Places(s), s.indices);
        ASSERT_EQ(p.pieceOf.size(), 24u);
        const std::string what = insideOut ? "inside out" : "wound outwards";
        EXPECT_EQ(p.pieceOf[9], p.pieceOf[0]) << what << ": the lower box is one piece";
        EXPECT_EQ(p.pieceOf[19], p.pieceOf[10]) << what << ": the upper box is one piece";
        EXPECT_NE(p.pieceOf[10], p.pieceOf[0]) << what;
        for (size_t t : {0, 10, 20, 22}) EXPECT_FALSE(p.closed[p.pieceOf[t]]) << what << ", triangle " << t;
    }
}

}  // namespace
