// The fourteen services over the engine context: registries with
// case-insensitive names, current-item semantics, and the frame cycle.
#include "engine/services.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Guards each use of a current index, which may be -1 or point at a slot freed since. The
// reference points into the vector, so do not keep it across a Register call on the same list,
// which may grow the vector and move its items.
template <typename T>
T& CurrentItem(std::vector<T>& items, int index, const char* service, const char* what) {
    if (index < 0 || index >= static_cast<int>(items.size()) || !items[index].alive)
        throw Error(std::string(service) + ": no current " + what +
                    " (load or select one first)");
    return items[index];
}

// The cast only reuses the check above; the item goes back out as const.
template <typename T>
const T& CurrentItem(const std::vector<T>& items, int index, const char* service, const char* what) {
    return CurrentItem(const_cast<std::vector<T>&>(items), index, service, what);
}

// Registers `name`: the slot it already has, else a free slot, else a new one.
template <typename T>
int Register(std::vector<T>& items, NameIndex& names, std::string_view name) {
    int slot = names.Find(name);
    if (slot < 0) {
        // Freed slots are filled from the front, so indexes of other items never shift. With a, b,
        // c in slots 0 to 2 and b removed, a new d gets slot 1.
        for (size_t i = 0; i < items.size(); ++i)
            if (!items[i].alive) { slot = static_cast<int>(i); break; }
        if (slot < 0) {
            slot = static_cast<int>(items.size());
            items.emplace_back();
        }
        names.Set(name, slot);
    }
    // Registering a known name again resets all its settings but keeps its index, so meshes or
    // models that hold a texture or material index see the new item under the old number.
    items[slot] = T{};
    items[slot].name = std::string(name);
    items[slot].alive = true;
    return slot;
}

// Throws for an unknown name, so callers that assign the result keep their earlier selection when
// it fails.
template <typename T>
int Lookup(const std::vector<T>& items, const NameIndex& names, std::string_view name,
           const char* what) {
    const int slot = names.Find(name);
    if (slot < 0 || !items[slot].alive) throw Error(std::string("unknown ") + what + " " + Quoted(name));
    return slot;
}

// Freed slots stay in the vector, so its size can be larger than this count.
template <typename T>
int LiveCount(const std::vector<T>& items) {
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const T& t) { return t.alive; }));
}

// Vectors are multiplied from the right, so current * by makes the new turn first, about the
// object's own axes. by * current adds it last, about the world axes. For an object already
// heading 90 degrees, a RotateX in mode 2 tips it about its own X axis, and in other modes about
// the world's.
Mat3 Turn(const Mat3& current, const Mat3& by, int mode) {
    return mode == 2 ? current * by : by * current;
}

}  // namespace

// ------------------------------------------------------------------ Engine

void EngineService::SetDisplayMode(int, int, int) {}

// Sounds are stopped first, then the flag is raised for code that reads shutDown; nothing in the
// scene is released here.
void EngineService::Shutdown() {
    SoundService(*ctx_).StopAll();
    ctx_->shutDown = true;
}

// ------------------------------------------------------------------ Pipeline

void PipelineService::BeginFrame() {
    // Text lasts one frame and must be drawn again after each call. Font, colour, anchor and the
    // Move2D offset stay as they were set.
    ctx_->scene.text.clear();
    ctx_->scene.sceneRendered = false;
    ctx_->scene.camera.drawnEyeSet = false;
}

void PipelineService::RenderScene() { ctx_->scene.sceneRendered = true; }

void PipelineService::ShowFrame() { ctx_->ShowFrame(); }

void PipelineService::PrepareScene() {
    // Without a renderer there is nothing to prepare, and the call does nothing.
    if (Renderer* r = ctx_->renderer()) r->Prepare(ctx_->scene);
}

void PipelineService::SetBackColor(Color c) { ctx_->scene.backColor = c; }

void PipelineService::SetAmbientColor(Color c) { ctx_->scene.ambient = c; }

void PipelineService::SetFog(Color color, int, int, float start, float end, float) {
    // Setting fog also switches it on; the colour and both distances are replaced together.
    ctx_->scene.fog = Fog{color, start, end, true};
}

// ------------------------------------------------------------------ Control

