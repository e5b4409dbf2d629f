/*
 * Tests the dialog layer of a scene: opening, pooling, stacking, scaling, animating and closing,
 * plus the notification, rating and update dialogs. The fixture builds a UIPopUpManager from its
 * layout and opens dialogs through it. Tests then press buttons or close dialogs directly, and
 * read the effects from object state, recorded analytics events, recorded sounds and recorded
 * URLs. Closed dialogs stay in the manager's list and are shown again on the next open, so
 * pointers to them remain usable and state left by one open can reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/sound/SoundManager.h"
#include "core/dialogs/UIPopUp.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/dialogs/UIPopUpNotification.h"
#include "core/dialogs/UIPopUpRateUs.h"
#include "core/dialogs/UIPopUpUpdateGame.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/platform/UrlOpener.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using engine::GameObject;

// A scene's dialog layer made from its layout, on a phone screen, with analytics recorded.
class UIPopUpManagerTest : public testing_support::EngineTest {
protected:
    // Everything a dialog may touch is set up before the manager is made: screen size, save
    // location, hooks and layout components. The hooks are emptied first so that only the event
    // recorder is installed, and a test adds others as it needs them.
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        SaveSetting::Configure(m_data.Path());
        GameUtils::Hooks() = {};
        GameUtils::Hooks().LogEvent = [this](std::string_view name, const GameHooks::EventParams& params) {
            m_events.emplace_back(std::string(name), params);
        };
        GameUtils::RegisterLayoutComponents();
        engine::UrlOpener::ClearRecorded();
        m_manager = MakeManager();
        ASSERT_NE(m_manager, nullptr);
    }
    // The engine goes down first, while the hooks and save location are still in place. The hooks
    // are then emptied because the recorder captures this fixture. The screen size is static and
    // some tests change it, so it is put back.
    void TearDown() override {
        m_engine.Shutdown();
        GameUtils::Hooks() = {};
        SaveSetting::Reset();
        engine::Screen::SetSize(1080, 1920);
    }

    // Returns null if the layout cannot be loaded or has no manager on it. Each call builds a
    // separate layer, and the newest manager becomes UIPopUpManager::Instance.
    static UIPopUpManager* MakeManager() {
        GameObject* layer = engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);
        return layer ? layer->GetComponent<UIPopUpManager>() : nullptr;
    }
    // Opens a dialog through the fixture's manager, by default with the dark background, no
    // animation and the scale chosen from the screen. The result is null when the path does not
    // lead to a dialog.
    GameObject* Open(const char* path, bool blackBG = true, PopUpAppearType type = PopUpAppearType::None,
                     bool keepScale = false) {
        return m_manager->CreatePopUp(path, type, 0.4f, glm::vec3(0), keepScale, blackBG, false);
    }
    // Calls the button directly, without going through touch input. The name may be a path such as
    // "Stars/Star5". A missing button ends only this helper, not the calling test, although the
    // test is still marked as failed.
    static void Press(GameObject* popUp, const char* button) {
        engine::Transform* t = popUp->transform()->Find(button);
        ASSERT_NE(t, nullptr) << button;
        t->gameObject()->GetComponent<engine::Button>()->Press();
    }
    bool BlackShown() const { return m_manager->m_objBlackBG->activeSelf(); }
    // Lists shown and hidden dialogs alike, in the manager's order, which has the most recently
    // opened one in front.
    std::vector<std::string> ListNames() const {
        std::vector<std::string> names;
        for (const auto& r : m_manager->m_listPopUp) names.push_back(r->name());
        return names;
    }
    // Names only, in the order they were logged. Tests that care about parameters read m_events
    // itself.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : m_events) names.push_back(e.first);
        return names;
    }

    engine::test::TempDir m_data;
    // The scene owns this object, so a test that destroys it also sets this to null.
    UIPopUpManager* m_manager = nullptr;
    // Grows during the whole test. Tests clear it at the point from which they want to compare a
    // complete sequence.
    std::vector<std::pair<std::string, GameHooks::EventParams>> m_events;
    // The total for this test so far, not since the last check. The cast to a reference throws if
    // the audio backend is not the recording one.
    int ButtonSounds() {
        auto& audio = dynamic_cast<engine::RecordingAudio&>(m_engine.Module<engine::AudioModule>().audio());
        return audio.Count(SoundManager::BUTTON_SOUND, engine::AudioAction::PlayOneShot);
    }
};

// The rule uses the whole-number quotient of height by width, held at 1 or more. A quotient of 1
// gives 1 / 1.7778 = 0.5625, and 2 or more gives 1. That makes a jump at exactly twice as tall:
// 2159 / 1080 is 1 and gives 0.5625, while 2160 / 1080 is 2 and gives 1.
TEST(UIPopUpScaleTest, ScreenRatioRule) {
    struct Case {
        int width, height;
        float scale;
    };
    const std::vector<Case> cases = {
        {1080, 1920, 0.5625f},  // 1920 div 1080 = 1, over 1.7778
        {1536, 2048, 0.5625f},
        {1080, 2159, 0.5625f},
        {1080, 2160, 1.0f},  // twice as tall
        {1080, 2400, 1.0f},
        {720, 2880, 1.0f},
        {1000, 1000, 0.5625f},
        {1920, 1080, 0.5625f},  // wider than tall: quotient 1, never 0
        {2400, 1080, 0.5625f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UIPopUpManager::TargetScaleFor(c.width, c.height), c.scale) << c.width << "x" << c.height;
    }
}

// Covers a small and a full-size phone, a landscape window and a tall narrow one. The dialogs are
// opened with keepScale, so what is tested is the size the layouts themselves take in each window.
TEST_F(UIPopUpManagerTest, DialogsFitInsideEveryWindowShape) {
    struct Window {
        int width, height;
    };
    for (const Window w : {Window{540, 960}, Window{1080, 1920}, Window{1600, 900}, Window{720, 1600}}) {
        engine::Screen::SetSize(w.width, w.height);
        for (const char* path : {"UI/UI_PopUp_RateUs", "UI/UI_PopUp_UpdateGame", "UI/UI_PopUp_Notification"}) {
            SCOPED_TRACE(std::string(path) + " in " + std::to_string(w.width) + "x" + std::to_string(w.height));
            GameObject* popUp = Open(path, true, PopUpAppearType::None, true);
            ASSERT_NE(popUp, nullptr);
            // One frame for the layout to follow the new window size before the corners are read.
            Frames(1);
            auto* rect = dynamic_cast<engine::RectTransform*>(popUp->transform());
            ASSERT_NE(rect, nullptr);
            // One pixel of slack on each side allows for rounding.
            for (const glm::vec3& c : rect->GetWorldCorners()) {
                EXPECT_GE(c.x, -1);
                EXPECT_GE(c.y, -1);
                EXPECT_LE(c.x, static_cast<float>(w.width) + 1);
                EXPECT_LE(c.y, static_cast<float>(w.height) + 1);
            }
            // Closed, not destroyed, so the next window size gets the same pooled dialogs and they
            // have to adapt to it.
            popUp->GetComponent<UIPopUp>()->ClosePopUp(false, false);
        }
    }
}

TEST_F(UIPopUpManagerTest, DialogsArePooledByLayoutNameNewestFirst) {
    GameObject* rate = Open(UIPopUpRateUs::LayoutPath);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->name(), "UI_PopUp_RateUs");
    // 1080x1920 has quotient 1, hence 0.5625. The next dialog asks to keep its scale and stays at
    // 1.
    EXPECT_FLOAT_EQ(rate->transform()->localScale().x, 0.5625f);
    GameObject* kept = Open(UIPopUpUpdateGame::LayoutPath, true, PopUpAppearType::None, /*keepScale=*/true);
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->transform()->localScale().x, 1.0f);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"UI_PopUp_UpdateGame", "UI_PopUp_RateUs"}));

    rate->GetComponent<UIPopUp>()->ClosePopUp(false, false);
    EXPECT_FALSE(rate->activeSelf());
    // 0.8 is neither the screen rule's 0.5625 nor the layout's 1, so any rewrite of the scale on
    // reopening would show.
    rate->transform()->SetLocalScale(glm::vec3(0.8f));
    GameObject* again = Open(UIPopUpRateUs::LayoutPath, true, PopUpAppearType::None, /*keepScale=*/true);
    EXPECT_EQ(again, rate) << "the same object is shown again";
    EXPECT_TRUE(again->activeSelf());
    EXPECT_FLOAT_EQ(again->transform()->localScale().x, 0.8f) << "a pooled dialog's scale is not touched";
    // Reopening moves the dialog to the front of the list and adds no second entry.
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"UI_PopUp_RateUs", "UI_PopUp_UpdateGame"}));
    EXPECT_EQ(again->transform()->GetSiblingIndex(), 1) << "drawn on top of its siblings";
    EXPECT_EQ(m_manager->m_listPopUp.size(), 2u);
}

