// velmora-view: draws one mesh (media/NAME.3ds) or model (media/NAME.md2) of
// the data folder at a frame, lit and textured, framed from the front-left and
// above, with its axes and measurements; or a row of level pieces placed as
// the game places them; or pictures composed on the 800 x 600 screen. Writes
// the view as an 800 x 600 PNG. Runs with a hidden window (xvfb-run works).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/context.h"
#include "engine/gl/gl_renderer.h"
#include "engine/headless/null_backends.h"
#include "engine/names.h"
#include "engine/services.h"

namespace {

using namespace engine;

// Turns a command line into one PNG by setting up a scene in a real but hidden GL window and
// saving the last frame drawn. Parse fills an Args, the Viewer builds one EngineContext from it,
// and all its services work on that context. Setting a scene up depends on call order: loading a
// mesh, model or particle system makes it the current one, and the setters after it act on that
// one. Run then draws the frames and takes the screenshot. Bad arguments end the program with code
// 2, engine errors with code 1.
const char* kUsage =
    "usage: velmora-view [--data DIR] [--scale S] [--no-axes] NAME FRAME OUT.png\n"
    "       velmora-view [--data DIR] --scene tiles|effects [--time SECONDS] OUT.png\n"
    "       velmora-view [--data DIR] --picture FILE[@X,Y[,FLAG]] ... OUT.png\n"
    "\n"
    "  NAME          a mesh (media/NAME.3ds) or model (media/NAME.md2); an\n"
    "                extension picks one when both exist\n"
    "  FRAME         the model's frame, fractions interpolated (ignored for meshes)\n"
    "  --data DIR    the data folder (default: the one this build generates)\n"
    "  --scale S     also give the measurements at the game's scale S\n"
    "  --no-axes     leave out the axes (+X red, +Y green, +Z blue)\n"
    "  --turn DEG    turn the mesh or model about Y first (a growing angle\n"
    "                turns +Z towards +X), to see it from another side\n"
    "  --scene tiles a row of Pstred tiles 50 apart with a box, a sign and both\n"
    "                diamonds, placed as the game places them, and the alien\n"
    "  --scene effects  a geyser, a volcano and shot sparks with the game's\n"
    "                particle settings, after --time seconds (default 2)\n"
    "  --picture F   a picture of the data folder at X,Y (default 0,0) with the\n"
    "                2D layer's flag (default 0); repeat to lay pictures over\n"
    "                each other; may be given with NAME too\n";

// One --picture option. The defaults stand when the option has no @ part, and the flag alone keeps
// its default when only X and Y are given.
struct PictureArg {
    std::string path;
    float x = 0, y = 0;
    int flag = 0;
};

// Empty strings and zeros mean "not asked for": no scene, no NAME, no second line of measurements.
// Parse leaves name empty whenever a scene is given, and Run relies on that.
struct Args {
    std::string data, name, out, scene;
    float frame = 0, scale = 0, turn = 0, time = 2;
    bool axes = true;
    std::vector<PictureArg> pictures;
};

// Does not return, so callers can go on as if the value they checked were good.
[[noreturn]] void Usage(const std::string& why) {
    std::fprintf(stderr, "velmora-view: %s\n%s", why.c_str(), kUsage);
    std::exit(2);
}

// Accepts a string only if the whole of it is one finite number. The value is written to out even
// when the result is false, so callers must not use it then.
bool ParseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // strtof stops at the first character it cannot use, so "12x" leaves end on the x and fails.
    // The empty string needs its own test, because end would then already point at the closing
    // zero. The last test turns away "inf" and "nan".
    return !s.empty() && *end == '\0' && std::isfinite(out);
}

