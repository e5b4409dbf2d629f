/*
 * Puts the home scene together in one pass: it registers the component types, instantiates the
 * layouts, gathers the parts into one shared HomeContext and hands that to each part. The order
 * matters, as types must be known before a layout names them, and the parts' Refs are filled
 * before SetContext is called. Only a home screen that fails to load ends the build early; a
 * mission panel or dialog blocker that does not load is logged and the rest goes on.
 */
#include "home/HomeScene.h"

#include <string>

#include "core/dialogs/UIPopUpManager.h"
#include "engine/anim/ParticleGraphic.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "home/CoinFlyEffect.h"
#include "home/FadeScene.h"
#include "home/HomeContext.h"
#include "home/ItemShowUp.h"
#include "home/RotateDotween.h"
#include "home/HomeServices.h"
#include "home/HomeUiRegistry.h"
#include "home/MenuHomeManager.h"
#include "home/RewardItemHomeBeahaviours.h"
#include "home/ScrollPlaceholder.h"
#include "home/ScrollViewMenuHome.h"
#include "home/TabViewPlaceHolder.h"
#include "home/TutorialHome.h"
#include "home/UIPopupTakeRewardArea.h"
#include "home/UIPopupTakeRewardAreaItem.h"
#include "home/UIShowAndMoveRewards.h"
#include "home/missions/GameMissionServices.h"
#include "home/missions/MissionDailyManager.h"
#include "home/missions/UIPopUpAchievement.h"
#include "home/missions/UIPopupAchievementItem.h"
#include "online/ui/GameOnlineUiServices.h"
#include "home/settings/SettingsLayouts.h"
#include "home/decorate/DecorateContext.h"
#include "home/decorate/DecorateScene.h"

namespace ostrivo {
namespace {

constexpr const char* kHoverPopupLayout = "UI/UI_MenuHome_HoverPopup";

// Gives null when the tree holds no T, which is why the parts are tested before their SetContext
// calls. The root itself must not be null.
template <class T>
T* InTree(engine::GameObject* root) {
    return root->GetComponentInChildren<T>(true);
}

}  // namespace

void RegisterHomeLayoutComponents() {
    // The string is the name a layout uses for the type, so changing a spelling here means
    // changing the layouts as well.
    engine::LayoutRegistry::Register<MenuHomeManager>("MenuHomeManager");
    engine::LayoutRegistry::Register<TutorialHome>("TutorialHome");
    engine::LayoutRegistry::Register<ScrollViewMenuHome>("ScrollViewMenuHome");
    engine::LayoutRegistry::Register<TabViewPlaceHolder>("TabViewPlaceHolder");
    engine::LayoutRegistry::Register<ScrollPlaceholder>("ScrollPlaceholder");
    engine::LayoutRegistry::Register<UIShowAndMoveRewards>("UIShowAndMoveRewards");
    engine::LayoutRegistry::Register<RewardItemHomeBeahaviours>("RewardItemHomeBeahaviours");
    engine::LayoutRegistry::Register<UIPopupTakeRewardArea>("UIPopupTakeRewardArea");
    engine::LayoutRegistry::Register<UIPopupTakeRewardAreaItem>("UIPopupTakeRewardAreaItem");
    engine::LayoutRegistry::Register<CoinFlyEffect>("CoinFlyEffect");
    engine::LayoutRegistry::Register<FadeScene>("FadeScene");
    engine::LayoutRegistry::Register<ItemShowUp>("ItemShowUp");
    engine::LayoutRegistry::Register<RotateDotween>("RotateDotween");
    // The engine's figure and particle widgets, shared with the level screen.
    for (const auto& [name, make] : {std::pair{"SkeletonGraphic", &engine::LayoutRegistry::Register<engine::SkeletonGraphic>},
                                     std::pair{"ParticleGraphic", &engine::LayoutRegistry::Register<engine::ParticleGraphic>}}) {
        // Either screen may register these two first, so a name already present is left alone.
        if (!engine::LayoutRegistry::Has(name)) make(name);
    }
    // The free-boat mission and the achievement screen.
    engine::LayoutRegistry::Register<MissionDailyManager>("MissionDailyManager");
    engine::LayoutRegistry::Register<UIPopUpAchievement>("UIPopUpAchievement");
    engine::LayoutRegistry::Register<UIPopupAchievementItem>("UIPopupAchievementItem");
    RegisterOnlineUiLayoutComponents();
    // The settings and theme dialogs.
    RegisterSettingsLayoutComponents();
    RegisterDecorateLayoutComponents();
}

void BuildHomeScene(std::shared_ptr<HomeServices> services, std::shared_ptr<DecorateServices> decorate,
                    std::shared_ptr<MissionServices> missions) {
    RegisterHomeSprites();
    RegisterHomeLayoutComponents();
    if (!services) {
        services = MakeGameHomeServices();
        // Sits inside the services branch so that a caller with its own services does not get the
        // game's mission tracker mixed in.
        if (!missions) missions = MakeGameMissionServices();
    }
    // Made ahead of the home screen because OpenDialog reaches the popup manager through its
    // instance and returns null without one.
    engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);

