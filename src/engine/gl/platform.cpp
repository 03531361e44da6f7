// The real backends put together: the window and renderer, SDL input (or a
// replay, with the window's own events still handled), OpenAL sound and the
// wall clock (or a fixed one with --dt). --headless gets the null backends.
#include "engine/platform.h"

#include <SDL.h>

#include "engine/audio/openal_device.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gl/keymap.h"
#include "engine/gl/sdl_input.h"
#include "engine/gl/wall_clock.h"
#include "engine/headless/headless.h"
#include "engine/headless/null_backends.h"
#include "engine/replay/replay.h"

namespace engine {

std::unique_ptr<EngineContext> MakePlatformContext(EngineOptions options) {
    if (options.headless) return MakeHeadlessContext(std::move(options));
    // The replay is read first: a bad one is refused before a window opens.
    std::unique_ptr<InputSource> replay;
    if (!options.inputFile.empty()) replay = MakeReplayInput(options.inputFile);

    WindowOptions window;
    window.title = options.windowTitle;
    window.windowed = options.windowed;
    window.vsync = options.vsync;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.x = options.windowX == kWindowCentred ? WindowOptions::kCentred : options.windowX;
    window.y = options.windowY == kWindowCentred ? WindowOptions::kCentred : options.windowY;
    auto renderer = std::make_unique<GlRenderer>(window);
    if (!options.aspect.empty()) renderer->ForceAspect(options.aspect == "wide" ? Aspect::Wide : Aspect::Classic);
    GlRenderer* glRenderer = renderer.get();
    auto input = std::make_unique<SdlInput>(renderer->Window(), std::move(replay), options.padTurnDivisor);
    SdlInput* sdlInput = input.get();
    std::shared_ptr<GlWindow> glWindow = renderer->Window();
    std::unique_ptr<Clock> clock;
    if (options.fixedDt > 0) clock = std::make_unique<FixedClock>(options.fixedDt);
    else clock = std::make_unique<WallClock>();
    auto sound = MakeOpenAlDevice();
    auto ctx = std::make_unique<EngineContext>(std::move(options), std::move(renderer), std::move(sound),
                                               std::move(input), std::move(clock));
    sdlInput->UseSettings(ctx->settings);
    // The options screen names keys as the player's layout does, and applies
    // full screen, vsync and the picture settings at once.
    ctx->overlay().host.keyLabel = [](int code) -> std::string {
        const int sc = SdlScancodeOf(code);
        if (!sc) return {};
        return SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc)));
    };
    ctx->overlay().host.fullscreenNow = [glWindow] { return glWindow->Fullscreen(); };
    ctx->overlay().host.capabilities = [glRenderer] { return glRenderer->Capabilities(); };
    ctx->overlay().host.applyPicture = [glRenderer](const PlayerSettings& s) { glRenderer->ApplyPicture(s); };
    ctx->overlay().host.applyVideo = [glWindow](const PlayerSettings& s) {
        if (glWindow->Fullscreen() != s.fullscreen) glWindow->ToggleFullscreen();
        if (s.vsync) {
            if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        } else {
            SDL_GL_SetSwapInterval(0);
        }
    };
    glRenderer->ApplyPicture(*ctx->settings);
    return ctx;
}

}  // namespace engine