bool ControlService::KeyDown(int scanCode) const {
    // A code outside the state array reads as not pressed instead of indexing past it. The mouse
    // pseudo codes 256 to 258 are inside and can be asked for too.
    if (scanCode < 0 || scanCode >= key::StateSize) return false;
    return ctx_->input().down[scanCode];
}

// Buttons follow the DirectInput convention, where the high bit, 0x80, means held. Movement comes
// from the context's value for the frame, not straight from the input state.
MouseRecord ControlService::ReadMouse(bool) {
    MouseRecord m;
    m.dx = ctx_->FrameMouseDx();
    m.button[0] = ctx_->input().down[key::Mouse1] ? 0x80 : 0;
    m.button[1] = ctx_->input().down[key::Mouse2] ? 0x80 : 0;
    m.button[2] = ctx_->input().down[key::Mouse3] ? 0x80 : 0;
    return m;
}

// ------------------------------------------------------------------ Tools

float ToolsService::GetFramesPerSecond() const { return ctx_->FramesPerSecond(); }

// ------------------------------------------------------------------ TextureLib

void TextureLibService::LoadTexture(std::string_view name, std::string_view path, int flag) {
    // Loading comes before Register, so if resolving or reading throws, an existing texture of
    // that name is left as it was. LoadModel, LoadSound and LoadPicture keep the same order.
    auto image = ctx_->cache.Bmp(ctx_->data.Resolve(path));
    // Read and checked now, the pixels wait in the file until the renderer
    // uploads the texture: a level registers every level's textures and
    // draws about a third of them.
    image->DropPixels();
    Scene& s = ctx_->scene;
    const int slot = Register(s.textures, s.textureNames, name);
    s.textures[slot].image = std::move(image);
    s.textures[slot].flag = flag;
    ctx_->currentTexture = slot;
}

int TextureLibService::Find(std::string_view name) const { return ctx_->scene.textureNames.Find(name); }
int TextureLibService::Count() const { return LiveCount(ctx_->scene.textures); }

// ------------------------------------------------------------------ MaterialLib

void MaterialLibService::CreateMaterial(std::string_view name, Color color) {
    Scene& s = ctx_->scene;
    const int slot = Register(s.materials, s.materialNames, name);
    s.materials[slot].color = color;
    ctx_->currentMaterial = slot;
}

void MaterialLibService::SelectMaterial(std::string_view name) {
    ctx_->currentMaterial = Lookup(ctx_->scene.materials, ctx_->scene.materialNames, name, "material");
}

// Changes the material in place. Meshes hold its index, not its colour, so all that use it follow.
void MaterialLibService::SetMaterialColor(Color color) {
    CurrentItem(ctx_->scene.materials, ctx_->currentMaterial, "MaterialLib", "material").color = color;
}

void MaterialLibService::RemoveAllMaterials() {
    // The list, its names and the current index are cleared together. Lookup does not check a slot
    // against the list's size, so a name left behind would lead it past the end.
    ctx_->scene.materials.clear();
    ctx_->scene.materialNames.Clear();
    ctx_->currentMaterial = -1;
}

int MaterialLibService::Find(std::string_view name) const { return ctx_->scene.materialNames.Find(name); }
int MaterialLibService::Count() const { return LiveCount(ctx_->scene.materials); }

// ------------------------------------------------------------------ File3ds

void File3dsService::OpenFile(std::string_view path) {
    // The calls run OpenFile, ImportMesh, CloseFile. The data is assigned before the path, so if
    // reading throws, both still describe the file opened earlier.
    const std::string real = ctx_->data.Resolve(path);
    ctx_->open3dsData = ctx_->cache.Mesh3ds(real);
    ctx_->open3ds = real;
}

void File3dsService::ImportMesh(std::string_view name, bool, int, int, int, bool) {
    if (!ctx_->open3dsData) throw Error("File3ds: ImportMesh " + Quoted(name) + " without an open file");
    Scene& s = ctx_->scene;
    const int slot = Register(s.meshes, s.meshNames, name);
    // The mesh shares the parsed data instead of copying it. One open file can be imported under
    // several names, and those meshes keep their data after CloseFile.
    s.meshes[slot].data = ctx_->open3dsData;
    ctx_->currentMesh = slot;
}

void File3dsService::CloseFile() {
    ctx_->open3dsData.reset();
    ctx_->open3ds.clear();
}

