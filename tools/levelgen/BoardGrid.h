#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/Level.h"

namespace ostrivo::levelgen {

// The board reduced to what decides a tap: for every boat, whether its lane ahead and its lane
// behind are free of posts, chain pieces, props and ice, and which boats stand in each lane.
// Boats are indexed by order number - 1; a set of boats is a bit mask.
struct GridBoat {
    int Order = 0;
    int Group = -1;  // the (size, colour) pair group; -1 for pirates, which never pair
    bool Pirate = false;
    bool Bomb = false;
    bool AheadOpen = false;  // no obstacle in the lane ahead
    bool BehindOpen = false;
    std::uint64_t AheadBlockers = 0;  // boats in the lane ahead
    std::uint64_t BehindBlockers = 0;
    float AheadSeconds = 0;  // how long the move takes that way (LevelRules::MoveSeconds)
    float BehindSeconds = 0;
};

class BoardGrid {
public:
    static constexpr std::size_t kMaxBoats = 64;

    // Null with `error` set when the level has more boats than a mask holds or a boat off the board.
    static std::optional<BoardGrid> Build(const Level& level, std::string* error = nullptr);

    const std::vector<GridBoat>& Boats() const { return m_boats; }
    int GroupCount() const { return m_groupCount; }
    std::uint64_t AllBoats() const { return m_all; }
    std::uint64_t NonPirates() const { return m_nonPirates; }
    std::uint64_t Bombs() const { return m_bombs; }
    int StepLimit() const { return m_stepLimit; }  // 0: no step rule
    int TimeLimit() const { return m_timeLimit; }  // 0: no time rule

    // The way a tap would take the boat with `present` boats still idle on the board: +1 ahead,
    // -1 behind (the boat turns round), 0 when both lanes are blocked.
    int LeaveWay(std::size_t index, std::uint64_t present) const {
        const GridBoat& b = m_boats[index];
        if (b.AheadOpen && (b.AheadBlockers & present) == 0) return 1;
        if (b.BehindOpen && (b.BehindBlockers & present) == 0) return -1;
        return 0;
    }

private:
    std::vector<GridBoat> m_boats;
    int m_groupCount = 0;
    std::uint64_t m_all = 0;
    std::uint64_t m_nonPirates = 0;
    std::uint64_t m_bombs = 0;
    int m_stepLimit = 0;
    int m_timeLimit = 0;
};

}  // namespace ostrivo::levelgen
