/*
 * Copying overwrites the id, the two flags and, from a full record, the conditions and rewards;
 * title, description, limits, icon and tag keep their values.
 */
#include "core/achievements/BoatAchievementDataModel.h"

namespace ostrivo {

void BoatAchievementDataModel::Copy(const BoatAchievementDataModel& model) {
    ID = model.ID;
    ListConditions = model.ListConditions;
    ListReward = model.ListReward;
    IsClaimed = model.IsClaimed;
    IsUnlocked = model.IsUnlocked;
}

void BoatAchievementDataModel::Copy(const AchievementUserModel& model) {
    ID = model.ID;
    IsClaimed = model.IsClaimed;
    IsUnlocked = model.IsUnlocked;
}

}  // namespace ostrivo