// ------------------------------------------------------------------ MeshBuilder

namespace {
MeshInstance& CurrentMesh(EngineContext& ctx) {
    return CurrentItem(ctx.scene.meshes, ctx.currentMesh, "MeshBuilder", "mesh");
}
}  // namespace

void MeshBuilderService::SelectMesh(std::string_view name) {
    ctx_->currentMesh = Lookup(ctx_->scene.meshes, ctx_->scene.meshNames, name, "mesh");
}

// A handle is the slot index that Find returns. It is checked here because the slot may have been
// freed, or the whole list cleared, since the caller obtained it.
void MeshBuilderService::SelectMesh(int handle) {
    const auto& meshes = ctx_->scene.meshes;
    if (handle < 0 || handle >= static_cast<int>(meshes.size()) || !meshes[handle].alive)
        throw Error("MeshBuilder: mesh handle " + std::to_string(handle) + " names no mesh");
    ctx_->currentMesh = handle;
}

int MeshBuilderService::Find(std::string_view name) const { return ctx_->scene.meshNames.Find(name); }

// Returns how far along the segment from a to b it enters the mesh's bounding box, from 0 up to
// but not including 1, or 2 for a miss. Triangles are not tested. For an unscaled, unturned box
// from -1 to 1 on each axis, a = (0, 0, -5) and b = (0, 0, 5) give (-1 + 5) / 10 = 0.4.
float MeshBuilderService::SegmentEntry(int handle, Vec3 a, Vec3 b) const {
    constexpr float kMiss = 2;
    const auto& meshes = ctx_->scene.meshes;
    if (handle < 0 || handle >= static_cast<int>(meshes.size())) return kMiss;
    const MeshInstance& m = meshes[static_cast<size_t>(handle)];
    if (!m.alive || !m.data || m.data->positions.empty()) return kMiss;
    // Into the mesh's own frame: undo the position, the rotation (its
    // transpose) and the scale.
    auto local = [&](Vec3 p) {
        // The transpose undoes the orientation only while that is a pure rotation. The methods
        // here keep it so by building it from rotation matrices alone; scale is held apart and
        // divided out below.
        const Vec3 d{p.x - m.position.x, p.y - m.position.y, p.z - m.position.z};
        Vec3 r{};
        r.x = m.orientation.m[0][0] * d.x + m.orientation.m[1][0] * d.y + m.orientation.m[2][0] * d.z;
        r.y = m.orientation.m[0][1] * d.x + m.orientation.m[1][1] * d.y + m.orientation.m[2][1] * d.z;
        r.z = m.orientation.m[0][2] * d.x + m.orientation.m[1][2] * d.y + m.orientation.m[2][2] * d.z;
        return r;
    };
    const Vec3 la = local(a), lb = local(b);
    const float from[3] = {la.x, la.y, la.z}, to[3] = {lb.x, lb.y, lb.z};
    const float scale[3] = {m.scale.x, m.scale.y, m.scale.z};
    const float lo[3] = {m.data->boundsMin.x, m.data->boundsMin.y, m.data->boundsMin.z};
    const float hi[3] = {m.data->boundsMax.x, m.data->boundsMax.y, m.data->boundsMax.z};
    // The segment is the range 0 to 1, and each axis narrows it to the part between that axis's
    // two faces. What remains after all three lies inside the box. A box behind a makes leave
    // negative, and one beyond b pushes enter past 1, so both end as misses.
    float enter = 0, leave = 1;
    bool startInside = true;
    for (int i = 0; i < 3; ++i) {
        // A zero scale would divide by zero below, so a flattened mesh counts as missed. Negative
        // scales work, since the division mirrors the points.
        if (scale[i] == 0 || !std::isfinite(scale[i])) return kMiss;
        const float s0 = from[i] / scale[i], s1 = to[i] / scale[i];
        const float boxLo = std::min(lo[i], hi[i]), boxHi = std::max(lo[i], hi[i]);
        // Stays true only if a lies strictly inside on all three axes. A start exactly on a face
        // is not inside, and moving inward from there gives 0.
        startInside = startInside && s0 > boxLo && s0 < boxHi;
        const float d = s1 - s0;
        // The segment hardly moves along this axis, so dividing by d would be useless. It either
        // stays between the two faces for its whole length or never gets there; running along a
        // face is a miss.
        if (std::fabs(d) < 1e-6f) {
            if (s0 <= boxLo || s0 >= boxHi) return kMiss;
            continue;
        }
        float t0 = (boxLo - s0) / d, t1 = (boxHi - s0) / d;
        // When the segment runs towards lower values it meets the upper face first, so the two
        // crossings change places.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // Equality counts as a miss, so merely touching an edge or corner does not hit.
        if (enter >= leave) return kMiss;
    }
    // A segment that starts inside never enters, so it is reported as a miss even if it leaves the
    // box.
    return startInside ? kMiss : enter;
}
void MeshBuilderService::SetPosition(Vec3 p) { CurrentMesh(*ctx_).position = p; }
Vec3 MeshBuilderService::GetPosition() const { return CurrentMesh(*ctx_).position; }
void MeshBuilderService::SetRotation(Vec3 d) {
    MeshInstance& m = CurrentMesh(*ctx_);
    // rotationCurrent is false for a fresh mesh, so its first call always builds the matrix, even
    // for angles of zero.
    if (m.rotationCurrent && m.rotationSet.x == d.x && m.rotationSet.y == d.y && m.rotationSet.z == d.z) return;
    m.orientation = RotationXYZ(d);
    m.rotationSet = d;
    m.rotationCurrent = true;
}

