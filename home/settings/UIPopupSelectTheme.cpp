/*
 * Lets the player switch between the boat and dinosaur themes and keeps the boat theme locked
 * until enough rewarded ads are counted. The count lives in the preferences and the required
 * number comes from the services. Start loads that number, makes the one-time grant to early
 * players and refreshes the lock display. IsThemeBoatUnlocked is both the test and the refresh, so
 * Start, a theme press and a finished ad all go through it.
 */
#include "home/settings/UIPopupSelectTheme.h"

#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"
#include "home/settings/SettingsServices.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {

// The two looks are switched in opposite directions, so one shows while the other is hidden. A
// missing one is skipped.
void ButtonThemeState::SetSelected(bool selected) {
    if (ArrayButtons[0]) ArrayButtons[0]->SetActive(!selected);
    if (ArrayButtons[1]) ArrayButtons[1]->SetActive(selected);
}

// With the cutoff of 12 January 2024, a first game at 23:59 that day counts and one at 00:00 on
// the 13th does not. Empty text gives false silently; other unreadable text is also logged.
bool UIPopupSelectTheme::IsFirstGameBeforeCutoff(const std::string& firstTimePlayGame) {
    const std::optional<engine::DateTime> first = engine::DateTime::Parse(firstTimePlayGame);
    if (!first) {
        if (!firstTimePlayGame.empty()) engine::Log::Warning("theme: first game '" + firstTimePlayGame + "' is unreadable");
        return false;
    }
    engine::DateTime cutoff;
    cutoff.year = CutoffYear;
    cutoff.month = CutoffMonth;
    cutoff.day = CutoffDay;
    // By calendar date: a first game at any hour of the cutoff day counts.
    return first->CompareDate(cutoff) <= 0;
}

void UIPopupSelectTheme::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonChangeTheme", this, &UIPopupSelectTheme::OnButtonChangeTheme);
    binder.Bind("OnButtonViewAdsToUnlockTheme", this, &UIPopupSelectTheme::OnButtonViewAdsToUnlockTheme);
}

void UIPopupSelectTheme::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_buttonUnlockAds = layout.FindObject("BtnUnlockAds");
    m_textAdsCount = layout.Find<engine::Text>("TxtAdsCount");
    // The order must match the theme ids: 0 boat, 1 dinosaur.
    const char* names[2] = {"ThemeBoat", "ThemeDino"};
    for (int i = 0; i < 2; ++i) {
        const std::string base = std::string("Panel/") + names[i];
        m_arrayTheme[static_cast<std::size_t>(i)].ArrayButtons = {layout.FindObject(base + "/Unselected"),
                                                                  layout.FindObject(base + "/Selected")};
    }
}

void UIPopupSelectTheme::Start() {
    SettingsServices& services = SettingsServices::Get();
    if (m_btnClosePopUp) m_btnClosePopUp->onClick().AddListener([] { SettingsServices::Get().ButtonHaptic(); });
    UIPopUp::Start();
    // Shows the theme in use; a boat theme kept from before the lock stays in use.
    ShowSelected(services.IsUseSpine2D() ? 1 : 0);
    // Must be set before the grant and the lock test below, as both use it.
    countAdsUnlock = services.CountAdsUnlockTheme();
    if (services.GetPrefInt(KSPlayerPrefsDefine::FRIST_TIME_CHECK_THEME, 0) == 0) {
        // Marked as done whatever the outcome, so the first-game date is looked at just once per
        // preference store.
        services.SetPrefInt(KSPlayerPrefsDefine::FRIST_TIME_CHECK_THEME, 1);
        if (IsFirstGameBeforeCutoff(services.FirstTimePlayGame())) {
            // The grant is made by storing the full count as already watched: if 3 ads are needed,
            // 3 is written and the test 3 >= 3 passes.
            services.SetPrefInt(KSPlayerPrefsDefine::COUNT_ADS_UNLOCK_BOAT_THEME, countAdsUnlock);
        }
    }
    // Called for its effect on the button and counter; the result is not needed here.
    IsThemeBoatUnlocked();
}

void UIPopupSelectTheme::ShowSelected(int id) {
    for (int i = 0; i < 2; ++i) m_arrayTheme[static_cast<std::size_t>(i)].SetSelected(i == id);
}

void UIPopupSelectTheme::OnButtonChangeTheme(int id) {
    if (id != 0 && id != 1) return;
    if (id == 0 && !IsThemeBoatUnlocked()) {
        engine::Log::Info("theme: the boat theme is locked until its ads are watched");
        return;
    }
    ShowSelected(id);
    SettingsServices::Get().SetUseSpine2D(id == 1);
}

// With 1 of 3 ads watched, the unlock button shows and the text reads "1/3". At 3 the button is
// hidden and the text left alone. A required count of 0 means unlocked from the start.
bool UIPopupSelectTheme::IsThemeBoatUnlocked() {
    const int watched = SettingsServices::Get().GetPrefInt(KSPlayerPrefsDefine::COUNT_ADS_UNLOCK_BOAT_THEME, 0);
    const bool unlocked = watched >= countAdsUnlock;
    if (m_buttonUnlockAds) m_buttonUnlockAds->SetActive(!unlocked);
    if (!unlocked && m_textAdsCount) m_textAdsCount->SetText(std::to_string(watched) + "/" + std::to_string(countAdsUnlock));
    return unlocked;
}

void UIPopupSelectTheme::OnButtonViewAdsToUnlockTheme() {
    SettingsServices& services = SettingsServices::Get();
    services.PlayButtonFeedback();
    // The ad may end after the dialog is gone, so the callback holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<UIPopupSelectTheme> self(this);
    services.ViewRewardedVideo(
        [self] {
            UIPopupSelectTheme* theme = self.get();
            if (!theme) return;
            SettingsServices& s = SettingsServices::Get();
            s.SetPrefInt(KSPlayerPrefsDefine::COUNT_ADS_UNLOCK_BOAT_THEME,
                         s.GetPrefInt(KSPlayerPrefsDefine::COUNT_ADS_UNLOCK_BOAT_THEME, 0) + 1);
            // The ad that completes the count also selects the boat theme at once; earlier ones
            // only update the counter.
            if (theme->IsThemeBoatUnlocked()) theme->OnButtonChangeTheme(0);
        },
        {}, TrackingEventParameterValue::VIEW_ADS_TO_UNLOCK_MAP, true);
}

}  // namespace ostrivo
