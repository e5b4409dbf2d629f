/*
 * Runs a countdown ring that ends in a reload of the mini-game, with or without the saved army.
 * Start wires the two buttons and begins the countdown; a rewarded ad stores the fighters and
 * reloads, while the close button or an expired ring just reloads. m_isClicked marks the outcome
 * as settled, so a single path reaches LoadMiniGame; m_keepAsked marks a pending ad and holds the
 * timer. Without services no outcome is carried out.
 */
#include "home/challenge/UIPopUpLoseMiniGame.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "home/challenge/ChallengeServices.h"
#include "services/TrackingEventName.h"

namespace ostrivo {

void UIPopUpLoseMiniGame::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_fillCircle = layout.Find<engine::Image>("FillCircle");
    keepArmyBtn = layout.Find<engine::Button>("BtnKeepArmy");
}

void UIPopUpLoseMiniGame::Start() {
    // The close button is the no-thanks one here, so the base's close is not wired.
    engine::Ref<UIPopUpLoseMiniGame> self(this);
    if (keepArmyBtn) {
        keepArmyBtn->onClick().AddListener([self] {
            if (UIPopUpLoseMiniGame* me = self.get()) me->KeepArmyButton();
        });
    }
    if (m_btnClosePopUp) {
        m_btnClosePopUp->onClick().AddListener([self] {
            if (UIPopUpLoseMiniGame* me = self.get()) me->OnNothanksButton();
        });
    }
    StartCoroutine(IECountdown());
}

engine::Coroutine UIPopUpLoseMiniGame::IECountdown() {
    m_timer = reviveTime;
    while (m_timer > 0) {
        // With 3 s left of 5 the ring is 3 / 5 = 0.6 full.
        if (m_fillCircle) m_fillCircle->SetFillAmount(reviveTime > 0 ? m_timer / reviveTime : 0.0f);
        co_await engine::NextFrame();
        // The ring stops while the player watches the ad.
        if (!m_keepAsked) m_timer -= engine::Time::deltaTime();
    }
    // The loop draws the ring for a positive timer only, so the empty ring is set here. Expiry
    // then counts as a no-thanks press, sound and log entry included.
    if (m_fillCircle) m_fillCircle->SetFillAmount(0);
    OnNothanksButton();
}

std::string UIPopUpLoseMiniGame::LevelName() const {
    return m_services ? std::to_string(m_services->CurrentMiniGameLevel()) : std::string();
}

void UIPopUpLoseMiniGame::Init(std::vector<FighterSaved> fighters) {
    // Has to happen before the keep button is used: otherwise a watched ad would store an empty
    // list over the profile's fighters.
    m_fighterSaveds = std::move(fighters);
    if (m_services) m_services->LogEvent(TrackingEventName::POPUP_MINIGAME_LOSE_SHOW, {});
}

void UIPopUpLoseMiniGame::KeepArmyButton() {
    if (m_isClicked || m_keepAsked || !m_services) return;
    // Set before the ad is requested, in case failure is called back at once; set afterwards, it
    // would undo that reset and leave the ring stopped.
    m_keepAsked = true;
    m_services->PlayButtonFeedback();
    engine::Ref<UIPopUpLoseMiniGame> self(this);
    m_services->ViewRewardedVideo(
        [self] {
            UIPopUpLoseMiniGame* me = self.get();
            // The close button still works while the ad is pending, so the dialog may be gone or
            // the outcome settled when the reward arrives.
            if (!me || me->m_isClicked) return;
            me->m_isClicked = true;
            me->m_services->LogEvent(TrackingEventName::POPUP_KEEP_ARMY_CLICK, {{"level_name", me->LevelName()}});
            me->m_services->LogEvent(TrackingEventName::VIEW_ADS_TO_MINIGAME_LOSE, {});
            // Stored before the load, so that the mini-game can start from the kept army.
            me->m_services->SetFighterSaveds(me->m_fighterSaveds);
            me->m_services->LoadMiniGame();
        },
        [self] {
            // No ad: the ring runs on, and the keep button may be tried again.
            if (UIPopUpLoseMiniGame* me = self.get()) me->m_keepAsked = false;
        },
        "view_ads_to_minigame_lose", true);
}

void UIPopUpLoseMiniGame::OnNothanksButton() {
    if (m_isClicked || !m_services) return;
    m_isClicked = true;
    m_services->PlayButtonFeedback();
    m_services->LogEvent(TrackingEventName::POPUP_MINIGAME_LOSE_CLICK, {{"type", "no"}});
    m_services->LoadMiniGame();
}

void UIPopUpLoseMiniGame::TrackingShowPopup() {
    if (m_services) m_services->LogEvent(TrackingEventName::POPUP_KEEP_ARMY_SHOW, {{"level_name", LevelName()}});
}

void UIPopUpLoseMiniGame::TrackingClosePopup() {
    if (m_services) m_services->LogEvent(TrackingEventName::POPUP_MINIGAME_LOSE_CLOSE, {});
}

float UIPopUpLoseMiniGame::RingFill() const { return m_fillCircle ? m_fillCircle->fillAmount() : 0.0f; }

}  // namespace ostrivo
