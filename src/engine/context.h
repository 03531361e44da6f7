// The engine's shared state behind the fourteen services: the scene, the data
// folder, the parsed-file cache, the backends and the frame clock. One per run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends.h"
#include "engine/data_folder.h"
#include "engine/file_cache.h"
#include "engine/frame_times.h"
#include "engine/overlay.h"
#include "engine/player_settings.h"
#include "engine/scene.h"

namespace engine {

class ReplayRecorder;

struct EngineOptions {
    std::string dataFolder = ".";
    bool headless = true;
    bool windowed = false;
    bool vsync = true;
    float fixedDt = 0;        // > 0: every frame lasts this many time units
    int64_t maxFrames = -1;       // >= 0: ProgramExit{0} once this many frames were shown
    std::vector<std::pair<int64_t, std::string>> screenshots;  // frame, PNG path
    std::string inputFile;    // replay to read input from
    std::string recordFile;   // replay to write
    std::string windowTitle = "Velmora";
    // setup.txt's mouse divisor: a gamepad's stick turns through the mouse path
    // at the rate of the turning keys.
    float padTurnDivisor = 300;
    bool timedemo = false;  // measure every frame's wall-clock duration (--timedemo)
    // The window: "classic" or "wide" over the settings' aspect (--aspect,
    // empty: the settings'), and its size and place when not full screen.
    std::string aspect;
    int windowWidth = 800, windowHeight = 600;
    int windowX = kWindowCentred, windowY = kWindowCentred;
};

// Called at every ShowFrame with the number of the frame just shown.
using FrameListener = std::function<void(int64_t frame)>;

// Asks the running program to end after the frame being built, as closing the
// window does; safe to call from a signal handler (SIGINT, SIGTERM).
void RequestStop();

class EngineContext {
public:
    // The backends are supplied by the caller (see engine/platform.h for the
    // real ones and engine/headless/headless.h for the null ones).
    EngineContext(EngineOptions options, std::unique_ptr<Renderer> renderer,
                  std::unique_ptr<SoundDevice> sound, std::unique_ptr<InputSource> input,
                  std::unique_ptr<Clock> clock);
    ~EngineContext();

    const EngineOptions& Options() const { return options_; }
    Scene scene;
    DataFolder data;
    FileCache cache;

    Renderer* renderer() { return renderer_.get(); }
    SoundDevice& sound() { return *sound_; }

    // Current items of the services; -1 when nothing is current.
    int currentMesh = -1, currentModel = -1, currentTexture = -1, currentMaterial = -1,
        currentSound = -1, currentPicture = -1, currentSystem = -1;

    // The 3DS file opened by File3ds.OpenFile, waiting for ImportMesh.
    std::string open3ds;
    std::shared_ptr<const MeshData> open3dsData;

    // Input of the running frame.
    // (What the game sees: nothing while the pause or the options screen is up.)
    const InputFrame& input() const { return masked_ ? maskedFrame_ : inputFrame_; }
    // The mouse's horizontal movement during the previous frame; every read
    // within a frame sees the same value.
    int32_t FrameMouseDx() const { return input().mouseDx; }
    // For tests and tools driving a headless context by hand.
    InputFrame& EditInput() { return inputFrame_; }
    // Fixes the duration of the running frame and, on a fixed clock, of every
    // following one (tests; a replay's dt lines do the same).
    void SetFrameDuration(float dt);

    // Frame bookkeeping.
    int64_t FrameNumber() const { return frame_; }  // the frame being built
    float LastFrameDuration() const { return lastDt_; }  // time units
    // The frame counter: frames shown over the last second counted, a whole
    // number that changes about once a second. Until a second has passed, the
    // rate of the first frame.
    float FramesPerSecond() const { return fps_; }
    void ShowFrame();  // presents, reports to the listener, advances clock and input
    void SetFrameListener(FrameListener l) { listener_ = std::move(l); }
    // Writes out what the run recorded (--record); throws engine::Error naming
    // the file when it cannot be written whole.
    void FinishOutputs();
    // The frames measured with EngineOptions::timedemo, else null.
    const FrameTimes* Times() const { return times_.get(); }

    bool shutDown = false;  // Engine.Shutdown was called

    // The player's settings (defaults unless the program loaded the file) and
    // the pause and options screens over the game.
    std::shared_ptr<PlayerSettings> settings = std::make_shared<PlayerSettings>();
    Overlay& overlay() { return *overlay_; }
    // What the frame being built is, as the game says (Control.MarkPlayFrame,
    // MarkMenuFrame); anything else is InputUse::Other.
    void MarkFrame(InputUse use) { shown_ = use; }

private:
    void StartFrame();
    void CountFrame();

    EngineOptions options_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SoundDevice> sound_;
    std::unique_ptr<InputSource> input_;
    std::unique_ptr<Clock> clock_;
    InputFrame inputFrame_;
    InputFrame maskedFrame_;
    bool masked_ = false;
    bool mouseRead_ = false;
    int64_t frame_ = 0;
    float lastDt_ = 1;
    float manualDt_ = 0;
    float fps_ = 0;
    int fpsFrames_ = 0;     // frames counted towards the next report
    double fpsTime_ = 0;    // their time units
    std::unique_ptr<ReplayRecorder> recorder_;
    FrameListener listener_;
    std::unique_ptr<FrameTimes> times_;
    size_t nextScreenshot_ = 0;
    std::unique_ptr<Overlay> overlay_;
    InputUse shown_ = InputUse::Other;
};

}  // namespace engine
