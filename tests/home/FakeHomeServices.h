/*
 * Stands in for the home scene's services without disk, network or scene loading. Setters change
 * the in-memory profile, FlushProfile copies it to the written one, and Restart copies it back, so
 * whatever was not flushed is lost. Preferences live outside both copies and survive a restart as
 * soon as they are set. Calls with an outside effect are counted or appended to lists for tests to
 * compare, and two switches make a write throw, to imitate a crash at a chosen point.
 */
#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/LevelHomeDatamodel.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/profile/UserDataModel.h"
#include "home/HomeServices.h"

namespace testing_home {

// The managers as the home scene sees them: a profile whose written copy only changes when it is
// flushed, a preference store, and a record of what was asked.
class FakeHomeServices : public ostrivo::HomeServices {
public:
    struct Profile {
        int Level = 0;
        int Coin = 0;
        int Star = 0;
        int AvatarID = 0;
        int ZoneLevel = 0;
        int CurrentDecorateMapLevel = 0;
        bool IsMusicOn = true;
        bool IsUseSpine2D = false;
        std::map<ostrivo::TypeBoosterIngame, int> Boosters;
        ostrivo::PendingRewardReceipt Receipt;
        int FreeBoats = 0;  // what a credit of freed boats handed on, as the mission keeps it in the profile
    };

    Profile profile;         // in memory
    // FlushProfile alone assigns this in the class, so a difference from the in-memory profile is
    // exactly what a crash at that moment would lose.
    Profile written;         // on disk: what a restart reads
    // The transparent comparator lets GetPrefInt look up a string_view without building a string.
    std::map<std::string, int, std::less<>> prefs;
    // Remote() returns a copy, so a change made here shows at the next call and not in values
    // already fetched.
    RemoteValues remote;
    ostrivo::LevelHomeDatamodel levelHome;
    ostrivo::ListDecorateItemDataModel decorate;
    bool dialogOpen = false;
    std::vector<std::string> dialogsOpened;
    std::vector<std::string> events;  // "name key=value ..."
    std::vector<std::string> sounds;
    int buttonFeedbacks = 0;
    int levelLoads = 0;
    int musicStarts = 0;
    // Throws from the n-th preference write after arming (a crash), once.
    int crashOnPrefWrite = -1;
    bool crashOnFlush = false;
    // Opens real dialogs in scene tests; none by default.
    std::function<engine::GameObject*(const std::string&, bool)> opener;

    // The process ends and starts again: memory is what was written.
    void Restart() { profile = written; }

    int Level() override { return profile.Level; }
    int Coin() override { return profile.Coin; }
    int Star() override { return profile.Star; }
    void SetStar(int value) override { profile.Star = value; }
    // Changes memory only; the coins reach the written profile with the next flush.
    void CurrencyCoinEarn(int value, const std::string& source, int level) override {
        profile.Coin += value;
        events.push_back("coin_earn " + source + " " + std::to_string(value) + " level=" + std::to_string(level));
    }
    // A booster type not yet in the map starts from zero.
    void AddBooster(ostrivo::TypeBoosterIngame type, int value) override { profile.Boosters[type] += value; }
    int AvatarID() override { return profile.AvatarID; }
    int ZoneLevel() override { return profile.ZoneLevel; }
    int CurrentDecorateMapLevel() override { return profile.CurrentDecorateMapLevel; }
    bool IsMusicOn() override { return profile.IsMusicOn; }
    bool IsUseSpine2D() override { return profile.IsUseSpine2D; }
    ostrivo::PendingRewardReceipt LevelRewardReceipt() override { return profile.Receipt; }
    void SetLevelRewardReceipt(const ostrivo::PendingRewardReceipt& receipt) override { profile.Receipt = receipt; }
    bool FlushProfile() override {
        // Throws before the copy, so the written profile keeps its old content. The switch is
        // cleared first, so the flush after a restart succeeds.
        if (crashOnFlush) {
            crashOnFlush = false;
            throw std::runtime_error("crash");
        }
        written = profile;
        return true;
    }

    int GetPrefInt(std::string_view key, int defaultValue) override {
        auto it = prefs.find(key);
        return it == prefs.end() ? defaultValue : it->second;
    }
    void SetPrefInt(std::string_view key, int value) override {
        // The counter is the number of writes still let through: at 2, two writes succeed and the
        // third throws without storing its value. It then returns to -1, which means disarmed, so
        // later writes work again.
        if (crashOnPrefWrite == 0) {
            crashOnPrefWrite = -1;
            throw std::runtime_error("crash");
        }
        if (crashOnPrefWrite > 0) --crashOnPrefWrite;
        prefs[std::string(key)] = value;
    }

    RemoteValues Remote() override { return remote; }
    const ostrivo::LevelHomeDatamodel& LevelHomeData() override { return levelHome; }
    const ostrivo::ListDecorateItemDataModel& DecorateData() override { return decorate; }

    void PlayButtonFeedback() override { ++buttonFeedbacks; }
    void ButtonHaptic() override {}
    void PlaySound(const std::string& path) override { sounds.push_back(path); }
    void StartHomeMusic() override { ++musicStarts; }
    void StopHomeMusic() override {}
    void HideBanner() override {}

    void LoadLevelScene() override { ++levelLoads; }
    engine::GameObject* OpenDialog(const std::string& layoutPath, bool hasBlackBG) override {
        // The request is recorded before the opener runs, so the path is listed even when no
        // dialog results.
        dialogsOpened.push_back(layoutPath);
        return opener ? opener(layoutPath, hasBlackBG) : nullptr;
    }
    bool IsAnyDialogOpen() override { return dialogOpen; }

    void LogEvent(const std::string& name, const Params& params) override { events.push_back(Line(name, params)); }
    void LogEventAccumulated(const std::string& name, const Params& params) override {
        // The prefix keeps accumulated events apart from plain ones that share the list.
        events.push_back("acc " + Line(name, params));
    }
    // The last argument is left out of the recorded line, so tests cannot check it here.
    void LogBoosterEarn(ostrivo::TypeBoosterIngame type, int value, const std::string& source, int) override {
        events.push_back("booster_earn " + std::to_string(static_cast<int>(type)) + " " + std::to_string(value) + " " + source);
    }

    // Joins the pairs in the order Params yields them, so expected strings must use that order, as
    // in "tutorial_start id=1 level=2".
    static std::string Line(const std::string& name, const Params& params) {
        std::string s = name;
        for (const auto& [k, v] : params) s += " " + k + "=" + v;
        return s;
    }
};

}  // namespace testing_home
