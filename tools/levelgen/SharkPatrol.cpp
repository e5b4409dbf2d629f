/*
 * Works out where a shark is at a given second and whether a boat leaving then would meet it. The
 * constructor turns the waypoints into timed legs of one repeating cycle, and Position reads those
 * legs. Safe compares the positions with the box a boat sweeps on its way out, after Crosses has
 * ruled out boats the patrol never comes near. Hazard samples Safe over a cycle, and Hazards joins
 * the results of several sharks for each boat and direction.
 */
#include "tools/levelgen/SharkPatrol.h"

#include <algorithm>
#include <cmath>

namespace ostrivo::levelgen {
namespace {

// Edges lie on cell borders. Sweep fills in only the boat and its lane, and Near widens the box by
// the reach.
struct Box {
    float X0, Y0, X1, Y1;  // in cells, inclusive of the reach
};

// Everything a boat covers on its way out: its footprint and the lane to the edge, in cells.
Box Sweep(const LevelBoat& boat, int way, int cellsX, int cellsY) {
    float x0 = static_cast<float>(boat.Origin.X), y0 = static_cast<float>(boat.Origin.Y);
    float x1 = x0 + static_cast<float>(boat.CellsX()), y1 = y0 + static_cast<float>(boat.CellsY());
    // A way of -1 flips the heading, so only the side the boat drives towards is stretched to the
    // board's edge. A boat over x 4 to 6 and y 6 to 9, leaving towards larger y on a board 20
    // cells high, sweeps y 6 to 20.
    const int dx = boat.AheadX() * way, dy = boat.AheadY() * way;
    if (dx < 0) x0 = 0;
    if (dx > 0) x1 = static_cast<float>(cellsX);
    if (dy < 0) y0 = 0;
    if (dy > 0) y1 = static_cast<float>(cellsY);
    return {x0, y0, x1, y1};
}

// How long the slower boats take to leave the board from their place, their own length included.
float DriveSeconds(const LevelBoat& boat, int way, int cellsX, int cellsY) {
    const Box b = Sweep(boat, way, cellsX, cellsY);
    // The run goes from the boat's rear to the edge: 14 cells in that example, about 1.5 s at 9.17
    // cells a second.
    const float run = boat.AheadX() != 0 ? b.X1 - b.X0 : b.Y1 - b.Y0;
    return run / SharkPatrol::kBoatCellsPerSecond;
}

bool Near(const Box& b, float x, float y) {
    // Shark centres are cell centres; the box edges are cell edges.
    const float r = SharkPatrol::kReachCells;
    // With a reach of 1, a box over x 4 to 6 is near shark cells 3 to 6, which is one extra column
    // on either side.
    return x + 0.5f > b.X0 - r && x + 0.5f < b.X1 + r && y + 0.5f > b.Y0 - r && y + 0.5f < b.Y1 + r;
}

}  // namespace

SharkPatrol::SharkPatrol(SharkPath path) : m_path(std::move(path)) {
    const auto& w = m_path.Waypoints;
    // Fewer than two waypoints leave no legs and a zero cycle. Position then keeps the shark at
    // its only waypoint, and Hazard returns 0.
    if (w.size() < 2) return;
    // Forwards to the last waypoint, then back to the first: the game's walk, one cycle.
    std::vector<Cell> order(w.begin(), w.end());
    // Adds the inner waypoints in reverse, without repeating the last: A B C becomes A B C B, and
    // the next line closes the cycle with A.
    for (std::size_t i = w.size() - 1; i-- > 1;) order.push_back(w[i]);
    order.push_back(w.front());
    float t = 0;
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The hold comes before each walk, so Start is when movement begins. Waypoints (2,3) and
        // (5,3) give walks of 6 s starting at 1 and 8, and a cycle of 14 s.
        t += kHoldSeconds;
        const float dx = static_cast<float>(order[i].X - order[i - 1].X);
        const float dy = static_cast<float>(order[i].Y - order[i - 1].Y);
        const float walk = std::sqrt(dx * dx + dy * dy) / kCellsPerSecond;
        m_legs.push_back({t, static_cast<float>(order[i - 1].X), static_cast<float>(order[i - 1].Y), static_cast<float>(order[i].X),
                          static_cast<float>(order[i].Y), walk});
        t += walk;
    }
    m_cycle = t;
}

