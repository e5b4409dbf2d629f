#pragma once
#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "engine/storage/Preferences.h"
#include "level/GameState.h"
#include "level/MainGameController.h"
#include "level/GameLevelServices.h"
#include "level/LevelContext.h"
#include "level/LevelMapLoader.h"
#include "level/LevelServices.h"
#include "level/matchbar/BoatFlyToTarget.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo::testing_level {

// One boat of a map as the fake loader places it.
struct FakeBoat {
    int order = 0;
    BoatType type = BoatType::Small;
    int colour = 0;
    bool pirate = false;
    bool active = true;
    bool onBoard = true;
    bool moving = false;
};

// The map loader: a fixed list of boats numbered as the real loader numbers them; a load places
// every boat not in the removed list and reports the count of non-pirates to the controller.
class FakeMapLoader final : public LevelMapLoader {
public:
    std::vector<FakeBoat> layout;
    std::vector<FakeBoat> boats;
    std::vector<std::vector<int>> loads;
    int unloads = 0;
    MainGameController* controller = nullptr;

    void LoadMap(const std::vector<int>& removed) override {
        loads.push_back(removed);
        boats = layout;
        int count = 0;
        for (FakeBoat& b : boats) {
            b.active = std::find(removed.begin(), removed.end(), b.order) == removed.end();
            if (b.active && !b.pirate) ++count;
        }
        if (controller) {
            controller->SetLevelBoatCount(count);
            controller->InitLevel();
        }
    }
    void UnloadCurrentMap() override { ++unloads; }
    bool IsAllBoatOutParking() const override {
        return std::none_of(boats.begin(), boats.end(), [](const FakeBoat& b) { return b.active && b.onBoard; });
    }
    bool IsFinishLevelLimitStep() const override {
        return std::none_of(boats.begin(), boats.end(),
                            [](const FakeBoat& b) { return b.active && b.onBoard && b.type == BoatType::BoomBoat; });
    }
    bool IsAnyBoatMovingOnBoard() const override {
        return std::any_of(boats.begin(), boats.end(),
                           [](const FakeBoat& b) { return b.active && b.onBoard && b.moving; });
    }
    bool IsPirateBoat(int order) const override {
        const FakeBoat* b = Find(order);
        return b && b->pirate;
    }

    const FakeBoat* Find(int order) const {
        for (const FakeBoat& b : boats) {
            if (b.order == order) return &b;
        }
        return nullptr;
    }
    FakeBoat* Find(int order) {
        for (FakeBoat& b : boats) {
            if (b.order == order) return &b;
        }
        return nullptr;
    }
    std::vector<int> ActiveOrders() const {
        std::vector<int> out;
        for (const FakeBoat& b : boats) {
            if (b.active) out.push_back(b.order);
        }
        return out;
    }
    // The boat crosses the board's edge, as a boat does at its first fence.
    void LeaveBoard(int order) {
        FakeBoat* b = Find(order);
        b->onBoard = false;
        b->moving = true;
        EventDispatcher::Instance()->PostEvent(EventInGameConfig::OnBoatLeaveMap, BoatLeaveMapData{order, b->pirate});
    }
    // The boat reaches the leave-board trigger.
    void Exit(int order) {
        FakeBoat* b = Find(order);
        if (b->onBoard) LeaveBoard(order);
        b->moving = false;
        controller->OnBoatOutParking(b->type, b->pirate ? -1 : b->colour, {}, order);
    }
};

class FakeEndGame final : public LevelEndGameDialog {
public:
    std::vector<std::string>& calls;
    explicit FakeEndGame(std::vector<std::string>& log) : calls(log) {}
    StateContinue state = StateContinue::ContinueSlot;
    int playCount = -1;
    int revivalReason = -99;

    void Setup() override { calls.push_back("Setup"); }
    void SetStateContinue(StateContinue s, int count) override {
        state = s;
        playCount = count;
        calls.push_back("SetStateContinue");
    }
    void DisPlayEndGame(UISlotManager*, bool isGameWin, UILimitedTimeManager*) override {
        calls.push_back(isGameWin ? "DisPlayEndGame win" : "DisPlayEndGame lose");
    }
    void DisplayContentRevival(int reason) override {
        revivalReason = reason;
        calls.push_back("DisplayContentRevival");
    }
};

