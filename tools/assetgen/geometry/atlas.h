// Where each creature's parts take their colours from: rectangular regions of
// its 256 x 256 skin. The texture generator paints these regions; the models
// map their parts into them.
//
// How a part lies in its region (u across, v down, as the picture is seen):
// - round parts (heads, bodies, limbs, eyes, rocks) wrap once around: the
//   left and right edges of the region meet at the back of the part, the
//   middle column faces forward; the top row is the part's top (or, for a
//   limb, the joint it hangs from), the bottom row its far end. Paint regions
//   so that they tile sideways and stay plain near the top and bottom rows.
// - box parts show the whole region on every face (a face keeps the region's
//   top at its top); where a box has a face region of its own it is named.
// Leave a margin of two pixels of the same colour around each region; the
// models keep their coordinates two pixels inside.
//
// alien.bmp — the player's green alien
//   (  0,   0)-(128, 128) body skin: torso, arms, legs (smooth green, paler belly
//                          stripe down the middle column)
//   (128,   0)-(256, 128) head skin: the face is the middle column, mouth area in
//                          the lower middle (a small dark slit drawn there shows),
//                          crown at the top
//   (  0, 128)-( 64, 192) eyes: glossy black with a small white highlight upper left
//   ( 64, 128)-(128, 192) hands and feet: darker green
//   (128, 128)-(192, 192) blaster: grey metal, an orange muzzle in the lower rows
//   (192, 128)-(256, 192) belt: dark grey-violet band with a small buckle mid
//   (  0, 192)-( 64, 256) antenna tips: glowing yellow-green
//
// bot.bmp — both kinds of bot (walk, spin, death, kick and hop models)
//   (  0,   0)-(128, 128) armour plates: torso sides and back, pelvis, limbs
//   (128,   0)-(256, 128) face: the head's front face (a dark visor band across
//                          the middle with two glowing eyes); the other head
//                          faces use the armour region
//   (  0, 128)-(128, 192) joints: dark rubber grey (shoulders, hips, knees, neck)
//   (128, 128)-(192, 192) lamp: glowing red (antenna bulb, eyes of the back)
//   (192, 128)-(256, 192) chest: the torso's front face (grille and two dials)
//   (  0, 192)-(128, 256) feet: dark metal with tread stripes
//   (128, 192)-(256, 256) hands: claw metal, lighter than the armour
//
// cuciak.bmp — the dormant creature
//   (  0,   0)-(128, 128) shell: the two back plates (dark chitin with spots; the
//                          plates' outer side shows the whole region)
//   (128,   0)-(256, 128) body: the soft round body and head (lighter, ribbed)
//   (  0, 128)-(128, 192) legs: banded chitin
//   (128, 128)-(192, 192) eyes: glossy yellow with a dark slit
//   (192, 128)-(256, 192) mandibles and claws: ivory
//
// golem.bmp — the stone golem
//   (  0,   0)-(128, 128) rock: torso, head and pelvis (rough grey-brown stone)
//   (128,   0)-(256, 128) dark rock: arms, legs and fists (darker, mossy)
//   (  0, 128)-( 64, 192) eyes: glowing orange
//   ( 64, 128)-(192, 192) core: glowing cracks of the chest stone
//
// robot1.bmp — the robot
//   (  0,   0)-(128, 128) armour: torso, shoulder pads, shins (painted plates)
//   (128,   0)-(256, 128) steel: upper arms, thighs, pelvis, neck (bare metal)
//   (  0, 128)-( 64, 192) eye: glowing red visor band
//   ( 64, 128)-(128, 192) joints: dark grey
//   (128, 128)-(256, 192) head: the head dome
//   (  0, 192)-(128, 256) fists: heavy dark steel
//   (128, 192)-(256, 256) feet: dark metal
//
// ufotex.bmp — the saucer (intro and space flight)
//   (  0,   0)-(128, 128) hull: the upper hull (metal with panel lines, wrapped
//                          around; top row at the dome)
//   (128,   0)-(256, 128) dome: the glass cockpit (pale blue, a highlight)
//   (  0, 128)-( 64, 192) light on: bright yellow-white
//   ( 64, 128)-(128, 192) light off: dim orange
//   (128, 128)-(256, 192) underside: dark metal with a glowing ring in the middle rows
//                          (the top row is the rim, the bottom row the centre)
//   (128, 192)-(256, 256) nozzles: dark metal, orange glow in the bottom rows (the
//                          nozzle mouth)
//
// level4.bmp — a ground texture the tiles and the hills share
//   the whole picture: a tile's top (sandstone slabs inside a dark rim)
//   the left strip of the rim, (0, 0)-(14, 256): the hills, wrapped round once
//                          (plain along u, dark sediment bands down v)
#pragma once

