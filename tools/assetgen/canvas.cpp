// Drawing primitives of the asset generator's pictures and textures.
// Everything here is plain arithmetic, so the output is the same on every run.
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Colours are straight RGBA floats, not multiplied by alpha, and painting mostly ends in Blend,
// which clips to the canvas and mixes source-over. The filled shapes, strokes and lines give
// FillSdf a bounding box and a signed distance; it turns the distance at each pixel centre into
// coverage for Blend. Fill, VerticalGradient and Modulate write pixels directly instead, so they
// ignore what alpha would let through. Colour may leave 0..1 while painting, because ToByte clamps
// it when ToRgb8 or ToRgba8 make the output.
Col Rgb(int r, int g, int b, int a) {
    return Col{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Col Mix(const Col& x, const Col& y, float t) {
    return Col{x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
               x.a + (y.a - x.a) * t};
}

Col Scale(const Col& c, float k) { return Col{c.r * k, c.g * k, c.b * k, c.a}; }

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// e0 and e1 must differ, since their difference is the divisor; e0 above e1 gives a falling ramp.
// Edges 0 and 10 with x = 2.5 give t = 0.25 and a result of 0.15625.
float SmoothStep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Canvas::Canvas(int w, int h, Col fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

Col& Canvas::Wrap(int x, int y) {
    // The remainder keeps the sign of x, so -1 on a 256-wide canvas stays -1 here and becomes 255
    // below. The canvas must not be empty, as its size is the divisor.
    x %= w_;
    y %= h_;
    if (x < 0) x += w_;
    if (y < 0) y += h_;
    return At(x, y);
}

void Canvas::Fill(Col c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::Blend(int x, int y, Col c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = Clamp01(c.a * coverage);
    if (a <= 0) return;
    Col& d = At(x, y);
    // What the new paint leaves uncovered still shows the old pixel. Alpha 0.5 over alpha 0.5
    // gives 0.75, and the colours then weigh 2/3 new and 1/3 old; dividing by outA keeps the
    // stored colour straight.
    float outA = a + d.a * (1 - a);
    if (outA <= 0) {
        d = Col{0, 0, 0, 0};
        return;
    }
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, Col c) {
    // After clipping, a rectangle that is inverted or wholly outside leaves the loops empty.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w_);
    y1 = std::min(y1, h_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Blend(x, y, c, 1);
}

void Canvas::VerticalGradient(int y0, int y1, Col top, Col bottom) {
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
        // Counted from the unclipped y0, so a band partly off the canvas keeps its slope. The last
        // row, y1 - 1, gets exactly `bottom`: five rows use 0, 0.25, 0.5, 0.75 and 1. A single row
        // takes `top` and avoids dividing by zero.
        float t = y1 > y0 + 1 ? float(y - y0) / float(y1 - y0 - 1) : 0;
        Col c = Mix(top, bottom, t);
        for (int x = 0; x < w_; ++x) At(x, y) = c;
    }
}

void Canvas::FillSdf(float x0, float y0, float x1, float y1,
                     const std::function<float(float, float)>& sdf, Col c, float soft) {
    // The box grows by the soft edge plus a pixel so the fade is not cut off, then is clipped to
    // the canvas.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 - soft - 1)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0 - soft - 1)));
    int ix1 = std::min(w_, static_cast<int>(std::ceil(x1 + soft + 1)));
    int iy1 = std::min(h_, static_cast<int>(std::ceil(y1 + soft + 1)));
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            float d = sdf(x + 0.5f, y + 0.5f);
            // Coverage is one half on the outline, full at soft / 2 inside and zero at soft / 2
            // outside. With soft = 1, a centre 0.25 outside gets 0.25. soft must be above zero.
            float cov = Clamp01(0.5f - d / soft);
            if (cov > 0) Blend(x, y, c, cov);
        }
}

void Canvas::FillCircle(float cx, float cy, float r, Col c, float soft) {
    FillSdf(cx - r, cy - r, cx + r, cy + r,
            [=](float x, float y) { return SdCircle(x, y, cx, cy, r); }, c, soft);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Col c, float soft) {
    // Scaled circle distance: exact enough for edges a pixel wide.
    float m = std::min(rx, ry);
    FillSdf(cx - rx, cy - ry, cx + rx, cy + ry,
            [=](float x, float y) {
                float dx = (x - cx) / rx, dy = (y - cy) / ry;
                // Scaling by the shorter radius makes the edge softer at the long ends: with radii
                // 20 and 10, a point one pixel beyond the long end measures 0.5.
                return (std::sqrt(dx * dx + dy * dy) - 1) * m;
            },
            c, soft);
}

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, Col c,
                           float soft) {
    FillSdf(x0, y0, x1, y1,
            [=](float x, float y) { return SdRoundRect(x, y, x0, y0, x1, y1, radius); }, c,
            soft);
}

void Canvas::StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float width,
                             Col c) {
    FillSdf(x0, y0, x1, y1,
            [=](float x, float y) {
                // The absolute value turns the filled shape into a band centred on its outline.
                // Width 2 is solid up to 0.5 from the outline and gone at 1.5.
                return std::fabs(SdRoundRect(x, y, x0, y0, x1, y1, radius)) - width * 0.5f;
            },
            c);
}

void Canvas::Line(float ax, float ay, float bx, float by, float width, Col c, float soft) {
    float h = width * 0.5f;
    // Distance to the segment less half the width gives round ends, and equal end points give a
    // dot.
    FillSdf(std::min(ax, bx) - h, std::min(ay, by) - h, std::max(ax, bx) + h,
            std::max(ay, by) + h,
            [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by) - h; }, c, soft);
}

