/*
 * Clears the tutorial hints and decides anew whenever the home state changes: it gathers the
 * state, level, open dialogs and stored flags, asks HomeTutorialRules::Decide, and carries out the
 * outcome. Start runs Init first, because the level and the two first-time flags stored there feed
 * the decisions that follow. The state listener lives from OnEnable to OnDisable. Which hands have
 * been shown is remembered in the component and governs the start and end tracking events.
 */
#include "home/TutorialHome.h"

#include "core/config/OstrivoConfig.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/MenuHomeManager.h"
#include "home/decorate/DecorateDialogs.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"

namespace ostrivo {
namespace {

using Prefs = KSPlayerPrefsDefine;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// std::any_cast matches the exact type only, so an int and a HomeState are tried in turn. Anything
// else, an empty value included, counts as None.
HomeState StateOf(const std::any& sender) {
    if (const int* value = std::any_cast<int>(&sender)) return static_cast<HomeState>(*value);
    if (const HomeState* state = std::any_cast<HomeState>(&sender)) return *state;
    return HomeState::None;
}

}  // namespace

void TutorialHome::OnLayoutLoaded(engine::Layout& layout) {
    m_tutorialBtnUpgrade = layout.FindObject("HandUpgrade");
    m_tutorialBtnLevel = layout.FindObject("HandLevel");
    m_fxPlayTutorial = layout.FindObject("FxPlayTutorial");
    m_parentTutorial = layout.FindObject("ParentTutorial");
    m_txtContentTutorial = layout.Find<engine::Text>("TxtContentTutorial");
}

void TutorialHome::OnEnable() {
    m_listeners.Add(EventInGameConfig::OnChangeStateMenuHome, EventDispatcher::Callback(this, &TutorialHome::SetupTutorial));
}

void TutorialHome::OnDisable() { m_listeners.Clear(); }

void TutorialHome::Start() {
    Init();
    // A reward flight that the home screen started just before keeps it hidden until it ends.
    const MenuHomeManager* home = m_context ? m_context->MenuHome.get() : nullptr;
    // The state is sent as an int, a form StateOf accepts, so this first call takes the same path
    // as a later event.
    SetupTutorial(static_cast<int>(home ? home->CurrentHomeState : HomeState::None));
}

void TutorialHome::Init() {
    if (!m_context) return;
    HomeServices& s = m_context->Services;
    // Kept for later decisions, which use this level but read the zone level afresh.
    m_currentLevel = s.Level();
    const HomeTutorialRules::Flags flags = HomeTutorialRules::FlagsFor(m_currentLevel, s.ZoneLevel(), s.CurrentDecorateMapLevel());
    m_isFirstTimeDecorate = flags.isFirstTimeDecorate;
    m_isFirstTimeTutPlayGame = flags.isFirstTimeTutPlayGame;
}

void TutorialHome::SetupTutorial(const std::any& sender) {
    // All hints go off first, so a hand from the previous state can't linger when the outcome is
    // Nothing. Passing false keeps this clearing from logging the end of the tutorial.
    OnDisableTutorial(false);
    if (!m_context) return;
    HomeServices& s = m_context->Services;
    HomeTutorialRules::Inputs in;
    in.state = StateOf(sender);
    in.flags = {m_isFirstTimeDecorate, m_isFirstTimeTutPlayGame};
    in.level = m_currentLevel;
    in.zoneLevel = s.ZoneLevel();
    in.anyDialogOpen = s.IsAnyDialogOpen();
    in.isUseTollgroveFolow = s.Remote().IsUseTollgroveFolow;
    // The key's own absent value is the default, so the rules can be given a defined number before
    // anything was stored.
    in.upgradeFirstItem = s.GetPrefInt(Prefs::IS_UPGRADE_FIRST_ITEM, Prefs::IS_UPGRADE_FIRST_ITEM.absent);
    in.showTwoIconBoat = s.GetPrefInt(Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED, Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED.absent);
    const HomeTutorialRules::Outcome out = HomeTutorialRules::Decide(in);
    // An empty optional leaves the stored value as it is.
    if (out.storeUpgradeFirstItem) s.SetPrefInt(Prefs::IS_UPGRADE_FIRST_ITEM, *out.storeUpgradeFirstItem);
    switch (out.action) {
        case HomeTutorialRules::Action::Nothing: break;
        case HomeTutorialRules::Action::ShowUpgradeHand:
            ShowTutUpgradeButton();
            // The hand can come back with later state changes, but the start event is logged once
            // per component. The level is sent counted from one: level 0 goes out as "1".
            if (!m_tutDecorateShowed) {
                m_tutDecorateShowed = true;
                s.LogEvent(TrackingEventName::TUTORIAL_START, {{TrackingEventParameterName::ID, "1"}, {TrackingEventParameterName::LEVEL, std::to_string(m_currentLevel + 1)}});
            }
            break;
        case HomeTutorialRules::Action::ShowPlayHand: ShowPlayHand(); break;
        case HomeTutorialRules::Action::OpenBuildDialog:
            DecorateDialogs::OpenUpgradeDecorate(m_context, true);
            break;
    }
    // From here on OnDisableTutorial(true) no longer logs the end event.
    if (out.marksPlayShowed) m_tutPlayLevelShowed = true;
}

void TutorialHome::ShowTutUpgradeButton() {
    SetActive(m_tutorialBtnUpgrade, true);
    if (m_txtContentTutorial) m_txtContentTutorial->SetText(OstrivoConfig::TextUpGradeDecorate);
    SetActive(m_parentTutorial, true);
}

void TutorialHome::ShowPlayHand() {
    SetActive(m_tutorialBtnLevel, true);
    SetActive(m_fxPlayTutorial, true);
    if (m_txtContentTutorial) m_txtContentTutorial->SetText(OstrivoConfig::TextPlayNextLevel);
    SetActive(m_parentTutorial, true);
}

void TutorialHome::OnDisableTutorial(bool isButton) {
    SetActive(m_fxPlayTutorial, false);
    SetActive(m_tutorialBtnUpgrade, false);
    SetActive(m_tutorialBtnLevel, false);
    SetActive(m_parentTutorial, false);
    // The end is logged only for a button press that comes after the upgrade hand was shown and
    // before the rules marked the play step as shown.
    if (isButton && m_tutDecorateShowed && !m_tutPlayLevelShowed && m_context) {
        m_context->Services.LogEvent(TrackingEventName::TUTORIAL_END, {{TrackingEventParameterName::ID, "1"}, {TrackingEventParameterName::LEVEL, std::to_string(m_currentLevel + 1)}});
    }
}

// Reads the hand's own switch, so it can be true while a parent is inactive.
bool TutorialHome::IsUpgradeHandShown() const { return m_tutorialBtnUpgrade && m_tutorialBtnUpgrade->activeSelf(); }
bool TutorialHome::IsLevelHandShown() const { return m_tutorialBtnLevel && m_tutorialBtnLevel->activeSelf(); }

}  // namespace ostrivo
