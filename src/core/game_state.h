// GameState: the one record that holds everything the running game knows — the
// engine services, the level object store, the enemy store, the shot ring and
// the core fields of the alien, camera, flow flags and timers. Every procedure
// of the game takes it by reference; there is no other global state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/static_grid.h"
#include "engine/services.h"

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// ---------------------------------------------------------------- level objects

// One tile, platform, hazard, box or geyser. A kind uses only its own fields;
// a slot keeps whatever an earlier occupant left in the others.
//   every kind (ObjS, ObjW, ObjA, ObjF, ObjP, ObjBox, ObjGejzir): X, Y, Z
//   geysers (ObjGejzir): Erupting, Timer, Period
//   moving platforms (ObjA): XMin..ZUp, the bounds of each axis and the way it
//     heads (true: towards the maximum); an axis with equal bounds stays put
struct ObjRec {
    float X = 0, Y = 0, Z = 0;
    bool Erupting = false;  // geyser: in its eruption half of the cycle
    float Timer = 0;        // geyser: time into the cycle
    float Period = 0;       // geyser: length of the quiet half and of the eruption
    float XMax = 0, XMin = 0;
    bool XUp = false;
    float YMax = 0, YMin = 0;
    bool YUp = false;
    float ZMax = 0, ZMin = 0;
    bool ZUp = false;
};

// One pick-up: a bonus diamond or the level's exit.
struct LekarRec {
    float X = 0, Y = 0, Z = 0;
    float HealthGain = 0;
    float IntervalCut = 0;
    float DamageGain = 0;
    bool EndsLevel = false;
    float SlowMoGain = 0;
};

// ---------------------------------------------------------------- enemies

// The one record of all six enemy kinds; each kind uses the fields it names.
// Shared by all: X, Y, Z (position), TY (heading in radians), Sila (damage of a
// touch), Rych (speed factor). Fields that mean different things per kind are
// marked below; a field not listed for a kind is not read by it.
struct Enemy {
    float X = 0, Y = 0, Z = 0;
    float TY = 0;
    // the patrol rectangle: every kind but Bot B, which follows the floor instead
    float X1 = 0, X2 = 0, Z1 = 0, Z2 = 0;
    float Frame = 0;       // animation frame: every kind but the magic
    float DeathFrame = 0;  // Bot B: frame of the collapse
    // Bot A, Bot B: alive or still playing its death (false: lying, done);
    // golem: walking its patrol (false while it stamps); set but unread for the
    // cuciak and the magic
    bool Active = false;
    bool HopWindow = false;  // Bot B: inside the last 1.5 of the hop cycle
    float Phase = 0;         // Bot B: time into the hop cycle; magic: angle of its bob
    float Rvalue = 0;        // Bot B: length of the hop cycle before its window
    bool Jumping = false;    // Bot B: hopping
    bool Walking = false;    // Bot A, Bot B, robot: walking (set but unread for cuciak and golem)
    // Bot A, Bot B: spinning into the alien; golem: stamping up dust; robot: in
    // its strike series
    bool Attacking = false;
    bool Kicking = false;     // Bot B
    bool Collapsing = false;  // Bot B: playing its death
    // Bot B: life gone, finishing its action before it collapses; golem: falling
    bool Dying = false;
    float Sila = 0;
    float Dust = 0;   // golem: brightness of its dust cloud, 255 fresh, fading to 0
    float Zivot = 0;  // life; the magic has none and never dies
    float Rych = 0;
    // cuciak: awake (walks and hurts); golem: standing, not yet shot down;
    // robot: alive, or still collapsing (shown and stepped)
    bool Present = false;
    // cuciak: Flag1 unfolding (frames 0-21), Flag2 walk cycle (21-31), Flag3
    // death (31-68); robot: Flag1..Flag4, strike 1..4 of this series has struck
    bool Flag1 = false, Flag2 = false, Flag3 = false;
    bool Flag4 = false;  // robot: strike 4 has struck
    float Kedy = 0;      // cuciak: the distance at which it wakes
    // golem: the dust point 45 ahead of its feet; robot: the corridor point it
    // tested last (PY: its spawn height, the corridor's height)
    float PX = 0, PY = 0, PZ = 0;
};

