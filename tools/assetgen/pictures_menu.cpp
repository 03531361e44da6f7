// The main menu: the background (win.bmp) and, per language, the three buttons,
// the code-screen panel with its back button, and the cursor. Buttons and the
// panel are opaque, so each is cut from what lies under it on screen and
// painted over that; the cursor is see-through where it is pure black and its
// soft edge is blended against the panel colour it always sits on.
#include <cmath>

#include "backdrops.h"
#include "bmp_writer.h"
#include "pictures.h"
#include "screen_layout.h"
#include "texture_kit.h"

namespace assetgen {

namespace L = layout;

namespace {

// The panel behind the buttons: the cursor column lies inside its flat face,
// and the code-screen panel (drawn at its place) covers all of it but the left
// and top strips, so the code screen shows the same frame with new contents.
constexpr float kMenuX0 = 215, kMenuY0 = 132;
constexpr float kMenuX1 = L::kPassX + L::kPassW, kMenuY1 = L::kPassY + L::kPassH;

// The credit banner sits in a frame of its own: a green edge round a black
// screen exactly behind the banner's picture. The banner fades to black and back,
// so its black is the screen's black and a fade shows as the credits going out
// and coming up on that screen, never as a box over the hills.
void BannerFrame(Canvas& c) {
    const float x0 = L::kBannerX, y0 = L::kBannerY, x1 = x0 + L::kBannerW, y1 = y0 + L::kBannerH;
    const float pad = 7, edge = 3;
    c.FillRoundRect(x0 - pad + 4, y0 - pad + 6, x1 + pad + 4, y1 + pad + 6, 12, Col{0, 0, 0, 0.45f}, 6);  // drop shadow
    c.FillRoundRect(x0 - pad, y0 - pad, x1 + pad, y1 + pad, 12, palette::kPanelEdge);
    c.FillRoundRect(x0 - pad + edge, y0 - pad + edge, x1 + pad - edge, y1 + pad - edge, 9, Rgb(0, 0, 0));
}

}  // namespace

Canvas MenuScenery(TextRenderer& text) {
    Canvas c(L::kScreenW, L::kScreenH);
    NightSky(c, Rgb(6, 8, 26), Rgb(70, 34, 86), 440);
    NebulaClouds(c, 31, Rgb(90, 40, 140, 110), Rgb(30, 90, 150, 90), 0.8f);
    Stars(c, 32, 420, 470);
    Planet(c, 670, 150, 74, Rgb(210, 130, 80), Rgb(240, 200, 150), 33, true);
    Planet(c, 96, 92, 22, Rgb(150, 160, 180), Rgb(200, 205, 215), 34, false);
    Hills(c, 470, 90, 260, Rgb(54, 32, 74), 35);
    Hills(c, 540, 80, 180, Rgb(26, 18, 40), 36);
    Hills(c, 590, 40, 120, Rgb(12, 10, 22), 37);
    AlienFigure(c, 650, 566, 120, true);
    const float cx = (kMenuX0 + kMenuX1) / 2;
    text.DrawOutlined(c, Face::Bold, 76, cx, 28, "VELMORA", palette::kGold, Rgb(60, 30, 10), 3, Align::Center);
    c.Line(cx - 170, 118, cx + 170, 118, 2, Rgb(250, 210, 90, 160));
    Panel(c, kMenuX0, kMenuY0, kMenuX1, kMenuY1, 14);
    BannerFrame(c);
    return c;
}

namespace {

// Small signs right of the buttons: play, a key, and a power switch.
void ButtonIcons(Canvas& c) {
    const float x = (L::kStartX + L::kButtonW + kMenuX1) / 2;
    const Col col = Rgb(120, 230, 90, 200);
    float y = L::kStartY + L::kButtonH / 2.0f;
    c.FillPolygon({x - 7, y - 8, x + 9, y, x - 7, y + 8}, col);
    y = L::kCodeY + L::kButtonH / 2.0f;
    c.FillCircle(x - 5, y, 6, col);
    c.FillCircle(x - 5, y, 2.5f, palette::kPanel);
    c.FillRect(static_cast<int>(x), static_cast<int>(y - 1.5f), static_cast<int>(x + 10), static_cast<int>(y + 2), col);
    c.FillRect(static_cast<int>(x + 6), static_cast<int>(y), static_cast<int>(x + 9), static_cast<int>(y + 5), col);
    y = L::kQuitY + L::kButtonH / 2.0f;
    c.FillSdf(x - 10, y - 10, x + 10, y + 10, [&](float px, float py) {
        float ring = std::fabs(SdCircle(px, py, x, y + 1, 7.5f)) - 1.4f;
        float gap = std::fabs(px - x) < 3.5f && py < y ? 1e9f : ring;  // opening at the top
        return std::fmin(gap, SdSegment(px, py, x, y - 9, x, y - 1) - 1.4f);
    }, col);
}

void Button(Canvas& c, TextRenderer& text, float x, float y, float w, const std::string& label) {
    const float h = L::kButtonH;
    c.FillRoundRect(x, y, x + w, y + h, 8, Rgb(110, 200, 130));
    // face: a vertical gradient inside the rim
    for (int py = static_cast<int>(y); py < y + h; ++py)
        for (int px = static_cast<int>(x); px < x + w; ++px) {
            float d = SdRoundRect(px + 0.5f, py + 0.5f, x + 1.5f, y + 1.5f, x + w - 1.5f, y + h - 1.5f, 6.5f);
            float cov = Clamp01(0.5f - d);
            if (cov <= 0) continue;
            float t = (py + 0.5f - y) / h;
            c.Blend(px, py, Mix(Rgb(50, 88, 134), Rgb(20, 36, 66), t), cov);
        }
    c.FillRoundRect(x + 3, y + 2.5f, x + w - 3, y + h * 0.45f, 5, Rgb(255, 255, 255, 28));
    const float px = 17;
    text.DrawShadowed(c, Face::Bold, px, x + w / 2, y + (h - text.LineHeight(Face::Bold, px)) / 2, label,
                      palette::kText, palette::kShadow, 1.5f, Align::Center);
}

Canvas Cursor() {
    // An arrow pointing at the button; its tip stays clear of the back button,
    // which starts 20 px right of the cursor on the code screen.
    const int w = L::kCursorW, h = L::kCursorH;
    const std::vector<float> outer = {1, 3, 19, 13, 1, 23, 5, 13};
    const std::vector<float> inner = {3.5f, 6.8f, 15.2f, 13, 3.5f, 19.2f, 6.6f, 13};
    Canvas c(w, h, palette::kPanel);
    c.FillPolygon(outer, Rgb(16, 70, 28));
    c.FillPolygon(inner, palette::kAlien);
    c.FillPolygon({3.5f, 6.8f, 15.2f, 13, 6.6f, 13}, Mix(palette::kAlien, Rgb(255, 255, 255), 0.35f));
    Canvas mask(w, h, Col{0, 0, 0, 0});
    mask.FillPolygon(outer, Rgb(255, 255, 255));
    AvoidPureBlack(c);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask.At(x, y).a < 1.0f / 255) c.At(x, y) = Col{0, 0, 0, 1};  // see-through
    return c;
}

}  // namespace

