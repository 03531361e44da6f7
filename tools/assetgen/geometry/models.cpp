// Writes every animated model of the asset set to media/*.md2, under the
// names the game loads them by (content/asset_files.h).
#include <string>

#include "content/asset_files.h"
#include "geometry.h"
#include "models.h"

namespace assetgen {

void WriteModels(const std::string& dataDir) {
    using namespace geo;
    namespace file = content::file;
    using content::FileName;
    WriteMd2(dataDir, FileName(file::kAlienModel), BuildAlien());
    WriteMd2(dataDir, FileName(file::kBotWalk), BuildBot(BotAnim::Walk));
    WriteMd2(dataDir, FileName(file::kBotASpin), BuildBot(BotAnim::SpinA));
    WriteMd2(dataDir, FileName(file::kBotBSpin), BuildBot(BotAnim::SpinB));
    WriteMd2(dataDir, FileName(file::kBotDeath), BuildBot(BotAnim::Death));
    WriteMd2(dataDir, FileName(file::kBotBKick), BuildBot(BotAnim::Kick));
    WriteMd2(dataDir, FileName(file::kBotBHop), BuildBot(BotAnim::Hop));
    WriteMd2(dataDir, FileName(file::kCuciakModel), BuildCuciak());
    WriteMd2(dataDir, FileName(file::kGolemModel), BuildGolem());
    WriteMd2(dataDir, FileName(file::kRobotModel), BuildRobot());
    WriteMd2(dataDir, FileName(file::kUfoModel), BuildUfo());
}

}  // namespace assetgen
