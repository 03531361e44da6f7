// The textures of media/: level surfaces, crates, signs, pick-ups, grids,
// particles and effects (the model skins are in skins.h).
#pragma once

#include <string>

#include "canvas.h"
#include "text.h"

namespace assetgen {

// Writes every texture under dataDir/media.
void WriteTextures(const std::string& dataDir, TextRenderer& text);

// The painters, one per texture look; each returns a power-of-two canvas.
Canvas PaintLevel(int n);  // level1 .. level10
Canvas PaintHell();
Canvas PaintVolcano();     // soptex
Canvas PaintAsteroid();    // aster
Canvas PaintCrate(int n);  // kam1 .. kam8
Canvas PaintSign(const std::string& name, TextRenderer& text);  // sigdanger, sigwc, ...
Canvas PaintSignPost();    // sigtyc
Canvas PaintGem(bool exit);  // dia1 (bonus), dia2 (exit)
Canvas PaintBrain();
Canvas PaintGlassSphere();
Canvas PaintGrid(int n);   // mreza1, mreza2: alpha 0 and black in the holes
Canvas PaintNebula();      // pozadie
Canvas PaintBubble();      // bul1
Canvas PaintLogo(TextRenderer& text);  // dravik
Canvas PaintSpark();       // part
Canvas PaintFlame();       // parttex
Canvas PaintLaserGlow();   // laser
Canvas PaintDust();        // prach
Canvas PaintShadow();      // tien

}  // namespace assetgen
