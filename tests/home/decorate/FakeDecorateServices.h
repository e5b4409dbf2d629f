/*
 * Keeps decoration progress in memory in two copies, the live one and the one last written.
 * Building an item or unlocking an area changes the live built list and the home fake's profile
 * together and then writes both, while Restart brings the written state back. Tests set the public
 * fields to choose what the simple getters answer and read the counters to see what was called.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime/WallClock.h"
#include "home/decorate/DecorateServices.h"
#include "tests/home/FakeHomeServices.h"

namespace testing_home {

// Decoration's managers over the home fake's profile: the built list and the block shown last
// live beside it, and a build or an unlock is written at once, as one save.
class FakeDecorateServices : public ostrivo::DecorateServices {
public:
    // Only a reference is kept, so the home fake must outlive this object.
    explicit FakeDecorateServices(FakeHomeServices& home) : m_home(home) {}

    std::vector<int> built;
    std::vector<int> builtWritten;
    // Neither Write nor Restart touches this, so a value set before a restart is still there after
    // it.
    int piority = -1;
    // The transparent comparator lets GetPrefString search with a string_view without creating a
    // string.
    std::map<std::string, std::string, std::less<>> strings;
    int lightHaptics = 0;
    int dailyBuilds = 0;
    int levelShowPopupTheme = 7;
    bool freeCoinTaken = false;
    bool achievementsClaimed = true;
    int challengeLevels = 0;
    int challengesPassed = 0;
    engine::DateTime today{2026, 12, 30, 12};
    int saves = 0;

    // The process ends and starts again: memory is what was written.
    void Restart() {
        m_home.Restart();
        built = builtWritten;
    }

    std::vector<int> BuiltItems() override { return built; }
    int Piority() override { return piority; }
    void SetPiority(int value) override { piority = value; }
    bool BuildItem(int index, int price) override {
        FakeHomeServices::Profile& p = m_home.profile;
        // Both refusals come before any change, so a failed build costs nothing and writes
        // nothing. Having exactly the price is enough: 3 stars pay for an item of 3 and leave 0.
        if (p.Star < price || std::find(built.begin(), built.end(), index) != built.end()) return false;
        p.Star -= price;
        built.push_back(index);
        p.ZoneLevel = static_cast<int>(built.size());
        Write();
        return true;
    }
    // Corrects the live profile only: nothing is written, and the save counter stays as it is.
    void SyncZoneLevel() override { m_home.profile.ZoneLevel = static_cast<int>(built.size()); }
    bool UnlockNextArea() override {
        FakeHomeServices::Profile& p = m_home.profile;
        // The last area has no successor: with two areas and the current index at 1, 1 + 1 >= 2
        // refuses the unlock.
        if (p.CurrentDecorateMapLevel + 1 >= static_cast<int>(m_home.decorate.ListDecorate.size())) return false;
        p.CurrentDecorateMapLevel += 1;
        p.ZoneLevel = 0;
        // The built list covers the current area only, so it is emptied together with the zone
        // level, which counts its entries.
        built.clear();
        Write();
        return true;
    }
    std::string GetPrefString(std::string_view key) override {
        const auto it = strings.find(key);
        return it == strings.end() ? std::string() : it->second;
    }
    void LightHaptic() override { ++lightHaptics; }
    void LogDailyBuildItem() override { ++dailyBuilds; }
    int LevelShowPopupTheme() override { return levelShowPopupTheme; }
    bool IsTodayShowFreeCoinAuto() override { return freeCoinTaken; }
    bool IsAchievementCompletedHasClaimed() override { return achievementsClaimed; }
    int ChallengeLevelCount() override { return challengeLevels; }
    int ChallengeLevelsPassed() override { return challengesPassed; }
    engine::DateTime Today() override { return today; }

private:
    // Copies the profile and the built list in one step, so a restart cannot find stars spent
    // without the item they paid for. Each call counts as one save.
    void Write() {
        ++saves;
        m_home.written = m_home.profile;
        builtWritten = built;
    }

    FakeHomeServices& m_home;
};

}  // namespace testing_home
