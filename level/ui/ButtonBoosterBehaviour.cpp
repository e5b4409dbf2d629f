/*
 * Shows how many of one booster the player owns and carries out the tap on its button. RefreshView
 * copies the count from the profile into m_countBooster, and the tap handlers choose by that copy
 * between spending a booster and offering another way to get one. Spending goes through the
 * profile, then an event or service call sets off the effect, and RefreshView brings the badges up
 * to date. The add-time button differs: with none owned it plays a rewarded video instead of
 * opening the purchase.
 */
#include "level/ui/ButtonBoosterBehaviour.h"

#include "core/achievements/AchievementID.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Text.h"
#include "level/MainGameController.h"
#include "level/MainGameControllerSeams.h"
#include "level/booster/BoosterInGameController.h"
#include "level/ui/LevelDialogs.h"
#include "level/ui/LevelUiServices.h"
#include "level/ui/UIPopUpTakeReward.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

// The source given with each spend this button logs.
constexpr const char* kSpendSource = "main_game";

// Coin is a TypeBoosterIngame too, but it has no name here, so a layout that asks for it fails
// like one with an unknown name.
TypeBoosterIngame ParseBooster(const std::string& name) {
    if (name == "AddSlot") return TypeBoosterIngame::AddSlot;
    if (name == "Shuffle") return TypeBoosterIngame::Shuffle;
    if (name == "Remove") return TypeBoosterIngame::Remove;
    if (name == "Revival") return TypeBoosterIngame::Revival;
    if (name == "AddTime") return TypeBoosterIngame::AddTime;
    throw engine::LayoutError("unknown booster '" + name + "'");
}

}  // namespace

// The switch names each kind and has no default, so a compiler that warns about unhandled
// enumerators can point here when a kind is added. The return after it serves only values outside
// the enumeration.
int ButtonBoosterBehaviour::OwnedCount(TypeBoosterIngame type) {
    ProfileManager* profile = ProfileManager::Instance();
    switch (type) {
        case TypeBoosterIngame::AddSlot: return profile->AddSlotCount();
        case TypeBoosterIngame::Shuffle: return profile->ShuffleCount();
        case TypeBoosterIngame::Remove: return profile->RemoveBoatCount();
        case TypeBoosterIngame::Revival: return profile->ReviveCount();
        case TypeBoosterIngame::AddTime: return profile->MoreTimeCount();
        case TypeBoosterIngame::Coin: return 0;
    }
    return 0;
}

// OnButtonAddTime appends this name to the placement of its rewarded video, so changing a string
// here changes what is reported there.
std::string ButtonBoosterBehaviour::LowerName(TypeBoosterIngame type) {
    switch (type) {
        case TypeBoosterIngame::AddSlot: return "addslot";
        case TypeBoosterIngame::Shuffle: return "shuffle";
        case TypeBoosterIngame::Remove: return "remove";
        case TypeBoosterIngame::Revival: return "revival";
        case TypeBoosterIngame::AddTime: return "addtime";
        case TypeBoosterIngame::Coin: return "coin";
    }
    return {};
}

void ButtonBoosterBehaviour::ReadLayoutProperties(engine::LayoutProperties& properties) {
    m_typeOfBosster = ParseBooster(properties.GetString("booster", "AddSlot"));
}

// Each booster button offers all four handlers, whatever its own type. The layout has to pair the
// handler name with the matching "booster" value, because the handlers test m_countBooster, which
// counts m_typeOfBosster, but spend the kind written in their own code.
void ButtonBoosterBehaviour::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonAddSlot", this, &ButtonBoosterBehaviour::OnButtonAddSlot);
    binder.Bind("OnButtonMix", this, &ButtonBoosterBehaviour::OnButtonMix);
    binder.Bind("OnButtonRemoveCouple", this, &ButtonBoosterBehaviour::OnButtonRemoveCouple);
    binder.Bind("OnButtonAddTime", this, &ButtonBoosterBehaviour::OnButtonAddTime);
}