// The scene's dialogs as the level controller opens them; a test may put its own in.
class LevelPopups {
public:
    virtual ~LevelPopups() = default;
    virtual void CloseNewestPopUp() = 0;
    virtual LevelEndGameDialog* OpenEndGame(bool scaleSmallToBig) = 0;
    virtual void OpenTimeUp() = 0;
    virtual void OpenRateUs() = 0;
    virtual void OpenUseBooster(int playCount) = 0;
};

class FakePopups final : public LevelPopups {
public:
    std::vector<std::string> calls;
    FakeEndGame endGame{calls};

    void CloseNewestPopUp() override { calls.push_back("CloseNewestPopUp"); }
    LevelEndGameDialog* OpenEndGame(bool scaleSmallToBig) override {
        calls.push_back(scaleSmallToBig ? "OpenEndGame grow" : "OpenEndGame");
        return &endGame;
    }
    void OpenTimeUp() override { calls.push_back("OpenTimeUp"); }
    void OpenRateUs() override { calls.push_back("OpenRateUs"); }
    void OpenUseBooster(int count) override { calls.push_back("OpenUseBooster " + std::to_string(count)); }

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// Sounds, haptics and analytics of level play, recorded.
class FakeServices {
public:
    using Params = LevelServices::Params;
    std::vector<std::string> sounds;
    std::vector<std::pair<std::string, Params>> events;
    int vibrations = 0;
    std::vector<std::string> achievements;  // one entry per unit raised

    void PlaySound(const std::string& path) { sounds.push_back(path); }
    void OnTriggerVibration() { ++vibrations; }
    void PlayButtonSoundEx() { sounds.push_back("button"); }
    void LogEvent(const std::string& name, const Params& params) { events.emplace_back(name, params); }
    void LogAccumulatedEvent(const std::string& name, const Params& params) {
        events.emplace_back(name, params);
    }
    void LogLevelStart(int level) { events.emplace_back("level_start", Params{{"level", std::to_string(level)}}); }
    void LogLevelCompleted(int level) {
        events.emplace_back("level_completed", Params{{"level", std::to_string(level)}});
    }

    int CountEvent(const std::string& name) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == name; }));
    }
    int CountSound(const std::string& path) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
    }
    int Count(std::string_view path) const { return CountSound(std::string(path)); }
};

// The outside managers as the level screen and its dialogs call them: every call recorded, ads
// paying or not as the test says, the game server answering a refused submission.
class FakeUiServices {
public:
    using Action = LevelServices::Action;
    using ScoreResult = LevelServices::ScoreResult;

    bool adPays = true;
    std::vector<std::string> calls;
    std::vector<std::string> rewardedPlacements;
    int interstitials = 0;
    int scoreSubmissions = 0;
    int homeLoads = 0;

    bool ShowInterstitialAdsBoat(const std::string&) {
        ++interstitials;
        calls.push_back("interstitial");
        return true;
    }
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool) {
        rewardedPlacements.push_back(placement);
        if (adPays) {
            if (success) success();
        } else if (failure) {
            failure();
        }
    }
    void ShowBanner() { calls.push_back("ShowBanner"); }
    void HideBanner() { calls.push_back("HideBanner"); }
    void ResizeBoard() { calls.push_back("ResizeBoard"); }
    void LogCheckpoint(int index) { calls.push_back("checkpoint " + std::to_string(index)); }
    void LogLevelFail(int level) { calls.push_back("level_fail " + std::to_string(level)); }
    void LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int offset) {
        calls.push_back("earn " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value) + " " + source + " " +
                        std::to_string(offset));
    }
    void LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int offset) {
        calls.push_back("spend " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value) + " " + source + " " +
                        std::to_string(offset));
    }
    engine::Task<ScoreResult> UpdateScore(int score, std::string board) {
        ++scoreSubmissions;
        calls.push_back("UpdateScore " + std::to_string(score) + " " + board);
        co_return ScoreResult{-1, -1};
    }
    void LogAchievement(std::string_view id, int value, bool save) {
        calls.push_back("achievement " + std::string(id) + " " + std::to_string(value) + (save ? " saved" : ""));
    }
    void LogAchievementDailySequence(std::string_view id, int value, bool save) {
        calls.push_back("daily " + std::string(id) + " " + std::to_string(value) + (save ? " saved" : ""));
    }
    void StopSound(const std::string& path) { calls.push_back("stop " + path); }
    void PlaySoundBackground(int type, bool) {
        calls.push_back("music " + std::to_string(type));
    }
    void StopSoundBackground() { calls.push_back("stop music"); }
    void PlayButtonSound() { calls.push_back("click"); }
    void OntriggerButton() { calls.push_back("tick"); }
    void LoadHomeScene() {
        ++homeLoads;
        calls.push_back("LoadHomeScene");
    }
    void LoadMiniGame() { calls.push_back("LoadMiniGame"); }
    void OpenBuyBooster(TypeBoosterIngame type) {
        calls.push_back("OpenBuyBooster " + std::to_string(static_cast<int>(type)));
    }

    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// Ads as a booster test scripts them.
