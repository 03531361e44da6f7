// SDL scancodes to the DirectInput scan codes the game reads keys by.
#pragma once

namespace engine {

// The DirectInput code of an SDL_Scancode, or 0 for keys the game has no code
// for. Scancodes name physical positions, so the letters follow the US layout
// whatever layout the player has, as DirectInput's did.
int DirectInputCode(int sdlScancode);

// The SDL_Scancode at the position of a DirectInput code (0 when none).
int SdlScancodeOf(int directInputCode);

}  // namespace engine
