// The synthesised sounds of the data folder (sounds/*.wav).
#pragma once

#include <string>

#include "synth.h"

namespace assetgen {

// Writes every sound under dataDir/sounds.
void WriteSounds(const std::string& dataDir);

// One-shot effects: each starts and ends at rest.
Samples LaserZap();      // laser7.wav
Samples ShotHit();       // zasah.wav
Samples PainedCry();     // au.wav
Samples MetalBlow();     // robot2.wav
Samples GolemRumble();   // golem.wav
Samples SaucerWarble();  // alien.wav
Samples ConfirmBlip();   // spark1.wav
Samples CursorBlip();    // spark2.wav

// Loops: the last sample leads straight into the first.
Samples Footsteps();     // walk.wav
Samples EngineHum();     // spaceship.wav
Samples Siren();         // siren.wav
Samples LevelMusic();    // pozadie.wav
Samples MenuMusic();     // menu.wav

}  // namespace assetgen