class ScriptedBoosterServices {
public:
    using Action = LevelServices::Action;
    bool adPays = true;
    std::vector<std::string> placements;
    int shopOpened = 0;

    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool) {
        placements.push_back(placement);
        if (adPays) {
            if (success) success();
        } else if (failure) {
            failure();
        }
    }
    void OpenShopInGame() { ++shopOpened; }
};

// The scene's own dialogs (through its popup manager), for tests that open real ones.
class ScenePopups final : public LevelPopups {
public:
    explicit ScenePopups(std::weak_ptr<LevelContext> context) { m_dialogs.SetContext(std::move(context)); }
    void CloseNewestPopUp() override { m_dialogs.CloseNewestPopUp(); }
    LevelEndGameDialog* OpenEndGame(bool scaleSmallToBig) override { return m_dialogs.OpenEndGame(scaleSmallToBig); }
    void OpenTimeUp() override { m_dialogs.OpenTimeUp(); }
    void OpenRateUs() override { m_dialogs.OpenRateUs(); }
    void OpenUseBooster(int playCount) override { m_dialogs.OpenUseBooster(playCount); }

private:
    GameLevelServices m_dialogs;
};

// Level play's services for tests: every call recorded by one of the recorders above; dialogs go
// to `popups` (the fake by default), rewarded ads and the shop to `ads` when a test scripts them.
class FakeLevelServices : public LevelServices {
public:
    FakeServices core;
    FakePopups fakePopups;
    FakeUiServices ui;
    LevelPopups* popups = &fakePopups;
    ScriptedBoosterServices* ads = nullptr;

