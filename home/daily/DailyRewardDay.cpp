#include "home/daily/DailyRewardDay.h"

#include <charconv>

namespace ostrivo {
namespace {

bool ReadIndex(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && out >= 0;
}

}  // namespace

std::string DailyRewardDay::Stamp(const engine::DateTime& now, int dayIndex) {
    return now.ToIso8601() + "_" + std::to_string(dayIndex);
}

DailyRewardDay::Result DailyRewardDay::Check(const std::string& stored, const engine::DateTime& now,
                                             int lastIndexTaken) {
    Result r;
    if (!stored.empty()) {
        const std::size_t cut = stored.rfind('_');
        const std::optional<engine::DateTime> day =
            cut == std::string::npos ? std::nullopt : engine::DateTime::Parse(stored.substr(0, cut));
        int index = 0;
        const bool indexRead = cut != std::string::npos && ReadIndex(stored.substr(cut + 1), index);
        if (day && indexRead) {
            if (now.CompareDate(*day) <= 0) {
                r.dayIndex = index;
                r.takenToday = true;
                r.valueToStore = stored;
            } else {
                r.dayIndex = index + 1;
            }
        } else {
            // Unreadable: a new day after the last index the profile holds, never a lost day.
            r.unreadable = true;
            r.dayIndex = lastIndexTaken + 1;
        }
    }
    // The profile is written before the preference: an index already taken was taken today
    // (the preference write was lost) or the preferences were lost; either way not twice.
    if (!r.takenToday && lastIndexTaken >= r.dayIndex) {
        r.dayIndex = lastIndexTaken;
        r.takenToday = true;
        r.repair = true;
    }
    if (r.valueToStore.empty()) r.valueToStore = Stamp(now, r.dayIndex);
    return r;
}

}  // namespace ostrivo
