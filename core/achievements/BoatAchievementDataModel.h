/*
 * Plain records for the achievement table and for the claim state kept in the profile, each with a
 * Fields tuple that ties JSON names to members. A full record carries texts, conditions and
 * rewards, while the user record carries just an id and two flags, so that saved state can be laid
 * over freshly read table rows with the same ID. The list structs wrap the arrays because the
 * table and the saved text are JSON objects at the top level.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/data/BoatRewardType.h"
#include "core/achievements/OperatorModel.h"
#include "core/achievements/PropertyModel.h"
#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// One reward line: CreditReward uses Type to pick what the profile gains and Value as the amount.
struct BoatRewardDataModel {
    BoatRewardType Type = BoatRewardType::None;
    std::string TypeString;  // never read
    int Value = 0;

    static constexpr auto Fields = std::tuple{engine::Field("Type", &BoatRewardDataModel::Type),
                                              engine::Field("TypeString", &BoatRewardDataModel::TypeString),
                                              engine::Field("Value", &BoatRewardDataModel::Value)};
};

// The saved state of one achievement.
struct AchievementUserModel {
    // Must equal a table row's ID to have an effect on load; other entries are skipped and drop
    // out at the next save.
    std::string ID;
    bool IsClaimed = false;
    bool IsUnlocked = false;

    // These names are keys in texts already saved, so a renamed key would no longer match them.
    static constexpr auto Fields = std::tuple{engine::Field("ID", &AchievementUserModel::ID),
                                              engine::Field("IsClaimed", &AchievementUserModel::IsClaimed),
                                              engine::Field("IsUnlocked", &AchievementUserModel::IsUnlocked)};
};

// An achievement or daily quest: a row of "Database/Achievement".
struct BoatAchievementDataModel {
    std::string ID;
    std::string AchievementListID;  // never read
    std::string Title;
    std::string Description;  // "{0}" stands for the first condition's target
    int LimitDay = 0;
    int LimitHour = 0;
    std::string Icon;  // never read
    std::vector<OperatorModel> ListConditions;  // the first one is what screens and the daily chain read
    std::vector<BoatRewardDataModel> ListReward;
    bool IsClaimed = false;
    // Cleared at the end of loading, whatever the table or the save says.
    bool IsUnlocked = false;
    // Selects the group that is reset together; the Daily group also forms the quest chain.
    AchievementTag Tag = AchievementTag::Daily;

    void Copy(const BoatAchievementDataModel& model);
    void Copy(const AchievementUserModel& model);

    static constexpr auto Fields = std::tuple{
        engine::Field("ID", &BoatAchievementDataModel::ID),
        engine::Field("AchievementListID", &BoatAchievementDataModel::AchievementListID),
        engine::Field("Title", &BoatAchievementDataModel::Title),
        engine::Field("Description", &BoatAchievementDataModel::Description),
        engine::Field("LimitDay", &BoatAchievementDataModel::LimitDay),
        engine::Field("LimitHour", &BoatAchievementDataModel::LimitHour),
        engine::Field("Icon", &BoatAchievementDataModel::Icon),
        engine::Field("ListConditions", &BoatAchievementDataModel::ListConditions),
        engine::Field("ListReward", &BoatAchievementDataModel::ListReward),
        engine::Field("IsClaimed", &BoatAchievementDataModel::IsClaimed),
        engine::Field("IsUnlocked", &BoatAchievementDataModel::IsUnlocked),
        engine::Field("Tag", &BoatAchievementDataModel::Tag)};
};

struct BoatAchievementModelList {
    std::vector<BoatAchievementDataModel> ListAchievements;

    static constexpr auto Fields = std::tuple{engine::Field("ListAchievements", &BoatAchievementModelList::ListAchievements)};
};

struct AchievementUserModelList {
    std::vector<AchievementUserModel> ListAchievements;

    static constexpr auto Fields = std::tuple{engine::Field("ListAchievements", &AchievementUserModelList::ListAchievements)};
};

}  // namespace ostrivo
