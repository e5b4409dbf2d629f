/*
 * Stands in for the mission services with plain maps and vectors that tests fill beforehand and
 * read afterwards, and offers a builder for achievement rows. Property writes unlock the records
 * whose first condition they reach, and claims add up the rewards and then post the status event.
 * Records are shared pointers, so an unlock or a claim shows in each list that holds the same row.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/KSEventID.h"
#include "home/missions/MissionServices.h"

namespace testing_missions {

using ostrivo::AchievementTag;
using ostrivo::BoatAchievementDataModel;
using ostrivo::BoatRewardType;

// One row of a small achievement table.
inline std::shared_ptr<BoatAchievementDataModel> Row(const std::string& id, const std::string& property, int target,
                                                     AchievementTag tag = AchievementTag::Once, bool claimed = false,
                                                     std::vector<ostrivo::BoatRewardDataModel> rewards = {{BoatRewardType::Coin, "", 100}}) {
    auto r = std::make_shared<BoatAchievementDataModel>();
    r->ID = id;
    r->Description = "Do it {0} times";
    r->ListConditions = {{"", property, target, false}};
    r->ListReward = std::move(rewards);
    r->Tag = tag;
    r->IsClaimed = claimed;
    // One day for each row, which is why a deadline set at noon is expected at noon of the next
    // day.
    r->LimitDay = 1;
    return r;
}

// The tracker as the mission and the screen see it: records, property values that unlock the
// records on them, claims that credit (counted here) and post the status event.
class FakeMissionServices : public ostrivo::MissionServices {
public:
    RecordList records;
    // The transparent comparison lets a string_view be looked up without making a string. A
    // property has to be seeded here, since writes to an unknown one are dropped.
    std::map<std::string, int, std::less<>> properties;
    std::map<std::string, std::string, std::less<>> prefs;
    engine::DateTime now;
    bool dino = false;
    bool adSucceeds = true;
    std::vector<std::string> claims;    // ids, in order
    std::vector<std::string> resetIds;  // ids claimed with resetID
    int paidCoins = 0;
    std::map<BoatRewardType, int> paidBoosters;
    std::vector<std::string> placements;
    int saves = 0;

    RecordList Achievements() override { return records; }
    bool HasProperty(std::string_view id) override { return properties.count(id) > 0; }
    // An unknown property reads as -1, which keeps it apart from a known one at 0.
    int PropertyValue(std::string_view id) override {
        auto it = properties.find(id);
        return it == properties.end() ? -1 : it->second;
    }
    // Adds to the present value: with swap at 3, logging 2 passes 5 on and unlocks a target of 5.
    // The save is counted even if the property is unknown.
    void LogAchievement(std::string_view id, int value, bool saveData) override {
        if (auto it = properties.find(id); it != properties.end()) SetPropertyValue(id, it->second + value);
        if (saveData) ++saves;
    }
    void SetPropertyValue(std::string_view id, int value) override {
        auto it = properties.find(id);
        if (it == properties.end()) return;
        it->second = value;
        // Only the first condition of a record counts, and unlocking is one way: a later drop in
        // the value leaves IsUnlocked set.
        for (const auto& r : records) {
            if (!r->ListConditions.empty() && r->ListConditions.front().PropertyID == id &&
                value >= r->ListConditions.front().TargetValue) {
                r->IsUnlocked = true;
            }
        }
    }
    void ClaimAchievement(BoatAchievementDataModel& record, bool resetID) override {
        // A repeated claim leaves before anything is counted, so rewards are paid once. IsUnlocked
        // is not asked for, which lets an ad claim a locked row.
        if (record.IsClaimed) return;
        record.IsClaimed = true;
        claims.push_back(record.ID);
        if (resetID) resetIds.push_back(record.ID);
        for (const auto& reward : record.ListReward) {
            if (reward.Type == BoatRewardType::Coin) {
                paidCoins += reward.Value;
            } else {
                paidBoosters[reward.Type] += reward.Value;
            }
        }
        ++saves;
        // Posted last, so listeners already see the record claimed and its rewards counted.
        ostrivo::EventBus()->PostEvent(ostrivo::KSEventID::AchievementDisplayStatus);
    }
    bool IsAchievementCompletedHasClaimed() override {
        for (const auto& r : records) {
            // Rows of the mission chain are passed over, so an unclaimed mission step does not
            // turn the answer to false.
            const bool mission = !r->ListConditions.empty() && r->ListConditions.front().PropertyID == "free_boat";
            if (!mission && r->IsUnlocked && !r->IsClaimed) return false;
        }
        return true;
    }
    void SaveAchievementData() override { ++saves; }

    std::string GetPrefString(std::string_view key) override {
        auto it = prefs.find(key);
        return it == prefs.end() ? std::string() : it->second;
    }
    void SetPrefString(std::string_view key, const std::string& value) override { prefs[std::string(key)] = value; }
    engine::DateTime Now() override { return now; }
    bool IsDinoTheme() override { return dino; }
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool) override {
        // Noted before the outcome, so failed ads are listed too. The callback runs inside this
        // call, and a test can check its effect at once.
        placements.push_back(placement);
        if (adSucceeds) {
            success();
        } else {
            failure();
        }
    }
};

}  // namespace testing_missions