TEST_F(UIPopUpManagerTest, DarkBackgroundStaysWhileAnyDialogIsShown) {
    EXPECT_FALSE(BlackShown());
    // This dialog did not ask for the background, yet it keeps the background up further down,
    // after the dialog that did ask has closed. What counts on closing is whether any dialog is
    // still shown.
    GameObject* plain = Open(UIPopUpUpdateGame::LayoutPath, /*blackBG=*/false);
    EXPECT_FALSE(BlackShown());
    GameObject* rate = Open(UIPopUpRateUs::LayoutPath, /*blackBG=*/true);
    EXPECT_TRUE(BlackShown());
    rate->GetComponent<UIPopUp>()->ClosePopUp(false, false);
    EXPECT_TRUE(BlackShown()) << "another dialog is still shown";
    EXPECT_TRUE(m_manager->IsAnyPopupActive());
    plain->GetComponent<UIPopUp>()->ClosePopUp(false, false);
    EXPECT_FALSE(BlackShown());
    EXPECT_FALSE(m_manager->IsAnyPopupActive());
}

TEST_F(UIPopUpManagerTest, CloseNewestClosesTheNewestShownDialog) {
    GameObject* older = Open(UIPopUpRateUs::LayoutPath);
    GameObject* newer = Open(UIPopUpUpdateGame::LayoutPath);
    // The hidden dialog is still first in the list, so the manager has to look for the first one
    // that is shown instead of taking the front.
    newer->SetActive(false);  // hidden without going through the manager
    m_manager->CloseNewestPopUp();
    EXPECT_FALSE(older->activeSelf());
    EXPECT_EQ(ButtonSounds(), 0) << "the back key closes without sound";
    // The last event names the dialog that was really closed.
    EXPECT_EQ(EventNames().back(), "popup_rate_close");
    m_manager->CloseNewestPopUp();  // nothing shown: nothing happens
    EXPECT_FALSE(newer->activeSelf());
}

