#pragma once
#include <memory>

#include "home/missions/MissionServices.h"

namespace ostrivo {

// The mission's and the achievement screen's way to the game's managers.
std::shared_ptr<MissionServices> MakeGameMissionServices();

}  // namespace ostrivo
