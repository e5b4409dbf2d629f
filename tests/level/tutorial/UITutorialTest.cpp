/*
 * Checks the in-level tutorial by running its real layout in a test engine and driving it with
 * events, the way a level would. A test starts a level through the fixture, posts boat offers,
 * moves or tip texts, lets simulated time pass, then reads the hand, the box and the text back
 * from the component. Hint requests take a second route: a listener notes the engine time of each
 * one, and tests compare those times with the level start. Order matters, because remote settings,
 * level index and dinosaur mode have to be set before the level start that depends on them.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/boat/BoatTutorialData.h"
#include "level/LevelScene.h"
#include "level/booster/LevelBoosterLayouts.h"
#include "level/tutorial/UITutorial.h"
#include "level/ui/UIInGame.h"
#include "tests/level/LevelCoreFakes.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;

// The recording listener answers nothing, so a request alone brings no hand; tests that want one
// post OnCreateBoatTutorial themselves.
class UITutorialTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
        // These two thresholds shape the hint table below: plain levels from index 7 on start
        // without a delay, except index 11, because 11 + 1 equals LevelShowTutWay.
        remote.MinLevelToShowTutorial = 7;
        remote.LevelShowTutWay = 12;
        remote.IsUseTollgroveFolow = true;
        ProfileManager::Instance()->SetIsUseSpine2D(false);
        LevelBoosterLayouts::Register();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(20);
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* layout = engine::LayoutLoader::Instantiate(UITutorial::LayoutPath, canvas->transform());
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a null
        // m_tutorial; TearDown still runs.
        ASSERT_NE(layout, nullptr);
        m_tutorial = layout->GetComponent<UITutorial>();
        m_tutorial->SetContext(m_context);
        EventBus()->RegisterListener(Config::LoadNextTutorial, EventDispatcher::Callback::Unique([this](const std::any&) {
            m_requests.push_back(engine::Time::time());
        }));
        // Makes the bus record this event, so that the first-level test can count its posts.
        m_bus.Listen(Config::OnDisableButtonInGame);
        Frames(1);
    }
    void TearDown() override {
        // The engine goes down first, while the state owned by the base fixture still exists.
        m_engine.Shutdown();
        LevelTest::TearDown();
    }

    // A board is placed at this level index: the map loader's first delay, then the new game.
    void StartLevel(int level) {
        ProfileManager::Instance()->SetLevel(level);
        const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
        // With the flag on, indexes 0 to 2 count as tutorial maps and get the 2 s delay; with it
        // off, only index 0 does.
        const bool tutorialMap = level < 10 && (remote.IsUseTollgroveFolow ? level < 3 : level == 0);
        if (tutorialMap) {
            Post(Config::SetDelayLoadTutorial, std::any(2.0f));
        } else if (level >= remote.MinLevelToShowTutorial && level + 1 != remote.LevelShowTutWay) {
            Post(Config::OnDisableTutorial);
        } else {
            Post(Config::SetDelayLoadTutorial, std::any(5.0f));
        }
        // Posted after the delay or the disable event, so the new game begins with that choice
        // already made.
        Post(Config::OnNewGameStart);
        m_start = engine::Time::time();
        // Cleared last, so that a request noted during the posts above is not counted for this
        // level.
        m_requests.clear();
    }
    // Requests for a hint in the window, in seconds after the level start.
    std::vector<int> RequestsAt() const {
        std::vector<int> out;
        // Adding a half before the cut rounds to the nearest second: a request at 4.98 s or at
        // 5.02 s both read as 5, so a frame more or less does not matter.
        for (float t : m_requests) out.push_back(static_cast<int>(t - m_start + 0.5f));
        return out;
    }
    engine::Image* Box() const { return m_tutorial->m_bgTutorialBox.get(); }
    engine::Text* Content() const { return m_tutorial->m_textContent.get(); }
    engine::RectTransform* Hand() const { return m_tutorial->m_tutHand.get(); }

    UITutorial* m_tutorial = nullptr;
    // Absolute engine times; RequestsAt makes them relative to m_start.
    std::vector<float> m_requests;
    float m_start = 0;
};

// One tutorial object lives through all the cases, so a timer left over from one level would show
// up as an extra entry in the next.
TEST_F(UITutorialTest, HintBandsByLevel) {
    struct Case {
        int level;
        std::vector<int> beforeMove;  // seconds after the start, in the first 12 s
        bool afterEveryMove;          // a hint 5 s after a move
    };
    // The neighbours mark the borders: 2 and 3 for the tutorial maps, 6 and 7 for
    // MinLevelToShowTutorial, 9 and 10 for the end of the late hint, 11 for LevelShowTutWay.
    const Case cases[] = {
        {0, {2}, true},  {1, {2}, true},   {2, {2}, true},   {3, {5}, false}, {6, {5}, true},
        {7, {10}, false}, {9, {10}, false}, {10, {}, false}, {11, {5}, true}, {12, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.level));
        StartLevel(c.level);
        Seconds(12);
        EXPECT_EQ(RequestsAt(), c.beforeMove);
        // A boat starts to drive: the hand goes, and on some levels comes back 5 s later.
        Post(Config::OnDisableTutorial);
        // The clock restarts at the move, so RequestsAt now counts seconds since the boat drove
        // off.
        m_start = engine::Time::time();
        m_requests.clear();
        // Long enough for the hint at 5 s, too short for a second one another 5 s later.
        Seconds(8);
        EXPECT_EQ(RequestsAt(), c.afterEveryMove ? std::vector<int>{5} : std::vector<int>{});
    }
}

TEST_F(UITutorialTest, HandEndPointByHeading) {
    struct Case {
        float yaw;
        HitDirection direction;
        glm::vec3 shift;
    };
    // Yaw 0 faces +z and 90 faces +x; Back turns the sign. -90 has to match 270, and 45, which
    // lies on no axis, gives no shift. The comparison is exact, so rounding left over from a sine
    // or cosine would fail it.
    const Case cases[] = {
        {0, HitDirection::Forward, {0, 0, 10}},    {0, HitDirection::Back, {0, 0, -10}},
        {90, HitDirection::Forward, {10, 0, 0}},   {90, HitDirection::Back, {-10, 0, 0}},
        {180, HitDirection::Forward, {0, 0, -10}}, {180, HitDirection::Back, {0, 0, 10}},
        {270, HitDirection::Forward, {-10, 0, 0}}, {270, HitDirection::Back, {10, 0, 0}},
        {-90, HitDirection::Forward, {-10, 0, 0}}, {45, HitDirection::Forward, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UITutorial::HandEndOffset(c.yaw, c.direction), c.shift) << c.yaw << " " << static_cast<int>(c.direction);
    }
}

TEST_F(UITutorialTest, TheHandDragsABoatOnTheWayItCanGoAndTapsOnTheTapLevel) {
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    boat->transform()->SetPosition({2, 0, 3});
    boat->transform()->SetLocalEulerAngles({0, 90, 0});
    engine::GameObject* center = engine::GameObject::Create("Center", boat->transform());
    // Yaw 90 with Back shifts by (-10, 0, 0), which takes the hand from (2, 0, 3) to (-8, 0, 3).
    BoatTutorialData data{boat->transform(), center->transform(), HitDirection::Back};

    StartLevel(1);
    Post(Config::OnCreateBoatTutorial, std::any(data));
    EXPECT_TRUE(m_tutorial->IsTutShowing());
    const PosTargetTutorial& path = m_tutorial->HandPath();
    EXPECT_EQ(path.FirstTransPos, glm::vec3(2, 0, 3));
    EXPECT_EQ(path.EndTransPos, glm::vec3(-8, 0, 3));
    EXPECT_LT(path.EndPos.x, path.FirstPos.x);  // to the left on the screen too
    EXPECT_FLOAT_EQ(path.EndPos.y, path.FirstPos.y);
    Frames(1);
    EXPECT_TRUE(Hand()->gameObject()->activeSelf());
    EXPECT_EQ(m_tutorial->HandAnimation(), UITutorial::AnimHandDown);
    Seconds(0.67 + 0.5);
    EXPECT_NEAR(Hand()->anchoredPosition().x, path.EndPos.x, 1.0f);
    EXPECT_EQ(m_tutorial->HandAnimation(), UITutorial::AnimHandTap);
    // The waits now total 1.97 s, 0.1 s into the second cycle of 0.67 + 0.5 + 0.5 + 0.2 = 1.87 s.
    Seconds(0.5 + 0.2 + 0.1);  // back at the start, the next cycle pressing again
    EXPECT_NEAR(Hand()->anchoredPosition().x, path.FirstPos.x, 1.0f);
    EXPECT_EQ(m_tutorial->HandAnimation(), UITutorial::AnimHandDown);

    // A second boat's offer while the hand runs is ignored; a boat that drives puts the hand away.
    Post(Config::OnCreateBoatTutorial, std::any(BoatTutorialData{boat->transform(), center->transform(), HitDirection::Forward}));
    // Had the Forward offer been taken, the end would be at x = 12.
    EXPECT_EQ(m_tutorial->HandPath().EndTransPos, glm::vec3(-8, 0, 3));
    Post(Config::OnDisableTutorial);
    EXPECT_FALSE(m_tutorial->IsTutShowing());
    EXPECT_FALSE(Hand()->gameObject()->activeSelf());
    // Longer than a whole 1.87 s cycle, so the one cut short has time to end and would reveal a
    // hand that it shows again.
    Seconds(2);
    EXPECT_FALSE(Hand()->gameObject()->activeSelf());  // the last cycle ran out hidden

    // The tap level: press and tap on the spot, never a drag.
    StartLevel(UITutorial::TapLevel);
    Post(Config::OnCreateBoatTutorial, std::any(data));
    std::vector<std::string> seen;
    // At 60 frames a second this is 1.67 s: past the second tap's start at 0.87 + 0.67 = 1.54 s,
    // but short of a third press at 1.74 s.
    for (int i = 0; i < 100; ++i) {  // two cycles of 0.87 s
        Frames(1);
        // Only changes are kept, so a run of frames with one animation leaves a single entry.
        if (seen.empty() || seen.back() != m_tutorial->HandAnimation()) seen.push_back(m_tutorial->HandAnimation());
        EXPECT_NEAR(Hand()->anchoredPosition().x, m_tutorial->HandPath().FirstPos.x, 1e-3f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"animation4", "animation5", "animation4", "animation5"}));
}

TEST_F(UITutorialTest, FirstLevelShowsTheBoxFadesTheButtonsAndLogsTheFirstTouchOnce) {
    // The level's screen, settled on a later level with its add-slot button.
    RegisterLevelScreen();
    // Set before the screen is created, so that the add-slot button starts out active and its
    // later hiding can be seen.
    ProfileManager::Instance()->SetLevel(5);
    engine::GameObject* screen = engine::LayoutLoader::Instantiate(UIInGame::LayoutPath);
    ASSERT_NE(screen, nullptr);
    m_context->Screen = screen->GetComponent<UIInGame>();
    LevelPart::HandContext(*screen, m_context);
    Frames(1);
    engine::GameObject* addSlot = screen->transform()->Find("BottomBar/BtnAddSlot")->gameObject();
    ASSERT_TRUE(addSlot->activeSelf());
    // Hidden, so that only the tutorial hears the level start below.
    screen->SetActive(false);
    m_bus.posts.clear();

    ProfileManager::Instance()->SetIsUseSpine2D(true);
    // Set before the start, since starting the level is what swaps the boats for the dinosaur in
    // the text.
    Content()->SetText("Tap the boats to free them");
    StartLevel(0);
    EXPECT_TRUE(m_tutorial->HasTutorial());
    EXPECT_EQ(m_bus.Count(std::string(Config::OnDisableButtonInGame)), 1);
    // Reads the button's own flag, so hiding the whole screen above cannot make this pass by
    // itself.
    EXPECT_FALSE(addSlot->activeSelf()) << "the screen sets its buttons for the tutorial level";
    EXPECT_EQ(Content()->text(), "Tap the dinosaur to free them");
    Seconds(0.5);
    EXPECT_TRUE(Box()->gameObject()->activeSelf());
    EXPECT_GT(Box()->color().a, 0.9f);
    EXPECT_NEAR(Content()->color().a, 1.0f, 1e-4f);

    // Press and release go into separate frames, and the release copies the position of the press.
    auto touch = [this] {
        engine::InputEvent down;
        down.kind = engine::InputEvent::Kind::PointerDown;
        down.position = {540, 300};
        m_engine.input().Feed(down);
        Frames(1);
        engine::InputEvent up = down;
        up.kind = engine::InputEvent::Kind::PointerUp;
        m_engine.input().Feed(up);
        Frames(1);
    };
    touch();
    touch();
    StartLevel(0);
    touch();
    // Three touches over two starts of the first level still log a single event.
    EXPECT_EQ(m_services.CountEvent("first_game_start_action"), 1);
    EXPECT_EQ(Pref(KSPlayerPrefsDefine::FIRST_TIME_PLAY_GAME_ACTION), 1);

    // The OK button puts the box away and the board back in play.
    LevelGameState::Set(GameState::Paused);
    m_tutorial->ObButtonOK();
    EXPECT_FALSE(Box()->gameObject()->activeSelf());
    EXPECT_EQ(LevelGameState::Get(), GameState::Playing);
}

TEST_F(UITutorialTest, TipTextsShowTheBoxOnceAndTheLastStays) {
    // Index 4 gets the 5 s delay with the flag on or off, so here the switch matters for the box
    // hiding by itself.
    GameManager::Instance()->RemoteConfigData().IsUseTollgroveFolow = false;
    StartLevel(4);
    Post(Config::ChangeContentTutorial, std::string("Use Remove to match a pair of boats!"));
    Seconds(0.5);
    EXPECT_TRUE(Box()->gameObject()->activeSelf());
    EXPECT_GT(Box()->color().a, 0.9f);
    Post(Config::ChangeContentTutorial, std::string("Use Remove to match a pair of boats!"));
    Frames(1);
    // A fade started over would have the box nearly clear one frame later.
    EXPECT_GT(Box()->color().a, 0.9f);  // not shown anew
    Post(Config::ChangeContentTutorial, std::any{});  // no text: nothing
    Post(Config::ChangeContentTutorial, std::string("Feeling stuck? Use swap to swap all boats!"));
    EXPECT_EQ(Content()->text(), "Feeling stuck? Use swap to swap all boats!");

    // Moved up once, however often it is asked; without the first-levels flow it hides after 6 s.
    engine::RectTransform* rect = static_cast<engine::RectTransform*>(Box()->transform());
    const float y = rect->anchoredPosition().y;
    // Needs a value other than zero, or a second raise could not be told from the first; raising
    // twice would give y + 300.
    m_tutorial->m_boxRaise = 150;  // the shipped layout keeps its box in place
    Post(Config::ChangeTutorialPos);
    Post(Config::ChangeTutorialPos);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, y + 150);
    // Together with the next wait this brackets the 6 s limit: the box is still up 5.5 s after the
    // last text and gone by 6.5 s.
    Seconds(5.5);
    EXPECT_TRUE(Box()->gameObject()->activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(Box()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ostrivo
