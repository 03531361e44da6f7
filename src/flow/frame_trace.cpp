/*
 * Turns a GameState into one line of JSON text, reading the state without changing it. A constant
 * table pairs each core field's name with a function that writes its value, and TraceCore walks
 * that table. TraceFrame opens the object, puts the frame number and screen first, runs TraceCore
 * and then the four subsystem writers, and closes it. All of them append to the same JsonLine, so
 * the order of the calls is the order of the text.
 */
#include "flow/frame_trace.h"

#include "enemies/enemy_trace.h"
#include "space/space_trace.h"
#include "weapons/shot_trace.h"
#include "world/world_trace.h"

namespace {

// One row per core field of GameState: its name in the trace and how to write it.
using FieldWriter = void (*)(JsonLine&, const GameState&);
struct CoreField {
    const char* name;
    // Writes the value alone; the key has to be in the line already.
    FieldWriter write;
};

// The member is a template argument, so each instantiation is a plain function that fits
// FieldWriter, and the member's own type picks the Value overload.
template <auto Member>
void Write(JsonLine& out, const GameState& g) {
    out.Value(g.*Member);
}

using G = GameState;
// Rows come out in this order. A pointer to member cannot reach inside a nested struct, so
// CamGoalX and its like use lambdas; these capture nothing, which lets them convert to
// FieldWriter.
constexpr CoreField kCoreFields[] = {
    {"LevelNo", Write<&G::LevelNo>},
    {"ShowIntro", Write<&G::ShowIntro>},
    {"InLevel", Write<&G::InLevel>},
    {"LevelStarted", Write<&G::LevelStarted>},
    {"ExitPrompt", Write<&G::ExitPrompt>},
    {"Restarting", Write<&G::Restarting>},
    {"LanguageName", [](JsonLine& o, const G& g) { o.Value(std::string_view(g.LanguageName)); }},
    {"MouseDivisor", Write<&G::MouseDivisor>},
    {"SpeedFactor", Write<&G::SpeedFactor>},
    {"ImpactAge", Write<&G::ImpactAge>},
    {"AlienX", Write<&G::AlienX>},
    {"AlienY", Write<&G::AlienY>},
    {"AlienZ", Write<&G::AlienZ>},
    {"AlienAngle", Write<&G::AlienAngle>},
    {"ShadowY", Write<&G::ShadowY>},
    {"JumpPhase", Write<&G::JumpPhase>},
    {"WalkFwd", Write<&G::WalkFwd>},
    {"WalkBack", Write<&G::WalkBack>},
    {"TurnLeft", Write<&G::TurnLeft>},
    {"TurnRight", Write<&G::TurnRight>},
    {"UpNow", Write<&G::UpNow>},
    {"UpBefore", Write<&G::UpBefore>},
    {"DownNow", Write<&G::DownNow>},
    {"DownBefore", Write<&G::DownBefore>},
    {"WalkAnim", Write<&G::WalkAnim>},
    {"WalkStopFwd", Write<&G::WalkStopFwd>},
    {"WalkStopBack", Write<&G::WalkStopBack>},
    {"JumpUp", Write<&G::JumpUp>},
    {"JumpDown", Write<&G::JumpDown>},
    {"Falling", Write<&G::Falling>},
    {"Landing", Write<&G::Landing>},
    {"ShootAnim", Write<&G::ShootAnim>},
    {"AlienHit", Write<&G::AlienHit>},
    {"AlienDead", Write<&G::AlienDead>},
    {"AlienDying", Write<&G::AlienDying>},
    {"WalkSound", Write<&G::WalkSound>},
    {"AlienFrame", Write<&G::AlienFrame>},
    {"HitFrame", Write<&G::HitFrame>},
    {"HitFlash", Write<&G::HitFlash>},
    {"Health", Write<&G::Health>},
    {"SlowMo", Write<&G::SlowMo>},
    {"ShotInterval", Write<&G::ShotInterval>},
    {"ShotCooldown", Write<&G::ShotCooldown>},
    {"CamGoalX", [](JsonLine& o, const G& g) { o.Value(g.CamGoal.X); }},
    {"CamGoalZ", [](JsonLine& o, const G& g) { o.Value(g.CamGoal.Z); }},
    {"CamGoalPrevX", [](JsonLine& o, const G& g) { o.Value(g.CamGoalPrev.X); }},
    {"CamGoalPrevZ", [](JsonLine& o, const G& g) { o.Value(g.CamGoalPrev.Z); }},
    {"CamSmoothX", [](JsonLine& o, const G& g) { o.Value(g.CamSmooth.X); }},
    {"CamSmoothZ", [](JsonLine& o, const G& g) { o.Value(g.CamSmooth.Z); }},
    {"StrelaNext", Write<&G::StrelaNext>},
    {"ScreenPicture", [](JsonLine& o, const G& g) { o.Value(std::string_view(g.ScreenPicture)); }},
};

}  // namespace

// Needs an object already open in `out` and leaves it open, so more fields can follow.
void TraceCore(JsonLine& out, const GameState& g) {
    for (const CoreField& f : kCoreFields) {
        out.Key(f.name);
        f.write(out, g);
    }
}

// The result refers to text obtained from `line`: use or copy it before passing the same `line` in
// again, because each call begins by clearing it.
const std::string& TraceFrame(JsonLine& line, const GameState& g, int64_t frame) {
    line.Clear();
    line.BeginObject();
    line.Field("frame", frame);
    line.Field("screen", g.Screen);
    TraceCore(line, g);
    TraceShots(line, g);
    TraceWorld(line, g);
    TraceEnemies(line, g);
    TraceSpace(line, g);
    line.EndObject();
    return line.Text();
}
