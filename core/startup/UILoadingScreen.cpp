/*
 * Keeps the overlay's state in plain fields and copies it to the widgets through Show(), so each
 * change sets its fields first and then calls Show(). Opening sets IsLoading, which lets Update
 * advance the dots, the spinner and the time-out clock. Closing goes through OffLoadingScreen,
 * whether it comes from the cancel button, the time-out, a scene load or a caller, and it may run
 * one of the two stored actions. The scene hook taken in Start is given back in OnDestroy.
 */
#include "core/startup/UILoadingScreen.h"

#include "core/startup/GameUtils.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"

namespace ostrivo {

void UILoadingScreen::Start() {
    IsLoading = false;
    const std::string localized = GameUtils::Localize("LOADING");
    // TEXT_LOADING is static, so a translation replaces the default for the whole class; an empty
    // one leaves the text as it was.
    if (!localized.empty()) TEXT_LOADING = localized;
    CaptionText = TEXT_LOADING;
    Show();
    engine::Ref<UILoadingScreen> self(this);
    m_sceneLoadedHook = engine::Engine::Current().scenes().AddSceneLoaded([self](engine::SceneInfo) {
        UILoadingScreen* screen = self.get();
        // The first false means a scene load runs neither action; both are dropped.
        if (screen && screen->IsOverlayShown && !screen->m_keepLoading) screen->OffLoadingScreen(false, false);
    });
}

void UILoadingScreen::OnDestroy() {
    // Zero stands for no hook held, so a second call does nothing.
    if (m_sceneLoadedHook == 0) return;
    if (engine::Engine* running = engine::Engine::TryCurrent()) running->scenes().Remove(m_sceneLoadedHook);
    m_sceneLoadedHook = 0;
}

void UILoadingScreen::Update() {
    if (!IsLoading) return;
    // Unscaled time keeps the spinner and the time-out going while the game's time scale is zero.
    const float dt = engine::Time::unscaledDeltaTime();
    m_timeCount += dt;
    m_totalTimeWait += dt;
    if (m_timeCount >= m_timeAnimation) {
        m_timeCount = 0;
        // Runs 0, 1, 2, 3 and back to 0, so the caption carries at most three dots; at 0.3 seconds
        // a step the cycle takes about 1.2 seconds.
        m_dotLoadingText = (m_dotLoadingText + 1) % 4;
        CaptionText = TEXT_LOADING + std::string(static_cast<std::size_t>(m_dotLoadingText), '.');
    }
    SpinnerAngle -= 100.0f * dt;
    Show();
    if (!IsCancelShown && !m_keepLoading && m_totalTimeWait >= MAX_TIME_LOADING) OffLoadingScreen(true, false);
}

void UILoadingScreen::Show() {
    if (m_loadingObj && m_loadingObj->activeSelf() != IsOverlayShown) m_loadingObj->SetActive(IsOverlayShown);
    if (m_btnCancle) m_btnCancle->gameObject()->SetActive(IsCancelShown);
    if (m_adsNotice) m_adsNotice->SetActive(IsAdsNoticeShown);
    if (m_txtLoading) m_txtLoading->SetText(CaptionText);
    if (m_loadingCircle) m_loadingCircle->SetLocalEulerAngles({0.0f, 0.0f, SpinnerAngle});
}

void UILoadingScreen::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonCancle", this, &UILoadingScreen::OnButtonCancle);
}

void UILoadingScreen::OnLayoutLoaded(engine::Layout& layout) {
    m_loadingObj = layout.FindObject("Overlay");
    m_loadingCircle = layout.FindObject("Spinner")->transform();
    m_txtLoading = layout.Find<engine::Text>("TxtLoading");
    m_btnCancle = layout.Find<engine::Button>("BtnCancel");
    m_adsNotice = layout.FindObjectOptional("AdsNotice");
    m_hasAdsNotice = m_adsNotice != nullptr;
}

void UILoadingScreen::OnLoadingScreen(bool keepLoading, bool isAdsNotice) {
    IsOverlayShown = true;
    IsLoading = true;
    m_keepLoading = keepLoading;
    m_totalTimeWait = 0;
    // Actions left from an earlier opening are dropped here without being run.
    m_loadingSuccess = nullptr;
    m_loadingFailed = nullptr;
    IsCancelShown = false;
    IsAdsNoticeShown = m_hasAdsNotice && isAdsNotice;
    Show();
}

void UILoadingScreen::OnLoadingScreen(std::function<void()> loadingSuccess, std::function<void()> loadingFailed,
                                      bool showButtonCancel) {
    IsOverlayShown = true;
    IsLoading = true;
    m_totalTimeWait = 0;
    m_loadingSuccess = std::move(loadingSuccess);
    m_loadingFailed = std::move(loadingFailed);
    IsCancelShown = showButtonCancel;
    Show();
}

void UILoadingScreen::OffLoadingScreen(bool hasActionLoading, bool resultAction) {
    IsOverlayShown = false;
    IsLoading = false;
    // Taken first: the action may open the overlay again with actions of its own.
    std::function<void()> success = std::move(m_loadingSuccess);
    std::function<void()> failed = std::move(m_loadingFailed);
    // A moved-from std::function has an unspecified value, so both are emptied explicitly.
    m_loadingSuccess = nullptr;
    m_loadingFailed = nullptr;
    Show();
    // The overlay is already hidden by now, and without hasActionLoading the taken actions are
    // simply discarded.
    if (!hasActionLoading) return;
    if (resultAction) {
        if (success) success();
    } else if (failed) {
        failed();
    }
}

void UILoadingScreen::OnButtonCancle() { OffLoadingScreen(true, false); }

}  // namespace ostrivo
