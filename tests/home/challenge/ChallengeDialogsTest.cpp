#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data/ChallengeLevelDataModel.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/UserDataModel.h"
#include "core/startup/GameUtils.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/challenge/ChallengeLayouts.h"
#include "home/challenge/ChallengeServices.h"
#include "home/challenge/UIPopUpIntroChallenge.h"
#include "home/challenge/UIPopUpLoseMiniGame.h"
#include "home/challenge/UIPopUpTutorial.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

class FakeChallengeServices : public ChallengeServices {
public:
    int level = 9;
    int star = 4;
    std::vector<int> hardPassed, hardestPassed;
    ChallengeLevelDataModel hard, hardest;
    std::vector<FighterSaved> fighters;
    bool adSucceeds = true;
    int miniGameLoads = 0;
    int feedbacks = 0;
    std::vector<std::string> events;
    std::vector<std::string> placements;

    int Level() override { return level; }
    int Star() override { return star; }
    bool IsLevelHardPassed(int id) override { return std::count(hardPassed.begin(), hardPassed.end(), id) > 0; }
    bool IsLevelHardestPassed(int id) override { return std::count(hardestPassed.begin(), hardestPassed.end(), id) > 0; }
    const ChallengeLevelDataModel& HardTable() override { return hard; }
    const ChallengeLevelDataModel& HardestTable() override { return hardest; }
    int CurrentMiniGameLevel() override { return 3; }
    void SetFighterSaveds(const std::vector<FighterSaved>& f) override { fighters = f; }
    void PlayButtonFeedback() override { ++feedbacks; }
    void ButtonHaptic() override {}
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool) override {
        placements.push_back(placement);
        if (adSucceeds) {
            success();
        } else {
            failure();
        }
    }
    void LogEvent(const std::string& name, const Params& params) override {
        std::string line = name;
        for (const auto& [k, v] : params) line += " " + k + "=" + v;
        events.push_back(line);
    }
    void LogEventAccumulated(const std::string& name, const Params& params) override { LogEvent("acc " + name, params); }
    void ResumeLevel() override {}
    void LoadMiniGame() override { ++miniGameLoads; }
    engine::GameObject* Spawn(const std::string& name, engine::Transform* parent) override {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    }
    void Despawn(engine::GameObject* object) override { engine::Destroy(object); }

    int Count(const std::string& line) const { return static_cast<int>(std::count(events.begin(), events.end(), line)); }
};

class ChallengeDialogsTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<FakeChallengeServices> m_s = std::make_shared<FakeChallengeServices>();

    void SetUp() override {
        GameUtils::RegisterLayoutComponents();
        RegisterChallengeLayoutComponents([s = m_s] { return s; });
        engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);
    }
    template <class T>
    T* Open() {
        auto* dialog = UIPopUpManager::Instance()->CreatePopUp<T>(T::LayoutPath, PopUpAppearType::None, 0.4f, glm::vec3(0),
                                                                  true, true, false);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
};

TEST_F(ChallengeDialogsTest, IntroShowsTheRewardAndWakesNotNowAfterItsDelay) {
    int opened = 0, changed = 0;
    EventBus()->RegisterListener(EventInGameConfig::OnOpenPopupChallenge,
                                 EventDispatcher::Callback(this, 1, [&](const std::any&) { ++opened; }));
    EventBus()->RegisterListener(EventInGameConfig::OnChangeStatusChallenge,
                                 EventDispatcher::Callback(this, 2, [&](const std::any&) { ++changed; }));
    auto* intro = Open<UIPopUpIntroChallenge>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(m_s->Count("popup_intro_challenge_show"), 1);
    ChallengeDataModel data;
    data.RewardCoin = 300;
    data.RewardStar = 2;
    intro->Setup(data);
    EXPECT_EQ(intro->CoinText(), "+300");
    EXPECT_EQ(intro->StarText(), "+2");
    Seconds(2.9);
    EXPECT_FALSE(intro->IsNotNowInteractable());
    EXPECT_FLOAT_EQ(intro->NotNowAlpha(), 0);
    Seconds(0.2);
    EXPECT_TRUE(intro->IsNotNowInteractable());
    Seconds(1.1);
    EXPECT_FLOAT_EQ(intro->NotNowAlpha(), 1);

    intro->OnButtonNothanks();
    EXPECT_EQ(m_s->Count("popup_intro_challenge_click type=no"), 1);
    EXPECT_TRUE(intro->gameObject()->activeSelf()) << "not now only tells";
    intro->OnButtonPlay();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(m_s->Count("popup_intro_challenge_click type=yes"), 1);
    EXPECT_FALSE(intro->gameObject()->activeSelf());
    EXPECT_EQ(m_s->Count("popup_intro_challenge_close"), 1);
}

