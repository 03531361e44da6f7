// Language-dependent screens: the status bar, the leave-game question, the end
// panel, the loading screen, the story and the three closing pictures.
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

// Splits "Y / A" into the caps "Y" and "A".
std::vector<std::string> SplitKeys(const std::string& keys) {
    std::vector<std::string> out;
    size_t start = 0;
    // Each turn takes the text up to the next separator, and the last piece runs to the end. For
    // "Y / A" the first find gives 1, so "Y" is stored and start becomes 4; the next find fails
    // and "A" ends the loop. An empty string still gives one empty entry.
    for (;;) {
        size_t p = keys.find(" / ", start);
        out.push_back(keys.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 3;
    }
    return out;
}

// Key caps for one line, "/" between them; returns the width used.
float KeyCaps(Canvas& c, TextRenderer& text, const std::string& keys, float x, float y, float h) {
    // x moves along as the caps are drawn, so the starting place is kept to work out the width at
    // the end.
    float x0 = x;
    auto caps = SplitKeys(keys);
    for (size_t i = 0; i < caps.size(); ++i) {
        x += KeyCap(c, text, caps[i], x, y, h);
        if (i + 1 < caps.size()) {
            // The slash is centred 9 pixels into an 18 pixel gap, midway between two caps. No gap
            // follows the last cap, so the returned width ends at its edge.
            text.Draw(c, Face::Bold, h * 0.6f, x + 9, y + h * 0.12f, "/", palette::kTextDim, Align::Center);
            x += 18;
        }
    }
    return x - x0;
}

Canvas StatusBar(TextRenderer& text, const Texts& t) {
    // Flag 3: pure black is see-through. The shapes are hard-edged so that no
    // dark fringe shows over the scene; the numbers are printed black over the
    // two light boxes, the frame rate white over the dark tab.
    Canvas c(L::kStatusW, L::kStatusH, Rgb(16, 36, 24));
    Canvas mask(L::kStatusW, L::kStatusH, Col{0, 0, 0, 0});
    const Col white = Rgb(255, 255, 255);
    const float barR = 294;
    auto bottomRounded = [](float px, float py, float x0, float x1, float y1, float r) {
        return SdRoundRect(px, py, x0, -r - 2, x1, y1, r);
    };
    mask.FillSdf(
        0, 0, barR, L::kStatusH, [&](float x, float y) { return bottomRounded(x, y, -20, barR, 54, 12); }, white);
    // the bar: rim, face, labels, the two number boxes
    c.FillSdf(0, 0, barR, 52, [&](float x, float y) { return bottomRounded(x, y, -20, barR - 3, 51, 10); },
              Rgb(196, 220, 200));
    const Col label = Rgb(26, 70, 40);
    text.Draw(c, Face::Bold, 12, L::kEnergyX, 7, t.energy, label);
    text.Draw(c, Face::Bold, 12, L::kSlowMoX, 7, t.slowMo, label);
    for (float x : {static_cast<float>(L::kEnergyX), static_cast<float>(L::kSlowMoX)}) {
        c.FillRoundRect(x - 5, L::kNumbersY - 3, x + 88, L::kNumbersY + 22, 5, Rgb(120, 150, 126));
        c.FillRoundRect(x - 4, L::kNumbersY - 2, x + 87, L::kNumbersY + 21, 4, Rgb(246, 250, 244));
    }
    // a green energy bolt and a blue hourglass as small signs after the boxes
    const float ex = L::kEnergyX + 96, sy = L::kNumbersY + 1;
    c.FillPolygon({ex + 8, sy, ex + 1, sy + 12, ex + 7, sy + 12, ex + 3, sy + 21, ex + 13, sy + 8, ex + 7, sy + 8,
                   ex + 11, sy},
                  Rgb(40, 150, 60));
    const float hx = L::kSlowMoX + 94;
    c.FillPolygon({hx, sy, hx + 8, sy, hx + 4, sy + 10}, Rgb(40, 90, 170));
    c.FillPolygon({hx + 4, sy + 10, hx + 8, sy + 20, hx, sy + 20}, Rgb(40, 90, 170));
    AvoidPureBlack(c);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (mask.At(x, y).a < 0.5f) c.At(x, y) = Col{0, 0, 0, 1};
    return c;
}

// The dark tab the frame rate is printed on, beside the bar: its own picture,
// so that with the frame counter off nothing of it shows. Flag 3 as the bar.
Canvas FpsTab() {
    Canvas c(L::kFpsTabW, L::kFpsTabH, Rgb(16, 36, 24));  // its rim, as the bar's
    Canvas mask(L::kFpsTabW, L::kFpsTabH, Col{0, 0, 0, 0});
    auto bottomRounded = [](float px, float py, float x0, float x1, float y1, float r) {
        return SdRoundRect(px, py, x0, -r - 2, x1, y1, r);
    };
    const float w = L::kFpsTabW;
    mask.FillSdf(
        0, 0, w, L::kFpsTabH, [&](float x, float y) { return bottomRounded(x, y, 0, w, 23, 7); }, Rgb(255, 255, 255));
    c.FillSdf(
        0, 0, w, L::kFpsTabH, [&](float x, float y) { return bottomRounded(x, y, 2, w - 2, 21, 6); }, Rgb(30, 38, 60));
    AvoidPureBlack(c);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (mask.At(x, y).a < 0.5f) c.At(x, y) = Col{0, 0, 0, 1};
    return c;
}

// An opaque panel drawn over the running game: square, so no corner shows
// anything but the panel.
Canvas SquarePanel(int w, int h) {
    // The edge colour fills everything first and the face is laid 3 pixels inside it, which leaves
    // the frame.
    Canvas c(w, h, palette::kPanelEdge);
    c.FillRect(3, 3, w - 3, h - 3, palette::kPanel);
    c.FillRect(3, 3, w - 3, 40, Rgb(255, 255, 255, 10));
    return c;
}

Canvas ExitQuestion(TextRenderer& text, const Texts& t) {
    Canvas c = SquarePanel(L::kExitW, L::kExitH);
    text.DrawShadowed(c, Face::Bold, 26, L::kExitW / 2.0f, 14, t.exitTitle, palette::kGold,
                      palette::kShadow, 2, Align::Center);
    // Rows are 33 pixels apart with caps 26 high, so three rows end at 154 inside the 170 pixel
    // panel; a fourth would end at 187 and be cut off. The words start at a fixed x of 130 so they
    // line up, which leaves 102 pixels for the caps.
    float y = 62;
    for (const KeyLine& k : t.exitKeys) {
        KeyCaps(c, text, k.keys, 28, y, 26);
        text.Draw(c, Face::Regular, 19, 130, y + 2, k.text, palette::kText);
        y += 33;
    }
    return c;
}

Canvas EndPanel(TextRenderer& text, const Texts& t) {
    Canvas c = SquarePanel(L::kEndW, L::kEndH);
    text.DrawShadowed(c, Face::Bold, 36, L::kEndW / 2.0f, 28, t.endTitle, palette::kGold, palette::kShadow, 2,
                      Align::Center);
    // The line is not wrapped, so a translation has to fit the panel's 400 pixels at this size.
    text.Draw(c, Face::Regular, 20, L::kEndW / 2.0f, 86, t.endLine, palette::kText, Align::Center);
    return c;
}

// The night landscape behind the loading screen and the story.
Canvas Landscape(uint32_t seed, bool planet) {
    // Painted from back to front, each layer with its own offset from seed. A caller uses up seed
    // to seed + 4, which is why Loading and Story pass bases ten apart.
    Canvas c(L::kScreenW, L::kScreenH);
    NightSky(c, Rgb(5, 7, 22), Rgb(50, 28, 72), 520);
    NebulaClouds(c, seed, Rgb(80, 40, 130, 100), Rgb(20, 90, 140, 80), 0.7f);
    Stars(c, seed + 1, 420, 560);
    // Without the planet seed + 2 is simply skipped, so the hills keep the same seeds either way.
    if (planet) Planet(c, 680, 120, 60, Rgb(200, 120, 80), Rgb(240, 200, 150), seed + 2, true);
    Hills(c, 545, 60, 260, Rgb(40, 26, 58), seed + 3);
    Hills(c, 585, 40, 160, Rgb(16, 12, 26), seed + 4);
    return c;
}

Canvas Loading(TextRenderer& text, const Texts& t) {
    Canvas c = Landscape(101, true);
    text.DrawOutlined(c, Face::Bold, 64, 400, 36, "VELMORA", palette::kGold, Rgb(60, 30, 10), 3, Align::Center);
    text.DrawShadowed(c, Face::Bold, 34, 400, 138, t.loading, palette::kText, palette::kShadow, 2, Align::Center);
    // The panel grows with its rows: the title, then 34 pixels a key line.
    const float x0 = 130, y0 = 196, x1 = 670, step = 34;
    const float y1 = y0 + 56 + step * static_cast<float>(t.controls.size()) + 14;
    Panel(c, x0, y0, x1, y1, 16);
    text.Draw(c, Face::Bold, 22, (x0 + x1) / 2, y0 + 14, t.controlsTitle, palette::kGold, Align::Center);
    float y = y0 + 56;
    for (const KeyLine& k : t.controls) {
        KeyCaps(c, text, k.keys, x0 + 28, y, 28);
        text.Draw(c, Face::Regular, 19, x0 + 200, y + 3, k.text, palette::kText);
        y += step;
    }
    return c;
}

Canvas Story(TextRenderer& text, const Texts& t) {
    Canvas c = Landscape(111, false);
    // The dimming comes before any words are drawn, so only the landscape gets darker.
    c.Modulate([](int, int) { return 0.8f; });
    text.DrawOutlined(c, Face::Bold, 44, 400, 36, t.storyTitle, palette::kGold, Rgb(60, 30, 10), 2, Align::Center);
    c.Line(220, 100, 580, 100, 2, Rgb(250, 210, 90, 150));
    // a dark backing under the words, as tall as they need
    const float px = 24, gap = 18, width = 620;
    // The height is measured first because the backing must be painted under the words. Wrapping
    // uses the same px, width and gap that Paragraphs gets below; change them together or the
    // backing no longer fits. Three lines of height 28 count as 3 * 28 * 1.12 + 18, about 112.
    float textH = 0;
    for (const std::string& p : t.story)
        textH += text.Wrap(Face::Regular, px, p, width).size() * text.LineHeight(Face::Regular, px) * 1.12f + gap;
    // The backing starts 18 pixels above the text, and the gap counted after the last paragraph
    // gives the same margin below. The skip hint stands at 556, so textH has to stay under 420 to
    // keep clear of it.
    c.FillRoundRect(60, 118, 740, 136 + textH, 18, Col{0.02f, 0.03f, 0.08f, 0.55f}, 8);
    Paragraphs(c, text, t.story, 90, 136, width, px, palette::kText, gap);
    AlienFigure(c, 730, 584, 80, false);
    text.Draw(c, Face::Regular, 16, 400, 556, t.skipHint, palette::kTextDim, Align::Center);
    return c;
}

// An asteroid in 2D: a lumpy shaded rock.
void Asteroid(Canvas& c, float cx, float cy, float r, uint32_t seed) {
    std::vector<float> outline, light;
    for (int i = 0; i < 28; ++i) {
        float a = i * 6.2831853f / 28;
        // The 28 steps of 0.5 add up to 14, the period given to the noise, so the outline closes
        // without a jump between the last point and the first.
        float k = 0.8f + 0.35f * TileNoise(i * 0.5f, 0.5f, 14, seed);
        outline.push_back(cx + std::cos(a) * r * k);
        outline.push_back(cy + std::sin(a) * r * k * 0.85f);
        // The lit face reuses the same bumps at 0.8 of the size, moved up and left, so the darker
        // rock shows as shade at the lower right. The 0.68 is 0.8 times the 0.85 squash of the
        // outline.
        light.push_back(cx - r * 0.12f + std::cos(a) * r * k * 0.8f);
        light.push_back(cy - r * 0.12f + std::sin(a) * r * k * 0.68f);
    }
    c.FillPolygon(outline, Rgb(70, 62, 58));
    c.FillPolygon(light, Rgb(120, 110, 100));
    // Seeding from the rock's own seed gives the same craters on every run. The order of the Range
    // calls matters too: swapping them changes the picture.
    Rng rng(seed);
    for (int i = 0; i < 4; ++i) {
        float x = cx + rng.Range(-0.4f, 0.4f) * r, y = cy + rng.Range(-0.4f, 0.4f) * r, cr = rng.Range(0.08f, 0.18f) * r;
        c.FillEllipse(x, y, cr, cr * 0.8f, Rgb(80, 72, 66));
        c.FillEllipse(x + cr * 0.2f, y + cr * 0.2f, cr * 0.7f, cr * 0.5f, Rgb(60, 54, 50));
    }
}

Canvas Closing(TextRenderer& text, const std::string& title, const std::vector<std::string>& body, int kind) {
    Canvas c(L::kScreenW, L::kScreenH, Rgb(3, 4, 12));
    NebulaClouds(c, 120 + kind, Rgb(90, 40, 140, 110), Rgb(20, 110, 150, 100), 0.9f);
    Stars(c, 130 + kind, 600, 600);
    if (kind == 0) {
        // the saucer found, on a hilltop at dawn
        c.VerticalGradient(0, 600, Rgb(10, 14, 40), Rgb(150, 90, 110));
        // The gradient spans all 600 rows and lies over the stars drawn earlier, so this scene
        // gets its own after it.
        Stars(c, 135, 260, 260);
        Hills(c, 300, 60, 260, Rgb(50, 30, 60), 141);
        Saucer(c, 470, 214, 230, true);
        AlienFigure(c, 300, 292, 80, true);
    } else if (kind == 1) {
        // home ahead: a big blue planet, the saucer flying towards it
        Planet(c, 560, 180, 150, Rgb(40, 110, 200), Rgb(120, 210, 140), 142, false);
        Saucer(c, 220, 120, 120, true);
        // Centres run from x 40 to 740, heights alternate between 300 and 270, and radii go 18,
        // 24, 30 and round again.
        for (int i = 0; i < 6; ++i) Asteroid(c, 40 + i * 140.0f, 300 - (i % 2) * 30.0f, 18 + (i % 3) * 6.0f, 150 + i);
    } else {
        // hit: the saucer tumbling among rocks
        for (int i = 0; i < 7; ++i) Asteroid(c, 60 + i * 115.0f, 90 + (i % 3) * 90.0f, 24 + (i % 4) * 10.0f, 160 + i);
        // The saucer is drawn alone on a clear canvas so it can be turned as one piece. The glow
        // goes down first at the same centre, which puts it behind the hull.
        Canvas s(260, 120, Col{0, 0, 0, 0});
        Saucer(s, 130, 66, 220, false);
        c.Glow(400, 190, 120, Rgb(255, 120, 40, 120), 1.5f);
        c.DrawRotated(s, 400, 190, 0.6f);
        // Brightness rises from 0.75 at the top to nearly 1 at the bottom. It is applied before
        // the panel, so the words keep their full colour.
        c.Modulate([](int, int y) { return 0.75f + 0.25f * (y / 600.0f); });
    }
    // the panel fits its words and sits at the bottom
    const float x0 = 60, x1 = 740, y1 = 572, px = 22, gap = 12;
    float textH = 0;
    for (const std::string& p : body)
        textH += text.Wrap(Face::Regular, px, p, x1 - x0 - 72).size() * text.LineHeight(Face::Regular, px) * 1.12f + gap;
    // The bottom edge is fixed and the panel grows upwards: 84 pixels for the title part, the
    // text, then 14 below. A textH of 120 puts the top at 354; longer texts cover more of the
    // scene.
    const float y0 = y1 - (84 + textH + 14);
    Panel(c, x0, y0, x1, y1, 16);
    text.DrawShadowed(c, Face::Bold, 36, 400, y0 + 18, title, palette::kGold, palette::kShadow, 2, Align::Center);
    Paragraphs(c, text, body, x0 + 36, y0 + 80, x1 - x0 - 72, px, palette::kText, gap);
    return c;
}

}  // namespace

void WriteScreenPictures(const std::string& dataDir, TextRenderer& text, const Texts& t) {
    const std::string dir = dataDir + "/" + t.folder + "/";
    WriteBmp24(dir + "status.bmp", StatusBar(text, t));
    WriteBmp24(dir + "fps.bmp", FpsTab());
    WriteBmp24(dir + "exit.bmp", ExitQuestion(text, t));
    WriteBmp24(dir + "end.bmp", EndPanel(text, t));
    WriteBmp16(dir + "load.bmp", Loading(text, t));
    WriteBmp16(dir + "story.bmp", Story(text, t));
    WriteBmp16(dir + "end1.bmp", Closing(text, t.end1Title, t.end1, 0));
    WriteBmp16(dir + "end2.bmp", Closing(text, t.end2Title, t.end2, 1));
    WriteBmp16(dir + "nev.bmp", Closing(text, t.nevTitle, t.nev, 2));
}

}  // namespace assetgen