void MeshBuilderService::RotateX(float d, int mode) {
    MeshInstance& m = CurrentMesh(*ctx_);
    // Without this, a later SetRotation with the earlier angles would return early and leave this
    // turn in place. RotateY and RotateZ clear it for the same reason.
    m.rotationCurrent = false;
    m.orientation = Turn(m.orientation, RotationX(d), mode);
}

void MeshBuilderService::RotateY(float d, int mode) {
    MeshInstance& m = CurrentMesh(*ctx_);
    m.rotationCurrent = false;
    m.orientation = Turn(m.orientation, RotationY(d), mode);
}

void MeshBuilderService::RotateZ(float d, int mode) {
    MeshInstance& m = CurrentMesh(*ctx_);
    m.rotationCurrent = false;
    m.orientation = Turn(m.orientation, RotationZ(d), mode);
}

void MeshBuilderService::SetScale(Vec3 s) { CurrentMesh(*ctx_).scale = s; }

void MeshBuilderService::SetMaterial(std::string_view name) {
    // The name is resolved before the mesh is touched, so an unknown one leaves the mesh's
    // material alone. The mesh stores the index, not the name.
    const int m = Lookup(ctx_->scene.materials, ctx_->scene.materialNames, name, "material");
    CurrentMesh(*ctx_).material = m;
}

void MeshBuilderService::SetTexture(int, std::string_view name) {
    const int t = Lookup(ctx_->scene.textures, ctx_->scene.textureNames, name, "texture");
    CurrentMesh(*ctx_).texture = t;
}

void MeshBuilderService::SetMeshFlag30(int v) { CurrentMesh(*ctx_).blended = v != 0; }
void MeshBuilderService::SetMeshMode21(int v) { CurrentMesh(*ctx_).mode21 = v; }

void MeshBuilderService::RemoveAllMeshes() {
    // As with materials, list, names and current index go together; handles taken earlier no
    // longer name these meshes.
    ctx_->scene.meshes.clear();
    ctx_->scene.meshNames.Clear();
    ctx_->currentMesh = -1;
}

int MeshBuilderService::Count() const { return LiveCount(ctx_->scene.meshes); }

// ------------------------------------------------------------------ MD2

namespace {
ModelInstance& CurrentModel(EngineContext& ctx) {
    return CurrentItem(ctx.scene.models, ctx.currentModel, "MD2", "model");
}
}  // namespace

void MD2Service::LoadModel(std::string_view path, std::string_view name) {
    auto data = ctx_->cache.Md2(ctx_->data.Resolve(path));
    Scene& s = ctx_->scene;
    const int slot = Register(s.models, s.modelNames, name);
    s.models[slot].data = std::move(data);
    ctx_->currentModel = slot;
}

void MD2Service::SelectModel(std::string_view name) {
    ctx_->currentModel = Lookup(ctx_->scene.models, ctx_->scene.modelNames, name, "model");
}

