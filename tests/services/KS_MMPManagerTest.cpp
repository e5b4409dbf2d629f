/*
 * Checks when the attribution bridge starts its service, what it queues until then and which data
 * it passes on. Place builds a configured manager, while Instance makes one without settings;
 * calls are then read back from the services log. With manual setup and waiting both on, the
 * service starts at the AdsSDKInitSuccess post, and events logged earlier follow half a second
 * later. The queue and its counters are static, so they belong to the class and not to one
 * manager.
 */
#include "services/KS_MMPManager.h"

#include "engine/runtime/GameObject.h"
#include "tests/services/ServicesFixture.h"

namespace {

using ostrivo::KS_MMPManager;
using ostrivo::MMPSettings;

class KS_MMPManagerTest : public services_test::ServicesTest {
protected:
    // A scene's copy with its settings, created inactive so they are in place for its creation
    // handler.
    KS_MMPManager& Place(MMPSettings settings) {
        engine::GameObject* go = engine::GameObject::Create("KS_MMPManager");
        go->SetActive(false);
        KS_MMPManager* manager = go->AddComponent<KS_MMPManager>();
        manager->Configure(std::move(settings));
        go->SetActive(true);
        return *manager;
    }
    // Fills in an app token and two event tokens; a test that needs another event must set its
    // token here or in its own copy.
    static MMPSettings WithTokens() {
        MMPSettings s;
        s.appID = "adjust-app-token";
        s.EventLevelStart = "tok_level_start";
        s.EventCurrencyEarn = "tok_earn";
        return s;
    }
    static std::vector<std::string> Tracked() {
        std::vector<std::string> out;
        for (const auto& line : Logged("attribution", "call", "TrackEvent")) out.push_back(line["data"]["event"]);
        return out;
    }
};

TEST_F(KS_MMPManagerTest, QueuedEventsGoOutHalfASecondAfterInstallationAfterNewerOnes) {
    MMPSettings settings = WithTokens();
    settings.isManualSetup = true;
    settings.isWaitCallbackSetup = true;
    KS_MMPManager& mmp = Place(settings);
    mmp.LogEventWithLevel("tok_level_start", 1);
    mmp.LogEvent("");  // dropped, not queued
    EXPECT_EQ(KS_MMPManager::QueuedCount(), 1u);
    Seconds(1);
    EXPECT_TRUE(Tracked().empty());
    EXPECT_TRUE(Logged("attribution", "call", "Start").empty());

    // The service starts inside this post, with no frame needed. Its token is written to the log
    // as "<hidden>", so tests can't compare the real one.
    ostrivo::EventDispatcher::Instance()->PostEvent(ostrivo::KSEventID::AdsSDKInitSuccess);
    auto start = Logged("attribution", "call", "Start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["data"]["appToken"], "<hidden>");
    EXPECT_EQ(start[0]["data"]["environment"], "production");
    // Installation is complete, so this event is sent at once and overtakes the one still waiting
    // for its replay.
    mmp.LogEvent("newer");
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"newer"}));
    // 0.4 s is short of the half-second wait; the next 0.2 s brings the total to 0.6 s and past
    // it.
    Seconds(0.4);
    EXPECT_EQ(Tracked().size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"newer", "tok_level_start"}));
    EXPECT_EQ(KS_MMPManager::QueuedCount(), 0u);
}

TEST_F(KS_MMPManagerTest, AFullQueueDropsItsOldestAndCountsTheDrops) {
    MMPSettings settings = WithTokens();
    settings.isManualSetup = true;
    settings.isWaitCallbackSetup = true;
    KS_MMPManager& mmp = Place(settings);
    // Set before the first event: with room for two, t3 pushes out t1 and t4 pushes out t2, which
    // gives two drops.
    KS_MMPManager::SetQueueCapacity(2);
    for (const char* token : {"t1", "t2", "t3", "t4"}) mmp.LogEvent(token);
    EXPECT_EQ(KS_MMPManager::QueuedCount(), 2u);
    EXPECT_EQ(KS_MMPManager::DroppedCount(), 2u);
    ostrivo::EventDispatcher::Instance()->PostEvent(ostrivo::KSEventID::AdsSDKInitSuccess);
    Seconds(0.6);
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"t3", "t4"}));
}

TEST_F(KS_MMPManagerTest, ADeferredDeepLinkIsNotedNeverOpened) {
    Install(R"({"attribution": {"deferredDeepLink": "ostrivo://promo?c=1"}})");
    MMPSettings settings = WithTokens();
    // Manual setup without the callback wait starts the service while Place runs, so no bus event
    // is posted here.
    settings.isManualSetup = true;
    Place(settings);
    auto start = Logged("attribution", "call", "Start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["data"]["launchDeferredDeepLink"], false);
    Seconds(0.3);
    auto answer = Logged("attribution", "answer", "DeferredDeepLink");
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0]["data"]["opened"], false);
}

TEST_F(KS_MMPManagerTest, CurrencyPairsInOrderAndAdRevenueWithTheFixedSource) {
    KS_MMPManager& mmp = Place(WithTokens());
    mmp.LogCurrencyEarn("coin", 50, "level", 3);
    KS_MMPManager::LogAdRevenue("some_network", 0.02, "USD");
    auto event = Logged("attribution", "call", "TrackEvent").at(0)["data"];
    EXPECT_EQ(event["event"], "tok_earn");
    // Comparing the dumped array fixes the order of the pairs as well as their content. The
    // numbers travel as text, and level_name comes before source although the call passes them the
    // other way round.
    EXPECT_EQ(event["partnerParameters"].dump(),
              R"([["currency","coin"],["value","50"],["level_name","3"],["source","level"]])");
    auto revenue = Logged("attribution", "call", "TrackAdRevenue").at(0)["data"];
    // The source stays the same whatever network name was passed in.
    EXPECT_EQ(revenue["source"], "ironsource_sdk");
    EXPECT_EQ(revenue["revenue"], 0.02);
}

TEST_F(KS_MMPManagerTest, AManagerMadeOnFirstUseSendsOnlyFixedEvents) {
    KS_MMPManager* mmp = KS_MMPManager::Instance();
    EXPECT_TRUE(KS_MMPManager::IsInitCompleted());
    // The token of such a manager is empty, so this event is dropped, and so is the currency event
    // after it. The last one passes its name directly and needs no settings.
    mmp->LogEventWithLevel(mmp->EventLevelStart(), 2);
    mmp->LogCurrencySpend("coin", 5, "shop", 2);
    mmp->LogEvent("aj_inters_ad_eligible");
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"aj_inters_ad_eligible"}));
}

}  // namespace
