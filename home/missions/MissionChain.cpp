/*
 * Computes which achievement steps to list, how rewards convert, how long a deadline has left and
 * how wide a bar is. The functions are static and keep nothing between calls; lists share the
 * caller's record pointers instead of copying records. Both chain lists run through Walk, which
 * depends on table order because a chain is recognised by neighbouring records with the same id.
 * Deadlines go out through DeadlineText and come back through Left, with Unix seconds as the
 * common ground.
 */
#include "home/missions/MissionChain.h"

#include <algorithm>
#include <charconv>

namespace ostrivo {
namespace {

// An index outside the table counts as unclaimed, so the walk can ask about i - 1 without a check
// of its own.
bool Claimed(const MissionChain::RecordList& all, int i) {
    return i >= 0 && i < static_cast<int>(all.size()) && all[static_cast<std::size_t>(i)]->IsClaimed;
}

// The walk both lists share. `mission` switches to the mission's variant: entries of other
// chains move L and are walked too, and the eighth step of the chain stays listed once claimed.
MissionChain::RecordList Walk(const MissionChain::RecordList& all, std::string_view missionID, bool mission) {
    MissionChain::RecordList out;
    if (all.empty()) return out;
    // Starting with the first record's chain keeps that record from being taken for a change of
    // chain.
    std::string current = MissionChain::ChainId(*all.front());
    bool listedInChain = false;  // F
    int last = 0;                // L: the last claimed entry of the chain, -1 after an unclaimed one was listed
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        const BoatAchievementDataModel& e = *all[static_cast<std::size_t>(i)];
        const std::string chain = MissionChain::ChainId(e);
        if (mission) {
            // Runs before the tag test, so a record of another chain moves last even when its tag
            // gets it skipped on the next line.
            if (chain != missionID) last = i;
            if (e.Tag != AchievementTag::Once) continue;
        } else if (chain == missionID || e.Tag != AchievementTag::Once) {
            continue;
        }
        if (chain != current) {
            current = chain;
            // A finished chain shows its last step when the next chain begins.
            if ((Claimed(all, i - 1) || i - 1 == last) && last >= 0 && last < static_cast<int>(all.size())) {
                out.push_back(all[static_cast<std::size_t>(last)]);
            }
            if (!e.IsClaimed) {
                out.push_back(all[static_cast<std::size_t>(i)]);
                listedInChain = true;
            } else {
                last = i;
                listedInChain = false;
            }
            continue;
        }
        // Once a step is listed, the rest of its chain is passed over. For one chain with claimed,
        // claimed, open, open, last goes 0 then 1, the third record is listed and the fourth is
        // skipped here.
        if (listedInChain) continue;
        if (!e.IsClaimed) {
            out.push_back(all[static_cast<std::size_t>(i)]);
            last = -1;
            listedInChain = true;
        } else {
            last = i;
            listedInChain = false;
            // The index counts table rows, so 7 is the chain's eighth step when that chain begins
            // at row 0.
            if (mission && i == 7) out.push_back(all[static_cast<std::size_t>(i)]);
        }
    }
    return out;
}

}  // namespace

// Records without conditions all share the empty id, so neighbours among them are walked as one
// chain.
std::string MissionChain::ChainId(const BoatAchievementDataModel& record) {
    return record.ListConditions.empty() ? std::string() : record.ListConditions.front().PropertyID;
}

// A target of 0 stands for no conditions; FillWidth then returns the end width.
int MissionChain::Target(const BoatAchievementDataModel& record) {
    return record.ListConditions.empty() ? 0 : record.ListConditions.front().TargetValue;
}

MissionChain::RecordList MissionChain::ListOnceChains(const RecordList& all, std::string_view missionID) {
    return Walk(all, missionID, false);
}

MissionChain::RecordList MissionChain::ListMission(const RecordList& all, std::string_view missionID) {
    return Walk(all, missionID, true);
}

MissionChain::DailyList MissionChain::ListDaily(const RecordList& all) {
    DailyList d;
    for (const auto& record : all) {
        if (record->Tag == AchievementTag::Daily) d.list.push_back(record);
    }
    d.total = static_cast<int>(d.list.size());
    // Going backwards keeps the lower indices valid while erasing. The final record stays even if
    // claimed, so the list is empty only when there are no daily records. With claimed, claimed,
    // open, open, the first two go, leaving two rows, claimed 2 and total 4.
    for (int j = d.total - 1; j >= 0; --j) {
        if (!d.list[static_cast<std::size_t>(j)]->IsClaimed) continue;
        ++d.claimed;
        if (j != static_cast<int>(d.list.size()) - 1) d.list.erase(d.list.begin() + j);
    }
    return d;
}