// Options and positional arguments may be mixed in any order; how many positional ones are right
// is settled after the loop, when all the options are known.
Args Parse(int argc, char** argv) {
    Args a;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i on, so the loop does not see it again. It takes
        // whatever follows, even with a leading dash, which is how "--turn -30" works.
        auto value = [&](const char* opt) {
            if (i + 1 >= argc) Usage(std::string(opt) + " needs a value");
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--data") {
            a.data = value("--data");
        } else if (arg == "--scale") {
            // Zero is refused because it stands for "no scale given" in Args.
            if (!ParseFloat(value("--scale"), a.scale) || a.scale <= 0) Usage("--scale needs a number above 0");
        } else if (arg == "--no-axes") {
            a.axes = false;
        } else if (arg == "--scene") {
            a.scene = value("--scene");
            if (a.scene != "tiles" && a.scene != "effects")
                Usage("unknown scene \"" + a.scene + "\" (there are \"tiles\" and \"effects\")");
        } else if (arg == "--turn") {
            if (!ParseFloat(value("--turn"), a.turn)) Usage("--turn needs a number of degrees");
        } else if (arg == "--time") {
            // The upper limit also bounds the work: Run draws 30 frames for each second, so 60
            // seconds make 1800 frames.
            if (!ParseFloat(value("--time"), a.time) || a.time < 0 || a.time > 60)
                Usage("--time needs a number of seconds from 0 to 60");
        } else if (arg == "--picture") {
            const std::string v = value("--picture");
            PictureArg p;
            const size_t at = v.rfind('@');
            p.path = v.substr(0, at);
            if (at != std::string::npos) {
                std::vector<std::string> parts;
                size_t start = at + 1;
                // Cuts at each comma, and the line after the loop adds the piece behind the last
                // one: "10,20,1" gives three parts. A trailing comma gives an empty last part,
                // which ParseFloat refuses.
                for (size_t c; (c = v.find(',', start)) != std::string::npos; start = c + 1)
                    parts.push_back(v.substr(start, c - start));
                parts.push_back(v.substr(start));
                float flag = 0;
                if (parts.size() < 2 || parts.size() > 3 || !ParseFloat(parts[0], p.x) || !ParseFloat(parts[1], p.y) ||
                    (parts.size() == 3 && !ParseFloat(parts[2], flag)))
                    Usage("--picture " + v + ": expected FILE@X,Y or FILE@X,Y,FLAG");
                // Parsed as a float and cut towards zero, so a flag of 1.9 becomes 1.
                p.flag = static_cast<int>(flag);
            }
            a.pictures.push_back(p);
        } else if (arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]))) {
            // Only a dash followed by something other than a digit ends up here. "-5" goes on as a
            // positional argument, and so does a lone "-", but "-.5" is taken for an option and
            // has to be written "-0.5".
            Usage("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    // A scene leaves room for OUT.png alone. Pictures work both ways: with one positional argument
    // they are shown by themselves, with three they are laid over the named mesh or model. Two
    // positional arguments fail in either branch.
    if (!a.scene.empty() || (!a.pictures.empty() && positional.size() == 1)) {
        if (positional.size() != 1) Usage("expected OUT.png");
        a.out = positional[0];
    } else {
        if (positional.size() != 3) Usage("expected NAME FRAME OUT.png");
        a.name = positional[0];
        if (!ParseFloat(positional[1], a.frame)) Usage("FRAME must be a number, not \"" + positional[1] + "\"");
        a.out = positional[2];
    }
    if (a.data.empty()) a.data = VELMORA_DEFAULT_DATA;
    return a;
}

// The game's own pairings of meshes and models with their textures, where
// the names differ; otherwise a texture of the same name, else level1.
struct Pairing {
    // Compared with the start of the lower-cased name, so prefixes have to be written in lower
    // case and one entry also covers names with a suffix, such as "box2" for "box".
    const char* prefix;
    const char* texture;
};
constexpr Pairing kModelSkins[] = {{"alien", "alien"}, {"bot", "bot"},   {"cuciak", "cuciak"},
                                   {"golem", "golem"}, {"ahm", "robot1"}, {"ufo", "ufotex"}};
// Single does not stop at the first match, so the last matching entry wins. No prefix here begins
// another one; a longer, more special prefix added later must stand after the shorter one.
constexpr Pairing kMeshTextures[] = {{"pstred", "level1"}, {"pmal", "level2"},  {"phell", "hell"},
                                     {"prhlava", "level1"}, {"box", "kam4"},    {"gejzir", "level3"},
                                     {"luc", "tien"},       {"hora", "level4"}, {"sopka", "soptex"},
                                     {"dend", "dia2"},      {"dblue", "dia1"}};
// Textures the game loads see-through (flag 1).
constexpr const char* kSeeThrough[] = {"mreza1", "mreza2", "part", "laser", "prach", "tien"};
// Meshes the game draws blended (SetMeshFlag30(1)) with the "white" material.
constexpr const char* kBlendedMeshes[] = {"laser", "luc", "sphere"};

// With a start position of 0, rfind tries that one place only, so a prefix found further along the
// string does not count.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Compares whole names, unlike StartsWith: "laser" is listed, "laser2" is not. The array's length
// is deduced, so the lists can grow without a count to keep in step.
template <size_t N>
bool Listed(const std::string& name, const char* const (&list)[N]) {
    for (const char* s : list)
        if (name == s) return true;
    return false;
}

// A thin box from the origin along one axis, for the axes.
std::shared_ptr<MeshData> AxisBar(int axis, float length, float thickness) {
    auto m = std::make_shared<MeshData>();
    // The box begins one thickness behind the origin on its own axis too, so the three bars
    // overlap in a small cube there and leave no gap.
    Vec3 lo{-thickness, -thickness, -thickness}, hi{thickness, thickness, thickness};
    (&hi.x)[axis] = length;
    // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is binary
    // 101, so it has the high x, the low y and the high z. The face table below depends on this
    // numbering.
    for (int i = 0; i < 8; ++i)
        m->positions.push_back({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    m->uvs.assign(8, Vec2{});
    // Two triangles per face, counter-clockwise seen from outside.
    const uint32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // Each face of four corners becomes two triangles sharing the diagonal from f[0] to f[2]. The
    // first, {0, 2, 3, 1}, gives 0, 3, 2 and 0, 1, 3, which runs against the order in the table.
    // Both triangles must be swapped alike, or half of each face would point the other way.
    for (const auto& f : faces) m->indices.insert(m->indices.end(), {f[0], f[2], f[1], f[0], f[3], f[2]});
    m->boundsMin = lo;
    m->boundsMax = hi;
    return m;
}

// Grows a box around the points added to it. It starts inside out, so the first point sets both
// corners without a special case.
struct Bounds {
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    void Add(const Vec3& p) {
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
    }
    // With no points lo.x is 1e30 and hi.x -1e30, so this is true. A single point makes them
    // equal, which does not count as empty.
    bool Empty() const { return lo.x > hi.x; }
};

// Holds the engine context and the services that edit it. The methods that fill the scene talk to
// each other through the context's scene and its current mesh or model rather than through return
// values.
class Viewer {
public:
    // Members are set up in the order they are declared, whatever the order here. MakeContext runs
    // while the object is half built, so it works from its args parameter and touches no member
    // but renderer_.
    Viewer(const Args& args)
        : args_(args),
          ctx_(MakeContext(args)),
          pipeline_(*ctx_), textures_(*ctx_), materials_(*ctx_), files_(*ctx_), meshes_(*ctx_), md2_(*ctx_),
          pictures_(*ctx_), cameras_(*ctx_) {}

    // Fills the scene once, lays the pictures, then draws as many frames as the scene needs and
    // saves the last.
    void Run() {
        pipeline_.BeginFrame();
        pipeline_.SetBackColor({0, 0, 0, 255});
        int frames = 1;
        // The else further down belongs to the effects test, so it is tried after Tiles as well;
        // name is empty when a scene is given, which keeps Single from running.
        if (args_.scene == "tiles") Tiles();
        if (args_.scene == "effects") {
            Effects();
            // The default of 2 seconds gives 60 frames. The lower limit of 1 makes sure that
            // --time 0 still draws something to save.
            frames = std::max(1, static_cast<int>(std::lround(args_.time * 30)));
        }
        else if (!args_.name.empty()) Single();
        for (size_t i = 0; i < args_.pictures.size(); ++i) {
            const PictureArg& p = args_.pictures[i];
            // The engine's paths use backslashes and start with one, so "media/logo.bmp" becomes
            // "\media\logo.bmp".
            std::string path = p.path;
            for (char& ch : path)
                if (ch == '/') ch = '\\';
            if (path.empty() || path[0] != '\\') path.insert(path.begin(), '\\');
            // The index in the name keeps the pictures apart, even when the same file is given
            // twice.
            pictures_.LoadPicture(path, "view" + std::to_string(i), p.flag);
            pictures_.PlacePicture({p.x, p.y});
        }
        // Frames of 1/30 s each, so particles have run for the time asked.
        const std::vector<TextItem> text = ctx_->scene.text;
        for (int i = 0; i < frames; ++i) {
            pipeline_.BeginFrame();
            // The labels were written once, before the loop. Putting the copy back after
            // BeginFrame gives each frame, and so the saved one, the full set.
            ctx_->scene.text = text;
            // With pictures alone there is no 3D scene to draw, and the 2D layer lies on the plain
            // back colour.
            if (!args_.name.empty() || !args_.scene.empty()) pipeline_.RenderScene();
            pipeline_.ShowFrame();
        }
        renderer_->SaveScreenshot(args_.out);
    }

private:
    // Also sets renderer_, which Run needs for the screenshot. Sound goes to a null device, while
    // the renderer is a real one, since its pixels are the result.
    std::unique_ptr<EngineContext> MakeContext(const Args& args) {
        EngineOptions o;
        o.dataFolder = args.data;
        o.headless = false;
        o.windowed = true;
        WindowOptions w;
        w.title = "velmora-view";
        w.windowed = true;
        w.hidden = true;
        // Nobody watches the window, so the frames of a long --time run need not wait for a
        // display.
        w.vsync = false;
        auto renderer = std::make_unique<GlRenderer>(w);
        // Taken before the move below, which hands the renderer to the context and leaves the
        // local pointer empty. The raw pointer is good as long as ctx_ lives.
        renderer_ = renderer.get();
        return std::make_unique<EngineContext>(o, std::move(renderer), std::make_unique<NullSoundDevice>(),
                                               std::make_unique<HeldInput>(), std::make_unique<FixedClock>(1.0f));
    }

    // Registers media/NAME.bmp under NAME (with the game's flag) when it exists.
    bool Texture(const std::string& name) {
        const std::string path = "\\media\\" + name + ".bmp";
        // A missing file is reported by the result, not as an error: Single adds "(missing)" to
        // its label and still draws, and the two scenes carry on without the texture.
        if (ctx_->data.TryResolve(path).empty()) return false;
        textures_.LoadTexture(name, path, Listed(name, kSeeThrough) ? 1 : 0);
        return true;
    }

    void Material(const std::string& name, Color c) { materials_.CreateMaterial(name, c); }

    // Imports a mesh under the given name and makes it the current one. Position, scale, material
    // and texture calls must come after this and before the next Mesh, or they land on another
    // object.
    void Mesh(const std::string& file, const std::string& name) {
        files_.OpenFile("\\media\\" + file + ".3ds");
        files_.ImportMesh(name);
        files_.CloseFile();
        meshes_.SetMeshMode21(3);
    }

    // Shows one mesh or model. The file's own coordinates are measured first, then the object is
    // scaled and moved to suit a fixed camera, so the labels give sizes in the file's units, not
    // those of the picture.
    void Single() {
        // Lower case is needed for the prefix tables to match. "Alien.MD2" is split below into
        // "alien" and "md2".
        std::string name = LowerAscii(args_.name), ext;
        if (const size_t dot = name.rfind('.'); dot != std::string::npos) {
            ext = name.substr(dot + 1);
            name = name.substr(0, dot);
        }
        bool model = ext == "md2";
        // Without an extension the model wins when both files exist, and a mesh is assumed when
        // there is no model. A name ending in a bare dot has an empty ext and is treated the same
        // way.
        if (ext.empty()) model = !ctx_->data.TryResolve("\\media\\" + name + ".md2").empty();
        else if (ext != "md2" && ext != "3ds") Usage("NAME must be a .3ds mesh or an .md2 model");

        Material("white", {255, 255, 255, 255});
        Bounds b;
        std::string summary;
        if (model) {
            md2_.LoadModel("\\media\\" + name + ".md2", "view");
            ModelInstance& m = ctx_->scene.models[ctx_->currentModel];
            std::string skin = name;
            for (const Pairing& p : kModelSkins)
                if (StartsWith(name, p.prefix)) skin = p.texture;
            if (Texture(skin)) md2_.SetModelTexture(0, skin);
            else skin += " (missing)";
            md2_.SetFrame(0, 1, args_.frame);
            std::vector<Vec3> at;
            // Measures the pose at the frame asked for, fractions included, so the box and the
            // camera fit what is drawn and not frame 0.
            InterpolateMd2(*m.data, args_.frame, at);
            for (const Vec3& p : at) b.Add(p);
            char buf[160];
            std::snprintf(buf, sizeof buf, "%s.md2  frame %g of 0-%d  skin %s  %zu triangles", name.c_str(), args_.frame,
                          static_cast<int>(m.data->frames.size()) - 1, skin.c_str(), m.data->triangles.size());
            summary = buf;
        } else {
            Mesh(name, "view");
            // Refers into scene.meshes, to which Axes adds later. Adding may move the elements, so
            // m must not be used beyond this block.
            const MeshInstance& m = ctx_->scene.meshes[ctx_->currentMesh];
            // A texture named like the mesh is the first choice and level1 the fallback, but a
            // match in the table overrides both: "box" gets kam4 even if there is a box.bmp.
            std::string tex = ctx_->data.TryResolve("\\media\\" + name + ".bmp").empty() ? "level1" : name;
            for (const Pairing& p : kMeshTextures)
                if (StartsWith(name, p.prefix)) tex = p.texture;
            if (Texture(tex)) meshes_.SetTexture(0, tex);
            else tex += " (missing)";
            if (Listed(name, kBlendedMeshes)) {
                // Has an alpha of 120 and a name of its own, so the opaque "white" created above
                // stays as it is.
                Material("game white", {255, 255, 255, 120});
                meshes_.SetMaterial("game white");
                meshes_.SetMeshFlag30(1);
            } else {
                meshes_.SetMaterial("white");
            }
            for (const Vec3& p : m.data->positions) b.Add(p);
            char buf[160];
            std::snprintf(buf, sizeof buf, "%s.3ds  texture %s  %zu triangles", name.c_str(), tex.c_str(),
                          m.data->TriangleCount());
            summary = buf;
        }
        // A mesh without points gets a box of size zero at the origin, which keeps the 1e30 start
        // values out of the sums below.
        if (b.Empty()) b.Add({0, 0, 0});

        // Normalised so the view works for any size: the object's bounding
        // sphere gets a radius of 100 around the world's origin.
        const Vec3 c{(b.lo.x + b.hi.x) / 2, (b.lo.y + b.hi.y) / 2, (b.lo.z + b.hi.z) / 2};
        const Vec3 half{(b.hi.x - b.lo.x) / 2, (b.hi.y - b.lo.y) / 2, (b.hi.z - b.lo.z) / 2};
        const float radius = std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z);
        // A box of 60 x 80 x 0 has half sizes 30, 40 and 0, so its radius is 50 and the scale 2.
        // The test avoids dividing by zero for a single point, which keeps scale 1.
        const float s = radius > 1e-6f ? 100.0f / radius : 1.0f;
        // Where the object's own origin must go for the middle of its box to land on the world's
        // origin: a centre at x 10 with scale 2 gives -20.
        Vec3 origin{-c.x * s, -c.y * s, -c.z * s};
        // Turned about the centre of its box, so it stays in the frame.
        const Mat3 turn = RotationY(args_.turn);
        // The object turns about its own origin, not the middle of its box, so the offset has to
        // turn by the same angle. A box centre c then lands at turn * (c * s) + o, which is zero
        // for any angle.
        const Vec3 o = turn * origin;
        if (model) {
            md2_.SetModelScale({s, s, s});
            md2_.SetModelRotation({0, args_.turn, 0});
            md2_.SetModelPosition(o);
        } else {
            meshes_.SetScale({s, s, s});
            meshes_.SetRotation({0, args_.turn, 0});
            meshes_.SetPosition(o);
        }
        // The axes start at the object's own origin and turn with it, so they show the file's
        // coordinates rather than the world's.
        origin = o;
        if (args_.axes) Axes(origin, RotationY(args_.turn), 70.0f);
        Frame({0, 0, 0}, 100.0f);
        // Replaces the black that Run set; the two scenes and the pictures shown alone keep black.
        pipeline_.SetBackColor({46, 52, 64, 255});

        Text({12, 8}, summary, {255, 255, 255, 255});
        char line[200];
        std::snprintf(line, sizeof line, "x %.1f .. %.1f   y %.1f .. %.1f   z %.1f .. %.1f   (size %.1f x %.1f x %.1f)",
                      b.lo.x, b.hi.x, b.lo.y, b.hi.y, b.lo.z, b.hi.z, b.hi.x - b.lo.x, b.hi.y - b.lo.y,
                      b.hi.z - b.lo.z);
        Text({12, 30}, line, {220, 220, 220, 255});
        // Multiplies the file's own sizes by the scale asked for; the scale s used for framing
        // plays no part here.
        if (args_.scale > 0) {
            const float k = args_.scale;
            std::snprintf(line, sizeof line, "at scale %g: x %.1f .. %.1f   y %.1f .. %.1f   z %.1f .. %.1f", k,
                          b.lo.x * k, b.hi.x * k, b.lo.y * k, b.hi.y * k, b.lo.z * k, b.hi.z * k);
            Text({12, 52}, line, {220, 220, 220, 255});
        }
        if (args_.axes) Text({12, 574}, "axes from the origin: +X red, +Y green, +Z blue", {200, 200, 200, 255});
    }

    // Builds three coloured bars and puts them straight into the scene, as they have no file to
    // import. They do not become the current mesh.
    void Axes(const Vec3& at, const Mat3& orientation, float length) {
        const Color colors[3] = {{230, 40, 40, 255}, {40, 210, 40, 255}, {50, 90, 255, 255}};
        for (int axis = 0; axis < 3; ++axis) {
            const std::string mat = "axis" + std::to_string(axis);
            Material(mat, colors[axis]);
            MeshInstance bar;
            bar.name = mat;
            bar.data = AxisBar(axis, length, 0.9f);
            bar.position = at;
            bar.orientation = orientation;
            // The lookup works because Material created this name a few lines up, so that call has
            // to stay first.
            bar.material = materials_.Find(mat);
            bar.alive = true;
            ctx_->scene.meshes.push_back(bar);
        }
    }

    // Camera from the front-left and above, at a distance that fits a sphere.
    void Frame(const Vec3& center, float radius) {
        // Only the direction counts; it is divided by its length below, so these three numbers
        // need not form a unit vector.
        const Vec3 dir{-0.55f, 0.45f, -1.0f};
        const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
        // A sphere just touches a cone of half angle 30 degrees when its centre is radius /
        // sin(30) away, that is twice the radius. The factor 1.08 leaves a margin: a radius of 100
        // gives a distance of 216.
        const float dist = radius / std::sin(30.0f * 3.14159265f / 180.0f) * 1.08f;
        cameras_.SetCameraPosition({center.x + dir.x / len * dist, center.y + dir.y / len * dist,
                                    center.z + dir.z / len * dist});
        cameras_.SetCameraLookAt(center);
    }

    // Sets font and colour on each call, so no label depends on the one written before it.
    void Text(Vec2 at, const std::string& s, Color c) {
        pictures_.SetFont("Arial", 11.0f);
        pictures_.SetTextColor(c);
        pictures_.DrawText(at, s);
    }

    // The level pieces as the game places them (tiles, box, sign, pick-ups),
    // with its materials, the look of its pipeline (black fog ending at 2000)
    // and the alien standing on the second tile for scale.
    void Tiles() {
        for (const char* t : {"level1", "kam4", "sigdanger", "sigtyc", "dia1", "dia2", "alien"}) Texture(t);
        Material("white", {255, 255, 255, 120});
        Material("red", {255, 70, 70, 255});
        pipeline_.SetAmbientColor({0, 0, 0, 255});
        pipeline_.SetFog({0, 0, 0, 255}, 1, 1, 0, 2000.0f, 0);
        for (int i = 0; i < 6; ++i) {
            Mesh("Pstred", "S" + std::to_string(i));
            // The six tiles stand at x -125, -75, -25, 25, 75 and 125. The sign, alien, diamonds
            // and box below use these same numbers, so they must move along with the tiles.
            meshes_.SetPosition({-125.0f + 50.0f * i, 0, 0});
            meshes_.SetScale({1, 1, 1});
            meshes_.SetMaterial("white");
            meshes_.SetTexture(0, "level1");
        }
        // AddBox(125, 0, 0, "kam4", "red")
        Mesh("box", "box0");
        meshes_.SetTexture(0, "kam4");
        meshes_.SetMaterial("red");
        meshes_.SetPosition({125, 0, 0});
        meshes_.SetScale({1, 1, 1});
        // AddSig(-125, 0, 0, 0, "sigdanger"): board and post
        Mesh("sigdanger", "Sig1");
        meshes_.SetPosition({-125, 0, 0});
        meshes_.RotateY(0, 2);
        meshes_.SetScale({0.3f, 0.3f, 0.3f});
        meshes_.SetMaterial("white");
        meshes_.SetTexture(0, "sigdanger");
        Mesh("sigtyc", "Sigk1");
        meshes_.SetPosition({-125, 0, 0});
        meshes_.SetScale({0.3f, 0.3f, 0.3f});
        meshes_.SetMaterial("white");
        meshes_.SetTexture(0, "sigtyc");
        // AddLekar: the exit diamond and the bonus diamond, scale 0.37
        const struct {
            const char* file;
            const char* texture;
            float x;
        } pickups[] = {{"dend", "dia2", 25}, {"dblue", "dia1", 75}};
        int n = 0;
        for (const auto& p : pickups) {
            Mesh(p.file, "lekar" + std::to_string(n++));
            meshes_.SetPosition({p.x, 0, 0});
            meshes_.SetScale({0.37f, 0.37f, 0.37f});
            meshes_.SetMaterial("white");
            meshes_.SetTexture(0, p.texture);
        }
        // The alien on the tile at x = -75, facing +Z (heading 0).
        if (!ctx_->data.TryResolve("\\media\\alien.md2").empty()) {
            // Reached only if the file is found, so a data folder without the alien still shows
            // the level pieces.
            md2_.LoadModel("\\media\\alien.md2", "alien");
            md2_.SetModelScale({0.2f, 0.2f, 0.2f});
            md2_.SetModelTexture(0, "alien");
            md2_.SetModelPosition({-75, 21.7f, 0});
            // A rotation of 270 is what makes the model face +Z, so the model's angle is not the
            // same as the game's heading.
            md2_.SetModelRotation({0, 270, 0});
            md2_.SetFrame(0, 1, 6);
        }
        Frame({0, 20, 0}, 135.0f);
        Text({12, 8}, "Pstred tiles 50 apart at y 0; sign, alien (scale 0.2), exit and bonus diamonds (0.37), box",
             {255, 255, 255, 255});
    }

    // The particle effects with the game's settings: a geyser erupting on a
    // tile, a volcano's fire at its crater and the sparks of a shot's impact.
    void Effects() {
        for (const char* t : {"level1", "level3", "soptex", "part"}) Texture(t);
        Material("white", {255, 255, 255, 120});
        Material("red", {255, 70, 70, 255});
        pipeline_.SetAmbientColor({0, 0, 0, 255});
        pipeline_.SetFog({0, 0, 0, 255}, 1, 1, 0, 2000.0f, 0);
        for (int i = 0; i < 5; ++i) {
            Mesh("Pstred", "S" + std::to_string(i));
            // Five tiles from x -100 to 100. The geyser stands on the one at -50, and the sparks
            // appear above the one at 100.
            meshes_.SetPosition({-100.0f + 50.0f * i, 0, 0});
            meshes_.SetMaterial("white");
            meshes_.SetTexture(0, "level1");
        }
        // This only sets the systems up; the particles run later, while Run draws its frames. The
        // service is gone by then, so the systems have to live in the context. As with meshes, the
        // calls after a CreateSystem belong to that system.
        ParticleService particles(*ctx_);
        // AddGejzir(-50, 0, 0, "level3", "white", 255, 120, 0, period)
        Mesh("gejzir", "Gejzirik5-5000");
        meshes_.SetPosition({-50, 0, 0});
        meshes_.SetMaterial("white");
        meshes_.SetTexture(0, "level3");
        particles.CreateSystem("gej0");
        particles.SetParticleSize(1.0f, 2.0f, true);
        particles.SetParticleTexture("part");
        particles.SetParticleColors({255, 120, 0, 255}, {128, 60, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255});
        particles.SetSystem87(37, 37, 0);
        particles.SetSystem93(18, 4, 0);
        particles.SetEmitterPosition({0, 0, 0});
        // Brings the emitter to the geyser mesh placed at x -50; the two positions must agree.
        particles.MoveEmitter({-50, 0, 0});
        particles.SetParticleMotion({0, 470, 0}, {0, 1200, 0}, {0, 0, 0});
        particles.SetParticleCount(250);
        // AddObj(150, -40, 450, 2, 2, 2, "soptex", "sopka", "red")
        Mesh("sopka", "Sop150-40450");
        meshes_.SetPosition({150, -40, 450});
        meshes_.SetScale({2, 2, 2});
        meshes_.SetMaterial("red");
        meshes_.SetTexture(0, "soptex");
        particles.CreateSystem("sopfire1");
        particles.SetParticleTexture("part");
        particles.EnableSystem(true);
        particles.SetParticleSize(1.0f, 2.0f, true);
        particles.SetParticleColors({255, 0, 0, 255}, {120, 120, 20, 255}, {0, 0, 0, 255}, {0, 0, 0, 0});
        particles.SetSystem87(20, 20, 0);
        particles.SetSystem93(4, 1, 0);
        // The mesh is placed at y -40 and the fire starts 72 above that, at y 32. The 72 goes with
        // the mesh's scale of 2, so a different scale needs a different height.
        particles.SetEmitterPosition({150, -40 + 72, 450});
        particles.SetSystem52(1.5f, 1.5f, 1.5f);
        particles.SetParticleMotion({0, 78, 0}, {0, 500, 0}, {0, 0, 0});
        particles.SetParticleCount(120);
        // The shot-impact sparks, moved to a hit on the right.
        particles.CreateSystem("parch");
        particles.SetSystem30(2);
        particles.SetParticleTexture("part");
        particles.SetSystem97(10.0f);
        particles.SetParticleSize(1.0f, 2.0f, true);
        particles.SetParticleColors({0, 255, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
        particles.EnableSystem(true);
        particles.SetSystem87(5, 5, 0);
        particles.SetParticleCount(250);
        particles.SetEmitterPosition({0, 0, 0});
        particles.MoveEmitter({100, 25, 0});
        Frame({0, 50, 60}, 170.0f);
        char line[120];
        std::snprintf(line, sizeof line, "geyser (left), volcano fire (back), green shot sparks (right) after %g s",
                      args_.time);
        Text({12, 8}, line, {255, 255, 255, 255});
    }

    Args args_;
    // Must be declared before ctx_. MakeContext sets it while ctx_ is being set up, and if it came
    // later its own initialiser would put it back to null.
    GlRenderer* renderer_ = nullptr;
    std::unique_ptr<EngineContext> ctx_;
    // The services are declared after ctx_, so they are built once it exists and destroyed before
    // it goes.
    PipelineService pipeline_;
    TextureLibService textures_;
    MaterialLibService materials_;
    File3dsService files_;
    MeshBuilderService meshes_;
    MD2Service md2_;
    Interface2DService pictures_;
    CamerasService cameras_;
};

}  // namespace

int main(int argc, char** argv) {
    // Stays outside the try, since bad arguments end the program inside Parse and do not throw.
    const Args args = Parse(argc, argv);
    try {
        // Built inside the try, so an engine error while opening the window or the data folder is
        // reported like one while drawing.
        Viewer viewer(args);
        viewer.Run();
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "velmora-view: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
