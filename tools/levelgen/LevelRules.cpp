#include "tools/levelgen/LevelRules.h"

namespace ostrivo::levelgen {

float LevelRules::MoveSeconds(int width, int height, int cells, int dx, int dy) {
    // The channel runs round the board to the gate below it; the gate may sit anywhere along the
    // bottom, so each way counts the whole bottom edge.
    float channel = static_cast<float>(width);
    if (dy < 0) channel += static_cast<float>(height) + 0.5f * static_cast<float>(width);
    else if (dx != 0) channel += static_cast<float>(height);
    const float tiles = 0.5f * static_cast<float>(cells) + channel + kGateRunTiles;
    return kTapSeconds + kStopSeconds + tiles * kTileUnits / kUnitsPerSecond;
}

}  // namespace ostrivo::levelgen