void MD2Service::SelectModel(int handle) {
    const auto& models = ctx_->scene.models;
    if (handle < 0 || handle >= static_cast<int>(models.size()) || !models[handle].alive)
        throw Error("MD2: model handle " + std::to_string(handle) + " names no model");
    ctx_->currentModel = handle;
}

int MD2Service::Find(std::string_view name) const { return ctx_->scene.modelNames.Find(name); }
void MD2Service::SetModelPosition(Vec3 p) { CurrentModel(*ctx_).position = p; }
Vec3 MD2Service::GetModelPosition() const { return CurrentModel(*ctx_).position; }
// Models have no counterpart to the rotationCurrent shortcut of meshes, so the matrix is built
// anew on each call and the RotateModel methods have nothing to clear.
void MD2Service::SetModelRotation(Vec3 d) { CurrentModel(*ctx_).orientation = RotationXYZ(d); }
void MD2Service::SetModelScale(Vec3 s) { CurrentModel(*ctx_).scale = s; }

void MD2Service::SetModelTexture(int, std::string_view name) {
    const int t = Lookup(ctx_->scene.textures, ctx_->scene.textureNames, name, "texture");
    CurrentModel(*ctx_).texture = t;
}

void MD2Service::SetFrame(int, int interpolate, float frame) {
    ModelInstance& m = CurrentModel(*ctx_);
    // The last valid frame is the count minus one, so with 20 frames a request for 25.5 is held at
    // 19. A model without frames stays at 0. Fractions are kept.
    const float last = m.data && !m.data->frames.empty() ? static_cast<float>(m.data->frames.size() - 1) : 0.0f;
    m.frame = std::clamp(frame, 0.0f, last);
    m.interpolate = interpolate != 0;
}

float MD2Service::GetFrame() const { return CurrentModel(*ctx_).frame; }
// Moves along the world axis, whatever way the model faces. The same holds for Y and Z.
void MD2Service::MoveModelX(float a, bool, bool) { CurrentModel(*ctx_).position.x += a; }
void MD2Service::MoveModelY(float a, bool, bool) { CurrentModel(*ctx_).position.y += a; }
void MD2Service::MoveModelZ(float a, bool, bool) { CurrentModel(*ctx_).position.z += a; }

void MD2Service::RotateModelX(float d, int mode) {
    ModelInstance& m = CurrentModel(*ctx_);
    m.orientation = Turn(m.orientation, RotationX(d), mode);
}

void MD2Service::RotateModelY(float d, int mode) {
    ModelInstance& m = CurrentModel(*ctx_);
    m.orientation = Turn(m.orientation, RotationY(d), mode);
}

void MD2Service::RotateModelZ(float d, int mode) {
    ModelInstance& m = CurrentModel(*ctx_);
    m.orientation = Turn(m.orientation, RotationZ(d), mode);
}

void MD2Service::SetModel76(int which, std::string_view value) {
    // Only two settings exist, so the index is checked before it reaches the array, and before the
    // current model is looked up.
    if (which < 0 || which > 1) throw Error("MD2: SetModel76 takes 0 or 1, not " + std::to_string(which));
    CurrentModel(*ctx_).settings76[which] = std::string(value);
}

void MD2Service::RemoveModel() {
    ModelInstance& m = CurrentModel(*ctx_);
    // The name must be erased first, because the reset on the next line wipes m.name. The reset
    // also clears alive, which frees the slot for Register while other models keep their indexes.
    ctx_->scene.modelNames.Erase(m.name);
    m = ModelInstance{};
    ctx_->currentModel = -1;
}

int MD2Service::Count() const { return LiveCount(ctx_->scene.models); }

// ------------------------------------------------------------------ Sound

namespace {
// The current sound, or null when the current index names none. A one-shot
// that has played to its end stops counting as playing here.
SoundSlot* CurrentSound(EngineContext& ctx) {
    auto& sounds = ctx.scene.sounds;
    const int i = ctx.currentSound;
    if (i < 0 || i >= static_cast<int>(sounds.size()) || !sounds[i].alive) return nullptr;
    SoundSlot& s = sounds[i];
    if (s.playing && !s.looping && ctx.sound().Finished(i)) s.playing = false;
    return &s;
}
}  // namespace

