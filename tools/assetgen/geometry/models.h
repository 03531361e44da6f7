// Builders of the animated models (file space, Z up); each file says its
// frame ranges, scale, origin and facing.
#pragma once

#include "content/alien_frames.h"
#include "write_md2.h"

namespace assetgen::geo {

constexpr int kAlienLastFrame = content::alien::kLastFrame;

Md2Model BuildAlien();
// Bot models: one per animation file.
enum class BotAnim { Walk, SpinA, SpinB, Death, Kick, Hop };
Md2Model BuildBot(BotAnim anim);
Md2Model BuildCuciak();
Md2Model BuildGolem();
Md2Model BuildRobot();
Md2Model BuildUfo();

}  // namespace assetgen::geo
