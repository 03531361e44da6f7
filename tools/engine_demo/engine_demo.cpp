// velmora-engine-demo: a scene built through the engine services only, as the
// game builds its own: a textured crate turning on the left, the alien model
// held at frame 2.5 (halfway between frames 2 and 3) on the right, the menu
// cursor picture in the top right corner, a line of text at the bottom and a
// particle fountain between them. Reads media/box.3ds, media/kam1.bmp,
// media/alien.md2, media/alien.bmp, media/part.bmp and english/cur.bmp.
//
//   velmora-engine-demo [--data DIR] [--headless] [--frames N] [--dt T]
//                       [--screenshot N:FILE]... [--fullscreen] [--no-vsync]
//
// Windowed by default; Esc or closing the window ends it. Headless it runs
// 1000 frames unless --frames says otherwise.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "engine/platform.h"
#include "engine/scancodes.h"
#include "engine/services.h"

namespace {

using namespace engine;

// Shows a small fixed scene and ends with an exit status. Parse turns the command line into
// EngineOptions, main makes the platform context from them, and Run sets the scene up once and
// then repeats the frame loop. The services in Run share that one context. Run returns normally on
// Escape; a ProgramExit from the engine carries its own status to main, and an Error becomes a
// message and status 1. Wrong arguments end the program with status 2 before a context exists.
const char* kUsage =
    "usage: velmora-engine-demo [--data DIR] [--headless] [--frames N] [--dt T]\n"
    "                           [--screenshot N:FILE]... [--fullscreen] [--no-vsync]\n";

// Where things stand; the platform tests look for them there.
constexpr Vec3 kCamera{0, 30, -260}, kLookAt{0, 30, 0};
constexpr Vec3 kCratePosition{-80, 0, 0};
constexpr Vec3 kModelPosition{80, 21.7f, 0};
constexpr float kModelFrame = 2.5f;
constexpr Vec2 kPicturePosition{720, 24};
constexpr Vec2 kTextPosition{24, 556};

// Since it does not return, callers can go on after the check as if the value were good.
[[noreturn]] void Usage(const std::string& why) {
    std::fprintf(stderr, "velmora-engine-demo: %s\n%s", why.c_str(), kUsage);
    std::exit(2);
}

// Options are read left to right, and a repeated one overrides the earlier value, except
// --screenshot, which adds to a list. Checks that involve two options wait until the loop is over,
// so their order on the command line does not matter.
EngineOptions Parse(int argc, char** argv) {
    EngineOptions o;
    o.dataFolder = VELMORA_DEFAULT_DATA;
    o.headless = false;
    o.windowed = true;
    bool framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves the loop's own index past it, so the value is not read
        // again as an option.
        auto value = [&]() {
            if (i + 1 >= argc) Usage(arg + " needs a value");
            return std::string(argv[++i]);
        };
        auto number = [&](const std::string& v) {
            char* end = nullptr;
            const double d = std::strtod(v.c_str(), &end);
            // The whole text has to be a number: "12x" stops at the x and is refused. strtod
            // accepts "inf" and "nan", so those need the isfinite test, and an empty text needs
            // its own test because it leaves `end` on the terminator.
            if (v.empty() || *end != '\0' || !std::isfinite(d)) Usage(arg + " needs a number, not \"" + v + "\"");
            return d;
        };
        if (arg == "--help" || arg == "-h") {
            // Asked-for help goes to standard output with status 0, unlike Usage, which writes to
            // stderr and exits with 2.
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--data") {
            o.dataFolder = value();
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fullscreen") {
            o.windowed = false;
        } else if (arg == "--no-vsync") {
            o.vsync = false;
        } else if (arg == "--frames") {
            const double n = number(value());
            // The value was read as a double, so "1e3" passes as 1000 while "2.5" is refused.
            if (n < 0 || n != std::floor(n)) Usage("--frames needs a whole number of 0 or more");
            o.maxFrames = static_cast<int>(n);
            framesGiven = true;
        } else if (arg == "--dt") {
            o.fixedDt = static_cast<float>(number(value()));
            // Tested after narrowing to float, so a tiny value such as 1e-60, which becomes 0
            // there, is refused too.
            if (!(o.fixedDt > 0)) Usage("--dt needs a number above 0");
        } else if (arg == "--screenshot") {
            const std::string v = value();
            // The first colon separates the two parts, so the file name may hold more:
            // "12:a:b.png" is frame 12 and file "a:b.png". An empty frame part is refused by
            // number().
            const size_t colon = v.find(':');
            if (colon == std::string::npos || colon + 1 == v.size()) Usage("--screenshot needs N:FILE");
            const double n = number(v.substr(0, colon));
            if (n < 0 || n != std::floor(n)) Usage("--screenshot needs a frame number of 0 or more");
            o.screenshots.emplace_back(static_cast<int>(n), v.substr(colon + 1));
        } else {
            Usage("unknown option " + arg);
        }
    }
    // A separate flag records that --frames was given, so a value of 0 is kept and not taken for
    // the missing option.
    if (o.headless && !framesGiven) o.maxFrames = 1000;
    if (o.headless && !o.screenshots.empty()) Usage("--screenshot needs a window (leave out --headless)");
    return o;
}