void Canvas::FillPolygon(const std::vector<float>& xy, Col c, float soft) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // A trailing x without its y is ignored. With fewer than three points SdPolygon reports a huge
    // distance, so nothing is painted.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        x0 = std::min(x0, xy[i]);
        x1 = std::max(x1, xy[i]);
        y0 = std::min(y0, xy[i + 1]);
        y1 = std::max(y1, xy[i + 1]);
    }
    FillSdf(x0, y0, x1, y1, [&](float x, float y) { return SdPolygon(x, y, xy); }, c, soft);
}

void Canvas::Glow(float cx, float cy, float r, Col c, float power) {
    int ix0 = std::max(0, static_cast<int>(cx - r - 1));
    int iy0 = std::max(0, static_cast<int>(cy - r - 1));
    int ix1 = std::min(w_, static_cast<int>(cx + r + 2));
    int iy1 = std::min(h_, static_cast<int>(cy + r + 2));
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Falls from 1 at the centre to 0 at r; with power 2 the glow is down to a quarter
            // halfway out.
            float t = 1 - std::sqrt(dx * dx + dy * dy) / r;
            if (t > 0) Blend(x, y, c, std::pow(t, power));
        }
}

void Canvas::Draw(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.h_; ++sy)
        for (int sx = 0; sx < src.w_; ++sx) {
            const Col& c = src.At(sx, sy);
            Blend(x + sx, y + sy, c, 1);
        }
}

