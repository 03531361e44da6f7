// A written record of every placement a level builder makes, kept only when
// GameState::Placed points at one: the level map draws from it and the layout
// tests check looks and positions against it. Play never sets it.
#pragma once

#include <string>
#include <vector>

enum class PlacedKind { Tile, SmallTile, Hazard, TurningPlatform, MovingPlatform, Box, Geyser, PickUp, Rock, Volcano, Sign };

const char* PlacedKindName(PlacedKind kind);

struct PlacedObject {
    PlacedKind kind;
    float X = 0, Y = 0, Z = 0;
    std::string file;      // the 3DS mesh ("Pstred", "box", "hora3", ...)
    std::string texture;
    std::string material;
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;  // moving platforms
    float angle = 0;       // rocks and signs
    float Period = 0;      // geysers
    bool EndsLevel = false;  // pick-ups
};

struct PlacementLog {
    std::vector<PlacedObject> objects;
};
