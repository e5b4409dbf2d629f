/*
 * Checks when the notification mark on home buttons is shown, on badges found in the built scene
 * and on badges made alone from a small layout text. A test sets the fakes m_home and m_decorate
 * first, then builds the scene or a bare badge, and reads IsShown after a click, an event or some
 * passing time. Rules that depend on the badge kind run as a table with new fakes for each row.
 * What a badge writes back is read from the prefs of the home fake.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutLoader.h"
#include "home/HomeContext.h"
#include "home/decorate/DecorateContext.h"
#include "home/decorate/UpdateNotificationStatus.h"
#include "tests/home/decorate/DecorateSceneFixture.h"

namespace testing_home {
namespace {

using ostrivo::UpdateNotificationStatus;

class UpdateNotificationStatusTest : public DecorateSceneTest {
protected:
    // Matches the name of the object that carries the badge. The first match wins if two buttons
    // share a name, and null comes back when none matches.
    UpdateNotificationStatus* On(const char* button) {
        for (auto* badge : engine::FindObjectsOfType<UpdateNotificationStatus>(true)) {
            if (badge->gameObject()->name() == button) return badge;
        }
        return nullptr;
    }
    // A badge of any kind on a bare button, handed the fakes.
    UpdateNotificationStatus* Badge(const std::string& kind) {
        // The kind is pasted into the JSON as it stands, so it must be a plain word without quotes
        // or backslashes.
        const std::string text = R"({"root": {"name": "Button", "widgets": [{"type": "UpdateNotificationStatus", "m_iconType": ")" + kind +
                                 R"("}], "children": [{"name": "Notification", "active": false}]}})";
        std::string error;
        engine::GameObject* go = engine::LayoutLoader::InstantiateFromText("UI/TestBadge", text, nullptr, &error);
        // EXPECT_NE records the failure but lets the method go on, so the null return after it is
        // what keeps GetComponent off a missing object.
        EXPECT_NE(go, nullptr) << error;
        if (!go) return nullptr;
        auto* badge = go->GetComponent<UpdateNotificationStatus>();
        // The context takes the fakes that are current at this moment, so a test that swaps m_home
        // or m_decorate has to do so before it calls Badge.
        auto context = std::make_shared<ostrivo::HomeContext>(m_home);
        context->Decorate = std::make_shared<ostrivo::DecorateContext>(m_decorate);
        m_contexts.push_back(context);
        // The object is switched off before the context is handed over and on again afterwards, so
        // that what the badge does on activation runs with the fakes in place.
        go->SetActive(false);
        badge->SetContext(context);
        go->SetActive(true);
        return badge;
    }
    // Holds a reference to each context made by Badge, so that it lives as long as the fixture,
    // whatever the badge itself keeps.
    std::vector<std::shared_ptr<ostrivo::HomeContext>> m_contexts;
};

TEST_F(UpdateNotificationStatusTest, SeenButtonsShowTheirMarkUntilClickedOnce) {
    m_decorate->freeCoinTaken = true;
    Build();
    EXPECT_NE(On("BtnRanking"), nullptr);  // on the events page, shown when that page is
    std::vector<UpdateNotificationStatus*> badges = {On("BtnTheme"), On("BtnAvatar"), Badge("Ranking")};
    for (UpdateNotificationStatus* badge : badges) {
        // The name is worked out before the null check because the check prints it; a missing
        // badge is reported as "?".
        const std::string button = badge ? badge->gameObject()->name() : "?";
        ASSERT_NE(badge, nullptr) << button;
        EXPECT_TRUE(badge->IsShown()) << button;
        badge->OnClickedButton();
        EXPECT_FALSE(badge->IsShown()) << button;
    }
    EXPECT_EQ(m_home->prefs[std::string(Prefs::IS_RANK_SEEN.key)], 1);
    EXPECT_EQ(m_home->prefs[std::string(Prefs::IS_AVATAR_SEEN.key)], 1);
    EXPECT_FALSE(On("Tab0")->IsShown());  // the free coins were taken today
}

TEST_F(UpdateNotificationStatusTest, TheAutomaticThemeOfferLeavesTheThemeMarkOn) {
    // A stored 7 is neither a missing key nor the value 1, and the theme mark must still be on
    // with it.
    m_home->prefs[std::string(Prefs::IS_THEME_SEEN.key)] = 7;
    Build();
    EXPECT_TRUE(On("BtnTheme")->IsShown());
}

TEST_F(UpdateNotificationStatusTest, RulesByKind) {
    struct Case {
        const char* what;
        const char* kind;
        // Changes the new fakes before the badge is made, so a row lists only what differs from
        // their defaults.
        std::function<void(FakeHomeServices&, FakeDecorateServices&)> given;
        bool shown;
    };
    // The daily text is a time, an underscore and a day number. With the date taken as today,
    // 2026-12-30T08:00:00_2 hides the mark, while the same time ending in _7 shows it.
    const std::vector<Case> cases = {
        {"daily reward never taken", "DailyQuest", [](auto&, auto&) {}, true},
        {"daily reward taken yesterday", "DailyQuest", [](auto&, FakeDecorateServices& d) { d.strings["daily_reward_day"] = "2026-12-29T10:00:00_2"; }, true},
        {"daily reward taken today", "DailyQuest", [](auto&, FakeDecorateServices& d) { d.strings["daily_reward_day"] = "2026-12-30T08:00:00_2"; }, false},
        {"daily reward today past day seven", "DailyQuest", [](auto&, FakeDecorateServices& d) { d.strings["daily_reward_day"] = "2026-12-30T08:00:00_7"; }, true},
        {"challenges seen", "NewLevelChallenge", [](auto&, auto&) {}, false},
        {"new challenges at level 14", "NewLevelChallenge",
         [](FakeHomeServices& h, FakeDecorateServices& d) {
             h.profile.Level = 14;
             d.challengeLevels = 6;
             d.challengesPassed = 3;
         },
         false},  // the key is set for the next look; with no payload the mark waits
        {"challenge key already set", "NewLevelChallenge", [](FakeHomeServices& h, auto&) { h.prefs["is_challengebutton_seen"] = 0; }, true},
        {"decoration never seen", "Decorate", [](auto&, auto&) {}, true},
        {"free coins not taken", "Shop", [](auto&, auto&) {}, true},
        {"free coins taken", "Shop", [](auto&, FakeDecorateServices& d) { d.freeCoinTaken = true; }, false},
        {"achievement waiting", "Achievement", [](auto&, FakeDecorateServices& d) { d.achievementsClaimed = false; }, true},
        {"achievements claimed", "Achievement", [](auto&, auto&) {}, false},
    };
    for (const Case& c : cases) {
        // New fakes keep prefs and flags of one row out of the next. The home fake comes first
        // because the decorate fake is built from it.
        m_home = std::make_shared<FakeHomeServices>();
        m_decorate = std::make_shared<FakeDecorateServices>(*m_home);
        c.given(*m_home, *m_decorate);
        UpdateNotificationStatus* badge = Badge(c.kind);
        ASSERT_NE(badge, nullptr) << c.what;
        Frames(2);
        EXPECT_EQ(badge->IsShown(), c.shown) << c.what;
    }
}

TEST_F(UpdateNotificationStatusTest, NewChallengeLevelsSetTheKeyAndShowWithAPayload) {
    m_home->profile.Level = 14;
    m_decorate->challengeLevels = 6;
    m_decorate->challengesPassed = 3;
    UpdateNotificationStatus* badge = Badge("NewLevelChallenge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(m_home->prefs["is_challengebutton_seen"], 0);
    ostrivo::PostEvent(badge, C::OnChangeStatusChallenge, 1);
    EXPECT_TRUE(badge->IsShown());
    // At level 3 nothing is open yet and the key is left alone.
    m_home->prefs.erase("is_challengebutton_seen");
    m_home->profile.Level = 3;
    badge->CheckNotificationChallenge(1);
    // Uses count because operator[] would itself insert the key that must be absent.
    EXPECT_EQ(m_home->prefs.count("is_challengebutton_seen"), 0u);
}

TEST_F(UpdateNotificationStatusTest, AchievementsAreCheckedEveryThreeSecondsAndOnTheScreensNews) {
    m_decorate->achievementsClaimed = false;
    UpdateNotificationStatus* badge = Badge("Achievement");
    Frames(1);
    EXPECT_TRUE(badge->IsShown());
    m_decorate->achievementsClaimed = true;
    // The old answer still stands one second after the change. The next 2.1 seconds bring the
    // total to 3.1, past the three-second check.
    Seconds(1);
    EXPECT_TRUE(badge->IsShown());
    Seconds(2.1);
    EXPECT_FALSE(badge->IsShown());
    // The fake still reports all claimed here, so the mark comes back on the strength of the
    // payload alone.
    ostrivo::PostEvent(badge, C::OnChangeStatusAchievement, true);
    EXPECT_TRUE(badge->IsShown());
}

TEST_F(UpdateNotificationStatusTest, TheShopMarkGoesWhenTheFreeCoinsAreTaken) {
    UpdateNotificationStatus* badge = Badge("Shop");
    EXPECT_TRUE(badge->IsShown());
    m_decorate->freeCoinTaken = true;
    // The event carries no payload, so the flag has to be changed before the post for the badge to
    // find it.
    ostrivo::PostEvent(badge, C::OnPlayerClickMoreOffer);
    EXPECT_FALSE(badge->IsShown());
}

}  // namespace
}  // namespace testing_home
