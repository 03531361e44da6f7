// Builders of the static meshes (file space, Z up, engine units unless the
// game scales the mesh; each builder says where its origin lies).
#pragma once

#include "mesh_kit.h"

namespace assetgen::geo {

// Tiles and level furniture (meshes_tiles.cpp).
Mesh BuildPstred();   // 50 x 50 tile, top at z = 0, 25 deep
Mesh BuildPhell();    // the same top with a jagged rocky underside
Mesh BuildPmal();     // 40 x 40 small tile, top at z = 0
Mesh BuildPrhlava();  // studded hazard plate lying on a tile's top
Mesh BuildBox();      // crate 50 wide, standing on z = 0, 45 tall
Mesh BuildGejzir();   // vent ring standing on a tile's top
Mesh BuildLuc();      // flat 100 x 100 quad just above z = 0 (shadow, dust)

// Scenery (meshes_scenery.cpp).
Mesh BuildHora(int variant);  // rocky hills 1..4, base at z = 0
Mesh BuildSopka();            // volcano, crater rim 36 above its base
Mesh BuildSignBoard();        // board on top of the post, centred on the post's axis
Mesh BuildSignPost();         // the post, standing on z = 0

// Pick-ups, shots and the space scene (meshes_items.cpp).
Mesh BuildDend();    // exit diamond, about 100 tall
Mesh BuildDblue();   // bonus gem, about 100 tall
Mesh BuildLaser();   // bolt along +Y of the file (the engine's +Z)
Mesh BuildBrain();   // brain centred on the origin
Mesh BuildSphere();  // sphere of radius 50 centred on the origin
Mesh BuildAster();   // lumpy asteroid centred on the origin

}  // namespace assetgen::geo
