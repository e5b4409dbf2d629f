#pragma once
#include <array>
#include <vector>

#include "tools/levelgen/Level.h"

namespace ostrivo::levelgen {

// A shark's patrol: waypoints at half-tile cell centres, walked back and forth along straight
// legs. The map carries none; the stored solution does ("sharks"), and the game swims them.
struct SharkPath {
    std::vector<Cell> Waypoints;
    friend bool operator==(const SharkPath&, const SharkPath&) = default;
};

// Where the game's shark is at a given time after the board starts, and whether a boat tapped at
// that moment drives out clear of it. The game moves a shark a fixed 0.01 units a frame (60 frames
// a second, a half-tile cell being 1.2 units), holding 1 s at every waypoint; a boat driving out
// that meets it is wrecked. A tap is safe when the shark keeps its reach away from everything the
// boat sweeps, from its place to the board's edge, for as long as the slowest boat takes.
class SharkPatrol {
public:
    static constexpr float kCellsPerSecond = 0.01f * 60.0f / 1.2f;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kReachCells = 1.0f;          // half the shark's turning diagonal and a margin, in cells
    static constexpr float kBoatCellsPerSecond = 0.22f * 50.0f / 1.2f;  // the slower theme's boats
    static constexpr float kSlackSeconds = 0.4f;        // tap and start-up latency, either way

    explicit SharkPatrol(SharkPath path);

    const SharkPath& Path() const { return m_path; }
    float CycleSeconds() const { return m_cycle; }
    // The shark's centre, in cells from the board's top-left corner, `seconds` after it starts.
    void Position(float seconds, float& x, float& y) const;

    // Whether the way out of `boat` (+1 ahead, -1 behind) passes within the shark's reach of its
    // patrol at all, and whether a tap at `seconds` keeps clear of it.
    bool Crosses(const LevelBoat& boat, int way, int cellsX, int cellsY) const;
    bool Safe(const LevelBoat& boat, int way, int cellsX, int cellsY, float seconds) const;
    // Share of one patrol cycle in which a tap would meet the shark: a careless player's odds.
    float Hazard(const LevelBoat& boat, int way, int cellsX, int cellsY) const;

    // Per boat of `level` (by order number - 1), ahead and behind: the chance that a careless tap
    // meets one of `sharks`. Such a player taps at any moment but sees the shark half the time.
    static std::vector<std::array<float, 2>> Hazards(const Level& level, const std::vector<SharkPath>& sharks);

    // The cells under the patrol's legs.
    std::vector<Cell> Cells() const;

private:
    struct Leg {
        float Start;  // seconds into the cycle when the walk begins (after the hold)
        float X0, Y0, X1, Y1;
        float Walk;  // seconds
    };
    SharkPath m_path;
    std::vector<Leg> m_legs;
    float m_cycle = 0;
};

}  // namespace ostrivo::levelgen