TEST_F(UIPopUpManagerTest, APathThatIsNotADialogLayoutOpensNothing) {
    // A missing layout, a path to data instead of a dialog, the same data reached through the UI
    // folder, and an empty path. The third begins with "UI/", so its beginning alone does not tell
    // it from a dialog path.
    for (const char* path : {"UI/UI_PopUp_Missing", "Database/RemoteConfigData", "UI/../Database/RemoteConfigData", ""}) {
        // A new capture for each path, so every one of them has to log its own message.
        engine::LogCapture log;
        EXPECT_EQ(Open(path), nullptr) << path;
        EXPECT_TRUE(log.Contains("nothing opened")) << path;
    }
    EXPECT_TRUE(m_manager->m_listPopUp.empty());
    EXPECT_FALSE(BlackShown());
}

TEST_F(UIPopUpManagerTest, TheSceneReferenceFollowsTheManagerOfTheScene) {
    // From here on Instance is the second manager, while the first still opens dialogs when called
    // directly.
    UIPopUpManager* second = MakeManager();
    ASSERT_EQ(UIPopUpManager::Instance(), second);
    GameObject* rate = m_manager->CreatePopUp(UIPopUpRateUs::LayoutPath, false, false);
    // Destroying the older manager must clear Instance only if Instance still refers to it, and
    // here it does not.
    engine::DestroyImmediate(m_manager->gameObject());
    m_manager = nullptr;
    EXPECT_EQ(UIPopUpManager::Instance(), second) << "an older manager going does not clear the newer one";
    engine::DestroyImmediate(second->gameObject());
    EXPECT_EQ(UIPopUpManager::Instance(), nullptr);
    (void)rate;

    // A dialog outside any manager: closing it does nothing.
    GameUtils::RegisterLayoutComponents();
    // Built straight from the layout, so no manager has it in its list, and Instance is null at
    // this point.
    GameObject* lone = engine::LayoutLoader::Instantiate(UIPopUpRateUs::LayoutPath);
    ASSERT_NE(lone, nullptr);
    // Drops the earlier events, so the empty check below is about the close alone.
    m_events.clear();
    lone->GetComponent<UIPopUp>()->ClosePopUp(true, false);
    EXPECT_TRUE(lone->activeSelf());
    EXPECT_EQ(ButtonSounds(), 0);
    EXPECT_TRUE(m_events.empty());
}

