/*
 * Offers a way to go on after time runs out, paid with an owned time booster, coins or a rewarded
 * ad. Setup reads the profile and shows just one of the three buttons. Each successful payment
 * sets the state to Playing, posts OnBoosterAddTime and closes the dialog; declining leads home
 * behind the clouds.
 */
#include "level/ui/UIPopupTimeUp.h"

#include <string>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/sound/SoundsNameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"
#include "level/MainGameController.h"
#include "level/MainGameControllerSeams.h"
#include "level/ui/LevelDialogs.h"
#include "level/ui/LevelTransition.h"
#include "level/ui/LevelUiServices.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {

void UIPopupTimeUp::Start() {
    LevelDialogs::AddCloseButtonTick(*this);
    UIPopUp::Start();
}

void UIPopupTimeUp::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonOutTimeCount", this, &UIPopupTimeUp::OnButtonOutTimeCount);
    binder.Bind("OnButtonOutTimeCoin", this, &UIPopupTimeUp::OnButtonOutTimeCoin);
    binder.Bind("OnButtonOutTimeAds", this, &UIPopupTimeUp::OnButtonOutTimeAds);
    binder.Bind("OnButtonNoThanks", this, &UIPopupTimeUp::OnButtonNoThanks);
}

void UIPopupTimeUp::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    // The order is fixed: Setup picks a button by index and ShownButton returns the same index, 0
    // for owned time, 1 for coins, 2 for the ad.
    m_arrayButton = {layout.FindObject("BtnUseTime"), layout.FindObject("BtnCoin"), layout.FindObject("BtnAds")};
    m_txtTimeUpCount = layout.Find<engine::Text>("TextTimeUpCount");
    m_txtCoinCount = layout.Find<engine::Text>("TextCoinCount");
}

void UIPopupTimeUp::Setup() {
    LevelUiSeams::Services().StopSound(SoundsNameConfig::MEDIUM_BOAT_RUNNING_PATHS);
    LevelSeams::Services().PlaySound(SoundsNameConfig::POPUP_LOSE_TIME);
    // All buttons are hidden first, so one left active by the layout or an earlier Setup cannot
    // stay beside the new choice.
    for (auto& button : m_arrayButton) {
        if (button) button->SetActive(false);
    }
    ProfileManager* profile = ProfileManager::Instance();
    // The ad is the fallback, and owned boosters come before coins. With 2 boosters the first
    // button shows "2" whatever the balance; with none, a balance equal to the price still picks
    // coins, and one coin less leaves the ad.
    int shown = 2;
    if (profile->MoreTimeCount() > 0) {
        shown = 0;
        if (m_txtTimeUpCount) m_txtTimeUpCount->SetText(std::to_string(profile->MoreTimeCount()));
    } else if (profile->Coin() >= m_coinUseMoreTime) {
        shown = 1;
        if (m_txtCoinCount) m_txtCoinCount->SetText(std::to_string(m_coinUseMoreTime));
    }
    if (m_arrayButton[shown]) m_arrayButton[shown]->SetActive(true);
}

// Reads the choice back from the objects themselves, so there is no stored index to keep in step.
// Gives -1 when no button is present and active.
int UIPopupTimeUp::ShownButton() const {
    for (int i = 0; i < 3; ++i) {
        if (m_arrayButton[i] && m_arrayButton[i]->activeSelf()) return i;
    }
    return -1;
}

void UIPopupTimeUp::OnButtonOutTimeCount() {
    ProfileManager* profile = ProfileManager::Instance();
    if (profile->MoreTimeCount() <= 0) return;  // nothing owned: never below zero
    PostEvent(this, EventInGameConfig::OnUpdateBoosterTime);
    LevelSeams::Services().PlayButtonSoundEx();
    profile->SetMoreTimeCount(profile->MoreTimeCount() - 1);
    MainGameController::SetMainGameState(GameState::Playing);
    PostEvent(this, EventInGameConfig::OnBoosterAddTime);
    // Posted after the count was lowered, so a listener reading the profile now finds the new
    // number, such as 2 after 3.
    PostEvent(this, EventInGameConfig::OnUpdateBoosterTime);
    PostEvent(this, EventInGameConfig::RemoveBoatTutorial);
    ClosePopUp(true, false);
}

void UIPopupTimeUp::OnButtonOutTimeCoin() {
    ProfileManager* profile = ProfileManager::Instance();
    // Checks the balance again at the press, apart from the choice made in Setup. A balance equal
    // to the price passes.
    if (profile->Coin() < m_coinUseMoreTime) return;  // never a negative balance
    LevelSeams::Services().PlayButtonSoundEx();
    profile->CurrencyCoinSpend(m_coinUseMoreTime, CurrencyName, profile->Level());
    MainGameController::SetMainGameState(GameState::Playing);
    PostEvent(this, EventInGameConfig::RemoveBoatTutorial);
    PostEvent(this, EventInGameConfig::OnBoosterAddTime);
    ClosePopUp(true, false);
}

void UIPopupTimeUp::OnButtonOutTimeAds() {
    LevelSeams::Services().PlayButtonSoundEx();
    engine::Ref<UIPopupTimeUp> self(this);
    // The extra time is granted only inside this callback; until it runs, the dialog stays open
    // and the game state is unchanged.
    LevelUiSeams::Services().ViewRewardedVideo(
        [self] {
            if (!self) return;
            MainGameController::SetMainGameState(GameState::Playing);
            PostEvent(self.get(), EventInGameConfig::RemoveBoatTutorial);
            PostEvent(self.get(), EventInGameConfig::OnBoosterAddTime);
            self->ClosePopUp(true, false);
        },
        {}, "result_continue", true);
}

void UIPopupTimeUp::OnButtonNoThanks() {
    LevelSeams::Services().PlayButtonSoundEx();
    LevelSeams::Services().LogEvent(TrackingEventName::GAME_RESULT_ACTION, {{TrackingEventParameterName::LOCATION, TrackingEventParameterValue::HOME}});
    LevelTransition::CloseClouds(this);
    // Captures nothing, so the trip home does not depend on the dialog when the delay ends. The
    // interstitial is requested before the home load starts.
    LevelTransition::After(this, LevelTransition::HomeDelay, [] {
        LevelUiSeams::Services().ShowInterstitialAdsBoat();
        LevelTransition::KillTweensAndLoadHome();
    });
}

}  // namespace ostrivo