// ---------------------------------------------------------------- shots

struct StrelaRec {
    float Speed = 0;
    float Damage = 0;
    float Angle = 0;
    float X = 0, Y = 0, Z = 0;
    Color SparkColor;
    bool Active = false;
    // The heading's sine and cosine, kept while Angle stays what they were
    // taken of: a shot never turns in flight, and the same angle gives the
    // same numbers, so the flight is exactly as if they were taken anew.
    float TrigAngle = 0, SinAngle = 0, CosAngle = 1;
};

// X and Z of a camera point.
struct CamXZ {
    float X = 0, Z = 0;
};

// Mesh, model and sound handles looked up once when a level is built, so the
// per-frame loops never build names or search for them.
struct LevelHandles {
    std::array<int, 151> laser{};
    std::array<int, 16> meshA{};
    std::array<int, 12> meshF{};
    std::array<int, 6> meshLekar{};
    std::array<int, 6> systemGej{};
    int tien = -1, parch = -1, alien = -1;
    int soundWalki = -1, soundLaser = -1, soundZasah = -1, soundAu = -1;
    // Every tile, small tile, hazard tile, moving and turning platform and box:
    // what the clear view keeps out of the line from the eye to the alien.
    std::array<int, 251 + 101 + 31 + 16 + 12 + 51> solids{};
    int solidCount = 0;
};

// The clear view's drawn eye: how far from the alien's chest it stands along
// the line to the camera, eased from frame to frame (-1: not yet placed), and
// the chest it was measured from. It only moves the picture; no rule of play
// and no trace reads it.
struct DrawnEye {
    float distance = -1;
    Vec3 chest;
};

// Enemy model, mesh and sound handles: the models are found once when they are
// loaded at start-up, the dust, brain and sphere meshes and the sounds when an
// enemy is placed, so the walkers select by handle and never build names.
struct EnemyHandles {
    struct BotAModels { int walk = -1, spin = -1, death = -1; };
    struct BotBModels { int walk = -1, spin = -1, death = -1, kick = -1, hop = -1; };
    std::array<BotAModels, 5> botA{};
    std::array<BotBModels, 5> botB{};
    std::array<int, 4> cuciak{{-1, -1, -1, -1}};
    std::array<int, 4> golem{{-1, -1, -1, -1}};
    std::array<int, 4> prach{{-1, -1, -1, -1}};        // dust meshes
    std::array<int, 4> golemSound{{-1, -1, -1, -1}};
    std::array<int, 1> robot{{-1}};
    std::array<int, 4> robotSound{{-1, -1, -1, -1}};   // robots1..4 of slot 0
    std::array<int, 6> brain{{-1, -1, -1, -1, -1, -1}};
    std::array<int, 6> sphere{{-1, -1, -1, -1, -1, -1}};
};

struct GameState {
    explicit GameState(std::unique_ptr<engine::EngineContext> context);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    std::unique_ptr<engine::EngineContext> ctx;

    // The engine services.
    engine::EngineService Engine;
    engine::PipelineService Pipeline;
    engine::ControlService Control;
    engine::Interface2DService Interface2D;
    engine::MeshBuilderService MeshBuilder;
    engine::MD2Service MD2;
    engine::MaterialLibService MaterialLib;
    engine::TextureLibService TextureLib;
    engine::File3dsService File3ds;
    engine::SoundService Sound;
    engine::CamerasService Cameras;
    engine::HelperService Helper;
    engine::ParticleService Particle;
    engine::ToolsService Tools;

    // The program's folder as the game writes it in asset paths: empty, since
    // every path resolves inside the data folder ("" + "\media\box.3Ds").
    std::string Folder;

