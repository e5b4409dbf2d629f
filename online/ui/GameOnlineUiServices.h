#pragma once
#include <memory>

#include "online/ui/OnlineUiServices.h"

namespace ostrivo {

// The online screens' way to the game's managers: the profile, the preferences, the game-server
// client, the file store and the dialogs of the scene.
std::shared_ptr<OnlineUiServices> MakeGameOnlineUiServices();

// Makes the online screens' layout components known to the layout loader.
void RegisterOnlineUiLayoutComponents();

}  // namespace ostrivo
