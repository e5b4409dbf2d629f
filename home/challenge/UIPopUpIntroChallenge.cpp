/*
 * Shows a challenge's coin and star reward and holds back the refusal button for a while. Setup
 * fills the texts, disables the button, hides its label and starts the countdown; Update runs it
 * down and then calls ShowNotNow once, which enables the button and fades the label in. These
 * methods share m_deltaTimeShowNoThank and m_isShowed, so Setup has to come before the first
 * Update for the delay to apply. Button presses and the show and close hooks are reported to
 * analytics when services are set.
 */
#include "home/challenge/UIPopUpIntroChallenge.h"

#include "core/data/ChallengeLevelDataModel.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"
#include "home/challenge/ChallengeServices.h"
#include "services/TrackingEventName.h"

namespace ostrivo {
namespace {

void SetAlpha(engine::Text* text, float alpha) {
    if (!text) return;
    engine::Color c = text->color();
    c.a = alpha;
    text->SetColor(c);
}

}  // namespace

void UIPopUpIntroChallenge::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonPlay", this, &UIPopUpIntroChallenge::OnButtonPlay);
    binder.Bind("OnButtonNothanks", this, &UIPopUpIntroChallenge::OnButtonNothanks);
}

void UIPopUpIntroChallenge::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_txtCoin = layout.Find<engine::Text>("TxtCoin");
    m_txtStar = layout.Find<engine::Text>("TxtStar");
    m_txtNotnow = layout.Find<engine::Text>("TxtNotNow");
    m_buttonNotNow = layout.Find<engine::Button>("BtnNotNow");
}

void UIPopUpIntroChallenge::Setup(const ChallengeDataModel& data) {
    // Resetting the flag and the counter together lets the same dialog be set up again with a full
    // delay.
    m_isShowed = false;
    m_deltaTimeShowNoThank = m_delayTimeShow;
    if (m_buttonNotNow) m_buttonNotNow->SetInteractable(false);
    if (m_txtNotnow) {
        // A fade left over from an earlier showing would keep writing its own alpha over the 0 set
        // here, so it is ended first.
        engine::TweenModule::Get().Kill(m_txtNotnow.get());
        SetAlpha(m_txtNotnow.get(), 0);
    }
    if (m_txtCoin) m_txtCoin->SetText("+" + std::to_string(data.RewardCoin));
    if (m_txtStar) m_txtStar->SetText("+" + std::to_string(data.RewardStar));
}

void UIPopUpIntroChallenge::Update() {
    if (m_deltaTimeShowNoThank > 0) {
        // With a delay of 3 s and frames of 0.5 s, six updates bring the counter to 0 and the
        // seventh calls ShowNotNow. Without Setup the counter is 0 from the start and the first
        // update does so.
        m_deltaTimeShowNoThank -= engine::Time::deltaTime();
        return;
    }
    if (!m_isShowed) ShowNotNow();
}

void UIPopUpIntroChallenge::ShowNotNow() {
    m_isShowed = true;
    if (m_buttonNotNow) m_buttonNotNow->SetInteractable(true);
    engine::Text* text = m_txtNotnow.get();
    if (!text) return;
    // The tween can outlive the text, so its setter and its alive check go through a Ref rather
    // than the raw pointer. Naming the text as target is what lets Setup kill the fade.
    engine::Ref<engine::Text> ref(text);
    const float from = text->color().a;
    engine::TweenModule::Get()
        .Value<float>(from, 1.0f, 1.0f, [ref](const float& a) { SetAlpha(ref.get(), a); })
        .SetTarget(text, [ref] { return ref.get() != nullptr; });
}

void UIPopUpIntroChallenge::OnButtonPlay() {
    if (m_services) m_services->PlayButtonFeedback();
    // Only the sound and the log entry need services; the events are posted and the dialog is
    // closed without them too.
    PostEvent(this, EventInGameConfig::OnOpenPopupChallenge);
    PostEvent(this, EventInGameConfig::OnChangeStatusChallenge);
    if (m_services) m_services->LogEvent(TrackingEventName::POPUP_INTRO_CHALLENGE_CLICK, {{"type", "yes"}});
    ClosePopUp(true, false);
}

void UIPopUpIntroChallenge::OnButtonNothanks() {
    if (!m_services) return;
    m_services->PlayButtonFeedback();
    m_services->LogEvent(TrackingEventName::POPUP_INTRO_CHALLENGE_CLICK, {{"type", "no"}});
}

void UIPopUpIntroChallenge::TrackingShowPopup() {
    if (m_services) m_services->LogEvent(TrackingEventName::POPUP_INTRO_CHALLENGE_SHOW, {});
    UIPopUp::TrackingShowPopup();
}

void UIPopUpIntroChallenge::TrackingClosePopup() {
    if (m_services) m_services->LogEvent(TrackingEventName::POPUP_INTRO_CHALLENGE_CLOSE, {});
    UIPopUp::TrackingClosePopup();
}

bool UIPopUpIntroChallenge::IsNotNowInteractable() const { return m_buttonNotNow && m_buttonNotNow->interactable(); }
float UIPopUpIntroChallenge::NotNowAlpha() const { return m_txtNotnow ? m_txtNotnow->color().a : 0.0f; }
std::string UIPopUpIntroChallenge::CoinText() const { return m_txtCoin ? m_txtCoin->text() : std::string(); }
std::string UIPopUpIntroChallenge::StarText() const { return m_txtStar ? m_txtStar->text() : std::string(); }

}  // namespace ostrivo
