/*
 * Drives the start-up of analytics and remote configuration through scripted delays, failures and
 * threads, and watches what it posts on the event bus. Start installs a scenario, registers
 * counting listeners and then calls Initialize; running frames lets the delayed answers arrive.
 * The load flag and the posted event are checked separately because they can differ: a failed
 * dependency check posts the event but leaves the flag down. The tests also cover how fetched
 * values are copied into the live data model, and when a user property is sent.
 */
#include "services/FirebaseManager.h"

#include <thread>

#include "core/startup/GameManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/storage/EncryptedFileStore.h"
#include "services/TrackingManager.h"
#include "tests/services/ServicesFixture.h"

namespace {

using ostrivo::FirebaseManager;
using ostrivo::KSEventID;

// Counts the two bus events of the start-up.
class FirebaseManagerTest : public services_test::ServicesTest {
protected:
    int m_initPosts = 0;
    int m_remotePosts = 0;
    // Engine time of the last remote post; -1 stands for no post yet.
    double m_remotePostedAt = -1;

    // The listeners must be in place before Initialize, since an offline start posts the remote
    // event inside that call and no frame runs in between. Call it once per engine: a second call
    // on the same bus would register the listeners again and double the counts.
    FirebaseManager& Start(const std::string& scenario) {
        Install(scenario);
        auto* bus = ostrivo::EventDispatcher::Instance();
        bus->RegisterListener(KSEventID::FirebaseInitSuccess,
                              ostrivo::EventDispatcher::Callback::Unique([this](const std::any&) { ++m_initPosts; }));
        bus->RegisterListener(KSEventID::FirebaseLoadRemoteCompleted,
                              ostrivo::EventDispatcher::Callback::Unique([this](const std::any&) {
                                  ++m_remotePosts;
                                  m_remotePostedAt = Now();
                              }));
        FirebaseManager* manager = FirebaseManager::Instance();
        manager->Initialize();
        return *manager;
    }
};

TEST_F(FirebaseManagerTest, RemoteConfigurationNeverLateOrOnTime) {
    struct Case {
        const char* scenario;
        double watchSeconds;
        bool loaded;
        double loadedAt;
    };
    // Loading time is the sum of the two delays, because the fetch begins after the dependency
    // check has answered: 0.25 + 1.5 = 1.75 s. The 8 s case shows that a slow answer is still
    // taken, and the last two that neither silence nor a failed fetch posts the remote event.
    const Case cases[] = {
        {R"({"analytics": {"delaySeconds": 0.25}, "remoteConfig": {"delaySeconds": 1.5}})", 3, true, 1.75},
        {R"({"analytics": {"delaySeconds": 0.25}, "remoteConfig": {"delaySeconds": 8}})", 10, true, 8.25},
        {R"({"analytics": {"delaySeconds": 0.25}, "remoteConfig": {"outcome": "never"}})", 30, false, -1},
        {R"({"analytics": {"delaySeconds": 0.25}, "remoteConfig": {"outcome": "failure", "delaySeconds": 1}})", 3, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        engine::Engine engine;
        // The flag is static and the counters belong to the fixture, so they outlive the engine of
        // one pass and have to be cleared by hand before the next.
        FirebaseManager::IsInitSuccess = false;
        m_initPosts = m_remotePosts = 0;
        m_remotePostedAt = -1;
        FirebaseManager& manager = Start(c.scenario);
        // A step of 1/64 s has an exact binary value, so frame times add up without rounding
        // error; 3 s is 192 frames.
        engine.RunFrames(static_cast<int>(c.watchSeconds * 64), 1.0 / 64);
        EXPECT_TRUE(FirebaseManager::IsInitSuccess);
        EXPECT_EQ(m_initPosts, 1);
        EXPECT_EQ(manager.IsLoadRemoteCompleted, c.loaded);
        EXPECT_EQ(m_remotePosts, c.loaded ? 1 : 0);
        if (c.loaded) {
            // The answer is due at its delay and handled at that frame's queue drain.
            EXPECT_NEAR(m_remotePostedAt, c.loadedAt, 1.0 / 64 + 1e-9);
        }
    }
}

TEST_F(FirebaseManagerTest, FetchedValuesAreCopiedByFieldNameAndCached) {
    ostrivo::RemoteConfigDataModel& live = ostrivo::GameManager::Instance()->RemoteConfigData();
    live.ABSegment = "seg";
    // Set to true beforehand so that a wrong reading of "maybe" as false would show.
    live.UseMetallicMaterial = true;
    // These two are compared with their own earlier values: LevelShowTutWay is not in the fetched
    // values, and RewardedTimeShow receives text that is no number.
    const int levelShowTutWay = live.LevelShowTutWay;
    const float rewardedTimeShow = live.RewardedTimeShow;
    FirebaseManager& manager = Start(R"({"analytics": {"delaySeconds": 0}, "remoteConfig": {"delaySeconds": 0.5, "values": {
        "AppOpenEnable": "TRUE", "UseMetallicMaterial": "maybe", "LevelToShowIntertitialAds": "12.5",
        "BannerPosition": 3000000000, "InterstitialTimeShow": "45.5", "RewardedTimeShow": "abc",
        "URLGame": "https://example.org/game", "HasFeatureLeaderboard": "off"}}})");
    Seconds(1);
    ASSERT_TRUE(manager.IsLoadRemoteCompleted);
    EXPECT_TRUE(live.AppOpenEnable);
    EXPECT_TRUE(live.UseMetallicMaterial);          // "maybe" is no bool: kept
    EXPECT_EQ(live.LevelToShowIntertitialAds, 9);   // "12.5" is no integer: kept
    // Worked out: 3000000000 - 4294967296 = -1294967296.
    EXPECT_EQ(live.BannerPosition, -1294967296);    // the low 32 bits of three thousand million
    EXPECT_FLOAT_EQ(live.InterstitialTimeShow, 45.5f);
    EXPECT_FLOAT_EQ(live.RewardedTimeShow, rewardedTimeShow);
    EXPECT_EQ(live.URLGame, "https://example.org/game");
    EXPECT_FALSE(live.HasFeatureLeaderboard);
    // Keys the service lacks keep their fields, whatever the type: a bool whose default is on
    // stays on.
    EXPECT_EQ(live.ABSegment, "seg");
    EXPECT_TRUE(live.BoatAutoFlip);
    EXPECT_EQ(live.LevelShowTutWay, levelShowTutWay);
    EXPECT_FLOAT_EQ(live.RewardedAdsTimeWaitLoad, 5.0f);
    EXPECT_EQ(&live, &ostrivo::GameManager::Instance()->RemoteConfigData());  // changed in place
    EXPECT_TRUE(ostrivo::SaveSetting::Store()->Exists(ostrivo::GameManager::RemoteConfigCacheFile));
}

