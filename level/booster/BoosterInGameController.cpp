/*
 * Runs the remove booster from its start to the animation. StartRemoveSequence settles the refund
 * and starts RemoveSequence, which pauses the level, waits, and posts the event that BoardShuffle
 * answers. BoardShuffle picks the boats and calls back into OnTakeObjectRemove for each one, where
 * the theme decides between balloon and octopus. Create builds the needed scene objects in code,
 * and CanUseBooster answers without an instance by searching the scene.
 */
#include "level/booster/BoosterInGameController.h"

#include <utility>

#include "core/achievements/AchievementID.h"
#include "core/achievements/BoatAchievementManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "core/dialogs/PopUpAppearType.h"
#include "core/profile/ProfileManager.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Templates.h"
#include "level/GameState.h"
#include "level/MainGameControllerSeams.h"
#include "level/boat/BoatController.h"
#include "level/booster/AirBalloonController.h"
#include "level/booster/BoardShuffle.h"
#include "level/map/MapLoader.h"
#include "level/matchbar/UISlotManager.h"

namespace ostrivo {
namespace {

using Events = EventInGameConfig;

// Splits 0xRRGGBB into channels from 0 to 1: 0xe8553f gives 232, 85 and 63, divided by 255 about
// 0.91, 0.33 and 0.25.
engine::Color Rgb(unsigned hex, float a = 1) {
    return engine::Color(((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, a);
}

engine::GameObject* MakeOctopus(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(BoosterInGameController::OctopusTemplate, parent);
    auto* figure = root->AddComponent<engine::SkeletonAnimation>();
    figure->SetStartingAnimation(OstrivoConfig::Animation, false);
    figure->SetSkeletonData("octopus");
    return root;
}

AirBalloonController* MakeBalloon(engine::Transform* parent, const std::string& name, glm::vec3 at, unsigned colour,
                                  engine::Transform* endPoint) {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->transform()->SetPosition(at);
    // The first child carries the boat.
    engine::GameObject* basket = engine::GameObject::Create("Basket", root->transform());
    engine::GameObject* main = engine::GameObject::Create("Balloon", root->transform());
    engine::Shape envelope;
    envelope.kind = engine::ShapeKind::Circle;
    envelope.radius = 1.6f;
    envelope.fill = Rgb(colour);
    envelope.outline = Rgb(0x5a3a22);
    envelope.outlineWidth = 0.12f;
    envelope.sortingOrder = 30;
    main->AddComponent<engine::ShapeRenderer>(envelope);
    engine::GameObject* shadowObject = engine::GameObject::Create("Shadow", root->transform());
    engine::Shape shadowShape;
    shadowShape.kind = engine::ShapeKind::Circle;
    shadowShape.radius = 1.3f;
    shadowShape.fill = Rgb(0x000000, AirBalloonController::ShadowAlpha);
    shadowShape.sortingOrder = 9;
    auto* shadow = shadowObject->AddComponent<engine::ShapeRenderer>(shadowShape);
    (void)basket;

    auto* balloon = root->AddComponent<AirBalloonController>();
    balloon->m_ballonMain = main->transform();
    balloon->m_ballonShadow = shadow;
    balloon->m_endPoint = endPoint;
    // Quick enough to catch the boat before it has sunk.
    balloon->m_durationToMid = 2.0f;
    // The two durations add up to 5 seconds, against 12 with the class's defaults.
    balloon->m_durationToEnd = 3.0f;
    return balloon;
}

}  // namespace

BoosterInGameController* BoosterInGameController::Create(engine::Transform* parent) {
    engine::Templates& templates = engine::Engine::Current().templates();
    // The templates belong to the engine, not to this object, so a later call to Create can find
    // the name already registered and must not add it again.
    if (!templates.Has(OctopusTemplate)) templates.Register(OctopusTemplate, MakeOctopus);
    engine::GameObject* root = engine::GameObject::Create("BoosterInGameController", parent);
    auto* controller = root->AddComponent<BoosterInGameController>();
    engine::GameObject* end = engine::GameObject::Create("BalloonEnd", root->transform());
    // Off the screen's edges while they wait: a view is at most some 30 units either side.
    end->transform()->SetPosition({0, 12, 90});
    controller->m_ballonArray[0] = MakeBalloon(root->transform(), "AirBalloon0", {-60, 12, 40}, 0xe8553f, end->transform());
    controller->m_ballonArray[1] = MakeBalloon(root->transform(), "AirBalloon1", {60, 12, 40}, 0x4f9fe0, end->transform());
    return controller;
}

bool BoosterInGameController::IsDinoTheme() { return ProfileManager::Instance()->IsUseSpine2D(); }

// Asked once and kept, so OnTakeObjectRemove goes by the theme at start; RemoveSequence asks for
// itself.
void BoosterInGameController::Start() { m_isGameDino = IsDinoTheme(); }

BoardShuffle* BoosterInGameController::Board() {
    if (!m_boardShuffle) m_boardShuffle = engine::FindObjectOfType<BoardShuffle>();
    return m_boardShuffle.get();
}

void BoosterInGameController::OnTakeObjectRemove(BoatController& boatPosition, bool isLast) {
    if (m_isGameDino) {
        LevelSeams::Services().PlaySound(SoundBalloon);
        boatPosition.OnBoatCrash(false, isLast);
        if (AirBalloonController* balloon = m_ballonArray[static_cast<std::size_t>(indexDino)].get()) {
            balloon->MoveBalloon(*boatPosition.transform());
        }
        // The balloons take turns, 0, 1, 0 and so on: the second boat of a pair comes half a
        // second after the first and gets the other balloon. The index moves on even when this
        // slot was empty.
        indexDino = indexDino == 0 ? 1 : 0;
        return;
    }
    const float scale = m_mapLoader ? m_mapLoader->MapRatioScale() : 1.0f;
    engine::Transform* boat = boatPosition.transform();
    if (engine::GameObject* octopus = engine::Engine::Current().templates().Instantiate(m_octopusPrefabs)) {
        engine::Transform* t = octopus->transform();
        // Rotation comes before position because up() follows it: the octopus is raised along its
        // own up axis, not the world's. At a map scale of 0.5 the raise is 0.8 * 0.5 = 0.4 and the
        // size 3 * 0.5 = 1.5.
        t->SetRotation(boat->rotation());
        t->SetPosition(boat->position() + t->up() * (OctopusRaise * scale));
        t->SetLocalScale(glm::vec3(OctopusScale * scale));
        engine::Destroy(octopus, OctopusStays);
    }
    // The octopus ends every removal it takes part in, whichever boat of a pair it holds.
    boatPosition.OnBoatCrash(true, true);
}

void BoosterInGameController::StartRemoveSequence(bool fromBuyDialog, std::function<void()> refund) {
    // Without a refund from the caller, a start from the button gets this default, which adds one
    // to the booster count and announces it. A start from the buy dialog keeps the empty function,
    // and then nothing is given back.
    if (!refund && !fromBuyDialog) {
        refund = [] {
            ProfileManager* profile = ProfileManager::Instance();
            profile->SetRemoveBoatCount(profile->RemoveBoatCount() + 1);
            EventBus()->PostEvent(Events::OnUpdateBoosterTime);
        };
    }
    StartCoroutine(RemoveSequence(fromBuyDialog, std::move(refund)));
}

// The refund is held by value because the coroutine outlives the call that started it.
engine::Coroutine BoosterInGameController::RemoveSequence(bool fromBuyDialog, std::function<void()> refund) {
    BoatAchievementManager::Instance()->LogAchievement(AchievementID::USE_OCTOPUS, 1, true);
    PostEvent(this, Events::OnDisableButtonInGame);
    // The pause lasts through the waits below. If nothing can be taken, BoardShuffle turns the
    // buttons on and sets Playing again, unless the level has ended.
    LevelGameState::Set(GameState::Paused);
    if (!IsDinoTheme()) {
        if (UIPopUpManager* manager = UIPopUpManager::Instance()) {
            manager->CreatePopUp(OstrivoConfig::UI_POPUP_OCTOPUS_BOOSTER, PopUpAppearType::None, 0.4f, glm::vec3(0), true,
                                 true, false);
        } else {
            engine::Log::Warning("remove booster: no dialog layer for the octopus overlay");
        }
        co_await engine::WaitForSeconds(OverlayWait);
    } else if (fromBuyDialog) {
        co_await engine::WaitForSeconds(BuyDialogWait);
    } else {
        co_await engine::NextFrame();
    }
    // Must come before the event: the board's listener takes the stored refund as it starts, and
    // one set afterwards would be left for a later removal.
    if (BoardShuffle* board = Board()) board->SetRefundIfNothingTaken(std::move(refund));
    PostEvent(this, Events::RemoveRandomCoupleBoat);
}

// A missing object counts differently by case: without a bar another slot is allowed, without a
// board shuffle and remove are refused. Types not listed are allowed. The answer describes the
// board at this moment, so ask right before acting on it.
bool BoosterInGameController::CanUseBooster(TypeBoosterIngame type) {
    switch (type) {
        case TypeBoosterIngame::AddSlot: {
            const UISlotManager* bar = engine::FindObjectOfType<UISlotManager>();
            return !bar || bar->MaxSlotValue() < UISlotManager::MaxSlotCount;
        }
        case TypeBoosterIngame::Shuffle: {
            BoardShuffle* board = engine::FindObjectOfType<BoardShuffle>();
            return board && board->CanShuffle();
        }
        case TypeBoosterIngame::Remove: {
            BoardShuffle* board = engine::FindObjectOfType<BoardShuffle>();
            return board && board->CanRemove();
        }
        default:
            return true;
    }
}

}  // namespace ostrivo