    std::string error;
    engine::GameObject* root = engine::LayoutLoader::Instantiate(MenuHomeManager::LayoutPath, nullptr, &error);
    MenuHomeManager* menu = root ? root->GetComponent<MenuHomeManager>() : nullptr;
    // Catches both a layout that did not load and a root that carries no MenuHomeManager.
    if (!menu) {
        engine::Log::Error("home scene: the home screen did not load: " + error);
        return;
    }
    // Takes over the services, so from here they are reached through context->Services.
    // HomeContext dereferences the pointer at once; the default chosen above keeps it from being
    // null.
    auto context = std::make_shared<HomeContext>(std::move(services));
    context->MenuHome = menu;
    context->Tutorial = InTree<TutorialHome>(root);
    context->ScrollView = InTree<ScrollViewMenuHome>(root);
    context->Rewards = InTree<UIShowAndMoveRewards>(root);
    context->Missions = std::move(missions);
    // The mission panel pages with the home page.
    if (engine::GameObject* panel = engine::LayoutLoader::Instantiate(MissionDailyManager::LayoutPath,
                                                                      root->transform()->Find("PageViews/PageHome"), &error)) {
        context->Mission = panel->GetComponent<MissionDailyManager>();
        // Below the home tutorial's layer, which stays on top.
        if (engine::Transform* tutorial = root->transform()->Find("PageViews/PageHome/TutorialHomeLayer")) {
            // Taking the tutorial's own index pushes the tutorial one place on: if it was at 4,
            // the panel gets 4 and the tutorial moves to 5.
            panel->transform()->SetSiblingIndex(tutorial->GetSiblingIndex());
        }
    } else {
        engine::Log::Error("home scene: the free-boat mission did not load: " + error);
    }
    context->Online = context->Services.OnlineUi();

    // The parts share this one object, so fields set later reach them too. Decorate is still empty
    // during these SetContext calls and must not be read in them.
    menu->SetContext(context);
    if (TutorialHome* tutorial = context->Tutorial.get()) tutorial->SetContext(context);
    if (ScrollViewMenuHome* view = context->ScrollView.get()) view->SetContext(context);
    if (UIShowAndMoveRewards* rewards = context->Rewards.get()) rewards->SetContext(context);
    if (MissionDailyManager* mission = context->Mission.get()) {
        mission->SetContext(context);
        mission->SetTargets(menu->FirstPlayLabel(), menu->CoinLabel());
    }
    // Chosen independently of services: a caller that passes only services still gets the game's
    // decoration services.
    context->Decorate = std::make_shared<DecorateContext>(decorate ? std::move(decorate) : MakeGameDecorateServices());
    ConnectDecorate(context, root);

    // Above the dialogs' canvas, so it can hold them while a build animation runs.
    if (engine::GameObject* hover = engine::LayoutLoader::Instantiate(kHoverPopupLayout, nullptr, &error)) {
        menu->SetPanelHoverPopup(hover->transform()->Find("PanelHoverPopup")->gameObject());
    } else {
        engine::Log::Error("home scene: the dialog blocker did not load: " + error);
    }
    // Comes last, so the contexts, the mission targets and the dialog blocker are in place for
    // whatever activation starts.
    root->SetActive(true);
}

}  // namespace ostrivo