void SoundService::LoadSound(std::string_view name, std::string_view path, int, int) {
    auto wav = ctx_->cache.Wav(ctx_->data.Resolve(path));
    Scene& s = ctx_->scene;
    const int existing = s.soundNames.Find(name);
    // The device knows sounds by slot index. Register is about to wipe this slot, so what the
    // device holds for the old sound is released first.
    if (existing >= 0) ctx_->sound().Release(existing);
    const int slot = Register(s.sounds, s.soundNames, name);
    // The rate has to be read before the next line moves the pointer away.
    s.sounds[slot].frequency = static_cast<float>(wav->sampleRate);
    s.sounds[slot].wav = std::move(wav);
    ctx_->currentSound = slot;
}

void SoundService::SelectSound(std::string_view name) {
    ctx_->currentSound = Lookup(ctx_->scene.sounds, ctx_->scene.soundNames, name, "sound");
}

// Any index is accepted, since CurrentSound checks it at each use. A caller can therefore step
// through all indexes below GetSoundCount and pass over freed slots without an error.
void SoundService::SelectSoundByIndex(int index) { ctx_->currentSound = index; }

int SoundService::Find(std::string_view name) const { return ctx_->scene.soundNames.Find(name); }

// Gives one past the highest live slot, not the number of live sounds. With slots 0 and 2 in use
// and 1 freed it returns 3, so a loop below it reaches every sound.
int SoundService::GetSoundCount() const {
    const auto& sounds = ctx_->scene.sounds;
    for (int i = static_cast<int>(sounds.size()) - 1; i >= 0; --i)
        if (sounds[i].alive) return i + 1;
    return 0;
}

void SoundService::PlaySound(bool loop, bool restart) {
    SoundSlot* s = CurrentSound(*ctx_);
    if (!s) return;
    // Must be worked out before playing is set below. A call without restart on a sound still
    // running only passes on the new loop flag, so repeating it every frame does not start the
    // sound over.
    const bool start = restart || !s->playing;
    s->looping = loop;
    s->playing = true;
    if (start) ctx_->sound().Play(ctx_->currentSound, *s, true);
    else ctx_->sound().Update(ctx_->currentSound, *s);
}

void SoundService::StopSound() {
    SoundSlot* s = CurrentSound(*ctx_);
    if (!s) return;
    // The device is asked to stop only a sound still marked as playing; CurrentSound has already
    // cleared the mark on a one-shot that ran out.
    if (s->playing) ctx_->sound().Stop(ctx_->currentSound);
    s->playing = false;
}

// Works on the slots directly, so the current selection is left as it was.
void SoundService::StopAll() {
    auto& sounds = ctx_->scene.sounds;
    for (size_t i = 0; i < sounds.size(); ++i) {
        if (sounds[i].alive && sounds[i].playing) ctx_->sound().Stop(static_cast<int>(i));
        sounds[i].playing = false;
    }
}

void SoundService::SetSoundVolume(int value) {
    SoundSlot* s = CurrentSound(*ctx_);
    // An unchanged value returns early, which spares the device an update when a caller sets the
    // same volume every frame.
    if (!s || s->volume == value) return;
    s->volume = value;
    ctx_->sound().Update(ctx_->currentSound, *s);
}

float SoundService::GetSoundFrequency() const {
    const SoundSlot* s = CurrentSound(*ctx_);
    return s ? s->frequency : 0.0f;
}

void SoundService::SetSoundFrequency(long hz) {
    SoundSlot* s = CurrentSound(*ctx_);
    // Compares in float, the form in which the rate is stored, so the same request is recognised
    // the next time.
    if (!s || s->frequency == static_cast<float>(hz)) return;
    s->frequency = static_cast<float>(hz);
    ctx_->sound().Update(ctx_->currentSound, *s);
}

bool SoundService::RemoveSound() {
    SoundSlot* s = CurrentSound(*ctx_);
    if (!s) return false;
    // Release needs the index, and Erase the name, before the slot is wiped. currentSound keeps
    // pointing at the freed slot, which CurrentSound answers with null, so a second call returns
    // false.
    ctx_->sound().Release(ctx_->currentSound);
    ctx_->scene.soundNames.Erase(s->name);
    *s = SoundSlot{};
    return true;
}

bool SoundService::IsPlaying() const {
    const SoundSlot* s = CurrentSound(*ctx_);
    return s && s->playing;
}