void SharkPatrol::Position(float seconds, float& x, float& y) const {
    if (m_legs.empty()) {
        x = m_path.Waypoints.empty() ? 0.0f : static_cast<float>(m_path.Waypoints.front().X);
        y = m_path.Waypoints.empty() ? 0.0f : static_cast<float>(m_path.Waypoints.front().Y);
        return;
    }
    // Times before zero count as zero, when the shark still holds at its first waypoint. Safe
    // relies on this when its slack reaches back before the start.
    float t = std::fmod(std::max(0.0f, seconds), m_cycle);
    // Holding before the first leg's walk, the shark is at that leg's start.
    const Leg* leg = &m_legs.front();
    // The last leg whose hold has begun wins. In the 14 s cycle, second 10 falls in the leg that
    // starts at 8, a third of the way from x 5 back to 2, so x is 4.
    for (const Leg& l : m_legs) {
        if (t >= l.Start - kHoldSeconds) leg = &l;
    }
    const float f = std::clamp((t - leg->Start) / leg->Walk, 0.0f, 1.0f);
    x = leg->X0 + (leg->X1 - leg->X0) * f;
    y = leg->Y0 + (leg->Y1 - leg->Y0) * f;
}

bool SharkPatrol::Crosses(const LevelBoat& boat, int way, int cellsX, int cellsY) const {
    const Box b = Sweep(boat, way, cellsX, cellsY);
    for (const Cell c : Cells()) {
        if (Near(b, static_cast<float>(c.X), static_cast<float>(c.Y))) return true;
    }
    return false;
}

bool SharkPatrol::Safe(const LevelBoat& boat, int way, int cellsX, int cellsY, float seconds) const {
    // The cheap test on the patrol's cells spares the frame-by-frame walk below for boats far from
    // the shark.
    if (!Crosses(boat, way, cellsX, cellsY)) return true;
    const Box b = Sweep(boat, way, cellsX, cellsY);
    const float from = seconds - kSlackSeconds;
    const float to = seconds + DriveSeconds(boat, way, cellsX, cellsY) + kSlackSeconds;
    for (float t = from; t <= to; t += 1.0f / 60.0f) {
        float x = 0, y = 0;
        Position(t, x, y);
        if (Near(b, x, y)) return false;
    }
    return true;
}

float SharkPatrol::Hazard(const LevelBoat& boat, int way, int cellsX, int cellsY) const {
    if (m_cycle <= 0 || !Crosses(boat, way, cellsX, cellsY)) return 0.0f;
    int unsafe = 0, samples = 0;
    // Samples four tap moments a second. A 14 s cycle gives about 56 samples, and 14 unsafe ones
    // make a hazard of 0.25.
    for (float t = 0; t < m_cycle; t += 0.25f, ++samples) unsafe += Safe(boat, way, cellsX, cellsY, t) ? 0 : 1;
    return samples ? static_cast<float>(unsafe) / static_cast<float>(samples) : 0.0f;
}

std::vector<std::array<float, 2>> SharkPatrol::Hazards(const Level& level, const std::vector<SharkPath>& sharks) {
    std::vector<std::array<float, 2>> hazards(level.Boats.size(), {0.0f, 0.0f});
    const std::vector<SharkPatrol> patrols(sharks.begin(), sharks.end());
    for (std::size_t i = 0; i < level.Boats.size(); ++i) {
        for (std::size_t w = 0; w < 2; ++w) {
            float safe = 1;
            // Treats the sharks as independent. Hazards of 0.2 and 0.5 leave 0.8 * 0.5 = 0.4 safe,
            // and halving the remaining 0.6 gives 0.3. Slot 0 is ahead and slot 1 behind, the
            // order CasualLossRate reads.
            for (const SharkPatrol& p : patrols) safe *= 1.0f - p.Hazard(level.Boats[i], w == 0 ? 1 : -1, level.CellsX(), level.CellsY());
            hazards[i][w] = 0.5f * (1.0f - safe);
        }
    }
    return hazards;
}

std::vector<Cell> SharkPatrol::Cells() const {
    std::vector<Cell> cells;
    const auto& w = m_path.Waypoints;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (i == 0) {
            cells.push_back(w[0]);
            continue;
        }
        const int dx = (w[i].X > w[i - 1].X) - (w[i].X < w[i - 1].X);
        const int dy = (w[i].Y > w[i - 1].Y) - (w[i].Y < w[i - 1].Y);
        if (dx != 0 && dy != 0) {  // not a leg the generator writes; its ends at least
            cells.push_back(w[i]);
            continue;
        }
        // Steps one cell at a time and leaves out the leg's start, which the previous leg already
        // added. From (2,3) to (5,3) it adds x 3, 4 and 5. The loop ends only because one
        // coordinate already matches.
        for (Cell c = w[i - 1]; !(c == w[i]);) {
            c.X += dx;
            c.Y += dy;
            cells.push_back(c);
        }
    }
    return cells;
}

}  // namespace ostrivo::levelgen
