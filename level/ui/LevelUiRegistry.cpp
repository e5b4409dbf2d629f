/*
 * Registers the level screen's components under their layout names, registers the template of the
 * pooled emotion icon, and loads dialog figures through a cache. Both kinds of registration look
 * for an existing entry first, so repeated calls leave it alone. The template needs a current
 * engine: a call made without one registers the components alone, and a later call can add the
 * template.
 */
#include "level/ui/LevelUiRegistry.h"

#include <map>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "level/boat/BoatEmotion.h"
#include "level/ui/ButtonBehaviour.h"
#include "level/ui/ButtonBoosterBehaviour.h"
#include "level/ui/ButtonUIInGame.h"
#include "level/ui/UIInGame.h"
#include "level/ui/UIPopUpNotificationEx.h"
#include "level/ui/UIPopUpTakeReward.h"
#include "level/ui/UIPopupEndGame.h"
#include "level/ui/UIPopupPause.h"
#include "level/ui/UIPopupTimeUp.h"
#include "level/ui/UIPopupUseBooster.h"

namespace ostrivo {
namespace {

// The pooled emotion icon: a soft bubble with the picture, which follows its boat for a while.
void RegisterTemplates() {
    engine::Templates& templates = engine::Engine::Current().templates();
    if (templates.Has(UIInGame::EmotionTemplate)) return;
    templates.Register(UIInGame::EmotionTemplate, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(UIInGame::EmotionTemplate, parent);
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({110, 110});
        engine::GameObject* bubble = engine::GameObject::CreateWith<engine::RectTransform>("Bubble", go->transform());
        static_cast<engine::RectTransform*>(bubble->transform())->SetSizeDelta({110, 110});
        auto* background = bubble->AddComponent<engine::Image>();
        background->SetSprite(engine::Sprite::Find("ui_circle"));
        background->SetColor({1, 1, 1, 0.9f});
        // Neither the bubble nor the picture takes raycasts, so an icon floating over the board
        // does not catch taps meant for what lies under it.
        background->SetRaycastTarget(false);
        engine::GameObject* picture = engine::GameObject::CreateWith<engine::RectTransform>("Icon", bubble->transform());
        static_cast<engine::RectTransform*>(picture->transform())->SetSizeDelta({90, 90});
        auto* icon = picture->AddComponent<engine::Image>();
        icon->SetRaycastTarget(false);
        // The behaviour sits on the root because UIInGame::ShowEmotion looks for it on the spawned
        // object itself, not on its children.
        go->AddComponent<BoatEmotion>()->SetParts(background, icon);
        return go;
    });
}

template <class T>
void Component(const char* name) {
    // The first registration of a name wins; a later one is skipped even if it brings another
    // type.
    if (!engine::LayoutRegistry::Has(name)) engine::LayoutRegistry::Register<T>(name);
}

}  // namespace

void RegisterLevelUi() {
    Component<UIInGame>("UIInGame");
    Component<ButtonBoosterBehaviour>("ButtonBoosterBehaviour");
    Component<ButtonBehaviour>("ButtonBehaviour");
    Component<ButtonUIInGame>("ButtonUIInGame");
    Component<UIPopupEndGame>("UIPopupEndGame");
    Component<UIPopupPause>("UIPopupPause");
    Component<UIPopupTimeUp>("UIPopupTimeUp");
    Component<UIPopUpTakeReward>("UIPopUpTakeReward");
    Component<UIPopupUseBooster>("UIPopupUseBooster");
    Component<UIPopUpNotificationEx>("UIPopUpNotificationEx");
    Component<engine::SkeletonGraphic>("SkeletonGraphic");
    if (engine::Engine::TryCurrent()) RegisterTemplates();
}

std::shared_ptr<const engine::SkeletonData> LevelUiFigure(const std::string& name) {
    // Entries stay for the rest of the run and share ownership of their data, so callers may drop
    // their pointers at any time.
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = "UI/Figures/" + name;
    std::shared_ptr<const engine::SkeletonData> data;
    if (auto text = engine::Resources::LoadText(path)) {
        std::string error;
        data = engine::SkeletonData::Parse(*text, name, error);
        if (!data) engine::Log::Error(path + ": " + error);
    } else {
        engine::Log::Error(path + ": no such figure");
    }
    // Failures are stored too: a missing or malformed figure leaves a null entry, so it is read
    // and logged once and later calls return null straight away.
    cache[name] = data;
    return data;
}

}  // namespace ostrivo