    // ------------------------------------------------ level object store
    std::array<ObjRec, 251> ObjS{};
    int16_t CountS = 0, LastS = -1;
    std::array<ObjRec, 101> ObjW{};
    int16_t CountW = 0, LastW = -1;
    std::array<ObjRec, 16> ObjA{};
    int16_t CountA = 0, LastA = -1;
    std::array<ObjRec, 12> ObjF{};
    int16_t CountF = 0, LastF = -1;
    std::array<ObjRec, 31> ObjP{};
    int16_t CountP = 0, LastP = -1;
    std::array<ObjRec, 51> ObjBox{};
    int16_t CountBox = 0, LastBox = -1;
    std::array<ObjRec, 6> ObjGejzir{};
    int16_t CountGejzir = 0, LastGejzir = -1;
    std::array<LekarRec, 6> ObjLekar{};
    int16_t CountLekar = 0, LastLekar = -1;

    // ------------------------------------------------ enemy store
    std::array<Enemy, 7> BotA{};
    float BotACount = 0, BotALast = -1;
    std::array<Enemy, 7> BotB{};
    float BotBCount = 0, BotBLast = -1;
    std::array<Enemy, 6> Cuciak{};
    float CuciakCount = 0, CuciakLast = -1;
    std::array<Enemy, 6> Golem{};
    float GolemCount = 0, GolemLast = -1;
    std::array<Enemy, 3> Robot{};
    float RobotCount = 0, RobotLast = -1;
    std::array<Enemy, 6> Magic{};
    float MagicCount = 0, MagicLast = -1;

    // ------------------------------------------------ shot store
    std::array<StrelaRec, 151> Strely{};
    float StrelaLast = 0;
    float StrelaNext = 0;
    Color ImpactColor;
    Color FadeColor;

    // ------------------------------------------------ core fields
    int16_t LevelNo = 0;
    bool ShowIntro = false;
    bool InLevel = false;
    bool LevelStarted = false;
    bool ExitPrompt = false;
    bool Restarting = false;
    std::string LanguageName;
    float MouseDivisor = 0;
    std::array<float, 51> SoundFreq{};
    float SpeedFactor = 0;
    float ImpactAge = 0;
    float AlienX = 0, AlienY = 0, AlienZ = 0;
    float AlienAngle = 0;
    float ShadowY = 0;
    float JumpPhase = 0;
    bool WalkFwd = false, WalkBack = false, TurnLeft = false, TurnRight = false;
    bool UpNow = false, UpBefore = false, DownNow = false, DownBefore = false;
    bool WalkAnim = false, WalkStopFwd = false, WalkStopBack = false;
    bool JumpUp = false, JumpDown = false, Falling = false, Landing = false;
    bool ShootAnim = false;
    bool AlienHit = false, AlienDead = false, AlienDying = false;
    bool WalkSound = false;
    float AlienFrame = 0, HitFrame = 0;
    float HitFlash = 0;
    float Health = 0;
    float SlowMo = 0;
    float ShotInterval = 0, ShotCooldown = 0;
    CamXZ CamGoal, CamGoalPrev, CamSmooth;
    DrawnEye ClearEye;

    // ------------------------------------------------ run bookkeeping
    // Which loop showed the frame: language, picture, ufo, menu, code, loading,
    // levelinfo, play or space. Each blocking loop sets it before ShowFrame.
    const char* Screen = "loading";
    // The highest level reached, in earlier runs and this one (0: none known;
    // headless runs and replays know none), and where the program keeps it.
    int16_t ReachedLevel = 0;
    std::function<void(int16_t level)> KeepReached;
    LevelHandles Handles;
    // Grids over the tiles, small tiles and boxes, built once per level
    // (BuildStaticIndex), so point tests look at a neighbourhood only.
    StaticGrid GridS, GridW, GridBox;
    // Numbers that keep the names of signs and volcano fires distinct.
    int SceneryNames = 0;
    // The game's random source (a 24-bit linear congruence, see Rnd): fixed at
    // start-up, so every run and every replay draws the same numbers.
    uint32_t RndSeed = 0x50000;
    // When set, every placement is written down (the level map, the layout tests).
    struct PlacementLog* Placed = nullptr;
    EnemyHandles EnemyH;
    // The running space flight's state while SpaceGame runs (for the trace).
    const struct SpaceState* Space = nullptr;
    // The picture a blocking picture screen shows ("..\2", "story", "nev",
    // "load"); empty on the other screens (for the trace).
    std::string ScreenPicture;
};
