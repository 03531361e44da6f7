// Language-independent pictures: the language screen and its cursor, the two
// intro pictures, the Mars backdrop of the saucer scene, the star field of the
// space flight, the credits and the five credit banners of the menu.
#include <cmath>
#include <string>

#include "backdrops.h"
#include "bmp_writer.h"
#include "pictures.h"
#include "screen_layout.h"
#include "texture_kit.h"

namespace assetgen {

namespace L = layout;

namespace {

Canvas LanguageScreen(TextRenderer& text) {
    Canvas c(L::kScreenW, L::kScreenH);
    NightSky(c, Rgb(4, 6, 20), Rgb(30, 20, 60), 600);
    NebulaClouds(c, 41, Rgb(60, 40, 130, 120), Rgb(20, 90, 120, 90), 0.9f);
    Stars(c, 42, 500, 600);
    Planet(c, 120, 470, 150, Rgb(60, 110, 170), Rgb(140, 200, 230), 43, false);
    Vignette(c, 0.35f);  // before the panel: the cursor relies on its plain face
    text.DrawOutlined(c, Face::Bold, 72, 400, 70, "VELMORA", palette::kGold, Rgb(60, 30, 10), 3, Align::Center);
    // The choices: the cursor stands left of each label, at (290, 272) and (290, 331).
    const float x0 = 240, y0 = 214, x1 = 580, y1 = 392;
    Panel(c, x0, y0, x1, y1, 16);
    text.Draw(c, Face::Regular, 17, (x0 + x1) / 2, y0 + 14, "Vyber si jazyk  ·  Choose your language",
              palette::kTextDim, Align::Center);
    c.Line(x0 + 20, y0 + 44, x1 - 20, y0 + 44, 1, Rgb(90, 190, 110, 120));
    const float labelX = L::kLangCursorX + L::kLangCursorSize + 14, px = 28;
    const float lh = text.LineHeight(Face::Bold, px);
    for (int k = 0; k < 2; ++k) {
        float cy = (k == 0 ? L::kLangSlovakY : L::kLangEnglishY) + L::kLangCursorSize / 2.0f;
        text.DrawShadowed(c, Face::Bold, px, labelX, cy - lh / 2, k == 0 ? "Slovensky" : "English", palette::kText,
                          palette::kShadow, 2);
    }
    // how to choose, under the panel
    float kx = 300;
    const float ky = 412, kh = 26;
    kx += KeyCap(c, text, "↑", kx, ky, kh) + 6;
    kx += KeyCap(c, text, "↓", kx, ky, kh) + 10;
    text.Draw(c, Face::Regular, 16, kx, ky + 3, "·", palette::kTextDim);
    kx += 14;
    kx += KeyCap(c, text, "Enter", kx, ky, kh) + 10;
    text.Draw(c, Face::Regular, 16, kx, ky + 3, "OK", palette::kTextDim);
    return c;
}

Canvas LanguageCursor() {
    // Opaque: the square stands on the flat panel face, so its corners are that colour.
    const int n = L::kLangCursorSize;
    Canvas c(n, n, palette::kPanel);
    c.Glow(18, 16, 16, Rgb(120, 230, 90, 90), 1.5f);
    c.FillPolygon({5, 4, 29, 16, 5, 28, 10, 16}, Rgb(16, 70, 28));
    c.FillPolygon({7.5f, 8, 25, 16, 7.5f, 24, 11.8f, 16}, palette::kAlien);
    c.FillPolygon({7.5f, 8, 25, 16, 11.8f, 16}, Mix(palette::kAlien, Rgb(255, 255, 255), 0.35f));
    return c;
}

Canvas IntroSplash(TextRenderer& text) {
    Canvas c(L::kScreenW, L::kScreenH, Rgb(6, 8, 18));
    NebulaClouds(c, 51, Rgb(40, 60, 120, 90), Rgb(60, 30, 100, 80), 0.7f);
    Stars(c, 52, 260, 600);
    c.Glow(400, 250, 230, Rgb(60, 160, 90, 70), 1.5f);
    Emblem(c, 400, 250, 120);
    text.DrawOutlined(c, Face::Bold, 58, 400, 400, "VELMORA", palette::kText, Rgb(20, 40, 30), 2, Align::Center);
    c.Line(250, 476, 550, 476, 2, Rgb(120, 230, 90, 180));
    Vignette(c, 0.5f);
    return c;
}

Canvas TitleScene(TextRenderer& text) {
    Canvas c(L::kScreenW, L::kScreenH);
    NightSky(c, Rgb(8, 10, 34), Rgb(120, 60, 90), 420);
    NebulaClouds(c, 61, Rgb(120, 50, 150, 100), Rgb(40, 110, 170, 80), 0.8f);
    Stars(c, 62, 380, 430);
    Planet(c, 600, 250, 110, Rgb(80, 150, 90), Rgb(200, 230, 160), 63, true);
    Saucer(c, 250, 190, 110, true);
    Hills(c, 470, 90, 300, Rgb(70, 40, 80), 64);
    Hills(c, 560, 90, 200, Rgb(30, 20, 44), 65);
    Hills(c, 610, 40, 140, Rgb(12, 10, 22), 66);
    AlienFigure(c, 150, 566, 150, true);
    text.DrawOutlined(c, Face::Bold, 100, 400, 40, "VELMORA", palette::kGold, Rgb(60, 30, 10), 4, Align::Center);
    Vignette(c, 0.35f);
    return c;
}

Canvas MarsBackdrop() {
    Canvas c(L::kScreenW, L::kScreenH);
    NightSky(c, Rgb(40, 18, 30), Rgb(220, 130, 90), 380);
    Stars(c, 71, 90, 200);
    Planet(c, 640, 110, 26, Rgb(170, 150, 130), Rgb(200, 190, 170), 72, false);
    Planet(c, 540, 70, 11, Rgb(150, 130, 120), Rgb(190, 170, 150), 73, false);
    c.Glow(200, 360, 260, Rgb(255, 200, 140, 90), 1.5f);  // low sun haze
    Hills(c, 400, 70, 320, Rgb(170, 80, 50), 74);
    Hills(c, 450, 60, 220, Rgb(140, 60, 36), 75);
    Hills(c, 520, 60, 160, Rgb(110, 44, 28), 76);
    Hills(c, 590, 40, 110, Rgb(78, 30, 20), 77);
    // scattered rocks in the foreground
    Rng rng(78);
    for (int i = 0; i < 30; ++i) {
        float x = rng.Range(0, 800), y = rng.Range(540, 600), r = rng.Range(3, 12);
        c.FillEllipse(x, y, r * 1.4f, r, Rgb(60, 24, 16));
        c.FillEllipse(x - r * 0.3f, y - r * 0.3f, r * 0.8f, r * 0.5f, Rgb(120, 56, 36));
    }
    return c;
}

Canvas SpaceBackdrop() {
    Canvas c(L::kScreenW, L::kScreenH, Rgb(2, 3, 10));
    NebulaClouds(c, 81, Rgb(110, 40, 150, 130), Rgb(20, 120, 150, 110), 1.0f);
    Stars(c, 82, 900, 600);
    Planet(c, 690, 90, 34, Rgb(60, 120, 200), Rgb(150, 220, 160), 83, false);  // home, far ahead
    return c;
}

Canvas Credits(TextRenderer& text) {
    Canvas c(L::kScreenW, L::kScreenH, Rgb(6, 8, 18));
    NebulaClouds(c, 91, Rgb(40, 60, 120, 90), Rgb(60, 30, 100, 80), 0.6f);
    Stars(c, 92, 300, 600);
    Emblem(c, 400, 110, 64);
    text.DrawOutlined(c, Face::Bold, 52, 400, 186, "VELMORA", palette::kGold, Rgb(60, 30, 10), 2, Align::Center);
    const char* lines[][2] = {
        {"Game design and programming", "the Velmora team"},
        {"Graphics, models, music and sounds", "generated from code by velmora-assetgen"},
        {"Text font", "Liberation Sans"},
        {"Thanks for playing!", ""},
    };
    float y = 280;
    for (const auto& l : lines) {
        text.Draw(c, Face::Regular, 18, 400, y, l[0], palette::kTextDim, Align::Center);
        if (*l[1]) text.Draw(c, Face::Bold, 24, 400, y + 24, l[1], palette::kText, Align::Center);
        y += 68;
    }
    return c;
}

Canvas Banner(TextRenderer& text, const std::string& title, const std::string& line, int index) {
    // The first 20 columns lie off screen; the words start well to the right of
    // them. The picture is black where it shows no words: the menu background
    // holds a framed black screen right behind it (see BannerFrame), so the
    // menu's fade to black leaves the frame and the hills as they are.
    Canvas c(L::kBannerW, L::kBannerH, Rgb(0, 0, 0));
    const float y0 = 0, x1 = L::kBannerW, y1 = L::kBannerH;
    const float left = -L::kBannerX + 16;
    Emblem(c, left + 28, (y0 + y1) / 2, 26);
    const float tx = left + 68, width = x1 - tx - 12;
    auto titleLines = text.Wrap(Face::Bold, 22, title, width);
    auto bodyLines = text.Wrap(Face::Regular, 16, line, width);
    float y = (y0 + y1) / 2 - (titleLines.size() * 26 + bodyLines.size() * 20) / 2.0f;
    for (const auto& l : titleLines) {
        text.DrawShadowed(c, Face::Bold, 22, tx, y, l, palette::kGold, palette::kShadow, 1.5f);
        y += 26;
    }
    for (const auto& l : bodyLines) {
        text.Draw(c, Face::Regular, 16, tx, y, l, palette::kText);
        y += 20;
    }
    // page dots: which of the five this is
    for (int k = 0; k < 5; ++k)
        c.FillCircle(x1 - 20 - (4 - k) * 12, y1 - 16, 3, k == index ? palette::kAlien : Rgb(80, 90, 110));
    return c;
}

}  // namespace

void WriteFrontPictures(const std::string& dataDir, TextRenderer& text, const Canvas& win) {
    WriteBmp16(dataDir + "/1.bmp", LanguageScreen(text));
    WriteBmp24(dataDir + "/cur.bmp", LanguageCursor());
    WriteBmp16(dataDir + "/2.bmp", IntroSplash(text));
    WriteBmp16(dataDir + "/3.bmp", TitleScene(text));
    WriteBmp16(dataDir + "/media/mars.bmp", MarsBackdrop());
    WriteBmp16(dataDir + "/space.bmp", SpaceBackdrop());
    WriteBmp16(dataDir + "/credits.bmp", Credits(text));
}

void WriteBanners(const std::string& dataDir, TextRenderer& text, const Texts& t) {
    for (size_t i = 0; i < t.banners.size(); ++i)
        WriteBmp24(dataDir + "/drav/" + t.folder + "/drav" + std::to_string(i + 1) + ".bmp",
                   Banner(text, t.banners[i][0], t.banners[i][1], static_cast<int>(i)));
}

}  // namespace assetgen
