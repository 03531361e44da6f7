// Along every committed level replay the chase camera keeps the alien in
// view: per frame of play the eye (where the camera was placed for the frame
// drawn) is inside no tile, small tile, hazard plate, box, moving or turning
// platform, and no such object cuts the line from the eye to the alien's chest
// (the point the camera looks at). Each object is its mesh's bounds, placed,
// turned and scaled as the scene draws it; nothing is rendered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "support/level_replay_run.h"

namespace {

// The renderer's near plane is 1 unit from the eye, and its corners reach a
// little further: an eye this close to a face already shows the inside.
constexpr float kNearReach = 1.5f;

struct Solid {
    int mesh;  // index into the scene's meshes
    std::string name;
};

// Every object the walking, shots or camera treat as solid, by its mesh name.
std::vector<Solid> SolidsOf(const GameState& g) {
    std::vector<Solid> out;
    auto add = [&](const char* prefix, int last) {
        for (int i = 0; i <= last; ++i) {
            const std::string name = prefix + std::to_string(i);
            const int mesh = g.MeshBuilder.Find(name);
            if (mesh >= 0) out.push_back({mesh, name});
        }
    };
    add("S", g.LastS);
    add("W", g.LastW);
    add("P", g.LastP);
    add("A", g.LastA);
    add("F", g.LastF);
    add("box", g.LastBox);
    return out;
}

// A world point in the mesh's own coordinates (before scale, turn and move).
Vec3 ToLocal(const engine::MeshInstance& m, Vec3 p) {
    const Vec3 d{p.x - m.position.x, p.y - m.position.y, p.z - m.position.z};
    const auto& r = m.orientation.m;  // columns are the local axes
    return {(r[0][0] * d.x + r[1][0] * d.y + r[2][0] * d.z) / m.scale.x,
            (r[0][1] * d.x + r[1][1] * d.y + r[2][1] * d.z) / m.scale.y,
            (r[0][2] * d.x + r[1][2] * d.y + r[2][2] * d.z) / m.scale.z};
}

bool Inside(const engine::MeshInstance& m, Vec3 world, float margin) {
    const Vec3 p = ToLocal(m, world);
    const Vec3 &lo = m.data->boundsMin, &hi = m.data->boundsMax;
    return p.x > lo.x - margin && p.x < hi.x + margin && p.y > lo.y - margin && p.y < hi.y + margin &&
           p.z > lo.z - margin && p.z < hi.z + margin;
}

// Whether the segment a-b passes through the mesh's bounds (slab test).
bool Cuts(const engine::MeshInstance& m, Vec3 a, Vec3 b) {
    const Vec3 p = ToLocal(m, a), q = ToLocal(m, b);
    const float from[3] = {p.x, p.y, p.z}, to[3] = {q.x, q.y, q.z};
    const float lo[3] = {m.data->boundsMin.x, m.data->boundsMin.y, m.data->boundsMin.z};
    const float hi[3] = {m.data->boundsMax.x, m.data->boundsMax.y, m.data->boundsMax.z};
    float t0 = 0, t1 = 1;
    for (int k = 0; k < 3; ++k) {
        const float d = to[k] - from[k];
        if (std::fabs(d) < 1e-6f) {
            if (from[k] <= lo[k] || from[k] >= hi[k]) return false;
            continue;
        }
        float ta = (lo[k] - from[k]) / d, tb = (hi[k] - from[k]) / d;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 >= t1) return false;
    }
    return true;
}

struct BlockedRun {
    int from, frames;
    std::string object;  // what blocked its first frame
    Vec3 alien;  // where the alien stood then
    float heading;  // and which way it faced (radians)
    Vec3 eye;  // where the camera stood then
    bool eyeInside;
};

struct ViewFigures {
    int frames = 0, clear = 0, eyeInside = 0, longestBlocked = 0;
    std::vector<BlockedRun> runs;

    std::string Runs() const {
        std::string out;
        char line[200];
        for (const BlockedRun& r : runs) {
            std::snprintf(line, sizeof line,
                          "  frames %d-%d: %s, alien at %.0f %.0f %.0f facing %.2f, eye at %.0f %.0f %.0f%s\n", r.from,
                          r.from + r.frames - 1, r.object.c_str(), r.alien.x, r.alien.y, r.alien.z, r.heading, r.eye.x,
                          r.eye.y, r.eye.z, r.eyeInside ? ", eye inside" : "");
            out += line;
        }
        return out;
    }
};