TEST_F(ChallengeDialogsTest, MiniGameLossRunsOutIntoAReloadOrKeepsTheArmyForAnAd) {
    auto* lose = Open<UIPopUpLoseMiniGame>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(m_s->Count("popup_keep_army_show level_name=3"), 1);
    lose->Init({{2, 5}, {3, 1}});
    EXPECT_EQ(m_s->Count("popup_minigame_lose_show"), 1);
    Seconds(2.5);
    EXPECT_NEAR(lose->RingFill(), 0.5f, 0.05f);

    // No ad: the ring runs on and ends in the plain reload.
    m_s->adSucceeds = false;
    lose->KeepArmyButton();
    EXPECT_EQ(m_s->miniGameLoads, 0);
    Seconds(2.7);
    EXPECT_EQ(m_s->miniGameLoads, 1);
    EXPECT_EQ(m_s->Count("popup_minigame_lose_click type=no"), 1);
    EXPECT_TRUE(m_s->fighters.empty());
    lose->KeepArmyButton();
    lose->OnNothanksButton();
    EXPECT_EQ(m_s->miniGameLoads, 1) << "decided once";
}

TEST_F(ChallengeDialogsTest, KeepingTheArmyStoresItsFightersOnce) {
    auto* lose = Open<UIPopUpLoseMiniGame>();
    ASSERT_NE(lose, nullptr);
    lose->Init({{2, 5}, {3, 1}});
    Frames(2);
    lose->KeepArmyButton();
    lose->KeepArmyButton();
    EXPECT_EQ(m_s->placements, (std::vector<std::string>{"view_ads_to_minigame_lose"}));
    ASSERT_EQ(m_s->fighters.size(), 2u);
    EXPECT_EQ(m_s->fighters[0].amount, 5);
    EXPECT_EQ(m_s->Count("popup_keep_army_click level_name=3"), 1);
    EXPECT_EQ(m_s->Count("view_ads_to_minigame_lose"), 1);
    Seconds(6);
    EXPECT_EQ(m_s->miniGameLoads, 1) << "the ring does not reload a second time";
}

TEST_F(ChallengeDialogsTest, TutorialCopiesTheButtonAndItsPressRunsTheAction) {
    engine::GameObject* button = engine::GameObject::CreateWith<engine::RectTransform>("BtnBuild");
    static_cast<engine::RectTransform*>(button->transform())->SetSizeDelta({260, 200});
    button->AddComponent<engine::Image>()->SetColor({1, 0.5f, 0, 1});
    button->AddComponent<engine::Button>();
    engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Label", button->transform());
    label->AddComponent<engine::Text>()->SetText("BUILD");
    engine::GameObject* handAnchor = engine::GameObject::CreateWith<engine::RectTransform>("HandAnchor");

    auto* tutorial = Open<UIPopUpTutorial>();
    ASSERT_NE(tutorial, nullptr);
    int actions = 0;
    tutorial->Init(button->transform(), glm::vec3(120, -300, 0), [&] { ++actions; });
    engine::GameObject* copy = tutorial->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, button);
    EXPECT_EQ(copy->transform()->parent(), tutorial->transform());
    EXPECT_EQ(copy->transform()->position(), glm::vec3(120, -300, 0));
    ASSERT_NE(copy->transform()->Find("Label"), nullptr);
    EXPECT_EQ(copy->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->text(), "BUILD");
    EXPECT_EQ(static_cast<engine::RectTransform*>(copy->transform())->sizeDelta(), glm::vec2(260, 200));

    tutorial->SpawnHandTut(handAnchor->transform(), "Hand", 0.5f);
    EXPECT_FALSE(tutorial->IsHandShown());
    EXPECT_FALSE(copy->activeSelf());
    Seconds(0.6);
    EXPECT_TRUE(tutorial->IsHandShown());
    EXPECT_TRUE(copy->activeSelf());
    Frames(1);
    EXPECT_EQ(copy->transform()->GetSiblingIndex(), 0) << "the copy first, the dialog on top";

    copy->GetComponent<engine::Button>()->Press();
    Frames(1);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    EXPECT_EQ(tutorial->Copy(), nullptr);
    EXPECT_EQ(tutorial->Hand(), nullptr);
    EXPECT_TRUE(button->activeSelf()) << "the real button is untouched";
}

}  // namespace
}  // namespace ostrivo