// With three daily quests, three open rows give 0 and one open row gives 2. A claimed front row
// means all are done and gives 3. The result stays within 0..3 as long as there are at most three
// daily records.
int MissionChain::DailyBoatPosition(const DailyList& daily) {
    if (!daily.list.empty() && daily.list.front()->IsClaimed) return 3;
    return 3 - static_cast<int>(daily.list.size());
}

int MissionChain::CoverRewardType(int type) { return type >= 3 && type <= 7 ? type - 3 : 5; }

std::vector<DecorateRewardDataModel> MissionChain::Rewards(const BoatAchievementDataModel& record) {
    std::vector<DecorateRewardDataModel> out;
    for (const BoatRewardDataModel& reward : record.ListReward) {
        out.push_back({static_cast<TypeBoosterIngame>(CoverRewardType(static_cast<int>(reward.Type))), reward.Value});
    }
    return out;
}

// Subtracting the offset makes times from different zones comparable: 02:00 on 1 January 1970 at
// +120 minutes is 7200 - 7200 = 0.
std::int64_t MissionChain::ToUnix(const engine::DateTime& t) {
    return static_cast<std::int64_t>(t.DaysSinceEpoch()) * 86400 + t.hour * 3600 + t.minute * 60 + t.second -
           static_cast<std::int64_t>(t.utcOffsetMinutes) * 60;
}

engine::DateTime MissionChain::FromUnix(std::int64_t seconds, int utcOffsetMinutes) {
    const std::int64_t local = seconds + static_cast<std::int64_t>(utcOffsetMinutes) * 60;
    // Rounds down for negative values, where plain division would round toward zero. For local =
    // -1 this gives day -1 and a rest of 86399, that is 23:59:59 on the day before.
    std::int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    std::int64_t rest = local - days * 86400;
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    days += 719468;
    // Years are counted from 1 March here, which puts the leap day last. For 1 January 1970, days
    // is 719468, so era is 4, doe 135080, yoe 369, doy 306 and mp 10. That yields day 1, month 1
    // and, with the extra year for January and February, 1970.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    engine::DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(rest / 3600);
    rest %= 3600;
    t.minute = static_cast<int>(rest / 60);
    t.second = static_cast<int>(rest % 60);
    t.utcOffsetMinutes = utcOffsetMinutes;
    return t;
}

// Limits of 2 days and 5 hours add 190800 seconds. The text keeps the offset of now.
std::string MissionChain::DeadlineText(const engine::DateTime& now, int limitDay, int limitHour) {
    const std::int64_t at = ToUnix(now) + static_cast<std::int64_t>(limitDay) * 86400 + static_cast<std::int64_t>(limitHour) * 3600;
    return FromUnix(at, now.utcOffsetMinutes).ToIso8601();
}

MissionChain::TimeLeft MissionChain::Left(const std::string& stored, const engine::DateTime& now) {
    TimeLeft left;
    std::optional<std::int64_t> deadline;
    std::int64_t unix = 0;
    const char* end = stored.data() + stored.size();
    // The number must use up the whole text. In an ISO date the parse stops at the first dash, so
    // p differs from end and the date parser gets its turn.
    if (auto [p, ec] = std::from_chars(stored.data(), end, unix); !stored.empty() && ec == std::errc() && p == end) {
        deadline = unix;
    } else if (const std::optional<engine::DateTime> t = engine::DateTime::Parse(stored)) {
        deadline = ToUnix(*t);
    }
    // Unreadable also sets expired, so a caller that treats the two differently has to test
    // unreadable first.
    if (!deadline) {
        left.unreadable = true;
        left.expired = true;
        return left;
    }
    // Whole days and hours, truncated toward zero like a time span's parts.
    const std::int64_t diff = *deadline - ToUnix(now);
    // A difference of 190800 seconds gives 2 days and 53 % 24 = 5 hours. At -1800 both parts are 0
    // and the deadline still holds; at -3600 hours is -1, and at -86400 only days is negative, so
    // both are tested.
    left.days = static_cast<int>(diff / 86400);
    left.hours = static_cast<int>((diff / 3600) % 24);
    left.expired = left.days < 0 || left.hours < 0;
    return left;
}

std::string MissionChain::TimeLeft::Text() const { return std::to_string(days) + "d" + std::to_string(hours) + "h"; }

// A target of 0 or less returns the end width and avoids the division. Counts are clamped, so 3 of
// 4 between widths 20 and 100 gives 80, and 9 of 4 gives 100.
float MissionChain::FillWidth(int count, int target, float firstWidth, float endWidth) {
    if (target <= 0) return endWidth;
    const float part = static_cast<float>(std::clamp(count, 0, target)) / static_cast<float>(target);
    return firstWidth + part * (endWidth - firstWidth);
}

}  // namespace ostrivo