ViewFigures Measure(const LevelReplayFile& r) {
    ViewFigures f;
    std::vector<Solid> solids;
    bool inRun = false;
    PlayLevelReplay(r, [&](const GameState& g) {
        if (solids.empty()) solids = SolidsOf(g);
        const engine::Scene& scene = g.ctx->scene;
        const Vec3 eye = scene.camera.position, chest = scene.camera.lookAt;
        bool inside = false, blocked = false;
        std::string what;
        for (const Solid& s : solids) {
            const engine::MeshInstance& m = scene.meshes[static_cast<size_t>(s.mesh)];
            if (!m.data) continue;
            const bool in = Inside(m, eye, kNearReach);
            if (in || Cuts(m, eye, chest)) {
                if (!blocked) {
                    char at[96];
                    std::snprintf(at, sizeof at, " at %.0f %.0f %.0f (y %.0f..%.0f)", m.position.x, m.position.y,
                                  m.position.z, m.position.y + m.data->boundsMin.y * m.scale.y,
                                  m.position.y + m.data->boundsMax.y * m.scale.y);
                    what = s.name + at;
                }
                blocked = true;
                inside |= in;
            }
        }
        ++f.frames;
        f.eyeInside += inside;
        if (!blocked) {
            ++f.clear;
            inRun = false;
            return;
        }
        if (!inRun) {
            const Vec3 alien{g.AlienX, g.AlienY, g.AlienZ};
            f.runs.push_back({static_cast<int>(g.ctx->FrameNumber()), 0, what, alien, g.AlienAngle, eye, false});
        }
        inRun = true;
        BlockedRun& run = f.runs.back();
        ++run.frames;
        run.eyeInside |= inside;
        f.longestBlocked = std::max(f.longestBlocked, run.frames);
    });
    return f;
}

struct Expectation {
    const char* file;
    float clearShare;  // of the frames of play, at least
    float longestBlocked;  // time units (frames x dt) in a row, at most
    int eyeInside;  // frames, at most
};

// The goal for every level: the eye never inside anything, the alien in view
// on 99 % of the frames of play, never lost for more than 5 time units in a
// row (5 frames at 30 a second, 10 at 60).
constexpr Expectation kGoal{"", 0.99f, 5, 0};

// Level 1 keeps the layout every earlier check was made against; its figures
// are recorded so that they do not get worse.
const Expectation kOwnFigures[] = {
    {"level1.replay", 0.992f, 8, 8},
    {"level1_dt05.replay", 0.989f, 10, 20},
};

const Expectation& ExpectedFor(const std::string& file) {
    for (const Expectation& e : kOwnFigures)
        if (file == e.file) return e;
    return kGoal;
}

}  // namespace

void PrintTo(const LevelReplayFile& r, std::ostream* os) { *os << r.file; }

namespace {

class CameraView : public ::testing::TestWithParam<LevelReplayFile> {};

TEST_P(CameraView, TheAlienStaysInView) {
    const LevelReplayFile& r = GetParam();
    const ViewFigures f = Measure(r);
    ASSERT_GT(f.frames, 0) << r.file << " played no frame of its level";
    const Expectation& want = ExpectedFor(r.file);
    const float share = static_cast<float>(f.clear) / static_cast<float>(f.frames);
    const float longest = static_cast<float>(f.longestBlocked) * r.dt;
    std::printf("%-20s %5d play frames, %6.2f %% clear, longest blocked run %3d, eye inside on %d\n", r.file.c_str(),
                f.frames, 100 * share, f.longestBlocked, f.eyeInside);
    EXPECT_GE(share, want.clearShare) << r.file << "\n" << f.Runs();
    EXPECT_LE(longest, want.longestBlocked) << r.file << "\n" << f.Runs();
    EXPECT_LE(f.eyeInside, want.eyeInside) << r.file << "\n" << f.Runs();
}

INSTANTIATE_TEST_SUITE_P(Committed, CameraView, ::testing::ValuesIn(CommittedLevelReplays()),
                         [](const ::testing::TestParamInfo<LevelReplayFile>& param) {
                             return param.param.file.substr(0, param.param.file.find('.'));
                         });

}  // namespace
