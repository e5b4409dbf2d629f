#pragma once
#include <string>
#include <vector>

#include "tools/levelgen/Level.h"

namespace ostrivo::levelgen {

// What every shipped level keeps, and the timing model behind its time budget. The timing is
// deliberately slow: the dinosaur theme's speed, one tap at a time, each boat driven all the way
// round to the gate before the next tap, so a budget built on it is fair in both themes.
struct LevelRules {
    static constexpr int kBarSlots = 5;                     // a fifth unpaired icon loses the level
    static constexpr float kTileUnits = 2.4f;
    static constexpr float kUnitsPerSecond = 0.22f * 50.0f;  // dinosaur speed, 50 physics steps a second
    static constexpr float kTapSeconds = 0.5f;               // between one boat's credit and the next tap
    static constexpr float kStopSeconds = 0.9f;              // first-fence and gate stops, three channel turns
    static constexpr float kGateRunTiles = 2.0f;             // from the bottom channel through the gate
    static constexpr float kBarSettleSeconds = 1.5f;         // last icon shown and merged
    static constexpr int kMinStepMargin = 2;                 // moves left over after the solution
    static constexpr float kMinTimeMargin = 10.0f;           // seconds left over after the solution

    static constexpr int kMinWidth = 3;
    static constexpr int kMaxWidth = 6;  // with 10 rows, what fits between the HUD and the bar
    static constexpr float kMaxAspect = 1.7f;  // height / width

    // Seconds one move takes: `cells` half-tiles until the boat is clear of the board, leaving
    // through the top (dy < 0), the bottom (dy > 0) or a side.
    static float MoveSeconds(int width, int height, int cells, int dx, int dy);
};

}  // namespace ostrivo::levelgen