// Without a network, Initialize itself raises the load flag and posts the remote event, and the
// dependency check is not called. Analytics stays unready, so the logged event is still in the
// queue after 5 s.
TEST_F(FirebaseManagerTest, OfflineStartNeedsNoWaitAndSendsNothing) {
    FirebaseManager& manager = Start(R"({"device": {"network": "none"}})");
    EXPECT_TRUE(manager.IsLoadRemoteCompleted);
    EXPECT_EQ(m_remotePosts, 1);
    ostrivo::TrackingManager::Instance()->LogEvent("game_open");
    Seconds(5);
    EXPECT_FALSE(FirebaseManager::IsInitSuccess);
    EXPECT_TRUE(Logged("analytics", "call", "CheckAndFixDependencies").empty());
    EXPECT_TRUE(EventsSent().empty());
    EXPECT_EQ(ostrivo::TrackingManager::Instance()->QueuedCount(), 1u);
}

// The post here means that waiting is over, not that values were loaded; a listener that needs to
// know must read IsLoadRemoteCompleted. No fetch is tried after the failed check.
TEST_F(FirebaseManagerTest, FailedDependencyCheckPostsRemoteLoadedWithoutTheFlag) {
    FirebaseManager& manager = Start(R"({"analytics": {"dependencies": "unavailable", "delaySeconds": 0.5}})");
    Seconds(2);
    EXPECT_EQ(m_remotePosts, 1);
    EXPECT_FALSE(manager.IsLoadRemoteCompleted);
    EXPECT_FALSE(FirebaseManager::IsInitSuccess);
    EXPECT_TRUE(Logged("analytics", "call", "FetchAndActivate").empty());
}

TEST_F(FirebaseManagerTest, StartsOnceAndHandlesWorkerAnswersOnTheMainThread) {
    FirebaseManager& manager = Start(R"({"analytics": {"thread": true, "delaySeconds": 0.25},
                                         "remoteConfig": {"thread": true, "delaySeconds": 0.25}})");
    manager.Initialize();
    // A default id matches no running thread, so the last check also fails if the listener is
    // never called.
    std::thread::id postedOn;
    // Registering after Initialize is still in time, as the answers take at least 0.25 s to come.
    ostrivo::EventDispatcher::Instance()->RegisterListener(
        KSEventID::FirebaseLoadRemoteCompleted,
        ostrivo::EventDispatcher::Callback::Unique([&](const std::any&) { postedOn = std::this_thread::get_id(); }));
    Seconds(1);  // the start handler's own Initialize call does nothing more either
    EXPECT_EQ(Logged("analytics", "call", "CheckAndFixDependencies").size(), 1u);
    // Proves that the answer really came from a worker thread; otherwise the thread comparison
    // below would pass without testing the hand-over.
    EXPECT_EQ(Logged("analytics", "answer", "FetchAndActivate").at(0)["data"]["thread"], "worker");
    EXPECT_TRUE(manager.IsLoadRemoteCompleted);
    EXPECT_EQ(postedOn, std::this_thread::get_id());
}

TEST_F(FirebaseManagerTest, UserPropertyWaitsForTheService) {
    Install(R"({"analytics": {"delaySeconds": 2.5}})");
    // Initialize is not called here, unlike in the tests that use Start.
    FirebaseManager* manager = FirebaseManager::Instance();
    manager->SetUserProperti("");
    Seconds(2);
    EXPECT_TRUE(Logged("analytics", "call", "SetUserProperty").empty());
    Seconds(2);  // Start ran Initialize; ready at 2.5 s, seen at the check of 3 s
    auto set = Logged("analytics", "call", "SetUserProperty");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0]["data"]["name"], "absegment");
    EXPECT_EQ(set[0]["data"]["value"], "unknow");
    // Readiness is polled, so the property goes out at the first check after 2.5 s, not at 2.5 s
    // itself; two frames of slack cover the frame in which the check falls.
    EXPECT_NEAR(set[0]["t"].get<double>(), 3.0, 2.0 / 60);
}

}  // namespace
