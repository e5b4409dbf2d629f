/*
 * Holds one counter's plain data and a list of such records, each with a Fields table that pairs
 * JSON keys with members for the storage code.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/achievements/AchievementTag.h"
#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// A property's record: a row of "Database/AchievementProperty" and of the saved property text.
struct PropertyModel {
    std::string ID;
    int CurrentValue = 0;
    // Property::Reset puts CurrentValue back to this.
    int InitValue = 0;
    AchievementTag Tag = AchievementTag::Daily;

    // Overwrites the fields in place, so holders of a pointer to this record see the new values,
    // but no event is raised.
    void Copy(const PropertyModel& model) { *this = model; }

    static constexpr auto Fields = std::tuple{engine::Field("ID", &PropertyModel::ID),
                                              engine::Field("CurrentValue", &PropertyModel::CurrentValue),
                                              engine::Field("InitValue", &PropertyModel::InitValue),
                                              engine::Field("Tag", &PropertyModel::Tag)};
};

struct PropertyModelList {
    std::vector<PropertyModel> ListProperty;

    static constexpr auto Fields = std::tuple{engine::Field("ListProperty", &PropertyModelList::ListProperty)};
};

}  // namespace ostrivo
