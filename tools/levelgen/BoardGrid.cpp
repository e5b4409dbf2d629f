/*
 * Turns a level into bit masks that tell, for each boat, what stands in its way ahead and behind.
 * A first pass checks the footprints and marks which boat holds each cell; a second sweeps both
 * lanes of each boat over those marks, so it needs the first one complete. Bit i of a mask stands
 * for the boat at index i of the level's list.
 */
#include "tools/levelgen/BoardGrid.h"

#include <map>
#include <utility>

#include "tools/levelgen/LevelRules.h"

namespace ostrivo::levelgen {
namespace {

struct Lane {
    // An obstacle in the lane clears Open; other boats are recorded in Blockers instead and leave
    // Open as it is.
    bool Open = true;
    std::uint64_t Blockers = 0;
    int Cells = 0;  // how far the boat drives until it is clear of the board
};

// The band of cells the boat sweeps from its footprint to the edge in direction (dx, dy).
Lane Sweep(const Level& level, const LevelBoat& boat, int dx, int dy, const std::vector<std::uint8_t>& obstacles,
           const std::vector<int>& owner, std::size_t self) {
    Lane lane;
    const int cx = level.CellsX();
    const int cy = level.CellsY();
    int x0 = boat.Origin.X, x1 = boat.Origin.X + boat.CellsX();
    int y0 = boat.Origin.Y, y1 = boat.Origin.Y + boat.CellsY();
    // Cells counts the boat's own length as well. On a board 10 cells wide, a boat on x 3 and 4
    // has x0 3 and x1 5: going left it drives 5 cells and the band is 0 to 2, going right it
    // drives 7 and the band is 5 to 9.
    if (dx < 0) { lane.Cells = x1; x1 = x0; x0 = 0; }
    if (dx > 0) { lane.Cells = cx - x0; x0 = x1; x1 = cx; }
    if (dy < 0) { lane.Cells = y1; y1 = y0; y0 = 0; }
    if (dy > 0) { lane.Cells = cy - y0; y0 = y1; y1 = cy; }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::size_t cell = static_cast<std::size_t>(y * cx + x);
            if (obstacles[cell]) lane.Open = false;
            const int other = owner[cell];
            if (other >= 0 && static_cast<std::size_t>(other) != self) lane.Blockers |= std::uint64_t{1} << other;
        }
    }
    return lane;
}

}  // namespace

std::optional<BoardGrid> BoardGrid::Build(const Level& level, std::string* error) {
    if (level.Boats.size() > kMaxBoats) {
        if (error) *error = level.Name + ": " + std::to_string(level.Boats.size()) + " boats; the solver takes at most 64";
        return std::nullopt;
    }
    BoardGrid grid;
    grid.m_stepLimit = level.IsStepLevel() ? level.StepLimit : 0;
    grid.m_timeLimit = level.IsTimeLevel() ? level.TimeLimit : 0;
    const std::vector<std::uint8_t> obstacles = level.ObstacleCells();
    // The value -1 marks a cell without a boat.
    std::vector<int> owner(obstacles.size(), -1);
    for (std::size_t i = 0; i < level.Boats.size(); ++i) {
        const LevelBoat& boat = level.Boats[i];
        // Checked before the cells are marked, since a footprint beyond the board would give
        // indexes in other rows or outside the vector.
        if (boat.Origin.X < 0 || boat.Origin.Y < 0 || boat.Origin.X + boat.CellsX() > level.CellsX() ||
            boat.Origin.Y + boat.CellsY() > level.CellsY()) {
            if (error) *error = level.Name + ": boat " + std::to_string(boat.Order) + " lies outside the board";
            return std::nullopt;
        }
        for (int y = 0; y < boat.CellsY(); ++y) {
            for (int x = 0; x < boat.CellsX(); ++x) {
                owner[static_cast<std::size_t>((boat.Origin.Y + y) * level.CellsX() + boat.Origin.X + x)] = static_cast<int>(i);
            }
        }
    }
    std::map<std::pair<int, int>, int> groups;
    for (std::size_t i = 0; i < level.Boats.size(); ++i) {
        const LevelBoat& boat = level.Boats[i];
        GridBoat g;
        g.Order = boat.Order;
        g.Pirate = boat.Pirate;
        g.Bomb = boat.Type == BoatType::BoomBoat;
        if (!boat.Pirate) {
            // Boats of the same type and colour share a group, numbered in the order they first
            // appear. Pirates skip this and keep GridBoat's own default.
            auto [it, added] = groups.try_emplace({static_cast<int>(boat.Type), boat.Colour}, grid.m_groupCount);
            if (added) ++grid.m_groupCount;
            g.Group = it->second;
        }
        const int ax = boat.AheadX(), ay = boat.AheadY();
        const Lane ahead = Sweep(level, boat, ax, ay, obstacles, owner, i);
        const Lane behind = Sweep(level, boat, -ax, -ay, obstacles, owner, i);
        g.AheadOpen = ahead.Open;
        g.AheadBlockers = ahead.Blockers;
        g.BehindOpen = behind.Open;
        g.BehindBlockers = behind.Blockers;
        g.AheadSeconds = LevelRules::MoveSeconds(level.Width, level.Height, ahead.Cells, ax, ay);
        g.BehindSeconds = LevelRules::MoveSeconds(level.Width, level.Height, behind.Cells, -ax, -ay);
        // The one is 64 bits wide because shifting a plain int could not reach the higher boats.
        const std::uint64_t bit = std::uint64_t{1} << i;
        grid.m_all |= bit;
        if (!boat.Pirate) grid.m_nonPirates |= bit;
        if (g.Bomb) grid.m_bombs |= bit;
        grid.m_boats.push_back(g);
    }
    return grid;
}

}  // namespace ostrivo::levelgen
