// Fitting the picture into the window.
#include "engine/gl/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

PictureLayout LayOutPicture(int windowWidth, int windowHeight, Aspect aspect, int renderScale) {
    PictureLayout l;
    if (windowWidth <= 0 || windowHeight <= 0) return l;
    l.windowWidth = windowWidth;
    l.windowHeight = windowHeight;
    const double w = windowWidth, h = windowHeight;
    const double lowest = 4.0 / 3.0, highest = aspect == Aspect::Wide ? kWidestAspect : lowest;
    const double shape = std::clamp(w / h, lowest, highest);
    // The largest rectangle of that shape in the window, in whole pixels.
    if (w / h >= shape) {
        l.height = windowHeight;
        l.width = std::min(windowWidth, static_cast<int>(std::lround(h * shape)));
    } else {
        l.width = windowWidth;
        l.height = std::min(windowHeight, static_cast<int>(std::lround(w / shape)));
    }
    l.width = std::max(l.width, 1);
    l.height = std::max(l.height, 1);
    l.x = (windowWidth - l.width) / 2;
    l.y = (windowHeight - l.height) / 2;
    const double scale = std::clamp(renderScale, kMinRenderScale, kMaxRenderScale) / 100.0;
    l.drawWidth = std::max(1, static_cast<int>(std::lround(l.width * scale)));
    l.drawHeight = std::max(1, static_cast<int>(std::lround(l.height * scale)));
    // The game's 4:3 screen, as high as the picture; a picture that is 4:3
    // already is the box, to the pixel.
    l.unit = static_cast<float>(l.drawHeight) / 600.0f;
    l.boxWidth = std::min(l.drawWidth, static_cast<int>(std::lround(l.drawHeight * 4.0 / 3.0)));
    if (aspect == Aspect::Classic || l.drawWidth - l.boxWidth <= 1) l.boxWidth = l.drawWidth;
    l.boxX = (l.drawWidth - l.boxWidth) / 2;
    return l;
}

}  // namespace engine
