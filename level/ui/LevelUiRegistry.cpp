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

using engine::SpriteShape;
using Kind = engine::SpriteShape::Kind;

SpriteShape Shape(Kind kind, glm::vec2 min, glm::vec2 max, engine::Color color, float radius = 0) {
    SpriteShape s;
    s.kind = kind;
    s.min = min;
    s.max = max;
    s.color = color;
    s.radius = radius;
    return s;
}

void AddSprite(const std::string& name, glm::vec2 size, std::vector<SpriteShape> shapes) {
    if (engine::Sprite::Find(name)) return;
    engine::Sprite::Register(engine::Sprite::FromShapes(name, size, std::move(shapes)));
}

// Our own pictures: white panels and buttons that the layouts tint, and the booster and emotion
// icons, drawn from a few shapes each.
void RegisterSprites() {
    const engine::Color white{1, 1, 1, 1};
    const engine::Color ink{0.15f, 0.2f, 0.3f, 1};
    AddSprite("ui_rounded", {200, 120}, {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, white, 36)});
    AddSprite("ui_panel", {800, 800}, {Shape(Kind::RoundedRect, {0, 0}, {1, 1}, white, 56)});
    AddSprite("ui_circle", {120, 120}, {Shape(Kind::Ellipse, {0, 0}, {1, 1}, white)});

    const engine::Color slot{0.3f, 0.65f, 0.95f, 1};
    AddSprite("icon_addslot", {120, 120},
              {Shape(Kind::RoundedRect, {0.1f, 0.3f}, {0.9f, 0.7f}, slot, 12),
               Shape(Kind::Rect, {0.45f, 0.36f}, {0.55f, 0.64f}, white), Shape(Kind::Rect, {0.36f, 0.45f}, {0.64f, 0.55f}, white)});
    const engine::Color swap{0.95f, 0.6f, 0.2f, 1};
    AddSprite("icon_shuffle", {120, 120},
              {Shape(Kind::Ellipse, {0.1f, 0.1f}, {0.9f, 0.9f}, swap), Shape(Kind::Ellipse, {0.3f, 0.3f}, {0.7f, 0.7f}, white),
               Shape(Kind::Rect, {0.45f, 0.05f}, {0.55f, 0.35f}, swap)});
    const engine::Color octopus{0.75f, 0.35f, 0.85f, 1};
    AddSprite("icon_remove", {120, 120},
              {Shape(Kind::Ellipse, {0.2f, 0.35f}, {0.8f, 0.95f}, octopus), Shape(Kind::Rect, {0.2f, 0.1f}, {0.3f, 0.5f}, octopus),
               Shape(Kind::Rect, {0.45f, 0.05f}, {0.55f, 0.5f}, octopus), Shape(Kind::Rect, {0.7f, 0.1f}, {0.8f, 0.5f}, octopus),
               Shape(Kind::Ellipse, {0.35f, 0.6f}, {0.45f, 0.72f}, white), Shape(Kind::Ellipse, {0.55f, 0.6f}, {0.65f, 0.72f}, white)});
    const engine::Color balloon{0.95f, 0.35f, 0.45f, 1};
    AddSprite("icon_remove_dino", {120, 120},
              {Shape(Kind::Ellipse, {0.1f, 0.4f}, {0.5f, 0.9f}, balloon), Shape(Kind::Ellipse, {0.5f, 0.4f}, {0.9f, 0.9f}, balloon),
               Shape(Kind::Rect, {0.29f, 0.05f}, {0.31f, 0.4f}, ink), Shape(Kind::Rect, {0.69f, 0.05f}, {0.71f, 0.4f}, ink)});
    const engine::Color heart{0.9f, 0.25f, 0.3f, 1};
    SpriteShape tip = Shape(Kind::Polygon, {0, 0}, {1, 1}, heart);
    tip.points = {{0.12f, 0.62f}, {0.88f, 0.62f}, {0.5f, 0.08f}};
    AddSprite("icon_revival", {120, 120},
              {Shape(Kind::Ellipse, {0.1f, 0.45f}, {0.52f, 0.9f}, heart), Shape(Kind::Ellipse, {0.48f, 0.45f}, {0.9f, 0.9f}, heart), tip});
    const engine::Color clock{0.3f, 0.8f, 0.5f, 1};
    AddSprite("icon_addtime", {120, 120},
              {Shape(Kind::Ellipse, {0.1f, 0.1f}, {0.9f, 0.9f}, clock), Shape(Kind::Ellipse, {0.2f, 0.2f}, {0.8f, 0.8f}, white),
               Shape(Kind::Rect, {0.47f, 0.47f}, {0.53f, 0.75f}, ink), Shape(Kind::Rect, {0.47f, 0.47f}, {0.68f, 0.53f}, ink)});
    const engine::Color gold{1, 0.8f, 0.2f, 1};
    AddSprite("icon_coin", {90, 90},
              {Shape(Kind::Ellipse, {0, 0}, {1, 1}, gold), Shape(Kind::Ellipse, {0.22f, 0.22f}, {0.78f, 0.78f}, {1, 0.9f, 0.5f, 1})});
    AddSprite("icon_pause", {110, 110},
              {Shape(Kind::Rect, {0.28f, 0.2f}, {0.43f, 0.8f}, white), Shape(Kind::Rect, {0.57f, 0.2f}, {0.72f, 0.8f}, white)});
    AddSprite("icon_star", {120, 120}, {Shape(Kind::Ellipse, {0.1f, 0.1f}, {0.9f, 0.9f}, gold)});
    AddSprite("ui_cloud", {600, 300},
              {Shape(Kind::Ellipse, {0, 0}, {0.55f, 0.75f}, white), Shape(Kind::Ellipse, {0.3f, 0.2f}, {0.85f, 1}, white),
               Shape(Kind::Ellipse, {0.55f, 0}, {1, 0.7f}, white)});

    // Emotion icons over boats: two faces for a crash, two for a boat that made it out.
    const engine::Color red{0.95f, 0.4f, 0.3f, 1};
    const engine::Color green{0.4f, 0.85f, 0.4f, 1};
    auto face = [&](const std::string& name, engine::Color color, bool happy, bool wide) {
        AddSprite(name, {90, 90},
                  {Shape(Kind::Ellipse, {0, 0}, {1, 1}, color), Shape(Kind::Ellipse, {0.25f, 0.55f}, {0.38f, 0.72f}, ink),
                   Shape(Kind::Ellipse, {0.62f, 0.55f}, {0.75f, 0.72f}, ink),
                   Shape(Kind::RoundedRect, {wide ? 0.25f : 0.35f, happy ? 0.22f : 0.28f}, {wide ? 0.75f : 0.65f, happy ? 0.34f : 0.36f},
                         ink, 4)});
    };
    face("emotion_crash_0", red, false, false);
    face("emotion_crash_1", red, false, true);
    face("emotion_finish_0", green, true, false);
    face("emotion_finish_1", green, true, true);
}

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
        background->SetRaycastTarget(false);
        engine::GameObject* picture = engine::GameObject::CreateWith<engine::RectTransform>("Icon", bubble->transform());
        static_cast<engine::RectTransform*>(picture->transform())->SetSizeDelta({90, 90});
        auto* icon = picture->AddComponent<engine::Image>();
        icon->SetRaycastTarget(false);
        go->AddComponent<BoatEmotion>()->SetParts(background, icon);
        return go;
    });
}

template <class T>
void Component(const char* name) {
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
    RegisterSprites();
    if (engine::Engine::TryCurrent()) RegisterTemplates();
}

std::shared_ptr<const engine::SkeletonData> LevelUiFigure(const std::string& name) {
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
    cache[name] = data;
    return data;
}

}  // namespace ostrivo
