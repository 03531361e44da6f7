// The game's icon for the desktop: the emblem of the title pictures, as PNGs of
// the usual sizes and as an SVG drawn from the same shapes, laid out as the
// hicolor icon theme keeps them (hicolor/NxN/apps/ID.png, hicolor/scalable/apps/ID.svg).
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The pixel sizes written as PNGs.
const std::vector<int>& IconSizes();

// Writes every size and the SVG under `dir` for the application id `id`.
void WriteIcons(const std::string& dir, const std::string& id);

// The SVG text of the icon, `size` units square.
std::string IconSvg(float size);

}  // namespace assetgen