// Set-up comes first and in order, because setters such as SetPosition and SetTexture name no
// target: they follow the import or load of the thing they are meant for. After that the loop
// changes nothing but the crate's angle and the text line.
void Run(EngineContext& ctx) {
    PipelineService pipeline(ctx);
    TextureLibService textures(ctx);
    MaterialLibService materials(ctx);
    File3dsService files(ctx);
    MeshBuilderService meshes(ctx);
    MD2Service md2(ctx);
    Interface2DService screen(ctx);
    CamerasService cameras(ctx);
    ParticleService particles(ctx);
    ControlService control(ctx);
    ToolsService tools(ctx);

    pipeline.SetBackColor({20, 24, 40, 255});
    pipeline.SetAmbientColor({0, 0, 0, 255});
    pipeline.SetFog({0, 0, 0, 255}, 1, 1, 0, 2000.0f, 0);

    textures.LoadTexture("kam1", "\\media\\kam1.bmp", 0);
    textures.LoadTexture("alien", "\\media\\alien.bmp", 0);
    textures.LoadTexture("part", "\\media\\part.bmp", 1);
    materials.CreateMaterial("white", {255, 255, 255, 255});

    files.OpenFile("\\media\\box.3ds");
    files.ImportMesh("crate");
    files.CloseFile();
    meshes.SetMeshMode21(3);
    meshes.SetPosition(kCratePosition);
    meshes.SetMaterial("white");
    meshes.SetTexture(0, "kam1");
    // Looked up once by name; the loop then selects the crate by this number.
    const int crate = meshes.Find("crate");

    md2.LoadModel("\\media\\alien.md2", "alien");
    md2.SetModelScale({0.2f, 0.2f, 0.2f});
    md2.SetModelTexture(0, "alien");
    md2.SetModelPosition(kModelPosition);
    // The alien's file faces +X; turned by 90 degrees it faces the camera.
    md2.SetModelRotation({0, 90, 0});
    // Called once and not repeated in the loop, which is what holds the model in its pose.
    md2.SetFrame(0, 1, kModelFrame);

    screen.LoadPicture("\\english\\cur.bmp", "cursor", 1);
    screen.PlacePicture(kPicturePosition);

    particles.CreateSystem("fountain");
    particles.SetParticleTexture("part");
    particles.SetParticleSize(0.6f, 1.2f, true);
    particles.SetParticleColors({255, 200, 60, 255}, {255, 90, 20, 255}, {120, 20, 10, 255}, {0, 0, 0, 0});
    particles.SetSystem87(6, 6, 0);
    particles.SetSystem93(14, 4, 0);
    particles.SetEmitterPosition({0, 0, 0});
    particles.MoveEmitter({0, 0, 80});
    particles.SetParticleMotion({-60, 500, -60}, {60, 900, 60}, {0, -900, 0});
    particles.SetParticleCount(200);

    cameras.SetCameraPosition(kCamera);
    cameras.SetCameraLookAt(kLookAt);

    float turn = 0;
    char line[96];
    for (;;) {
        pipeline.BeginFrame();
        // `turn` is the total angle, and SetRotation is given that total each frame, not the step.
        turn += tools.TimeScale(2.0f);
        // SetRotation names no mesh, so the crate is selected just before it.
        meshes.SelectMesh(crate);
        meshes.SetRotation({0, turn, 0});
        pipeline.RenderScene();
        screen.SetFont("Arial", 14.25f);
        screen.SetTextColor({255, 255, 255, 255});
        // snprintf cuts the text to the buffer and terminates it. The cast makes the frame number
        // match %lld whatever integer type FrameNumber returns.
        std::snprintf(line, sizeof line, "Velmora engine demo - frame %lld, MD2 frame %.1f", static_cast<long long>(ctx.FrameNumber()),
                      kModelFrame);
        screen.DrawText(kTextPosition, line);
        pipeline.ShowFrame();
        // Tested after ShowFrame, so the frame in which Escape is seen has been completed.
        if (control.KeyDown(key::Escape)) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const EngineOptions options = Parse(argc, argv);
    // Declared outside the try block, so the context outlives the services in Run and is still
    // there for the handler that shows the error in its window.
    std::unique_ptr<EngineContext> ctx;
    try {
        ctx = MakePlatformContext(options);
        Run(*ctx);
    } catch (const ProgramExit& e) {
        // A requested end, not a failure: the status is passed on without a message.
        return e.status;
    } catch (const Error& e) {
        std::fprintf(stderr, "velmora-engine-demo: error: %s\n", e.what());
        // ctx is still null if making the context failed, and a headless run has no window; stderr
        // has received the message in either case.
        if (ctx && ctx->renderer() && ctx->renderer()->HasWindow())
            ctx->renderer()->ShowMessage("Velmora engine demo", e.what());
        return 1;
    }
    return 0;
}
