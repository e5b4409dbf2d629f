/*
 * Gives the level-screen tests a recording fake of the outside managers and a fixture that
 * installs it. SetUp hands the fake to LevelUiSeams before the dialog layer is built, so what the
 * screen and its dialogs ask of banners, sound, analytics or scene loading lands as strings in one
 * ordered list, which tests search with Called and Count. The dialog helpers look dialogs up by
 * name in the UIPopUpManager's list, so they need the layout that SetUp instantiates. Feature
 * switches and time scale are static state shared by all tests in the process, which is why
 * TearDown puts them back.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/startup/GameManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutLoader.h"
#include "core/startup/GameUtils.h"
#include "core/dialogs/UIPopUpManager.h"
#include "level/LevelScene.h"
#include "level/ui/LevelDialogs.h"
#include "level/ui/LevelUiFeatures.h"
#include "level/ui/LevelUiRegistry.h"
#include "level/ui/LevelUiServices.h"
#include "level/ui/UIInGame.h"
#include "tests/level/LevelCoreFakes.h"

namespace ostrivo::testing_level {

// The outside managers as the level screen and its dialogs call them: every call recorded, ads
// paying or not as the test says, the game server answering a refused submission.
class FakeUiServices final : public LevelUiServices {
public:
    // Picks the callback that ViewRewardedVideo runs. The value stays until a test changes it, so
    // a case table that sets it in one row has to set it in each.
    bool adPays = true;
    // Entries stand in call order, so a test can compare the whole list to check a sequence.
    // Clearing it does not reset the counters below.
    std::vector<std::string> calls;
    // Rewarded videos are noted here and not in calls, so a comparison of the whole calls list
    // does not see them.
    std::vector<std::string> rewardedPlacements;
    int interstitials = 0;
    int scoreSubmissions = 0;
    int homeLoads = 0;

    // Reports success whatever adPays says; that switch is for rewarded videos alone.
    bool ShowInterstitialAdsBoat(const std::string&) override {
        ++interstitials;
        calls.push_back("interstitial");
        return true;
    }
    // Answers before it returns, so the reward or the refusal has already taken effect when the
    // press that asked for the ad is over. Either callback may be empty.
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool) override {
        rewardedPlacements.push_back(placement);
        if (adPays) {
            if (success) success();
        } else if (failure) {
            failure();
        }
    }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ResizeBoard() override { calls.push_back("ResizeBoard"); }
    void LogCheckpoint(int index) override { calls.push_back("checkpoint " + std::to_string(index)); }
    void LogLevelFail(int level) override { calls.push_back("level_fail " + std::to_string(level)); }
    // The type is written as its enum number, followed by value, source and offset: an add-time
    // booster earned from an ad reads "earn 4 1 ads 1". Tests match these strings exactly, so a
    // change of format has to be made in both places.
    void LogBoosterEarn(TypeBoosterIngame type, int value, const std::string& source, int offset) override {
        calls.push_back("earn " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value) + " " + source + " " +
                        std::to_string(offset));
    }
    void LogBoosterSpend(TypeBoosterIngame type, int value, const std::string& source, int offset) override {
        calls.push_back("spend " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value) + " " + source + " " +
                        std::to_string(offset));
    }
    // The board name comes by value so that the coroutine keeps its own copy even if the caller's
    // string is gone before the body runs. The pair of -1 is the refusal.
    engine::Task<ScoreResult> UpdateScore(int score, std::string board) override {
        ++scoreSubmissions;
        calls.push_back("UpdateScore " + std::to_string(score) + " " + board);
        co_return ScoreResult{-1, -1};
    }
    // The suffix is part of the entry: "achievement time 1 saved" and the same text without
    // "saved" are two different calls to Called and Count.
    void LogAchievement(std::string_view id, int value, bool save) override {
        calls.push_back("achievement " + std::string(id) + " " + std::to_string(value) + (save ? " saved" : ""));
    }
    void LogAchievementDailySequence(std::string_view id, int value, bool save) override {
        calls.push_back("daily " + std::string(id) + " " + std::to_string(value) + (save ? " saved" : ""));
    }
    void StopSound(const std::string& path) override { calls.push_back("stop " + path); }
    void PlaySoundBackground(int type, bool) override {
        calls.push_back("music " + std::to_string(type));
    }
    void StopSoundBackground() override { calls.push_back("stop music"); }
    void PlayButtonSound() override { calls.push_back("click"); }
    void OntriggerButton() override { calls.push_back("tick"); }
    // Counts the request but loads nothing, so the screen and its dialogs are still there for the
    // checks that follow.
    void LoadHomeScene() override {
        ++homeLoads;
        calls.push_back("LoadHomeScene");
    }
    void LoadMiniGame() override { calls.push_back("LoadMiniGame"); }
    void StartRemoveSequence() override { calls.push_back("StartRemoveSequence"); }
    void OpenBuyBooster(TypeBoosterIngame type) override {
        calls.push_back("OpenBuyBooster " + std::to_string(static_cast<int>(type)));
    }

    // Compares whole entries, arguments included, so "earn" alone finds nothing.
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// The level test fixture with the level screen's registry, fake outside managers, and switches and
// time scale put back after each test.
class LevelUiTest : public LevelTest {
protected:
    // A member, so each test gets an empty fake. LevelUiSeams holds just a pointer to it, which
    // TearDown clears before the fixture is destroyed.
    FakeUiServices m_ui;

    // Services and component registrations come first, so that components made by the layout
    // loader find them in place.
    void SetUp() override {
        LevelTest::SetUp();
        LevelUiSeams::SetServices(&m_ui);
        RegisterLevelScreen();
        GameUtils::RegisterLayoutComponents();
        engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);  // the scene's dialog layer
        // TearDown reads these back by position: 0 shop, 1 daily reward, 2 shuffle, 3 remove, 4
        // tutorial. A new switch needs the same index in both methods.
        m_savedFeatures = {LevelUiFeatures::Shop, LevelUiFeatures::DailyReward, LevelUiFeatures::Shuffle,
                           LevelUiFeatures::Remove, LevelUiFeatures::Tutorial};
        // The screen's own cases start with every later part switched off and turn on what they show.
        LevelUiFeatures::Shop = LevelUiFeatures::Shuffle = LevelUiFeatures::Remove = LevelUiFeatures::Tutorial = false;
        LevelUiFeatures::DailyReward = false;
    }
    // Also runs after a failed ASSERT in a test body, so a test that stopped at time scale 0 or
    // with a feature switched on does not affect the next one.
    void TearDown() override {
        LevelUiFeatures::Shop = m_savedFeatures[0];
        LevelUiFeatures::DailyReward = m_savedFeatures[1];
        LevelUiFeatures::Shuffle = m_savedFeatures[2];
        LevelUiFeatures::Remove = m_savedFeatures[3];
        LevelUiFeatures::Tutorial = m_savedFeatures[4];
        engine::Time::SetTimeScale(1);
        LevelUiSeams::SetServices(nullptr);
        LevelTest::TearDown();
    }

    static RemoteConfigDataModel& Remote() { return GameManager::Instance()->RemoteConfigData(); }
    static ProfileManager& Profile() { return *ProfileManager::Instance(); }

    // The level screen's layout on its own canvas, as the level scene shows it.
    UIInGame* MakeScreen() {
        engine::GameObject* go = engine::LayoutLoader::Instantiate(UIInGame::LayoutPath);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. A
        // failed load is reported here and null is passed on.
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<UIInGame>() : nullptr;
    }
    // A dialog of the scene's stack by layout path, and its component.
    static engine::GameObject* DialogObject(const char* path) {
        UIPopUpManager* manager = UIPopUpManager::Instance();
        if (!manager) return nullptr;
        // Closed dialogs are found as well, since activity is not looked at here; IsOpen adds that
        // check. Empty entries are skipped and the first matching name wins.
        for (const auto& popUp : manager->m_listPopUp) {
            if (popUp && popUp->name() == UIPopUpManager::LayoutName(path)) return popUp.get();
        }
        return nullptr;
    }
    template <class T>
    static T* Dialog(const char* path) {
        // Gives null when no such dialog is in the stack; unlike Open, it does not create one.
        engine::GameObject* go = DialogObject(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static bool IsOpen(const char* path) {
        engine::GameObject* go = DialogObject(path);
        return go && go->activeSelf();
    }
    template <class T>
    static T* Open(const char* path) {
        return LevelDialogs::Open<T>(path, true);
    }

private:
    std::vector<bool> m_savedFeatures;
};

}  // namespace ostrivo::testing_level