// ------------------------------------------------------------------ Interface2D

namespace {
Picture& CurrentPicture(EngineContext& ctx) {
    return CurrentItem(ctx.scene.pictures, ctx.currentPicture, "Interface2D", "picture");
}
}  // namespace

void Interface2DService::LoadPicture(std::string_view path, std::string_view name, int flag) {
    auto image = ctx_->cache.Bmp(ctx_->data.Resolve(path));
    Scene& s = ctx_->scene;
    const int slot = Register(s.pictures, s.pictureNames, name);
    Picture& p = s.pictures[slot];
    p.image = std::move(image);
    p.flag = flag;
    // Each load takes a new number, including a reload under a known name. Load A, B, then A
    // again: A keeps slot 0 but now has order 2 and is drawn after B.
    p.order = s.nextPictureOrder++;
    ctx_->currentPicture = slot;
}

void Interface2DService::SelectPicture(std::string_view name) {
    ctx_->currentPicture = Lookup(ctx_->scene.pictures, ctx_->scene.pictureNames, name, "picture");
}

void Interface2DService::PlacePicture(Vec2 p) { CurrentPicture(*ctx_).position = p; }
Vec2 Interface2DService::PicturePosition() const { return CurrentPicture(*ctx_).position; }

// The colour's own alpha and the opacity are stored apart; CoveringPicture requires both to be
// full.
void Interface2DService::TintPicture(Color color, int opacity) {
    Picture& p = CurrentPicture(*ctx_);
    p.tint = color;
    p.opacity = opacity;
}

void Interface2DService::SetPictureBackground(bool behind) { CurrentPicture(*ctx_).background = behind; }
void Interface2DService::SetPictureMode(int mode) { CurrentPicture(*ctx_).mode = mode; }
void Interface2DService::SetPictureAnchor(Anchor anchor) { CurrentPicture(*ctx_).anchor = anchor; }

void Interface2DService::RemovePicture() {
    Picture& p = CurrentPicture(*ctx_);
    // The name is erased before the reset empties it. The order counter is not turned back, so
    // later pictures still sort after the older ones.
    ctx_->scene.pictureNames.Erase(p.name);
    p = Picture{};
    ctx_->currentPicture = -1;
}

void Interface2DService::Move2D(Vec3 offset) { ctx_->scene.offset2D = offset; }

void Interface2DService::SetFont(std::string_view face, float points, bool, int) {
    ctx_->scene.fontName = std::string(face);
    ctx_->scene.fontPoints = points;
}

void Interface2DService::SetTextColor(Color c) { ctx_->scene.textColor = c; }
void Interface2DService::SetTextAnchor(Anchor anchor) { ctx_->scene.textAnchor = anchor; }

// Copies colour, font, size, anchor and offset into the item, so later changes to them affect only
// text drawn afterwards. Only x and y of the Move2D offset are used.
void Interface2DService::DrawText(Vec2 position, std::string_view utf8) {
    Scene& s = ctx_->scene;
    TextItem item;
    item.position = {position.x + s.offset2D.x, position.y + s.offset2D.y};
    item.text = std::string(utf8);
    item.color = s.textColor;
    item.font = s.fontName;
    item.points = s.fontPoints;
    item.anchor = s.textAnchor;
    s.text.push_back(std::move(item));
}

int Interface2DService::Find(std::string_view name) const { return ctx_->scene.pictureNames.Find(name); }
int Interface2DService::Count() const { return LiveCount(ctx_->scene.pictures); }

// ------------------------------------------------------------------ Cameras

void CamerasService::SetCameraPosition(Vec3 p) { ctx_->scene.camera.position = p; }
void CamerasService::SetCameraLookAt(Vec3 p) { ctx_->scene.camera.lookAt = p; }
Vec3 CamerasService::GetCameraPosition() const { return ctx_->scene.camera.position; }
// Leaves position alone, so GetCameraPosition still returns what SetCameraPosition stored, while
// Camera::Eye gives this point until the next BeginFrame.
void CamerasService::SetDrawnEye(Vec3 p) {
    ctx_->scene.camera.drawnEye = p;
    ctx_->scene.camera.drawnEyeSet = true;
}
bool CamerasService::ClearViewWanted() const {
    // True only with a renderer present, a run that is not headless and the clear view chosen in
    // the settings.
    return ctx_->renderer() && !ctx_->Options().headless && ctx_->settings->camera == CameraView::Clear;
}

