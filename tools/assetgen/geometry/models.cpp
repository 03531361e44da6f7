// Writes every animated model of the asset set to media/*.md2.
#include <string>

#include "geometry.h"
#include "models.h"

namespace assetgen {

void WriteModels(const std::string& dataDir) {
    using namespace geo;
    WriteMd2(dataDir, "alien.md2", BuildAlien());
    WriteMd2(dataDir, "botwalk.md2", BuildBot(BotAnim::Walk));
    WriteMd2(dataDir, "botrotaa.md2", BuildBot(BotAnim::SpinA));
    WriteMd2(dataDir, "botrota.md2", BuildBot(BotAnim::SpinB));
    WriteMd2(dataDir, "botdeath.md2", BuildBot(BotAnim::Death));
    WriteMd2(dataDir, "botkop.md2", BuildBot(BotAnim::Kick));
    WriteMd2(dataDir, "botjump.md2", BuildBot(BotAnim::Hop));
    WriteMd2(dataDir, "cuciak.md2", BuildCuciak());
    WriteMd2(dataDir, "golem.md2", BuildGolem());
    WriteMd2(dataDir, "ahm.md2", BuildRobot());
    WriteMd2(dataDir, "ufo.md2", BuildUfo());
}

}  // namespace assetgen
