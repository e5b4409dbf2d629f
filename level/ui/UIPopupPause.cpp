/*
 * Gives the pause dialog its three ways out, sharing one click flag so that the first press locks
 * out the other two. Home and replay close the clouds and finish in a delayed callback, while back
 * sets the state to Playing and closes at once.
 */
#include "level/ui/UIPopupPause.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/LayoutBinder.h"
#include "level/MainGameController.h"
#include "level/LevelServices.h"
#include "level/ui/LevelDialogs.h"
#include "level/ui/LevelTransition.h"

namespace ostrivo {

void UIPopupPause::OnEnable() {
    // Cleared on enable because no handler resets it; without this, a dialog shown again would
    // ignore its buttons.
    m_isButtonClicked = false;
    UIPopUp::OnEnable();
}

void UIPopupPause::Start() {
    LevelDialogs::AddCloseButtonTick(*this, *this);
    UIPopUp::Start();
}

void UIPopupPause::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonHome", this, &UIPopupPause::OnButtonHome);
    binder.Bind("OnButtonReplay", this, &UIPopupPause::OnButtonReplay);
    binder.Bind("OnButtonBack", this, &UIPopupPause::OnButtonBack);
}

void UIPopupPause::OnButtonHome() {
    if (m_isButtonClicked) return;
    m_isButtonClicked = true;
    Services().PlayButtonSoundEx();
    LevelTransition::CloseClouds(this);
    // The callback works through the captured context alone and does not touch the dialog.
    LevelTransition::After(this, LevelTransition::HomeDelay, [context = Context()] {
        context->Services.ShowInterstitialAdsBoat();
        LevelTransition::KillTweensAndLoadHome(context->Services);
    });
}

void UIPopupPause::OnButtonReplay() {
    if (m_isButtonClicked) return;
    m_isButtonClicked = true;
    PostEvent(this, EventInGameConfig::OnDisableTutorial);
    Services().PlayButtonSoundEx();
    LevelTransition::CloseClouds(this);
    // The replay flag and the raised count are written at the press, before the delay, so both are
    // in place when OnLoadCurrentLevel is posted. A count of 2 is already 3 by then. Without a
    // preferences store only the flag is skipped.
    if (engine::Preferences* prefs = SaveSetting::Prefs()) prefs->SetInt(KSPlayerPrefsDefine::IS_REPLAY_LEVEL, 1);
    PostEvent(this, EventInGameConfig::ExtendSlotIngame);
    ProfileManager* profile = ProfileManager::Instance();
    profile->SetCurrentReplayCount(profile->CurrentReplayCount() + 1);
    engine::Ref<UIPopupPause> self(this);
    LevelTransition::After(this, LevelTransition::LevelStartDelay, [self] {
        PostEvent(self.get(), EventInGameConfig::OnLoadCurrentLevel);
        self->Services().ShowInterstitialAdsBoat();
        self->ClosePopUp(true, false);
    });
}

void UIPopupPause::OnButtonBack() {
    if (m_isButtonClicked) return;
    m_isButtonClicked = true;
    Services().PlayButtonSoundEx();
    MainGameController::SetMainGameState(GameState::Playing);
    ClosePopUp(true, false);
}

}  // namespace ostrivo