void ButtonBoosterBehaviour::OnLayoutLoaded(engine::Layout& /*layout*/) {
    // Every booster button has the same children, so they are found below this one.
    auto child = [this](const char* path) {
        engine::Transform* t = transform()->Find(path);
        if (!t) throw engine::LayoutError("booster button '" + gameObject()->name() + "' has no '" + path + "'");
        return t->gameObject();
    };
    // Index 0 is the badge with the count and index 1 the one for none owned; RefreshView relies
    // on this order.
    m_objectTypeUnlock = {child("BadgeCount"), child("BadgeAdd")};
    m_txtBoosterValue = child("BadgeCount/Count")->GetComponent<engine::Text>();
    if (!m_txtBoosterValue) throw engine::LayoutError("'" + gameObject()->name() + "/BadgeCount/Count' is not a Text");
}

// The count may have changed while the button was disabled and not listening, so it is read once
// right away.
void ButtonBoosterBehaviour::OnEnable() {
    RegisterListener(this, EventInGameConfig::OnUpdateBoosterTime, &ButtonBoosterBehaviour::RefreshView);
    RefreshView();
}

void ButtonBoosterBehaviour::OnDisable() {
    RemoveListener(this, EventInGameConfig::OnUpdateBoosterTime, &ButtonBoosterBehaviour::RefreshView);
}

void ButtonBoosterBehaviour::RefreshView(const std::any& /*sender*/) {
    m_useDino2D = ProfileManager::Instance()->IsUseSpine2D();
    m_countBooster = OwnedCount(m_typeOfBosster);
    // Exactly one badge is on: a count of 3 shows badge 0 with "3", a count of 0 shows badge 1.
    // The text is set in both cases, but it sits on badge 0 and so stays hidden at 0.
    const bool owned = m_countBooster > 0;
    if (m_objectTypeUnlock[0]) m_objectTypeUnlock[0]->SetActive(owned);
    if (m_objectTypeUnlock[1]) m_objectTypeUnlock[1]->SetActive(!owned);
    if (m_txtBoosterValue) m_txtBoosterValue->SetText(std::to_string(m_countBooster));
}

std::string ButtonBoosterBehaviour::CountText() const { return m_txtBoosterValue ? m_txtBoosterValue->text() : ""; }

bool ButtonBoosterBehaviour::IsCountBadgeShown() const {
    return m_objectTypeUnlock[0] && m_objectTypeUnlock[0]->activeSelf();
}

// The tap runs in a fixed order: offer the purchase when none is owned, refuse when the booster
// can't be used, then spend and act. The first two leave the profile untouched.
void ButtonBoosterBehaviour::OnButtonAddSlot() {
    LevelSeams::Services().PlayButtonSoundEx();
    if (m_countBooster <= 0) {
        LevelUiSeams::Services().OpenBuyBooster(TypeBoosterIngame::AddSlot);
        return;
    }
    // A booster that would do nothing now is refused before one is spent.
    if (!BoosterInGameController::CanUseBooster(TypeBoosterIngame::AddSlot)) return;
    ProfileManager* profile = ProfileManager::Instance();
    LevelUiSeams::Services().LogAchievementDailySequence(AchievementID::USE_CELL, 1, true);
    // Taken from the profile's present count, not from m_countBooster, and before the event, so a
    // listener that reads the profile already sees the lower number.
    profile->SetAddSlotCount(profile->AddSlotCount() - 1);
    PostEvent(this, EventInGameConfig::ExtendSlotIngame, 1);
    RefreshView();
    LevelUiSeams::Services().LogBoosterSpend(TypeBoosterIngame::AddSlot, 1, kSpendSource, 1);
    // Only this handler and the rewarded video's callback set the game state; shuffle, remove and
    // an owned add-time leave it as it is.
    MainGameController::SetMainGameState(GameState::Playing);
}

