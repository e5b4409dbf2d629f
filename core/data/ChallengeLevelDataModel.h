#pragma once
#include <tuple>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// One challenge level.
struct ChallengeDataModel {
    int LevelToUnlock = 0;       // the player level, as shown (1-based), from which it is open
    int IndexChallengeData = 0;  // its id; the profile's passed lists hold it
    int RewardCoin = 250;
    int RewardStar = 2;

    static constexpr auto Fields = std::tuple{
        engine::Field("LevelToUnlock", &ChallengeDataModel::LevelToUnlock),
        engine::Field("IndexChallengeData", &ChallengeDataModel::IndexChallengeData),
        engine::Field("RewardCoin", &ChallengeDataModel::RewardCoin),
        engine::Field("RewardStar", &ChallengeDataModel::RewardStar)};
};

struct ChallengeLevelDataModel {
    std::vector<ChallengeDataModel> ListLevel;

    static constexpr auto Fields = std::tuple{engine::Field("ListLevel", &ChallengeLevelDataModel::ListLevel)};
};

}  // namespace ostrivo
