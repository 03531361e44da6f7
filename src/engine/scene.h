// What the engine holds between calls: every registered resource and instance,
// the camera, the 2D layer and this frame's text. The services write it; the
// renderer and the sound device read it. Plain data, no platform types.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/formats/image.h"
#include "engine/formats/md2.h"
#include "engine/formats/mesh.h"
#include "engine/formats/wav.h"
#include "engine/names.h"
#include "engine/types.h"

namespace engine {

// Row-major 3 x 3 rotation; columns are the object's local axes in the world.
struct Mat3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

Mat3 RotationX(float degrees);
Mat3 RotationY(float degrees);  // turns +Z towards +X: (0,0,1) -> (sin, 0, cos)
Mat3 RotationZ(float degrees);
Mat3 operator*(const Mat3& a, const Mat3& b);
Vec3 operator*(const Mat3& a, const Vec3& v);
// SetRotation(x, y, z): about Z first, then X, then Y (heading last).
Mat3 RotationXYZ(const Vec3& degrees);

struct Texture {
    std::string name;
    std::shared_ptr<const Image> image;
    int flag = 0;  // 1: see-through where the file's alpha is 0, or pure black without alpha
    bool alive = false;
};

struct Material {
    std::string name;
    Color color{255, 255, 255, 255};
    bool alive = false;
};

struct MeshInstance {
    std::string name;
    std::shared_ptr<const MeshData> data;
    Vec3 position;
    Mat3 orientation;
    // The angles of the last SetRotation while the orientation is still theirs
    // (a RotateX/Y/Z since clears it): the same angles again need no new matrix.
    Vec3 rotationSet;
    bool rotationCurrent = false;
    Vec3 scale{1, 1, 1};
    int material = -1;  // index into Scene::materials, -1: plain white
    int texture = -1;   // stage 0 texture, -1: none
    bool blended = false;  // SetMeshFlag30(1)
    int mode21 = 0;
    bool alive = false;
};

struct ModelInstance {
    std::string name;
    std::shared_ptr<const Md2Data> data;
    Vec3 position;
    Mat3 orientation;
    Vec3 scale{1, 1, 1};
    int texture = -1;
    float frame = 0;
    bool interpolate = true;
    std::array<std::string, 2> settings76;  // SetModel76 values, kept for the renderer
    bool alive = false;
};

struct ParticleSystem {
    std::string name;
    int texture = -1;
    int count = 0;                  // particles alive at most
    float sizeStart = 1, sizeEnd = 2;
    std::array<Color, 4> colors{};  // over a particle's life: birth .. death
    Vec3 velocityMin, velocityMax;  // SetParticleMotion, tenths of a unit per second
    Vec3 acceleration;              // tenths of a unit per second squared
    Vec3 emitterOffset;             // SetEmitterPosition
    Vec3 emitterPosition;           // MoveEmitter
    Vec3 spread;                    // SetSystem87: half size of the emitting box
    float life = 1, lifeJitter = 0; // SetSystem93(life, jitter, _): seconds / 10
    Vec3 sizeScale{1, 1, 1};        // SetSystem52
    int blendMode = 0;              // SetSystem30
    float burst = 0;                // SetSystem97: above 0, an impact burst
    bool placed = false;            // MoveEmitter has been called
    uint32_t moves = 0;             // MoveEmitter calls so far
    bool enabled = true;            // created systems emit without EnableSystem
    bool alive = false;
    uint32_t generation = 0;        // changes whenever the system is (re)created
};

struct SoundSlot {
    std::string name;
    std::shared_ptr<const WavData> wav;
    int volume = 255;
    float frequency = 0;  // playback rate in Hz; the file's rate until changed
    bool playing = false;
    bool looping = false;
    bool alive = false;
};

// Where a 2D item stands on a picture wider than 4:3 (the wide aspect): in
// the 4:3 box in the middle (the game's screens, the pause), or measured from
// the picture's top-left corner (the status bar and its numbers). The classic
// picture is the box itself.
enum class Anchor : uint8_t { Middle, TopLeft };

// Pictures the engine adds over the game's for one frame (the pause and the
// options screen) carry this order.
constexpr uint32_t kOverlayOrder = UINT32_MAX;

struct Picture {
    std::string name;
    std::shared_ptr<const Image> image;
    int flag = 0;        // 1 and 3: pure black is see-through
    Vec2 position;       // top-left corner on the 800 x 600 screen
    Color tint{255, 255, 255, 255};
    int opacity = 255;
    bool background = false;  // drawn behind the 3D scene
    int mode = 0;             // 255: stretched over the whole screen
    uint32_t order = 0;       // registration order; pictures draw in this order
    Anchor anchor = Anchor::Middle;
    bool alive = false;
};

struct TextItem {
    Vec2 position;
    std::string text;  // UTF-8
    Color color;
    std::string font;
    float points = 14.25f;
    Anchor anchor = Anchor::Middle;
};

struct Camera {
    Vec3 position{0, 0, -100};
    Vec3 lookAt{0, 0, 0};
    // Where this frame is drawn from when it is not `position` (the clear
    // view); set after BeginFrame, which drops it again.
    Vec3 drawnEye;
    bool drawnEyeSet = false;
    const Vec3& Eye() const { return drawnEyeSet ? drawnEye : position; }
};

struct Fog {
    Color color{0, 0, 0, 255};
    float start = 1, end = 2000;
    bool enabled = false;
};

struct Scene {
    std::vector<Texture> textures;
    NameIndex textureNames;
    std::vector<Material> materials;
    NameIndex materialNames;
    std::vector<MeshInstance> meshes;
    NameIndex meshNames;
    std::vector<ModelInstance> models;
    NameIndex modelNames;
    std::vector<ParticleSystem> particles;
    NameIndex particleNames;
    std::vector<SoundSlot> sounds;
    NameIndex soundNames;
    std::vector<Picture> pictures;
    NameIndex pictureNames;
    uint32_t nextPictureOrder = 0;
    uint32_t particleGenerations = 0;

    Camera camera;
    Fog fog;
    Color backColor{0, 0, 0, 255};
    Color ambient{0, 0, 0, 255};
    Vec3 offset2D;  // Move2D: shifts text, not pictures

    std::vector<TextItem> text;  // this frame's text, cleared by BeginFrame
    std::string fontName = "Arial";
    float fontPoints = 14.25f;
    Color textColor{255, 255, 255, 255};
    Anchor textAnchor = Anchor::Middle;  // of the text drawn from now on
    bool sceneRendered = false;  // RenderScene was called this frame
};

// The screen picture that covers the whole 800 x 600 view this frame, or -1.
// A background picture drawn at its own size (not stretched, mode 255) that is
// opaque and fills the view is a screen of its own: the loading screen, an
// ending picture, a fading picture (black is still opaque). Nothing under it
// is drawn: not the 3D scene, not the pictures registered before it. The last
// registered of several wins. Stretched backdrops (the flight's sky, the
// intro's Mars) carry the 3D scene over them and cover nothing.
int CoveringPicture(const Scene& scene);

// The game's picture that fills the screen this frame, or -1: one stretched
// over it (mode 255) or one at its own size over the whole 800 x 600 view (a
// covering picture, the menu's background, the language screen), the last
// registered of several. On a wide picture such a frame stays 4:3 in the
// middle, its sides filled from this picture.
int ScreenPicture(const Scene& scene);

}  // namespace engine
