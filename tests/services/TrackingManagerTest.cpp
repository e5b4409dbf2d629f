/*
 * Checks how analytics events are queued, numbered, named and mirrored to attribution. Until
 * start-up marks the service ready, events wait in a bounded queue; the FirebaseInitSuccess post
 * then sends them in order, ahead of anything logged later. Install counters and checkpoint marks
 * are written to the preferences when an event is logged, not when it is sent, so queueing doesn't
 * delay them. The tests read results back from the services log, where parameters are compared as
 * dumped text to fix their order too.
 */
#include "services/TrackingManager.h"

#include "core/profile/ProfileManager.h"
#include "engine/services/AndroidBridgeStandIn.h"
#include "engine/storage/Preferences.h"
#include "tests/services/ServicesFixture.h"

namespace {

using ostrivo::TrackingManager;

class TrackingManagerTest : public services_test::ServicesTest {
protected:
    TrackingManager& tracking() { return *TrackingManager::Instance(); }
};

TEST_F(TrackingManagerTest, EventsBeforeReadyWaitAndGoOutInOrderAheadOfLaterOnes) {
    tracking().LogEvent("first");
    tracking().LogEventAccumulated("game_open", {});
    tracking().LogEvent("third", "id", std::string("x"));
    EXPECT_EQ(tracking().QueuedCount(), 3u);
    EXPECT_TRUE(EventsSent().empty());

    // An event logged while the queue drains (by a listener of the same post) comes after it.
    ostrivo::EventDispatcher::Instance()->RegisterListener(
        ostrivo::KSEventID::FirebaseInitSuccess, ostrivo::EventDispatcher::Callback::Unique([this](const std::any&) {
            tracking().LogEvent("during_post");
        }));
    // The ready flag goes up before the post, so during_post is logged while the service already
    // counts as ready. It must still not pass the three queued events.
    MarkAnalyticsReady();
    tracking().LogEvent("after");
    EXPECT_EQ(EventsSent(), (std::vector<std::string>{"first", "game_open", "third", "during_post", "after"}));
    EXPECT_EQ(tracking().QueuedCount(), 0u);
}

TEST_F(TrackingManagerTest, AFullQueueDropsItsOldestAndCountsTheDrops) {
    tracking().SetQueueCapacity(3);
    // Five events into three places: e4 pushes out e1 and e5 pushes out e2, so two are counted as
    // dropped.
    for (const char* name : {"e1", "e2", "e3", "e4", "e5"}) tracking().LogEvent(name);
    EXPECT_EQ(tracking().QueuedCount(), 3u);
    EXPECT_EQ(tracking().DroppedCount(), 2u);
    MarkAnalyticsReady();
    EXPECT_EQ(EventsSent(), (std::vector<std::string>{"e3", "e4", "e5"}));
}

TEST_F(TrackingManagerTest, AccumulatedEventsCarryConnectionAndAPerInstallCount) {
    MarkAnalyticsReady();
    tracking().LogEventAccumulated("game_open", {});
    tracking().LogEventAccumulated("game_open", {"a", "1"});
    // The cast is to a reference, so it throws if another bridge is installed and the test can't
    // go on with the connection unchanged.
    dynamic_cast<engine::AndroidBridgeStandIn&>(engine::ServiceHub::Android())
        .SetReachability(engine::NetworkReachability::NotReachable);
    tracking().LogEventAccumulated("game_open", {});
    tracking().LogEventAccumulated("x", {"a"});  // odd: nothing logged, nothing counted

    auto lines = Logged("analytics", "call", "LogEvent");
    ASSERT_EQ(lines.size(), 3u);
    // The count sent is the number of earlier events of that name, so the first carries 0 and the
    // second 1. The stored value is one ahead of the last one sent: 3 after three events.
    EXPECT_EQ(lines[0]["data"]["parameters"].dump(), R"({"connection":"online","accumulated_count":0})");
    EXPECT_EQ(lines[1]["data"]["parameters"].dump(), R"({"a":"1","connection":"online","accumulated_count":1})");
    EXPECT_EQ(lines[2]["data"]["parameters"]["connection"], "offline");
    // The event name itself is the preference key, so renaming an event starts its count again
    // from zero.
    EXPECT_EQ(ostrivo::SaveSetting::Prefs()->GetInt("game_open"), 3);
    EXPECT_FALSE(ostrivo::SaveSetting::Prefs()->HasKey("x"));
}

TEST_F(TrackingManagerTest, CountersAndCheckpointsAreStoredEvenWhileQueued) {
    tracking().LogEventAccumulated("game_open", {});
    tracking().LogCheckpoint(7);
    // The stored mark stops the repeat even though the first checkpoint is still queued. Level 21,
    // logged next, yields no checkpoint event at all.
    tracking().LogCheckpoint(7);
    tracking().LogCheckpoint(21);
    EXPECT_EQ(ostrivo::SaveSetting::Prefs()->GetInt("game_open"), 1);
    EXPECT_EQ(ostrivo::SaveSetting::Prefs()->GetInt("checkpoint_07"), 1);
    MarkAnalyticsReady();
    EXPECT_EQ(EventsSent(), (std::vector<std::string>{"game_open", "checkpoint_07"}));
}

TEST_F(TrackingManagerTest, PlainForms) {
    MarkAnalyticsReady();
    // The trailing name without a value is cut off and the full pair is still sent.
    // LogEventAccumulated treats an odd list differently and drops the whole event.
    tracking().LogEvent("x", std::vector<std::string>{"a", "1", "b"});
    tracking().LogEvent("y", std::string("v"));
    tracking().LogEvent("z", "revenue", 0.5);
    tracking().LogAdsRewarded("booster");
    EXPECT_EQ(LastEvent("x")["parameters"].dump(), R"({"a":"1"})");
    EXPECT_EQ(LastEvent("y")["parameters"].dump(), R"({"id":"v"})");
    EXPECT_EQ(LastEvent("z")["parameters"].dump(), R"({"revenue":0.5})");
    EXPECT_EQ(EventsSent().back(), "view_ads_to_booster");
}

TEST_F(TrackingManagerTest, LevelAndCurrencyEventsAreMirroredToAttribution) {
    MarkAnalyticsReady();
    Frames(40);  // the attribution bridge replays its queue 0.5 s after installation
    // Sends two events, level_start and then the level's checkpoint, which is why checkpoint_03 is
    // expected at index 1.
    tracking().LogLevelStart(3);
    tracking().LogVirtualCurrencyEarn("coin", 50, "level", 3);
    // The level reported with the booster is the profile's level plus one: 4 is stored and 5 is
    // sent. No argument of the call below carries that number.
    ostrivo::ProfileManager::Instance()->SetLevel(4);
    tracking().LogBoosterSpend(ostrivo::TypeBoosterIngame::Coin, 1, "main_game", 1);

    EXPECT_EQ(LastEvent("level_start")["parameters"].dump(), R"({"level":"3"})");
    EXPECT_EQ(EventsSent().at(1), "checkpoint_03");
    EXPECT_EQ(LastEvent("earn_virtual_currency")["parameters"].dump(),
              R"({"virtual_currency_name":"coin","value":50,"source":"level","level":3})");
    EXPECT_EQ(LastEvent("spend_virtual_currency")["parameters"].dump(),
              R"({"virtual_currency_name":"booster_extraslot","value":1,"item_name":"main_game","level":5})");
    // A manager made on first use has empty tokens: its token events are dropped.
    EXPECT_TRUE(Logged("attribution", "call", "TrackEvent").empty());
}

TEST_F(TrackingManagerTest, AdImpressionIsSentTwiceAndLtvNamesArePadded) {
    MarkAnalyticsReady();
    tracking().LogAdImpression("ironSource", "standin", "interstitial", "p", 0.02, "USD");
    std::string seen;
    // The callback holds a reference to a local string, so no checkpoint may be logged through
    // this manager once the test has returned.
    tracking().OnLogLTVCheckpoint = [&](const std::string& name) { seen = name; };
    // The amount is written in hundredths with at least three digits, the day without padding: 3
    // and 0.5 give D3 and 050, while 0 and 1.0 give D0 and 100.
    tracking().LogLTVCheckPoint(3, 0.5);
    EXPECT_EQ(seen, "LTV_D3_050");
    tracking().LogLTVCheckPoint(0, 1.0);
    auto sent = EventsSent();
    // Four in all: one impression sent under two names with equal parameters, then the two
    // checkpoints.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], "ks_ad_impression");
    EXPECT_EQ(sent[1], "ad_impression");
    EXPECT_EQ(LastEvent("ks_ad_impression")["parameters"], LastEvent("ad_impression")["parameters"]);
    EXPECT_EQ(sent[3], "LTV_D0_100");
}

}  // namespace