    void PlaySound(const std::string& path) override { core.PlaySound(path); }
    void StopSound(const std::string& path) override { ui.StopSound(path); }
    void PlaySoundBackground(int playType, bool force) override { ui.PlaySoundBackground(playType, force); }
    void StopSoundBackground() override { ui.StopSoundBackground(); }
    void PlayButtonSound() override { ui.PlayButtonSound(); }
    void PlayButtonSoundEx() override { core.PlayButtonSoundEx(); }
    void OnTriggerVibration() override { core.OnTriggerVibration(); }
    void OntriggerButton() override { ui.OntriggerButton(); }
    void LogEvent(const std::string& name, const Params& params) override { core.LogEvent(name, params); }
    void LogAccumulatedEvent(const std::string& name, const Params& params) override { core.LogAccumulatedEvent(name, params); }
    void LogLevelStart(int level) override { core.LogLevelStart(level); }
    void LogLevelCompleted(int level) override { core.LogLevelCompleted(level); }
    void LogCheckpoint(int index) override { ui.LogCheckpoint(index); }
    void LogLevelFail(int level) override { ui.LogLevelFail(level); }
    void LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int offset) override {
        ui.LogBoosterEarn(type, value, source, offset);
    }
    void LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int offset) override {
        ui.LogBoosterSpend(type, value, source, offset);
    }
    void LogAchievement(std::string_view id, int value, bool save) override {
        for (int i = 0; i < value; ++i) core.achievements.emplace_back(id);
        ui.LogAchievement(id, value, save);
    }
    void LogAchievementDailySequence(std::string_view id, int value, bool save) override {
        ui.LogAchievementDailySequence(id, value, save);
    }
    void CountGamePlayAds() override { ++gamePlayAds; }
    void CountGamePlayed() override { ++gamesPlayed; }
    bool ShowInterstitialAdsBoat(const std::string& placement) override { return ui.ShowInterstitialAdsBoat(placement); }
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool notAvailable) override {
        if (ads) {
            ads->ViewRewardedVideo(std::move(success), std::move(failure), placement, notAvailable);
        } else {
            ui.ViewRewardedVideo(std::move(success), std::move(failure), placement, notAvailable);
        }
    }
    void ShowBanner() override { ui.ShowBanner(); }
    void HideBanner() override { ui.HideBanner(); }
    void ResizeBoard() override { ui.ResizeBoard(); }
    engine::Task<ScoreResult> UpdateScore(int score, std::string board) override { return ui.UpdateScore(score, std::move(board)); }
    void LoadHomeScene() override { ui.LoadHomeScene(); }
    void LoadMiniGame() override { ui.LoadMiniGame(); }
    void CloseNewestPopUp() override { popups->CloseNewestPopUp(); }
    LevelEndGameDialog* OpenEndGame(bool scaleSmallToBig) override { return popups->OpenEndGame(scaleSmallToBig); }
    void OpenTimeUp() override { popups->OpenTimeUp(); }
    void OpenRateUs() override { popups->OpenRateUs(); }
    void OpenUseBooster(int playCount) override { popups->OpenUseBooster(playCount); }
    void OpenBuyBooster(TypeBoosterIngame type) override { ui.OpenBuyBooster(type); }
    void OpenShopInGame() override {
        if (ads) ads->OpenShopInGame();
    }

    int gamePlayAds = 0;
    int gamesPlayed = 0;
};

// Records how often string ids are posted.
class BusRecorder {
public:
    struct Post {
        std::string id;
        std::any payload;
    };
    std::vector<Post> posts;

    void Listen(std::string_view id) {
        std::string name(id);
        EventDispatcher::Instance()->RegisterListener(
            id, EventDispatcher::Callback(this, m_nextKey++, [this, name](const std::any& p) { posts.push_back({name, p}); }));
    }
    int Count(const std::string& id) const {
        return static_cast<int>(std::count_if(posts.begin(), posts.end(), [&](const Post& p) { return p.id == id; }));
    }
    std::vector<int> IntPayloads(const std::string& id) const {
        std::vector<int> out;
        for (const Post& p : posts) {
            if (p.id == id) out.push_back(PayloadOr<int>(p.payload, -999));
        }
        return out;
    }

private:
    std::uint64_t m_nextKey = 1;
};

// A fresh engine, data folder, level state and level context per test; the parts a test makes
// are handed `m_context`, whose services are the fake.
class LevelTest : public testing_support::EngineTest {
protected:
    engine::test::TempDir m_data;
    std::shared_ptr<FakeLevelServices> m_fake = std::make_shared<FakeLevelServices>();
    std::shared_ptr<LevelContext> m_context = std::make_shared<LevelContext>(m_fake);
    FakePopups& m_popups = m_fake->fakePopups;
    FakeServices& m_services = m_fake->core;
    FakeUiServices& m_ui = m_fake->ui;
    ScenePopups m_scenePopups{m_context};
    BusRecorder m_bus;

    void SetUp() override {
        SaveSetting::Configure(m_data.Path());
        LevelGameState::StartAttempt();
    }
    void TearDown() override {
        LevelGameState::StartAttempt();
        if (ProfileManager* profile = ProfileManager::TryInstance()) profile->FlushPendingSave();
        SaveSetting::Reset();
    }

    static int Pref(IntPrefKey key) { return KSPlayerPrefsDefine::GetInt(*SaveSetting::Prefs(), key); }
    static void SetPref(IntPrefKey key, int value) { SaveSetting::Prefs()->SetInt(key, value); }
    static void Post(std::string_view id, const std::any& payload = {}) { EventDispatcher::Instance()->PostEvent(id, payload); }
};

}  // namespace ostrivo::testing_level
