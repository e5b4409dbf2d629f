/*
 * Turns the pieces of a level into half-tile cells and gives its boats a fixed numbering.
 * ChainCells walks one chain, and ObstacleCells merges chains and props into a grid that
 * LevelReader and LevelCheck test against. AssignOrderNumbers sorts by Rank; from then on a boat's
 * Order is its index in Boats plus 1, which the stored taps rely on.
 */
#include "tools/levelgen/Level.h"

#include <algorithm>
#include <cstdlib>

namespace ostrivo::levelgen {
namespace {

// Boats found in the layer table rank by their index there; pirates, bomb boats and unlisted boats
// follow as long as the table holds at most 36 entries.
int Rank(const LevelBoat& boat) {
    if (boat.Type == BoatType::BoomBoat) return 37;
    if (boat.Pirate) return 36;
    const auto& order = BoatLayersInNumberingOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].Type == boat.Type && order[i].Colour == boat.Colour) return static_cast<int>(i);
    }
    return 38;
}

}  // namespace

int LevelBoat::CellsX() const {
    return Horizontal() ? BoatLengthCells(Type, Pirate) : BoatWidthCells();
}

int LevelBoat::CellsY() const {
    return Horizontal() ? BoatWidthCells() : BoatLengthCells(Type, Pirate);
}

int LevelBoat::AheadX() const { return Rotation == 90 ? -1 : (Rotation == 270 ? 1 : 0); }
int LevelBoat::AheadY() const { return Rotation == 0 ? -1 : (Rotation == 180 ? 1 : 0); }

std::vector<Cell> ChainCells(const LevelChain& chain) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < chain.Posts.size(); ++i) {
        const Cell b = chain.Posts[i];
        cells.push_back(b);
        if (i == 0) continue;
        const Cell a = chain.Posts[i - 1];
        const int dx = std::abs(b.X - a.X);
        const int dy = std::abs(b.Y - a.Y);
        // Equal distances cover both a diagonal link and two posts on one cell.
        if (dx == dy) continue;
        const bool vertical = dx < dy;
        const int steps = vertical ? dy : dx;
        const int sx = vertical ? 0 : (b.X > a.X ? 1 : -1);
        const int sy = vertical ? (b.Y > a.Y ? 1 : -1) : 0;
        // Pieces stay on the earlier post's row or column: from (0,0) to (3,1) they are (1,0) and
        // (2,0).
        for (int k = 1; k < steps; ++k) cells.push_back({a.X + sx * k, a.Y + sy * k});
    }
    return cells;
}

std::vector<std::uint8_t> Level::ObstacleCells() const {
    std::vector<std::uint8_t> grid(static_cast<std::size_t>(CellsX() * CellsY()), 0);
    auto mark = [&](Cell c) {
        // Without the X test a cell past the right edge would land in the next row.
        if (c.X >= 0 && c.Y >= 0 && c.X < CellsX() && c.Y < CellsY()) grid[static_cast<std::size_t>(c.Y * CellsX() + c.X)] = 1;
    };
    for (const auto* chains : {&Fences, &Ice}) {
        for (const LevelChain& chain : *chains) {
            for (Cell c : ChainCells(chain)) mark(c);
        }
    }
    for (const LevelProp& prop : Props) {
        for (int y = 0; y < prop.CellsY; ++y) {
            for (int x = 0; x < prop.CellsX; ++x) mark({prop.Origin.X + x, prop.Origin.Y + y});
        }
    }
    return grid;
}

void AssignOrderNumbers(Level& level) {
    // The stable sort keeps boats of equal rank in map order.
    std::stable_sort(level.Boats.begin(), level.Boats.end(),
                     [](const LevelBoat& a, const LevelBoat& b) { return Rank(a) < Rank(b); });
    int order = 0;
    for (LevelBoat& boat : level.Boats) boat.Order = ++order;
}

}  // namespace ostrivo::levelgen
