// The model skins of media/ (alien, bot, cuciak, golem, robot1, ufotex): 256 x 256
// atlases painted region by region as geometry/atlas.h lays them out.
#pragma once

#include <string>

#include "canvas.h"

namespace assetgen {

void WriteSkins(const std::string& dataDir);

Canvas PaintAlienSkin();
Canvas PaintBotSkin();
Canvas PaintCuciakSkin();
Canvas PaintGolemSkin();
Canvas PaintRobotSkin();
Canvas PaintSaucerSkin();

}  // namespace assetgen
