// The pictures of the data folder: the language screen, the intro pictures,
// the menu, the credit banner and, in english/ and czech/, every picture with
// words on it.
#pragma once

#include <string>

#include "canvas.h"
#include "text.h"
#include "texts.h"

namespace assetgen {

void WritePictures(const std::string& dataDir, TextRenderer& text);

// The parts, one file each.
Canvas MenuScenery(TextRenderer& text);         // the menu's sky, title and panel
Canvas MenuBackground(const Canvas& scenery);   // win.bmp: the scenery and the button signs
void WriteMenuPictures(const std::string& dataDir, TextRenderer& text, const Canvas& scenery,
                       const Canvas& win, const Texts& t);  // but1-4, cur, pass
void WriteFrontPictures(const std::string& dataDir, TextRenderer& text,
                        const Canvas& win);  // 1, cur, 2, 3, mars, space, credits
void WriteBanners(const std::string& dataDir, TextRenderer& text,
                  const Texts& t);  // drav/<language>/drav1-5
void WriteScreenPictures(const std::string& dataDir, TextRenderer& text,
                         const Texts& t);  // status, exit, end, load, story, end1, end2, nev

// A key cap with `label` on it, its top-left corner at (x, y), `h` tall; returns its width.
float KeyCap(Canvas& c, TextRenderer& text, const std::string& label, float x, float y, float h);

// Draws paragraphs wrapped to `width` from (x, y); returns the y below the last line.
float Paragraphs(Canvas& c, TextRenderer& text, const std::vector<std::string>& paras, float x,
                 float y, float width, float px, Col col, float gap);

}  // namespace assetgen
