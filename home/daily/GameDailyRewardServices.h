#pragma once
#include <memory>

#include "home/daily/DailyRewardServices.h"

namespace ostrivo {

// The daily reward's way to the game's managers.
std::shared_ptr<DailyRewardServices> MakeGameDailyRewardServices();

}  // namespace ostrivo
