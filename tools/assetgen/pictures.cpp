// Writes every picture: the menu background first, since the buttons, the
// panel and the banner are cut from it so they sit on it without a seam.
#include "pictures.h"

#include <algorithm>

#include "backdrops.h"
#include "bmp_writer.h"

namespace assetgen {

void WritePictures(const std::string& dataDir, TextRenderer& text) {
    // The menu background is stored at 16 bits; what is cut from it takes its
    // stored colours, so buttons, panel and banner join it without a seam.
    Canvas scenery = MenuScenery(text);
    Canvas win = MenuBackground(scenery);
    DitherTo565(scenery);
    DitherTo565(win);
    WriteBmp16(dataDir + "/win.bmp", win);
    WriteFrontPictures(dataDir, text, win);
    for (const Texts* t : {&EnglishTexts(), &SlovakTexts()}) {
        WriteMenuPictures(dataDir, text, scenery, win, *t);
        WriteScreenPictures(dataDir, text, *t);
        WriteBanners(dataDir, text, *t);
    }
}

float KeyCap(Canvas& c, TextRenderer& text, const std::string& label, float x, float y, float h) {
    const float px = h * 0.55f;
    const float w = std::max(h, text.Measure(Face::Bold, px, label) + h * 0.7f);
    c.FillRoundRect(x, y + 2, x + w, y + h + 2, h * 0.2f, Rgb(10, 12, 20, 200));
    c.FillRoundRect(x, y, x + w, y + h, h * 0.2f, Rgb(200, 206, 220));
    c.FillRoundRect(x + 2, y + 2, x + w - 2, y + h - 4, h * 0.16f, Rgb(240, 242, 248));
    text.Draw(c, Face::Bold, px, x + w / 2, y + (h - text.LineHeight(Face::Bold, px)) / 2 - 1, label,
              Rgb(30, 34, 50), Align::Center);
    return w;
}

float Paragraphs(Canvas& c, TextRenderer& text, const std::vector<std::string>& paras, float x,
                 float y, float width, float px, Col col, float gap) {
    const float lh = text.LineHeight(Face::Regular, px) * 1.12f;
    for (const std::string& p : paras) {
        for (const std::string& line : text.Wrap(Face::Regular, px, p, width)) {
            text.DrawShadowed(c, Face::Regular, px, x, y, line, col, palette::kShadow, 2);
            y += lh;
        }
        y += gap;
    }
    return y;
}

}  // namespace assetgen