Canvas MenuBackground(const Canvas& scenery) {
    Canvas c = scenery;
    ButtonIcons(c);
    return c;
}

void WriteMenuPictures(const std::string& dataDir, TextRenderer& text, const Canvas& scenery, const Canvas& win,
                       const Texts& t) {
    const std::string dir = dataDir + "/" + t.folder + "/";
    struct B {
        const char* file;
        int x, y;
        const std::string* label;
    };
    for (const B& b : {B{"but1.bmp", L::kStartX, L::kStartY, &t.start}, B{"but2.bmp", L::kCodeX, L::kCodeY, &t.code},
                       B{"but3.bmp", L::kQuitX, L::kQuitY, &t.quit}}) {
        Canvas c = win.Crop(b.x, b.y, L::kButtonW, L::kButtonH);
        Button(c, text, 0, 0, L::kButtonW, *b.label);
        WriteBmp24(dir + b.file, c);
    }
    // Code screen: the panel over the background, the back button over the panel.
    // (cut from the scenery without the button signs, so only the panel shows)
    Canvas screen = win;
    Canvas pass = scenery.Crop(L::kPassX, L::kPassY, L::kPassW, L::kPassH);
    const float mid = L::kPassW / 2.0f - 3;
    text.DrawShadowed(pass, Face::Bold, 19, mid, 8, t.codeTitle, palette::kGold, palette::kShadow, 1.5f,
                      Align::Center);
    for (const std::string& line : text.Wrap(Face::Regular, 14, t.codeHint, L::kPassW - 30))
        text.Draw(pass, Face::Regular, 14, mid, 36, line, palette::kText, Align::Center);
    // three blank key caps joined by "+" beside the back button
    float kx = L::kBackX - L::kPassX + L::kBackW + 12;
    for (int k = 0; k < 3; ++k) {
        kx += KeyCap(pass, text, "?", kx, L::kBackY - L::kPassY + 2, 22);
        if (k < 2) {
            text.Draw(pass, Face::Bold, 14, kx + 5, L::kBackY - L::kPassY + 4, "+", palette::kTextDim, Align::Center);
            kx += 10;
        }
    }
    WriteBmp24(dir + "pass.bmp", pass);
    screen.Draw(pass, L::kPassX, L::kPassY);
    Canvas back = screen.Crop(L::kBackX, L::kBackY, L::kBackW, L::kButtonH);
    Button(back, text, 0, 0, L::kBackW, t.back);
    WriteBmp24(dir + "but4.bmp", back);
    WriteBmp24(dir + "cur.bmp", Cursor());
}

}  // namespace assetgen
