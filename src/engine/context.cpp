// The frame cycle: present, report, advance the clock, read the next input.
#include "engine/context.h"

#include <cmath>
#include <csignal>

#include "engine/replay/replay.h"

namespace engine {

namespace {
// Runs the frame cycle: ShowFrame presents the scene, saves the screenshots that are due, tells
// the listener and moves the frame number and the clock on, then StartFrame reads the input of the
// next frame. The constructor calls StartFrame too, so frame 0 has input before anything is shown.
// ShowFrame ends the run by throwing ProgramExit, at the frame limit, on a closed window or once
// RequestStop has set this flag, whose type lets a signal handler write it.
volatile std::sig_atomic_t gStopRequested = 0;
}  // namespace

void RequestStop() { gStopRequested = 1; }

// `data` is declared before options_, so it reads the folder name before the options are moved
// away.
EngineContext::EngineContext(EngineOptions options, std::unique_ptr<Renderer> renderer,
                             std::unique_ptr<SoundDevice> sound, std::unique_ptr<InputSource> input,
                             std::unique_ptr<Clock> clock)
    : data(options.dataFolder),
      options_(std::move(options)),
      renderer_(std::move(renderer)),
      sound_(std::move(sound)),
      input_(std::move(input)),
      clock_(std::move(clock)) {
    if (!options_.recordFile.empty()) recorder_ = std::make_unique<ReplayRecorder>(options_.recordFile);
    overlay_ = std::make_unique<Overlay>(settings, sound_.get());
    if (options_.timedemo)
        times_ = std::make_unique<FrameTimes>(options_.maxFrames > 0 ? static_cast<size_t>(options_.maxFrames) : 0);
    StartFrame();
}

EngineContext::~EngineContext() = default;

void EngineContext::SetFrameDuration(float dt) {
    manualDt_ = dt;
    lastDt_ = dt;
}

void EngineContext::StartFrame() {
    inputFrame_.use = overlay_->Use(shown_);
    // Only an expectation: a replay's duration is asked for after BeginFrame, so until then the
    // previous one stands.
    inputFrame_.dt = options_.fixedDt > 0 ? options_.fixedDt : manualDt_ > 0 ? manualDt_ : lastDt_;
    input_->BeginFrame(frame_, inputFrame_);
    // Precedence: --dt, then a duration fixed by hand, then the replay's, then the clock's.
    if (options_.fixedDt > 0) lastDt_ = options_.fixedDt;
    else if (manualDt_ > 0) lastDt_ = manualDt_;
    else if (float prescribed = input_->PrescribedDt(frame_); prescribed > 0) lastDt_ = prescribed;
    if (recorder_) recorder_->Record(frame_, inputFrame_, lastDt_);
    // After the recording: a replay of this run meets the same keys here.
    masked_ = overlay_->Step(inputFrame_, shown_, maskedFrame_);
    // A mark holds for one frame; the game has to set it again for the next.
    shown_ = InputUse::Other;
}

void EngineContext::CountFrame() {
    if (!(lastDt_ > 0) || !std::isfinite(lastDt_)) return;
    if (fps_ == 0) fps_ = std::round(30.0f / lastDt_);
    ++fpsFrames_;
    fpsTime_ += lastDt_;
    if (fpsTime_ >= 30.0) {  // a second of 30 time units
        // With frames of 0.5 units, 60 of them reach 30 and the rate becomes 60.
        fps_ = static_cast<float>(std::round(fpsFrames_ * 30.0 / fpsTime_));
        fpsFrames_ = 0;
        fpsTime_ = 0;
    }
}

void EngineContext::ShowFrame() {
    CountFrame();
    if (renderer_) {
        overlay_->Decorate(scene, shown_);
        if (nextScreenshot_ < options_.screenshots.size() && options_.screenshots[nextScreenshot_].first <= frame_)
            renderer_->KeepNextFrame();
        try {
            // A paused frame holds the particles where they are too.
            renderer_->Present(scene, overlay_->Paused() ? 0.0f : lastDt_ / 30.0f);
        } catch (...) {
            overlay_->Undecorate(scene);
            throw;
        }
        // Expects the list in ascending frame order. Several entries may share a frame, and those
        // for frames already past are skipped unsaved.
        while (nextScreenshot_ < options_.screenshots.size() &&
               options_.screenshots[nextScreenshot_].first <= frame_) {
            if (options_.screenshots[nextScreenshot_].first == frame_)
                renderer_->SaveScreenshot(options_.screenshots[nextScreenshot_].second);
            ++nextScreenshot_;
        }
        overlay_->Undecorate(scene);
    }
    if (times_) times_->Mark();
    if (listener_) listener_(frame_);
    ++frame_;
    lastDt_ = clock_->FrameEnded();
    // Tested before StartFrame, so no input is read or recorded for a frame that will not be
    // built: a limit of 100 shows frames 0 to 99.
    if (options_.maxFrames >= 0 && frame_ >= options_.maxFrames) throw ProgramExit{0};
    StartFrame();
    if (inputFrame_.quit || gStopRequested) throw ProgramExit{0};
}

void EngineContext::FinishOutputs() {
    if (recorder_) recorder_->Finish();
}

}  // namespace engine
