// Helpers shared by the texture painters: tileable height fields lit from the
// upper left (so stone, metal and bark read as relief), colour ramps, and the
// save step that picks 24-bit or 32-bit with alpha.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "noise.h"

namespace assetgen {

// A height field sampled on a size x size grid that wraps at its edges.
class HeightField {
public:
    HeightField(int size, const std::function<float(int, int)>& height);
    int Size() const { return size_; }
    float At(int x, int y) const;  // wraps
    // Lambert light (light from the upper left, a little above) of the surface;
    // `relief` scales the slopes. 1 on a flat surface.
    float Light(int x, int y, float relief) const;

private:
    int size_;
    std::vector<float> h_;
};

// Paints albedo(x, y) modulated by the relief of `hf`.
Canvas ShadeRelief(const HeightField& hf, const std::function<Col(int, int)>& albedo,
                   float relief, float ambient = 0.35f);

// A colour ramp through evenly spaced stops, t in 0..1.
Col Ramp(const std::vector<Col>& stops, float t);

// Distance from (x, y) to (cx, cy) on a torus of the given period (for
// seamless round marks: rivets, craters, pebbles).
float WrapDist(float x, float y, float cx, float cy, float period);

// Gives every texel that is pure black (0, 0, 0 after rounding to bytes) the
// darkest non-black grey, so a black-keyed texture has holes only where meant.
void AvoidPureBlack(Canvas& c);

}  // namespace assetgen