// The start pose is checked before any frame runs, so CreatePopUp itself has to put the dialog
// there. For ScaleSmallToBig that is 0.5625 * 0.7 = 0.39375 in x. Each animation has to end at
// position 0 and the screen scale.
TEST_F(UIPopUpManagerTest, EntryAnimations) {
    struct Case {
        PopUpAppearType type;
        glm::vec3 startPos, startScale;  // local, right after opening
    };
    const float s = 0.5625f;
    const std::vector<Case> cases = {
        {PopUpAppearType::MoveDownToUp, {0, -1000, 0}, {s, s, 1}},
        {PopUpAppearType::MoveUpToDown, {0, 1500, 0}, {s, s, 1}},
        {PopUpAppearType::ScaleSmallToBig, {0, 0, 0}, {s * 0.7f, s * 0.7f, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameObject* popUp = Open(UIPopUpRateUs::LayoutPath, true, c.type);
        ASSERT_NE(popUp, nullptr);
        engine::Transform* t = popUp->transform();
        EXPECT_NEAR(t->localPosition().y, c.startPos.y, 1e-3);
        EXPECT_NEAR(t->localScale().x, c.startScale.x, 1e-5);
        // Half a second is long enough for each of these animations to finish.
        Seconds(0.5);
        EXPECT_NEAR(t->localPosition().y, 0.0f, 1e-3);
        EXPECT_NEAR(t->localScale().x, s, 1e-5);
        EXPECT_NEAR(t->localScale().z, 1.0f, 1e-5);
        // The next case reopens this same object, so it begins with the scale this case left
        // behind.
        popUp->GetComponent<UIPopUp>()->ClosePopUp(false, false);
    }
}

TEST_F(UIPopUpManagerTest, NotificationShowsItsTextsAndRunsItsActionOnConfirm) {
    int confirmed = 0;
    m_manager->CreateNotificationPopUp("Title", "Body", [&] { ++confirmed; });
    ASSERT_FALSE(m_manager->m_listPopUp.empty());
    // The newest dialog is in front. The pointer stays good after closing because the object is
    // pooled.
    GameObject* note = m_manager->m_listPopUp.front().get();
    auto* popUp = note->GetComponent<UIPopUpNotification>();
    EXPECT_EQ(popUp->m_txtTitle->text(), "Title");
    EXPECT_EQ(popUp->m_txtDescription->text(), "Body");
    Seconds(0.5);
    // On this screen the rule would give 0.5625, so a scale of 1 shows that the rule was not
    // applied.
    EXPECT_FLOAT_EQ(note->transform()->localScale().x, 1.0f) << "keeps its own scale";
    EXPECT_TRUE(BlackShown());
    // Confirming runs the callback once, hides the dialog and its background, and plays one button
    // sound.
    Press(note, "BtnConfirm");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(note->activeSelf());
    EXPECT_FALSE(BlackShown());
    EXPECT_EQ(ButtonSounds(), 1);

    m_manager->m_prefBoardNotify.clear();  // no notification layout: nothing opens
    m_manager->CreateNotificationPopUp("Title", "Body", {});
    // The pooled notification from before is not shown either.
    EXPECT_FALSE(note->activeSelf());
}

// Four or five stars mark the player as having rated and request a store review. Three stars do
// neither, but the choice is still logged and the prompt closes in the same way.
TEST_F(UIPopUpManagerTest, RatingPrompt) {
    struct Case {
        int stars;
        bool rated;
    };
    for (const Case& c : {Case{5, true}, Case{4, true}, Case{3, false}}) {
        SCOPED_TRACE(c.stars);
        // The profile outlives one pass of the loop, so the flag set by a high rating is cleared
        // before the next case.
        ProfileManager::Instance()->SetIsRated(false);
        int reviews = 0;
        // The hook refers to this pass's counter, so it is replaced before each open.
        GameUtils::Hooks().StartRequestReview = [&] { ++reviews; };
        // Cleared before opening because the show event is one of the three expected below.
        m_events.clear();
        GameObject* rate = Open(UIPopUpRateUs::LayoutPath);
        Press(rate, ("Stars/Star" + std::to_string(c.stars)).c_str());
        EXPECT_EQ(ProfileManager::Instance()->IsRated(), c.rated);
        EXPECT_EQ(reviews, c.rated ? 1 : 0);
        EXPECT_FALSE(rate->activeSelf());
        ASSERT_EQ(m_events.size(), 3u);
        EXPECT_EQ(m_events[0].first, "popup_rate_show");
        EXPECT_EQ(m_events[1], (std::pair<std::string, GameHooks::EventParams>{
                                   "popup_rate_rating", {{"id", std::to_string(c.stars)}}}));
        EXPECT_EQ(m_events[2].first, "popup_rate_close");
    }
}

TEST_F(UIPopUpManagerTest, RatingPromptReview) {
    GameObject* rate = Open(UIPopUpRateUs::LayoutPath);
    Press(rate, "BtnSubmit");
    EXPECT_TRUE(rate->activeSelf()) << "an empty review keeps the prompt open";
    // The failure notice opened on top of the prompt and is therefore in front of the list.
    GameObject* note = m_manager->m_listPopUp.front().get();
    ASSERT_EQ(note->name(), "UI_PopUp_Notification");
    EXPECT_TRUE(note->activeSelf());
    EXPECT_EQ(note->GetComponent<UIPopUpNotification>()->m_txtTitle->text(), "Failed");
    Press(note, "BtnConfirm");

    // Typing goes through the input field, and the dialog has to take the text over into
    // m_contentReview for the submit to find it.
    rate->transform()->Find("Review")->gameObject()->GetComponent<engine::InputField>()->SetText("Lovely boats");
    EXPECT_EQ(rate->GetComponent<UIPopUpRateUs>()->m_contentReview, "Lovely boats");
    // Leaves only the events of the second submit to compare.
    m_events.clear();
    Press(rate, "BtnSubmit");
    EXPECT_FALSE(rate->activeSelf());
    // This is the same notification object as before, now shown again with a different title.
    EXPECT_TRUE(note->activeSelf());
    EXPECT_EQ(note->GetComponent<UIPopUpNotification>()->m_txtTitle->text(), "Success");
    // The prompt logs its close before the review event.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"popup_rate_close", "popup_rate_review"}));
    // The prompt is gone, but the notification still needs the background.
    EXPECT_TRUE(BlackShown());
}

TEST_F(UIPopUpManagerTest, UpdatePromptOpensOnlyWebLinks) {
    struct Case {
        const char* url;
        bool opened;
    };
    for (const Case& c : {Case{"https://ostrivo.example/new", true}, Case{"HTTP://ostrivo.example/new", true},
                          Case{"mailto:someone@example.com", false}, Case{"file:///etc/passwd", false},
                          Case{"", false}}) {
        SCOPED_TRACE(c.url);
        // Recorded URLs pile up across cases, so they are cleared for the exact comparison below.
        engine::UrlOpener::ClearRecorded();
        // The link comes from the game manager's remote config and is set before the dialog opens.
        GameManager::Instance()->RemoteConfigData().URLNewGame = c.url;
        m_events.clear();
        GameObject* update = Open(UIPopUpUpdateGame::LayoutPath);
        Press(update, "BtnUpdate");
        EXPECT_EQ(engine::UrlOpener::Recorded(), c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_FALSE(update->activeSelf());
        EXPECT_EQ(EventNames(), (std::vector<std::string>{"popup_update_game_show", "popup_update_game_click",
                                                          "popup_update_game_close"}));
    }
}

}  // namespace
}  // namespace ostrivo
