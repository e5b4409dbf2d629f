#pragma once
#include <memory>

namespace ostrivo {

class HomeServices;
class DecorateServices;
class MissionServices;

// Builds the home scene (scene 2): the scene's dialog layer, the home screen with its paged view,
// tab bar, tutorial and reward flight, and the blocker over the dialogs, all handed one context.
// Without `services` (or `decorate`) the parts talk to the game's own managers. `missions` is the
// tracker's side (the game's own when `services` is not given either); without it the mission
// panel stays hidden.
void BuildHomeScene(std::shared_ptr<HomeServices> services = nullptr, std::shared_ptr<DecorateServices> decorate = nullptr,
                    std::shared_ptr<MissionServices> missions = nullptr);

// The managers as the home scene reaches them (GameHomeServices.cpp).
std::shared_ptr<HomeServices> MakeGameHomeServices();

// Makes the home layouts' component types known to the layout loader.
void RegisterHomeLayoutComponents();

}  // namespace ostrivo