// Works like OnButtonAddSlot, but the effect is an event without a value.
void ButtonBoosterBehaviour::OnButtonMix() {
    LevelSeams::Services().PlayButtonSoundEx();
    if (m_countBooster <= 0) {
        LevelUiSeams::Services().OpenBuyBooster(TypeBoosterIngame::Shuffle);
        return;
    }
    // A booster that would do nothing now is refused before one is spent.
    if (!BoosterInGameController::CanUseBooster(TypeBoosterIngame::Shuffle)) return;
    ProfileManager* profile = ProfileManager::Instance();
    LevelUiSeams::Services().LogAchievement(AchievementID::USE_SWAP, 1, true);
    profile->SetShuffleCount(profile->ShuffleCount() - 1);
    PostEvent(this, EventInGameConfig::MixAllBoatInmap);
    RefreshView();
    LevelUiSeams::Services().LogBoosterSpend(TypeBoosterIngame::Shuffle, 1, kSpendSource, 1);
}

// The effect is started by a service call here, not by an event, and no achievement is logged in
// this handler.
void ButtonBoosterBehaviour::OnButtonRemoveCouple() {
    LevelSeams::Services().PlayButtonSoundEx();
    if (m_countBooster <= 0) {
        LevelUiSeams::Services().OpenBuyBooster(TypeBoosterIngame::Remove);
        return;
    }
    // A booster that would do nothing now is refused before one is spent.
    if (!BoosterInGameController::CanUseBooster(TypeBoosterIngame::Remove)) return;
    ProfileManager* profile = ProfileManager::Instance();
    // The booster is already paid for when the sequence starts; nothing here gives it back.
    profile->SetRemoveBoatCount(profile->RemoveBoatCount() - 1);
    LevelUiSeams::Services().StartRemoveSequence();
    RefreshView();
    LevelUiSeams::Services().LogBoosterSpend(TypeBoosterIngame::Remove, 1, kSpendSource, 1);
}

void ButtonBoosterBehaviour::OnButtonAddTime() {
    LevelSeams::Services().PlayButtonSoundEx();
    ProfileManager* profile = ProfileManager::Instance();
    // An owned booster is used at once, without the CanUseBooster test of the other handlers.
    if (m_countBooster > 0) {
        profile->SetMoreTimeCount(profile->MoreTimeCount() - 1);
        LevelUiSeams::Services().LogAchievement(AchievementID::USE_TIME, 1, true);
        PostEvent(this, EventInGameConfig::OnBoosterAddTime);
        RefreshView();
        LevelUiSeams::Services().LogBoosterSpend(TypeBoosterIngame::AddTime, 1, kSpendSource, 1);
        return;
    }
    // The video and the popup can outlast this button, so both callbacks hold a Ref and test it
    // before use.
    engine::Ref<ButtonBoosterBehaviour> self(this);
    LevelUiSeams::Services().ViewRewardedVideo(
        [self] {
            if (!self) return;
            // The game is held while the reward popup is up; each path below has to set Playing
            // again or the level would stay paused.
            MainGameController::SetMainGameState(GameState::Paused);
            ProfileManager* p = ProfileManager::Instance();
            // The reward is stored before the popup opens, so the player keeps it even if the
            // popup can't be made. Going from 0 to 1 owned, the next tap spends it instead of
            // showing another video.
            p->SetMoreTimeCount(p->MoreTimeCount() + 1);
            auto* reward = LevelDialogs::Open<UIPopUpTakeReward>(OstrivoConfig::UI_POPUP_TAKE_REWARD, false);
            if (reward) {
                reward->SetupReward(TypeBoosterIngame::AddTime, self.get(), false);
                // The badge and the game state wait here until the player has taken the reward.
                reward->AcctionAfterTakeReward([self] {
                    if (self) self->RefreshView();
                    MainGameController::SetMainGameState(GameState::Playing);
                });
            } else {
                // Without a popup nothing would call back later, so the same two steps are done
                // right away.
                self->RefreshView();
                MainGameController::SetMainGameState(GameState::Playing);
            }
            // Logged when the video has paid out, without waiting for the popup to be closed.
            LevelUiSeams::Services().LogBoosterEarn(TypeBoosterIngame::AddTime, 1, TrackingEventParameterValue::ADS, 1);
        },
        {}, TrackingEventParameterValue::INGAME_BOOSTER + LowerName(m_typeOfBosster), true);
}

}  // namespace ostrivo
