/*
 * Fills in a missing avatar, totals the stars of the song scores, and forces stored numbers back
 * into range in place.
 */
#include "core/profile/UserDataModel.h"

#include <algorithm>

#include "engine/runtime/Random.h"

namespace ostrivo {

void UserDataModel::GetRandomAvatar() {
    if (AvatarID == -1) AvatarID = engine::Random::Range(0, 9);
}

int UserDataModel::GetTotalStar() const {
    int total = 0;
    for (const SongScoreDataModel& score : ListHighScore) total += score.Star;
    return total;
}

std::vector<std::string> UserDataModel::ClampToRange() {
    std::vector<std::string> changed;
    const auto clamp = [&](const char* name, int& value, int low, int high) {
        const int fixed = std::clamp(value, low, high);
        // Names are collected in the order checked: a Level of 2,000,000 becomes 1,000,000 and is
        // reported, while -5 is in range and passes unchanged.
        if (fixed != value) changed.emplace_back(name);
        value = fixed;
    };
    clamp("Level", Level, -MaxLevel, MaxLevel);
    clamp("CurrentLevel", CurrentLevel, -MaxLevel, MaxLevel);
    clamp("IndexLevelOver", IndexLevelOver, -MaxLevel, MaxLevel);
    clamp("CurrentReplayCount", CurrentReplayCount, -MaxAmount, MaxAmount);
    clamp("Coin", Coin, -MaxAmount, MaxAmount);
    clamp("Star", Star, -MaxAmount, MaxAmount);
    // Holds pointers so that the clamp writes to the members themselves; the first pair is spelled
    // out to fix the type the braced ones convert to.
    for (auto [name, count] : {std::pair{"AddSlotCount", &AddSlotCount}, {"MoreTimeCount", &MoreTimeCount},
                               {"ShuffleCount", &ShuffleCount}, {"ReviveCount", &ReviveCount},
                               {"RemoveBoatCount", &RemoveBoatCount}}) {
        clamp(name, *count, -MaxAmount, MaxAmount);
    }
    return changed;
}

}  // namespace ostrivo
