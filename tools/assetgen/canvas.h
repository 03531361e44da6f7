// A floating-point RGBA picture with the antialiased shapes, gradients and
// blending the texture and picture painters build on. Shapes are drawn from
// signed distances, so every edge is smooth at any size.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

struct Col {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0..255 components to a colour; alpha defaults to opaque.
Col Rgb(int r, int g, int b, int a = 255);
Col Mix(const Col& x, const Col& y, float t);
Col Scale(const Col& c, float k);  // rgb times k, alpha kept

float Clamp01(float v);
float SmoothStep(float e0, float e1, float x);

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, Col fill = Col{0, 0, 0, 1});

    int Width() const { return w_; }
    int Height() const { return h_; }
    Col& At(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Col& At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    // Wraps coordinates around the edges (for seamless textures).
    Col& Wrap(int x, int y);

    void Fill(Col c);
    // Paints c over the pixel with the given coverage (0..1): source-over.
    void Blend(int x, int y, Col c, float coverage);
    // Every pixel whose centre lies inside [x0, x1) x [y0, y1), hard-edged.
    void FillRect(int x0, int y0, int x1, int y1, Col c);
    // Linear gradient from `top` at y0 to `bottom` at y1 across the whole width.
    void VerticalGradient(int y0, int y1, Col top, Col bottom);

    // A shape given by its signed distance (negative inside) at pixel centres,
    // painted within a bounding box; `soft` widens the edge (1 = one pixel).
    void FillSdf(float x0, float y0, float x1, float y1,
                 const std::function<float(float, float)>& sdf, Col c, float soft = 1.0f);
    void FillCircle(float cx, float cy, float r, Col c, float soft = 1.0f);
    void FillEllipse(float cx, float cy, float rx, float ry, Col c, float soft = 1.0f);
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, Col c,
                       float soft = 1.0f);
    void StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float width,
                         Col c);
    void Line(float ax, float ay, float bx, float by, float width, Col c, float soft = 1.0f);
    void FillPolygon(const std::vector<float>& xy, Col c, float soft = 1.0f);
    // Radial glow: c at the centre fading to nothing at radius r.
    void Glow(float cx, float cy, float r, Col c, float power = 2.0f);

    // Copies `src` with its top-left corner at (x, y), blending by its alpha.
    void Draw(const Canvas& src, int x, int y);
    // Draws `src` turned by `radians` about its centre, which lands on (cx, cy).
    void DrawRotated(const Canvas& src, float cx, float cy, float radians);
    // The w x h region starting at (x, y) (clipped parts are transparent black).
    Canvas Crop(int x, int y, int w, int h) const;

    // Multiplies rgb by a per-pixel factor.
    void Modulate(const std::function<float(int, int)>& k);

    // 8-bit output: rows from the top, 3 or 4 bytes per pixel.
    std::vector<uint8_t> ToRgb8() const;
    std::vector<uint8_t> ToRgba8() const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Col> px_;
};

// Signed distances used by the painters.
float SdCircle(float px, float py, float cx, float cy, float r);
float SdRoundRect(float px, float py, float x0, float y0, float x1, float y1, float r);
float SdSegment(float px, float py, float ax, float ay, float bx, float by);
float SdPolygon(float px, float py, const std::vector<float>& xy);

}  // namespace assetgen
