#include "core/profile/UserDataModel.h"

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

}  // namespace ostrivo
