// The level table, the music, the starting values, the intermission, and the
// closing episode of level 9: INTlevel builds level LevelNo and waits on its
// intermission screen, or plays the space flight after the eighth level.
#include "flow/level_sequence.h"

#include <string>

#include "flow/reset.h"
#include "frontend/screens.h"
#include "levels/level_table.h"
#include "space/space_game.h"

namespace {

void LoadAndLoop(GameState& g, const char* name, const char* file) {
    g.Sound.LoadSound(name, g.Folder + file, 0, 0);
    g.Sound.PlaySound(true, false);
}

// After the eighth level: the ending picture, the flight, then back to the intro.
void ClosingEpisode(GameState& g) {
    g.Sound.StopAll();
    ShowPicture(g, 1.0f, "end1");
    LoadAndLoop(g, "sh", "\\sounds\\spaceship.wav");
    LoadAndLoop(g, "war2", "\\sounds\\siren.wav");
    SpaceGame(g);
    g.InLevel = false;
    g.ExitPrompt = false;
    g.ShowIntro = true;
    g.LevelNo = 1;
}

}  // namespace

void INTlevel(GameState& g) {
    SetAlienStart(g, kAlienAtStart);
    g.SlowMo = 0;

    g.Sound.LoadSound("pozadie", g.Folder + "\\sounds\\pozadie.wav", 0, 0);
    g.Sound.SetSoundVolume(200);
    g.Sound.PlaySound(true, false);

    if (g.LevelNo == 9) {
        ClosingEpisode(g);
        return;
    }
    const LevelRow* row = FindLevel(g.LevelNo);
    if (!row) throw engine::Error("there is no level " + std::to_string(g.LevelNo) + " (levels are 1 to 9)");
    try {
        row->build(g);
    } catch (const engine::Error& e) {
        // A placement past a store's capacity names the kind; say which level too.
        throw engine::Error("level " + std::to_string(g.LevelNo) + ": " + e.what());
    }
    g.SlowMo = row->slowMo;
    ShowLevelInfo(g, row->name, row->code);
}
