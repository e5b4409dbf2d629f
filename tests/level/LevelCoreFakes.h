/*
 * Supplies the fakes and the base fixture with which the controller is tested without real maps,
 * popups, sounds or logging. LevelTest::SetUp points SaveSetting at a temporary folder and hands
 * the popup and service fakes to LevelSeams; a test passes the map loader to the controller
 * itself. The map fake drives the controller: a load reports the boat count, and LeaveBoard and
 * Exit play a boat's way out through the event dispatcher and OnBoatOutParking. The other fakes
 * write down what they receive for a test to count afterwards.
 */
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
#include "level/MainGameControllerSeams.h"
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
    // The removed list of each load, oldest first, so back() is the latest.
    std::vector<std::vector<int>> loads;
    int unloads = 0;
    MainGameController* controller = nullptr;

    void LoadMap(const std::vector<int>& removed) override {
        loads.push_back(removed);
        // Starts from the layout again, so onBoard and moving flags left by the previous attempt
        // are gone. With boats 1 and 2, pirate 3 and removed {1}, boats 2 and 3 are placed and the
        // count is 1.
        boats = layout;
        int count = 0;
        for (FakeBoat& b : boats) {
            b.active = std::find(removed.begin(), removed.end(), b.order) == removed.end();
            if (b.active && !b.pirate) ++count;
        }
        if (controller) {
            // The count goes in before InitLevel, so InitLevel already finds this load's number.
            controller->SetLevelBoatCount(count);
            controller->InitLevel();
        }
    }
    void UnloadCurrentMap() override { ++unloads; }
    bool IsAllBoatOutParking() const override {
        // Pirates are not skipped here: one active pirate still on the board makes the answer
        // false. An empty list gives true.
        return std::none_of(boats.begin(), boats.end(), [](const FakeBoat& b) { return b.active && b.onBoard; });
    }
    bool IsFinishLevelLimitStep() const override {
        // True from the start on a map that has no BoomBoat.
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
        // Lists the boats the last load placed; LeaveBoard and Exit leave active alone, so boats
        // that have gone since are still in it.
        std::vector<int> out;
        for (const FakeBoat& b : boats) {
            if (b.active) out.push_back(b.order);
        }
        return out;
    }
    // The boat crosses the board's edge, as a boat does at its first fence.
    void LeaveBoard(int order) {
        // The order must be that of a boat in the current list. The flags change before the post,
        // so a listener that asks the loader sees the boat off the board and moving.
        FakeBoat* b = Find(order);
        b->onBoard = false;
        b->moving = true;
        EventDispatcher::Instance()->PostEvent(EventInGameConfig::OnBoatLeaveMap, BoatLeaveMapData{order, b->pirate});
    }
    // The boat reaches the leave-board trigger.
    void Exit(int order) {
        FakeBoat* b = Find(order);
        // A boat that has already crossed the edge must not post OnBoatLeaveMap a second time.
        if (b->onBoard) LeaveBoard(order);
        b->moving = false;
        // A pirate is reported with colour -1, whatever colour its FakeBoat has.
        controller->OnBoatOutParking(b->type, b->pirate ? -1 : b->colour, {}, order);
    }
};

class FakeEndGame final : public LevelEndGameDialog {
public:
    std::vector<std::string>& calls;
    explicit FakeEndGame(std::vector<std::string>& log) : calls(log) {}
    StateContinue state = StateContinue::ContinueSlot;
    // The two start values here match no count or reason the tests expect, so a field still
    // holding one shows that its call was not made.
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

class FakePopups final : public LevelPopups {
public:
    std::vector<std::string> calls;
    // The dialog writes into the same list as the popups, so one sequence shows, for instance,
    // OpenEndGame followed by Setup. OpenEndGame hands out a pointer to this member, so the caller
    // does not own it.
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

class FakeServices final : public LevelServices {
public:
    std::vector<std::string> sounds;
    std::vector<std::pair<std::string, Params>> events;
    int vibrations = 0;

    void PlaySound(const std::string& path) override { sounds.push_back(path); }
    void OnTriggerVibration() override { ++vibrations; }
    void PlayButtonSoundEx() override { sounds.push_back("button"); }
    void LogEvent(const std::string& name, const Params& params) override { events.emplace_back(name, params); }
    // Goes into the same list as LogEvent, so CountEvent does not tell the two apart.
    void LogAccumulatedEvent(const std::string& name, const Params& params) override {
        events.emplace_back(name, params);
    }
    void LogLevelStart(int level) override { events.emplace_back("level_start", Params{{"level", std::to_string(level)}}); }
    void LogLevelCompleted(int level) override {
        events.emplace_back("level_completed", Params{{"level", std::to_string(level)}});
    }

    int CountEvent(const std::string& name) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == name; }));
    }
    int CountSound(const std::string& path) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
    }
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
        // The id is copied because the callback lives on after the text behind the view may have
        // ended. The callback also keeps this, so the recorder must stay where it is while it is
        // registered.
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

// A fresh engine, data folder, level state and seams per test.
class LevelTest : public testing_support::EngineTest {
protected:
    engine::test::TempDir m_data;
    FakePopups m_popups;
    FakeServices m_services;
    BusRecorder m_bus;

    void SetUp() override {
        SaveSetting::Configure(m_data.Path());
        LevelSeams::SetPopups(&m_popups);
        LevelSeams::SetServices(&m_services);
        LevelGameState::StartAttempt();
    }
    void TearDown() override {
        LevelSeams::SetPopups(nullptr);
        LevelSeams::SetServices(nullptr);
        LevelGameState::StartAttempt();
        // The flush comes before Reset, while SaveSetting still points at this test's folder.
        // Without a profile instance there is nothing to flush.
        if (ProfileManager* profile = ProfileManager::TryInstance()) profile->FlushPendingSave();
        SaveSetting::Reset();
    }

    static int Pref(IntPrefKey key) { return KSPlayerPrefsDefine::GetInt(*SaveSetting::Prefs(), key); }
    static void SetPref(IntPrefKey key, int value) { SaveSetting::Prefs()->SetInt(key, value); }
    static void Post(std::string_view id, const std::any& payload = {}) { EventDispatcher::Instance()->PostEvent(id, payload); }
};

}  // namespace ostrivo::testing_level
