// Writes the sound folder: one synthesised file per name the game loads.
#include "sounds.h"

#include "wav_writer.h"

namespace assetgen {

// Pairs file names with generator functions in one table and runs through it in order,
// synthesising a sound only when its turn to be written comes. The entries hold function pointers,
// so building the table computes no audio.
void WriteSounds(const std::string& dataDir) {
    struct Entry {
        const char* file;
        Samples (*make)();
    };
    static const Entry kSounds[] = {
        {"laser7.wav", LaserZap},     {"zasah.wav", ShotHit},      {"au.wav", PainedCry},
        {"walk.wav", Footsteps},      {"pozadie.wav", LevelMusic}, {"spaceship.wav", EngineHum},
        {"siren.wav", Siren},         {"robot2.wav", MetalBlow},   {"golem.wav", GolemRumble},
        {"alien.wav", SaucerWarble},  {"menu.wav", MenuMusic},     {"spark1.wav", ConfirmBlip},
        {"spark2.wav", CursorBlip},
    };
    for (const Entry& e : kSounds) WriteWav(dataDir + "/sounds/" + e.file, e.make());
}

}  // namespace assetgen
