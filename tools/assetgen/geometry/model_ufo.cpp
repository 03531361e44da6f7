// The saucer of the intro and the space flight: a flat hull with a glass
// dome, two engine nozzles at the back (-Y of the file, the engine's -Z) and
// a ring of twelve rim lights, every other one lit. Frames 0-11 turn the
// ring by one lit-and-dark pair (60 degrees), so frame 11 equals frame 0 and
// the loop over frames 0-10 runs on without a jump. Units: the game scales
// it by 0.2; 250 across (50 in the game), centred on the origin.
#include <cmath>

#include "atlas.h"
#include "models.h"
#include "rig.h"

namespace assetgen::geo {

Md2Model BuildUfo() {
    namespace U = atlas::ufo;
    Rig rig;
    const int hull = rig.AddBone(-1, {});
    const int ring = rig.AddBone(hull, {});
    rig.Attach(hull, Lathe({{0, -18}, {30, -18}, {70, -13}, {104, -6}, {125, 0}}, 24).MapUv(U::kUnder));
    rig.Attach(hull, Lathe({{125, 0}, {121, 6}, {96, 13}, {64, 20}, {46, 24}}, 24).MapUv(U::kHull));
    rig.Attach(hull, Lathe({{46, 24}, {42, 38}, {30, 50}, {16, 56}, {0, 58}}, 18).MapUv(U::kDome));
    for (int s = -1; s <= 1; s += 2) {
        Mesh nozzle = Cylinder(11, 14, 0, 34, 10, false, false);
        nozzle.Append(Disc(14, 34, 10, true).MapUv({0, 0.75f, 1, 1}));  // the glowing mouth
        rig.Attach(hull, nozzle.Transform(Translate(s * 42.0f, -82, -2) * RotX(90)).MapUv(U::kNozzles));
    }
    for (int k = 0; k < 12; ++k) {
        const float a = Rad(30.0f * k);
        Mesh bulb = Sphere({7, 7, 6}, 8, 5);
        bulb.Transform(Translate(119 * std::cos(a), 119 * std::sin(a), 3)).MapUv(k % 2 ? U::kLightOff : U::kLightOn);
        rig.Attach(ring, bulb);
    }
    FrameSet frames(rig, "media/ufotex.bmp");
    for (int f = 0; f <= 11; ++f) {
        std::vector<Mat> local = {Mat{}, RotZ(60.0f * f / 11.0f)};
        frames.Add("fly", f, rig.Skin(local, Mat{}));
    }
    return frames.Model();
}

}  // namespace assetgen::geo
