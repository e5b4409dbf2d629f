#pragma once
#include <memory>

#include "engine/runtime/Object.h"

namespace ostrivo {

class HomeServices;
class MissionDailyManager;
class MissionServices;
class MenuHomeManager;
class TutorialHome;
class ScrollViewMenuHome;
class UIShowAndMoveRewards;
struct DecorateContext;

// What every part of the home scene is handed: the scene's parts, by type, and the managers
// outside it. Made by the scene builder (HomeScene.cpp), shared by the parts, gone with the scene.
struct HomeContext {
    explicit HomeContext(std::shared_ptr<HomeServices> services) : m_services(std::move(services)), Services(*m_services) {}

private:
    std::shared_ptr<HomeServices> m_services;

public:
    HomeServices& Services;
    engine::Ref<MenuHomeManager> MenuHome;
    engine::Ref<TutorialHome> Tutorial;
    engine::Ref<ScrollViewMenuHome> ScrollView;
    engine::Ref<UIShowAndMoveRewards> Rewards;
    // The free-boat mission panel and the tracker's side of it and of the achievement screen.
    engine::Ref<MissionDailyManager> Mission;
    std::shared_ptr<MissionServices> Missions;
    // Decoration's services and widgets (home/decorate).
    std::shared_ptr<DecorateContext> Decorate;
};

}  // namespace ostrivo
