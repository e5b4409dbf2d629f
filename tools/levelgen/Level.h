#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/MapNames.h"

namespace ostrivo::levelgen {

// A cell of the half-tile grid: x to the right, y downwards, from the board's top-left corner.
// A board of W x H tiles has 2W x 2H cells.
struct Cell {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// One boat, pirate or bomb boat. Its footprint covers whole cells; the map object sits at the
// footprint's centre.
struct LevelBoat {
    int Order = 0;  // order number, given by AssignOrderNumbers
    BoatType Type = BoatType::Small;  // pirates are Medium-sized, bomb boats are BoomBoat
    bool Pirate = false;
    int Colour = 0;    // 0..11; bomb boats 0; pirates -1
    int Rotation = 0;  // 0, 90, 180 or 270 as stored; the heading is -Rotation
    Cell Origin;       // top-left cell of the footprint

    bool Horizontal() const { return Rotation == 90 || Rotation == 270; }
    int CellsX() const;
    int CellsY() const;
    // The way the bow points, in cells: rotation 0 up, 180 down, 90 left, 270 right.
    int AheadX() const;
    int AheadY() const;
    friend bool operator==(const LevelBoat&, const LevelBoat&) = default;
};

// Posts of one fence or ice chain in map order; the links between consecutive posts are pieces.
struct LevelChain {
    int Id = 0;
    std::vector<Cell> Posts;
    friend bool operator==(const LevelChain&, const LevelChain&) = default;
};

struct LevelProp {
    std::string Kind;  // an `ObjectType` name
    int Rotation = 0;
    Cell Origin;
    int CellsX = 2;
    int CellsY = 2;
    friend bool operator==(const LevelProp&, const LevelProp&) = default;
};

struct Level {
    std::string Name;
    int Width = 0;  // tiles
    int Height = 0;
    std::vector<LevelBoat> Boats;  // by order number once numbered
    std::vector<LevelChain> Fences;
    std::vector<LevelChain> Ice;
    std::vector<LevelProp> Props;
    int StepLimit = 0;  // moves; a step level when at least 1
    int TimeLimit = 0;  // whole seconds; ignored on a step level

    int CellsX() const { return Width * 2; }
    int CellsY() const { return Height * 2; }
    bool IsStepLevel() const { return StepLimit >= 1; }
    bool IsTimeLevel() const { return !IsStepLevel() && TimeLimit > 0; }
    // Cells that posts, chain pieces and props cover, row by row (index y * CellsX() + x).
    std::vector<std::uint8_t> ObstacleCells() const;
    friend bool operator==(const Level&, const Level&) = default;
};

// The cells one chain covers: its posts and the pieces of every link, laid from the earlier post
// along the link's longer axis as the map loader lays them (no pieces when both axes are equal).
std::vector<Cell> ChainCells(const LevelChain& chain);

// Sorts the boats into the map loader's fixed order (boat layers by colour index and size,
// objects in layer order, then pirates, then bomb boats) and numbers them from 1.
void AssignOrderNumbers(Level& level);

}  // namespace ostrivo::levelgen
