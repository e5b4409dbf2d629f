#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/achievements/BoatAchievementDataModel.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "engine/runtime/WallClock.h"

namespace ostrivo {

// The rules the free-boat mission and the achievement screen read off the tracker's table: the
// walks that pick what each shows, the reward conversion, the deadline and the bar. Plain, so
// tests drive them without an engine.
class MissionChain {
public:
    using RecordList = std::vector<std::shared_ptr<BoatAchievementDataModel>>;

    // The first condition's property; empty for an achievement without conditions.
    static std::string ChainId(const BoatAchievementDataModel& record);
    static int Target(const BoatAchievementDataModel& record);

    // The screen's one-time rows: each chain's first unclaimed step (see the walk's comments).
    static RecordList ListOnceChains(const RecordList& all, std::string_view missionID);
    // The mission's walk; its first entry is the current step.
    static RecordList ListMission(const RecordList& all, std::string_view missionID);
    // The daily quests from the first unclaimed one on (the last one when all are claimed).
    struct DailyList {
        RecordList list;
        int claimed = 0;
        int total = 0;
    };
    static DailyList ListDaily(const RecordList& all);
    // Where the daily track's boat goes: 3 once all are claimed, else 3 - the list's size.
    static int DailyBoatPosition(const DailyList& daily);

    // BoatRewardType 3..7 become the boosters 0..4; every other type is coins.
    static int CoverRewardType(int type);
    static std::vector<DecorateRewardDataModel> Rewards(const BoatAchievementDataModel& record);

    // The deadline, stored as ISO 8601 with its offset (Unix seconds and the older culture
    // texts are read too).
    struct TimeLeft {
        bool unreadable = false;
        bool expired = false;  // whole days or whole hours below 0: at least an hour past
        int days = 0;
        int hours = 0;
        std::string Text() const;  // "2d5h"
    };
    static std::string DeadlineText(const engine::DateTime& now, int limitDay, int limitHour);
    static TimeLeft Left(const std::string& stored, const engine::DateTime& now);

    // The bar's width for count of target.
    static float FillWidth(int count, int target, float firstWidth, float endWidth);

    static std::int64_t ToUnix(const engine::DateTime& t);
    static engine::DateTime FromUnix(std::int64_t seconds, int utcOffsetMinutes);
};

}  // namespace ostrivo