#include "mesh_kit.h"

namespace assetgen::geo::atlas {

// A region of a 256-pixel skin, kept two pixels inside its edges.
inline UvRect Region(int x0, int y0, int x1, int y1) { return PixelRect(x0 + 2, y0 + 2, x1 - 2, y1 - 2); }

namespace alien {
inline const UvRect kBody = Region(0, 0, 128, 128);
inline const UvRect kHead = Region(128, 0, 256, 128);
inline const UvRect kEyes = Region(0, 128, 64, 192);
inline const UvRect kHands = Region(64, 128, 128, 192);
inline const UvRect kGun = Region(128, 128, 192, 192);
inline const UvRect kBelt = Region(192, 128, 256, 192);
inline const UvRect kGlow = Region(0, 192, 64, 256);
}  // namespace alien

namespace bot {
inline const UvRect kArmour = Region(0, 0, 128, 128);
inline const UvRect kFace = Region(128, 0, 256, 128);
inline const UvRect kJoint = Region(0, 128, 128, 192);
inline const UvRect kLamp = Region(128, 128, 192, 192);
inline const UvRect kChest = Region(192, 128, 256, 192);
inline const UvRect kFeet = Region(0, 192, 128, 256);
inline const UvRect kHands = Region(128, 192, 256, 256);
}  // namespace bot

namespace cuciak {
inline const UvRect kShell = Region(0, 0, 128, 128);
inline const UvRect kBody = Region(128, 0, 256, 128);
inline const UvRect kLegs = Region(0, 128, 128, 192);
inline const UvRect kEyes = Region(128, 128, 192, 192);
inline const UvRect kMandibles = Region(192, 128, 256, 192);
}  // namespace cuciak

namespace golem {
inline const UvRect kRock = Region(0, 0, 128, 128);
inline const UvRect kDark = Region(128, 0, 256, 128);
inline const UvRect kEyes = Region(0, 128, 64, 192);
inline const UvRect kCore = Region(64, 128, 192, 192);
}  // namespace golem

namespace robot {
inline const UvRect kArmour = Region(0, 0, 128, 128);
inline const UvRect kSteel = Region(128, 0, 256, 128);
inline const UvRect kEye = Region(0, 128, 64, 192);
inline const UvRect kJoints = Region(64, 128, 128, 192);
inline const UvRect kHead = Region(128, 128, 256, 192);
inline const UvRect kFists = Region(0, 192, 128, 256);
inline const UvRect kFeet = Region(128, 192, 256, 256);
}  // namespace robot

namespace ufo {
inline const UvRect kHull = Region(0, 0, 128, 128);
inline const UvRect kDome = Region(128, 0, 256, 128);
inline const UvRect kLightOn = Region(0, 128, 64, 192);
inline const UvRect kLightOff = Region(64, 128, 128, 192);
inline const UvRect kUnder = Region(128, 128, 256, 192);
inline const UvRect kNozzles = Region(128, 192, 256, 256);
}  // namespace ufo

namespace ground {
// The rim's width in pixels; the hills take its left strip, a pixel inside
// each side so the filter never reaches the slabs.
constexpr int kRockStripPixels = 14;
inline const UvRect kRockStrip = PixelRect(2, 0, kRockStripPixels - 2, 256);
}  // namespace ground

}  // namespace assetgen::geo::atlas
