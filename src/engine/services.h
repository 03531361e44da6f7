// The fourteen engine services the game talks to, under the operation names the
// game uses. They behave like the engine the game was written for:
//  - resources are registered under names found again without regard to case;
//    registering a name that exists replaces it;
//  - most operations act on the current item, the one last loaded, imported or
//    selected; the Select* calls also accept a handle from Find* so hot loops
//    can skip the name lookup;
//  - asset paths arrive in the game's Windows form and resolve inside the data
//    folder (engine/data_folder.h);
//  - failures throw engine::Error with a message naming the file or resource.
// Angles passed to Set*Rotation and Rotate* are degrees; a rotation about Y by
// t turns +Z towards +X. Operations the game calls "with values only" have the
// meaning documented beside each one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/context.h"
#include "engine/types.h"

namespace engine {

class Service {
public:
    explicit Service(EngineContext& ctx) : ctx_(&ctx) {}

protected:
    EngineContext* ctx_;
};

class EngineService : public Service {
public:
    using Service::Service;
    void Init() {}                           // the window is opened by the backend
    void SetDisplayMode(int w, int h, int bpp);  // the view is always 800 x 600; recorded only
    bool QuerySetup(bool) { return false; }  // there is no set-up dialog to cancel
    void Shutdown();                         // stops every sound; the program ends after it
};

class PipelineService : public Service {
public:
    using Service::Service;
    void BeginFrame();   // starts a frame: this frame's text list is emptied
    void RenderScene();  // the 3D scene is drawn in this frame
    void ShowFrame();    // presents the frame; a frame ends here on every screen
    // Readies the renderer's copies of every mesh, model and texture loaded
    // so far (the end of a loading screen); changes nothing in the scene.
    void PrepareScene();
    void SetBackColor(Color c);  // the clear colour behind everything
    // Added to the built-in light rig (a soft key light from above and a base
    // ambient), so the game's black ambient leaves meshes lit as intended.
    void SetAmbientColor(Color c);
    // Linear fog in `color` from `start` to `end` units; `mode`, `kind` and
    // `density` select the engine's linear fog and are otherwise unused.
    void SetFog(Color color, int mode, int kind, float start, float end, float density);
    // Render states 14-21: the game sets them once at start-up to its usual
    // look (filtered textures, depth test, back-face culling). Recorded only.
    void SetRenderState14(int v) { renderStates_[0] = v; }
    void SetRenderState15(int v) { renderStates_[1] = v; }
    void SetRenderState16(int v) { renderStates_[2] = v; }
    void SetRenderState17(int v) { renderStates_[3] = v; }
    void SetRenderState18(int v) { renderStates_[4] = v; }
    void SetRenderState19(int v) { renderStates_[5] = v; }
    void SetRenderState20(int v) { renderStates_[6] = v; }
    void SetRenderState21(int v) { renderStates_[7] = v; }

private:
    int renderStates_[8] = {};
};

// The mouse as the device reported it when the frame began: the horizontal
// movement during the previous frame and the buttons. Every read within one
// frame sees the same record, so two steps of a frame may both read it.
struct MouseRecord {
    int32_t dx = 0;          // positive to the right
    uint8_t button[3] = {};  // left, right, middle: non-zero while pressed
};

class ControlService : public Service {
public:
    using Service::Service;
    bool KeyDown(int scanCode) const;  // DirectInput scan code; true while held
    MouseRecord ReadMouse(bool immediate = true);
    // What the frame being built is, for the pause and the options screen:
    // a frame of play (with the leave question up or not), or of the main
    // menu. Unmarked frames are front-end frames that neither pause nor open
    // the options.
    void MarkPlayFrame(bool prompt) { ctx_->MarkFrame(prompt ? InputUse::Prompt : InputUse::Play); }
    void MarkMenuFrame() { ctx_->MarkFrame(InputUse::Menu); }
    // A frame of the closing space flight (played, so it pauses as a level does).
    void MarkFlightFrame() { ctx_->MarkFrame(InputUse::Flight); }
    // The language the engine's own screens speak: Slovak or English.
    void SetScreenLanguage(bool slovak) { ctx_->overlay().SetSlovak(slovak); }
    // The code screen: its three key caps show the letters being held.
    void MarkCodeFrame() { ctx_->MarkFrame(InputUse::Code); }
    // The player paused play: the level's steps do not run in this frame.
    bool Paused() const { return ctx_->overlay().Paused(); }
};

class HelperService : public Service {
public:
    using Service::Service;
    static Vec2 Vector2(float x, float y) { return {x, y}; }
    static Vec3 Vector3(float x, float y, float z) { return {x, y, z}; }
    static engine::Color Color(int r, int g, int b, int a) { return {r, g, b, a}; }
};

class ToolsService : public Service {
public:
    using Service::Service;
    // v times the duration of the last frame in time units (1/30 s).
    float TimeScale(float v) const { return v * ctx_->LastFrameDuration(); }
    // What a frame counter shows: the frames of the last second, a whole
    // number, new about once a second (the first frame's rate before that).
    float GetFramesPerSecond() const;
    // The player's choice to show the frame counter (on unless turned off).
    bool FrameCounterShown() const { return ctx_->settings->frameCounter; }
};

class TextureLibService : public Service {
public:
    using Service::Service;
    // flag 1: see-through texels (the file's alpha channel where it has one,
    // otherwise every pure black texel). flag 0: opaque.
    void LoadTexture(std::string_view name, std::string_view path, int flag = 0);
    int Find(std::string_view name) const;  // -1 when unknown
    int Count() const;
};

class MaterialLibService : public Service {
public:
    using Service::Service;
    void CreateMaterial(std::string_view name, Color color);
    void SelectMaterial(std::string_view name);
    void SetMaterialColor(Color color);  // of the current material
    void RemoveAllMaterials();
    int Find(std::string_view name) const;
    int Count() const;
};

class File3dsService : public Service {
public:
    using Service::Service;
    void OpenFile(std::string_view path);  // parses (or takes from the cache)
    // Registers the open file's mesh under `name` and makes it current. The
    // other arguments are the import switches the game always passes.
    void ImportMesh(std::string_view name, bool merge = true, int a = 0, int b = 0, int c = 0,
                    bool d = true);
    void CloseFile();
};

class MeshBuilderService : public Service {
public:
    using Service::Service;
    void SelectMesh(std::string_view name);
    void SelectMesh(int handle);
    int Find(std::string_view name) const;  // handle, -1 when unknown
    // Where the segment a -> b first enters the box around mesh `handle` (its
    // file's bounds, placed, turned and scaled as drawn), as the fraction 0..1
    // of the way; above 1 when it never does or when a lies inside the box.
    float SegmentEntry(int handle, Vec3 a, Vec3 b) const;
    void SetPosition(Vec3 p);
    void SetRotation(Vec3 degrees);
    // mode 2: about the mesh's own axis, added to its orientation; any other
    // mode: about the world axis.
    void RotateX(float degrees, int mode = 2);
    void RotateY(float degrees, int mode = 2);
    void RotateZ(float degrees, int mode = 2);
    void SetScale(Vec3 s);
    void SetMaterial(std::string_view name);
    void SetTexture(int stage, std::string_view name);
    // 1: drawn blended after the opaque meshes; opacity is texel alpha times
    // material alpha times material brightness (a black material is invisible).
    void SetMeshFlag30(int v);
    void SetMeshMode21(int v);  // 3: lit by the light rig (the only mode used); recorded
    void RemoveAllMeshes();
    int Count() const;   // live meshes
    Vec3 GetPosition() const;
};

class MD2Service : public Service {
public:
    using Service::Service;
    void LoadModel(std::string_view path, std::string_view name);
    void SelectModel(std::string_view name);
    void SelectModel(int handle);
    int Find(std::string_view name) const;
    void SetModelPosition(Vec3 p);
    Vec3 GetModelPosition() const;
    void SetModelRotation(Vec3 degrees);
    void SetModelScale(Vec3 s);
    void SetModelTexture(int stage, std::string_view name);
    // Shows `frame` (fractional); interpolate != 0 blends towards the next
    // frame, 0 shows the whole frame below. A frame past the last clamps to it.
    void SetFrame(int animation, int interpolate, float frame);
    float GetFrame() const;
    // Moves by `amount` along the axis; the two switches select the engine's
    // world-space move, the only kind the game uses.
    void MoveModelX(float amount, bool a = true, bool b = true);
    void MoveModelY(float amount, bool a = true, bool b = true);
    void MoveModelZ(float amount, bool a = true, bool b = true);
    void RotateModelX(float degrees, int mode = 2);
    void RotateModelY(float degrees, int mode = 2);
    void RotateModelZ(float degrees, int mode = 2);
    // Animation hints for the saucer ("0" and "10": the light ring's first and
    // last frame); the renderer cycles the ring through them.
    void SetModel76(int which, std::string_view value);
    void RemoveModel();
    int Count() const;
};

class SoundService : public Service {
public:
    using Service::Service;
    // Registers a WAV under `name` (a name that exists is replaced in its slot;
    // a new name takes the lowest free slot) and makes it current.
    void LoadSound(std::string_view name, std::string_view path, int a = 0, int b = 0);
    void SelectSound(std::string_view name);
    // An index that names no sound is tolerated: the following sound calls do
    // nothing until another sound is selected.
    void SelectSoundByIndex(int index);
    int Find(std::string_view name) const;
    void SelectSound(int handle) { SelectSoundByIndex(handle); }
    // One more than the highest slot in use, so visiting 0..count inclusive
    // reaches every sound (and one index that names none).
    int GetSoundCount() const;
    void PlaySound(bool loop, bool restart);  // restart: from the start even if playing
    void StopSound();
    void StopAll();
    void SetSoundVolume(int value);  // gain = value / 255, at most 1
    float GetSoundFrequency() const;  // the file's sample rate, until changed
    void SetSoundFrequency(long hz);  // pitch = hz / the file's rate
    bool RemoveSound();               // frees the current slot; false when none
    bool IsPlaying() const;           // of the current sound
};

class Interface2DService : public Service {
public:
    using Service::Service;
    // A new picture sits at the top-left corner, untinted, over the 3D scene.
    // flag 1 and 3: pure black is see-through; 0 and 2: opaque.
    void LoadPicture(std::string_view path, std::string_view name, int flag = 0);
    void SelectPicture(std::string_view name);
    void PlacePicture(Vec2 topLeft);  // stays there until placed again
    Vec2 PicturePosition() const;
    // Multiplies the picture by `color`; `opacity` 255 is fully opaque.
    void TintPicture(Color color, int opacity);
    void SetPictureBackground(bool behind3d);
    void SetPictureMode(int mode);  // 255: stretched over the whole screen
    // On a wide picture: in the 4:3 box in the middle (the default) or from
    // the top-left corner; drawing only, the classic picture is the box.
    void SetPictureAnchor(Anchor anchor);
    void RemovePicture();
    // Shifts text drawn afterwards; pictures keep the positions they are given.
    void Move2D(Vec3 offset);
    // Face name (resolved through fontconfig; Arial is Liberation Sans) and size.
    void SetFont(std::string_view face = "Arial", float points = 14.25f, bool bold = false,
                 int charset = 238);
    void SetTextColor(Color c);
    void SetTextAnchor(Anchor anchor);  // of the text drawn afterwards, as SetPictureAnchor
    void DrawText(Vec2 position, std::string_view utf8);
    int Find(std::string_view name) const;
    int Count() const;
};

class CamerasService : public Service {
public:
    using Service::Service;
    void SetCameraPosition(Vec3 p);
    void SetCameraLookAt(Vec3 p);
    Vec3 GetCameraPosition() const;
    // Draws this frame from `p` instead of the camera position (until the next
    // BeginFrame); the position itself stays what the game set.
    void SetDrawnEye(Vec3 p);
    // The player chose the clear view and there is a picture to draw it in
    // (never in a headless run).
    bool ClearViewWanted() const;
};

class ParticleService : public Service {
public:
    using Service::Service;
    // A new system emits at once (EnableSystem is not needed) and becomes current.
    void CreateSystem(std::string_view name);
    void SelectSystem(std::string_view name);
    void SelectSystem(int handle);
    int Find(std::string_view name) const;
    void SetParticleTexture(std::string_view name);
    void SetParticleCount(int n);                           // particles alive at most
    // Sprite size at birth and death; one size unit is drawn 3 world units wide.
    void SetParticleSize(float start, float end, bool grow);
    void SetParticleColors(Color birth, Color c2, Color c3, Color death);
    // Initial velocity between `low` and `high`, and an acceleration, in tenths
    // of a unit per second (470 means 47 units per second).
    void SetParticleMotion(Vec3 low, Vec3 high, Vec3 accel);
    void SetEmitterPosition(Vec3 offset);  // offset from the emitter's place
    void MoveEmitter(Vec3 p);              // the emitter's place
    void EnableSystem(bool on);
    void RemoveAllSystems();
    // Blend mode: recorded only; every system is drawn additively, which is
    // the look of sparks, fire and geyser spray alike.
    void SetSystem30(int blend);
    void SetSystem52(float x, float y, float z);  // sprite size multiplier: x across, y up
    // Half size of the emitting box in tenths of a unit, like the motion
    // (SetSystem87(29, 29, 0): 2.9 units across and along, flat).
    void SetSystem87(float x, float z, float y);
    // Particle life: `life` time units (1/30 s) plus up to `jitter` more;
    // (0, 0, 0) stops new particles.
    void SetSystem93(float life, float jitter, float unused);
    // Above 0: the system is an impact burst. Its sparks fly only where
    // MoveEmitter has put it: a new burst system sits at the origin, where no
    // shot has hit, and stays dark until it is first moved; each move ends the
    // sparks of the place before, so a parked burst leaves no glow behind. An
    // impact shows as long as its emitter stays at the impact point, so the
    // value needs no other meaning.
    void SetSystem97(float burst);
    int Count() const;
};

}  // namespace engine