void Canvas::DrawRotated(const Canvas& src, float cx, float cy, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    const float hw = src.w_ * 0.5f, hh = src.h_ * 0.5f;
    // Half the diagonal covers the source at any angle, plus a pixel for the blended border.
    const float reach = std::sqrt(hw * hw + hh * hh) + 1;
    for (int y = static_cast<int>(cy - reach); y <= cy + reach; ++y)
        for (int x = static_cast<int>(cx - reach); x <= cx + reach; ++x) {
            if (x < 0 || y < 0 || x >= w_ || y >= h_) continue;
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Each target pixel is turned back into the source, so the result has no holes. The
            // half pixels convert between centres and indices: at angle 0 with the centre at (hw,
            // hh), sx equals x.
            float sx = c * dx + s * dy + hw - 0.5f, sy = -s * dx + c * dy + hh - 0.5f;
            int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            float fx = sx - ix, fy = sy - iy;
            Col acc{0, 0, 0, 0};
            float wsum = 0;
            for (int k = 0; k < 4; ++k) {
                int px = ix + (k & 1), py = iy + (k >> 1);
                float wgt = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
                // Neighbours outside the source add nothing and the weights are not rescaled, so
                // they act as transparent and smooth the turned border.
                if (px < 0 || py < 0 || px >= src.w_ || py >= src.h_) continue;
                const Col& p = src.At(px, py);
                // Weighting by alpha keeps the hidden colour of transparent pixels from bleeding
                // into the edges; the division below restores the straight colour Blend expects.
                acc.r += p.r * p.a * wgt;
                acc.g += p.g * p.a * wgt;
                acc.b += p.b * p.a * wgt;
                acc.a += p.a * wgt;
                wsum += wgt;
            }
            if (acc.a <= 0 || wsum <= 0) continue;
            Col out{acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a};
            Blend(x, y, out, 1);
        }
}

Canvas Canvas::Crop(int x, int y, int w, int h) const {
    Canvas out(w, h, Col{0, 0, 0, 0});
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            int sx = x + cx, sy = y + cy;
            if (sx >= 0 && sy >= 0 && sx < w_ && sy < h_) out.At(cx, cy) = At(sx, sy);
        }
    return out;
}

void Canvas::Modulate(const std::function<float(int, int)>& k) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float f = k(x, y);
            Col& c = At(x, y);
            c.r *= f;
            c.g *= f;
            c.b *= f;
        }
}

// Clamping comes first so that overbright values stop at 255 instead of wrapping in the cast.
static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

std::vector<uint8_t> Canvas::ToRgb8() const {
    std::vector<uint8_t> out(px_.size() * 3);
    for (size_t i = 0; i < px_.size(); ++i) {
        // Alpha is dropped, not applied: a half-transparent pixel keeps its full colour.
        out[i * 3 + 0] = ToByte(px_[i].r);
        out[i * 3 + 1] = ToByte(px_[i].g);
        out[i * 3 + 2] = ToByte(px_[i].b);
    }
    return out;
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out(px_.size() * 4);
    for (size_t i = 0; i < px_.size(); ++i) {
        out[i * 4 + 0] = ToByte(px_[i].r);
        out[i * 4 + 1] = ToByte(px_[i].g);
        out[i * 4 + 2] = ToByte(px_[i].b);
        out[i * 4 + 3] = ToByte(px_[i].a);
    }
    return out;
}

float SdCircle(float px, float py, float cx, float cy, float r) {
    float dx = px - cx, dy = py - cy;
    return std::sqrt(dx * dx + dy * dy) - r;
}

float SdRoundRect(float px, float py, float x0, float y0, float x1, float y1, float r) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // Half sizes of the box through the corner circles' centres; the radius is added back at the
    // end. For a box 0..10 with r = 2, the point (5, 1) has qx = -3 and qy = 1, giving 1 - 2 = -1,
    // one pixel inside.
    float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
    float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SdSegment(float px, float py, float ax, float ay, float bx, float by) {
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    // Position of the nearest point along the segment, held between its ends; a segment of no
    // length counts as its point.
    float h = len2 > 0 ? Clamp01((pax * bax + pay * bay) / len2) : 0;
    float dx = pax - bax * h, dy = pay - bay * h;
    return std::sqrt(dx * dx + dy * dy);
}

float SdPolygon(float px, float py, const std::vector<float>& xy) {
    size_t n = xy.size() / 2;
    if (n < 3) return 1e9f;
    float d = 1e30f;
    bool inside = false;
    // j trails i and starts at the last point, which closes the outline.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        d = std::min(d, SdSegment(px, py, xj, yj, xi, yi));
        // Each edge crossed to the right of the point flips inside and outside, so either winding
        // works. The unequal test counts a shared corner once and skips level edges, whose height
        // would be a zero divisor.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside ? -d : d;
}

}  // namespace assetgen
