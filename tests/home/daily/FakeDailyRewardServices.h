/*
 * Stands in for the services behind the daily reward dialog, holding all state in public fields
 * that a test sets up and inspects directly. The profile exists twice, in memory and as last
 * flushed, while preferences land at once, so a test can stop either kind of write and then call
 * Restart to see what a crash would leave. Calls with an outside effect, such as ads, analytics
 * and level reloads, are recorded instead of carried out.
 */
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "home/daily/DailyRewardServices.h"

namespace testing_daily {

using ostrivo::DailyItemType;

// The profile part of the fake, as it would be on disk.
struct FakeProfile {
    int coin = 0;
    int level = 20;
    // -1 means no day was taken yet, since 0 is already the first day's claim.
    int indexDailyReward = -1;
    std::map<DailyItemType, std::set<int>> owned;
    std::map<DailyItemType, int> equipped;
};

// The daily reward's managers: a profile that reaches "disk" only when flushed, preferences, a
// clock, and a record of what was asked.
class FakeDailyRewardServices : public ostrivo::DailyRewardServices {
public:
    FakeProfile profile;  // in memory
    FakeProfile disk;     // as last flushed
    std::map<std::string, std::string> prefs;
    engine::DateTime now;
    // The shop tables: ids by position.
    std::map<DailyItemType, std::vector<int>> tables{{DailyItemType::Shark, {100001, 100002, 100003, 100004}},
                                                     {DailyItemType::Map, {0, 100001, 100002, 100003, 100004, 100005}},
                                                     {DailyItemType::Trail, {100001, 100002, 100003, 100004}}};
    // Simulated crash: preference writes after this many no longer land.
    int prefWritesLeft = 1 << 30;
    // When false, FlushProfile still returns true but disk keeps its old contents, so the caller
    // carries on as after a good save and the loss shows up after Restart.
    bool flushLands = true;
    enum class Ad { Reward, Fail };
    Ad ad = Ad::Reward;

    std::vector<std::pair<std::string, int>> achievements;
    // Coin earnings, events and accumulated events share this list in call order. The "earn:" and
    // "acc:" prefixes keep them apart when a test counts entries by prefix.
    std::vector<std::string> events;
    std::vector<std::string> placements;
    int resumed = 0;
    int reloads = 0;

    int Coin() override { return profile.coin; }
    int Level() override { return profile.level; }
    int IndexDailyReward() override { return profile.indexDailyReward; }
    void SetIndexDailyReward(int index) override { profile.indexDailyReward = index; }
    void CurrencyCoinEarn(int value, const std::string& source, int) override {
        profile.coin += value;
        events.push_back("earn:" + source + ":" + std::to_string(value));
    }
    // The lookup inserts an empty set for a type not seen before, so asking about a kind with
    // nothing owned gives false.
    bool IsOwned(DailyItemType type, int id) override { return profile.owned[type].count(id) > 0; }
    void Own(DailyItemType type, int id) override { profile.owned[type].insert(id); }
    void Equip(DailyItemType type, int id) override { profile.equipped[type] = id; }
    int OrderOf(DailyItemType type, int id) override {
        const auto& t = tables[type];
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == id) return static_cast<int>(i);
        }
        return -1;
    }
    // The range is checked before the cast to size_t, because a negative position would otherwise
    // turn into a huge index. Outside the table the result is 0.
    int IdAt(DailyItemType type, int position) override {
        const auto& t = tables[type];
        return position >= 0 && position < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(position)] : 0;
    }
    // Returns a position in the map table, not an id. It counts down over the maps not owned: with
    // 0 and 100001 owned the first is position 2, and isSecond gives position 3. When too few are
    // left the result is 0.
    int FirstMapNotOwned(bool isSecond) override {
        int wanted = isSecond ? 2 : 1;
        const auto& t = tables[DailyItemType::Map];
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (IsOwned(DailyItemType::Map, t[i])) continue;
            if (--wanted == 0) return static_cast<int>(i);
        }
        return 0;
    }
    // Picks the first owned shark in table order instead of a random one, so a test can name the
    // exact id it expects.
    int RandomSharkPosition() override {
        const auto& t = tables[DailyItemType::Shark];
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (IsOwned(DailyItemType::Shark, t[i])) return static_cast<int>(i);
        }
        return 0;
    }
    bool FlushProfile() override {
        if (flushLands) disk = profile;
        return true;
    }

    std::string GetPrefString(std::string_view key) override {
        auto it = prefs.find(std::string(key));
        return it == prefs.end() ? std::string() : it->second;
    }
    void SetPrefString(std::string_view key, const std::string& value) override {
        // The count is tested before it is lowered, so 0 drops the very next write and 1 lets a
        // single write through. Dropped writes report nothing to the caller.
        if (prefWritesLeft-- <= 0) return;
        prefs[std::string(key)] = value;
    }
    engine::DateTime Now() override { return now; }

    void LogAchievement(std::string_view property, int value, bool) override {
        achievements.emplace_back(std::string(property), value);
    }
    void PlaySound(const std::string&) override {}
    void PlayButtonFeedback() override {}
    // The callback runs before this call returns, so a test can check the grant right after
    // pressing the button. The placement is recorded for both outcomes.
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool) override {
        placements.push_back(placement);
        if (ad == Ad::Reward) {
            success();
        } else {
            failure();
        }
    }
    void LogEvent(const std::string& name, const Params& params) override {
        // Flattens the event to one line, for example "view_ads_to_dailyreward id=2", which tests
        // match from its start.
        std::string line = name;
        for (const auto& [k, v] : params) line += " " + k + "=" + v;
        events.push_back(line);
    }
    void LogEventAccumulated(const std::string& name, const Params&) override { events.push_back("acc:" + name); }
    void ResumeLevel() override { ++resumed; }
    void ReloadLevelScene() override { ++reloads; }

    // A restart: the profile as it was last written; the preferences as they landed.
    void Restart() {
        profile = disk;
        // Both failure switches go back to normal so that the run after the crash can save again.
        prefWritesLeft = 1 << 30;
        flushLands = true;
    }
};

}  // namespace testing_daily
