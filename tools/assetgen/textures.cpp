// Writes the textures of media/. Textures the game loads as see-through (the
// grids, particles, the shot and the shadow) are 32-bit with alpha; their
// holes are also pure black, so a reader keying on black sees the same holes.
#include "textures.h"

#include <stdexcept>

#include "bmp_writer.h"

namespace assetgen {

namespace {

bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

void Save(const std::string& dataDir, const std::string& name, const Canvas& c, bool alpha) {
    if (!IsPowerOfTwo(c.Width()) || !IsPowerOfTwo(c.Height()))
        throw std::logic_error("texture " + name + " is not a power of two");
    const std::string path = dataDir + "/media/" + name + ".bmp";
    if (alpha)
        WriteBmp32(path, c);
    else
        WriteBmp24(path, c);
}

}  // namespace

void WriteTextures(const std::string& dataDir, TextRenderer& text) {
    for (int n = 1; n <= 10; ++n) Save(dataDir, "level" + std::to_string(n), PaintLevel(n), false);
    Save(dataDir, "hell", PaintHell(), false);
    Save(dataDir, "soptex", PaintVolcano(), false);
    Save(dataDir, "aster", PaintAsteroid(), false);
    for (int n : {1, 2, 3, 4, 6, 7, 8}) Save(dataDir, "kam" + std::to_string(n), PaintCrate(n), false);
    for (const char* s : {"sigalien", "sigwc", "sigdanger", "sigrad", "sigruka", "sigsipka"})
        Save(dataDir, s, PaintSign(s, text), false);
    Save(dataDir, "sigtyc", PaintSignPost(), false);
    Save(dataDir, "dia1", PaintGem(false), false);
    Save(dataDir, "dia2", PaintGem(true), false);
    Save(dataDir, "brain", PaintBrain(), false);
    Save(dataDir, "sphere", PaintGlassSphere(), false);
    Save(dataDir, "mreza1", PaintGrid(1), true);
    Save(dataDir, "mreza2", PaintGrid(2), true);
    Save(dataDir, "pozadie", PaintNebula(), false);
    Save(dataDir, "bul1", PaintBubble(), false);
    Save(dataDir, "dravik", PaintLogo(text), false);
    Save(dataDir, "part", PaintSpark(), true);
    Save(dataDir, "parttex", PaintFlame(), true);
    Save(dataDir, "laser", PaintLaserGlow(), true);
    Save(dataDir, "prach", PaintDust(), true);
    Save(dataDir, "tien", PaintShadow(), true);
}

}  // namespace assetgen
