/*
 * Drives the build, get-star and intro dialogs through their button handlers and reads the outcome
 * back from the fake home's event log, its preferences and the active state of the objects. Each
 * test builds the home scene first, because the dialogs are opened by the scene's own popup
 * manager. Button handlers are called directly, so no input or pointer position is involved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/config/OstrivoConfig.h"
#include "engine/ui/Button.h"
#include "home/HomeContext.h"
#include "home/decorate/UIPopUpGetStar.h"
#include "home/decorate/UIPopUpIntroDecorate.h"
#include "home/decorate/UIPopupUpgradeDecor.h"
#include "tests/home/decorate/DecorateSceneFixture.h"

namespace testing_home {
namespace {

class DecorateDialogsTest : public DecorateSceneTest {
protected:
    // Matches a whole line exactly, anywhere in the log, so it proves neither the order of events
    // nor that a line was logged only once.
    bool Logged(const std::string& line) const {
        return std::find(m_home->events.begin(), m_home->events.end(), line) != m_home->events.end();
    }
};

TEST_F(DecorateDialogsTest, TheBuildDialogsTutorialHidesTheCloseButtonAndLogsItsSteps) {
    // Replaces the fixture's level 8 and has to be set before Build creates the scene.
    m_home->profile.Level = 1;
    m_home->profile.Star = 1;
    auto* home = Build();
    home->OnButtonUpgrade();
    auto* dialog = Shown<ostrivo::UIPopupUpgradeDecor>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetUptutorial(true);
    EXPECT_FALSE(dialog->m_btnClosePopUp->gameObject()->activeSelf());
    EXPECT_NE(engine::FindGameObject("HandTutorial"), nullptr);
    EXPECT_TRUE(Logged("tutorial_start id=2 level=2"));  // nothing of the area built yet
    dialog->OnButtonDoit();
    EXPECT_TRUE(Logged("tutorial_end id=2 level=2"));
    // The speech box with the area's rewards opens and closes on its button.
    EXPECT_FALSE(dialog->IsBoxChatShown());
    dialog->OnButtonBoxReward();
    EXPECT_TRUE(dialog->IsBoxChatShown());
    dialog->OnButtonBoxReward();
    EXPECT_FALSE(dialog->IsBoxChatShown());
}

TEST_F(DecorateDialogsTest, TheGetStarDialogsPlayButtonLeavesForALevelAndArmsTheBuildDialog) {
    auto* home = Build();
    home->OnButtonGetStar();
    auto* getStar = Shown<ostrivo::UIPopUpGetStar>();
    ASSERT_NE(getStar, nullptr);
    EXPECT_FALSE(getStar->HasDecoration());
    EXPECT_EQ(getStar->IconShown(), 1);  // the boat theme's picture
    getStar->SetTutorial();
    // The fixture's profile is at level 8 and the logged level is 9, one above it.
    EXPECT_TRUE(Logged("tutorial_start id=4 level=9"));
    getStar->OnButtonPlay();
    EXPECT_EQ(m_home->levelLoads, 1);
    // The fixture stores 1 under this key, so a 0 shows that the value changed since then.
    EXPECT_EQ(m_home->prefs[std::string(Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED.key)], 0);
    EXPECT_TRUE(Logged("tutorial_end id=4 level=9"));
}

TEST_F(DecorateDialogsTest, TheIntroDialogLogsItsShowingAndChoicesAndOnlyYesCloses) {
    Build();
    int opened = 0;
    // The fixture already registers callbacks 1 to 3 for this same owner, so this one takes a
    // different number.
    ostrivo::EventBus()->RegisterListener(C::OnOpenPopupDecorate,
                                          ostrivo::EventDispatcher::Callback(this, 9, [&opened](const std::any&) { ++opened; }));
    engine::GameObject* go = m_home->OpenDialog(ostrivo::OstrivoConfig::UI_POPUP_INTRO_DECOREATE, true);
    ASSERT_NE(go, nullptr);
    auto* intro = go->GetComponent<ostrivo::UIPopUpIntroDecorate>();
    ASSERT_NE(intro, nullptr);
    // Shown before it was handed the context: the next showing logs.
    intro->SetContext(std::make_shared<ostrivo::HomeContext>(m_home));
    intro->TrackingShowPopup();
    EXPECT_TRUE(Logged("popup_intro_decorate_show"));
    intro->OnButtonNothanks();
    EXPECT_TRUE(Logged("popup_intro_decorate_click type=no"));
    EXPECT_TRUE(go->activeInHierarchy());
    intro->OnButtonPlay();
    EXPECT_TRUE(Logged("popup_intro_decorate_click type=yes"));
    EXPECT_EQ(opened, 1);
    // The event has already been counted before this frame, but the dialog is only checked as
    // hidden after it.
    Frames(1);
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_TRUE(Logged("popup_intro_decorate_close"));
}

}  // namespace
}  // namespace testing_home
