// Scenery painters shared by the full-screen pictures: night skies, stars,
// nebulae, planets, hill silhouettes, the hero, its saucer, the emblem and the
// panel style of the menus and prompts.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace assetgen {

// The colours of the pictures' look.
namespace palette {
const Col kAlien = Col{120 / 255.0f, 230 / 255.0f, 90 / 255.0f, 1};
const Col kAlienDark = Col{40 / 255.0f, 120 / 255.0f, 50 / 255.0f, 1};
const Col kGold = Col{250 / 255.0f, 210 / 255.0f, 90 / 255.0f, 1};
const Col kText = Col{236 / 255.0f, 240 / 255.0f, 250 / 255.0f, 1};
const Col kTextDim = Col{170 / 255.0f, 182 / 255.0f, 210 / 255.0f, 1};
// The flat panel face; exactly a 5-6-5 colour, so 16-bit pictures keep it flat
// and the opaque cursors on it match it pixel for pixel.
const Col kPanel = Col{2 / 31.0f, 6 / 63.0f, 6 / 31.0f, 1};
const Col kPanelEdge = Col{90 / 255.0f, 190 / 255.0f, 110 / 255.0f, 1};
const Col kShadow = Col{0, 0, 0, 0.8f};
}  // namespace palette

void NightSky(Canvas& c, Col top, Col horizon, int horizonY);
void Stars(Canvas& c, uint64_t seed, int count, int yMax);
void NebulaClouds(Canvas& c, uint32_t seed, Col a, Col b, float strength);
// A lit sphere with soft bands; ringed if `rings`.
void Planet(Canvas& c, float cx, float cy, float r, Col base, Col band, uint32_t seed, bool rings);
// A ridge silhouette from x = 0 to the right edge, filled down to the bottom.
void Hills(Canvas& c, float baseY, float amplitude, float wavelength, Col col, uint32_t seed);
// The hero: a green big-headed alien standing with its feet at (cx, feetY);
// `height` is its height in pixels.
void AlienFigure(Canvas& c, float cx, float feetY, float height, bool waving);
// The flying saucer, centred at (cx, cy), `width` pixels wide.
void Saucer(Canvas& c, float cx, float cy, float width, bool lightsOn);
// A filled shape of a picture that is also drawn as vector art (the emblem,
// which is the game's icon too): a circle (cx, cy, r), an ellipse
// (cx, cy, rx, ry) or a polygon (x, y pairs).
struct Shape {
    enum Kind { kCircle, kEllipse, kPolygon } kind;
    std::vector<float> v;
    Col colour;
};
void PaintShapes(Canvas& c, const std::vector<Shape>& shapes);
// The game's emblem (a V whose top holds two eyes) in a ring, as shapes painted
// in order, and painted.
std::vector<Shape> EmblemShapes(float cx, float cy, float radius);
void Emblem(Canvas& c, float cx, float cy, float radius);
// A dark rounded panel with a green edge; the inside is the flat kPanel colour.
void Panel(Canvas& c, float x0, float y0, float x1, float y1, float radius);
// Darkens the corners.
void Vignette(Canvas& c, float strength);

}  // namespace assetgen
