#pragma once
#include <memory>

#include "home/challenge/ChallengeServices.h"

namespace ostrivo {

// The challenge screens' way to the game's managers.
std::shared_ptr<ChallengeServices> MakeGameChallengeServices();

}  // namespace ostrivo