// ------------------------------------------------------------------ Particle

namespace {
ParticleSystem& CurrentSystem(EngineContext& ctx) {
    return CurrentItem(ctx.scene.particles, ctx.currentSystem, "Particle", "particle system");
}
}  // namespace

void ParticleService::CreateSystem(std::string_view name) {
    Scene& s = ctx_->scene;
    const int slot = Register(s.particles, s.particleNames, name);
    // Counting up before assigning makes the first generation 1, distinct from the default 0. A
    // system recreated in the same slot gets a new number, so a reader that remembers the old one
    // can tell them apart.
    s.particles[slot].generation = ++s.particleGenerations;
    ctx_->currentSystem = slot;
}

void ParticleService::SelectSystem(std::string_view name) {
    ctx_->currentSystem = Lookup(ctx_->scene.particles, ctx_->scene.particleNames, name, "particle system");
}

void ParticleService::SelectSystem(int handle) {
    const auto& systems = ctx_->scene.particles;
    if (handle < 0 || handle >= static_cast<int>(systems.size()) || !systems[handle].alive)
        throw Error("Particle: system handle " + std::to_string(handle) + " names no system");
    ctx_->currentSystem = handle;
}

int ParticleService::Find(std::string_view name) const { return ctx_->scene.particleNames.Find(name); }

void ParticleService::SetParticleTexture(std::string_view name) {
    const int t = Lookup(ctx_->scene.textures, ctx_->scene.textureNames, name, "texture");
    CurrentSystem(*ctx_).texture = t;
}

// A negative count is held at 0.
void ParticleService::SetParticleCount(int n) { CurrentSystem(*ctx_).count = std::max(0, n); }

void ParticleService::SetParticleSize(float start, float end, bool) {
    ParticleSystem& p = CurrentSystem(*ctx_);
    p.sizeStart = start;
    p.sizeEnd = end;
}

void ParticleService::SetParticleColors(Color birth, Color c2, Color c3, Color death) {
    CurrentSystem(*ctx_).colors = {birth, c2, c3, death};
}

void ParticleService::SetParticleMotion(Vec3 low, Vec3 high, Vec3 accel) {
    ParticleSystem& p = CurrentSystem(*ctx_);
    p.velocityMin = low;
    p.velocityMax = high;
    p.acceleration = accel;
}

// The offset is stored apart from the position set by MoveEmitter, so changing one does not lose
// the other.
void ParticleService::SetEmitterPosition(Vec3 offset) { CurrentSystem(*ctx_).emitterOffset = offset; }
void ParticleService::MoveEmitter(Vec3 p) {
    ParticleSystem& s = CurrentSystem(*ctx_);
    s.emitterPosition = p;
    s.placed = true;
    // Counts each call, even one to the same place, so a reader can tell a repeated placement from
    // none.
    ++s.moves;
}
void ParticleService::EnableSystem(bool on) { CurrentSystem(*ctx_).enabled = on; }

void ParticleService::RemoveAllSystems() {
    // particleGenerations is deliberately not among the things reset here: numbering goes on, so a
    // new system in slot 0 does not repeat the number of the one removed.
    ctx_->scene.particles.clear();
    ctx_->scene.particleNames.Clear();
    ctx_->currentSystem = -1;
}

void ParticleService::SetSystem30(int blend) { CurrentSystem(*ctx_).blendMode = blend; }
void ParticleService::SetSystem52(float x, float y, float z) { CurrentSystem(*ctx_).sizeScale = {x, y, z}; }
// The arguments arrive as x, z, y and are stored as x, y, z: a call with (4, 6, 1) gives a spread
// of 4 across, 1 up and 6 forward.
void ParticleService::SetSystem87(float x, float z, float y) { CurrentSystem(*ctx_).spread = {x, y, z}; }

void ParticleService::SetSystem93(float life, float jitter, float) {
    ParticleSystem& p = CurrentSystem(*ctx_);
    p.life = life;
    p.lifeJitter = jitter;
}

void ParticleService::SetSystem97(float burst) { CurrentSystem(*ctx_).burst = burst; }
int ParticleService::Count() const { return LiveCount(ctx_->scene.particles); }

}  // namespace engine
