/*
 * Converts between time points and calendar fields with whole-number day arithmetic, reads and
 * prints date text, and supplies the current time. NowPoint asks the installed source, or the
 * system clock when there is none; ToLocal and ToUtc then split the point into fields through
 * FromPoint. The source and the local offset are shared by the whole process and guarded by one
 * mutex. FixedWallClock works by installing itself as that source for as long as it lives.
 */
#include "engine/runtime/WallClock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

std::mutex g_mutex;
WallClock::Source g_source;
// Empty means the system's zone; a stored 0 is a real offset of zero.
std::optional<int> g_offset;

// Days from civil date (Howard Hinnant's algorithm).
long DaysFromCivil(int y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day falls at the end and January and February
    // belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too, where plain division would round toward zero.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01. For
    // 1970-01-01 the sum is 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day count first, so that dividing by 365 lands on the right
    // year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long yy = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March: 0 is March, 9 December, 10 January. January and February then
    // get their year back in the next step.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool ValidDate(int y, int m, int d) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1 || y < 1 || y > 9999) return false;
    // 29 February passes in 2000 and 2024 but not in 1900.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Second 60 is let through for leap seconds; ToPoint carries it into the next minute.
bool ValidTime(int h, int mi, int s) { return h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 61; }

// The offset is looked up for the given instant, so daylight saving follows the date asked about,
// not today's.
int SystemOffsetMinutes(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

DateTime FromPoint(std::chrono::system_clock::time_point t, int offsetMinutes) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count() + std::int64_t{offsetMinutes} * 60000;
    long days = static_cast<long>(ms / 86400000);
    std::int64_t rest = ms % 86400000;
    // Division rounds toward zero, so times before 1970 need a borrow: -1 ms becomes day -1 with
    // 86399999 ms left, which is 1969-12-31 23:59:59.999.
    if (rest < 0) {
        rest += 86400000;
        --days;
    }
    DateTime dt;
    CivilFromDays(days, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(rest / 3600000);
    dt.minute = static_cast<int>(rest / 60000 % 60);
    dt.second = static_cast<int>(rest / 1000 % 60);
    dt.millisecond = static_cast<int>(rest % 1000);
    dt.utcOffsetMinutes = offsetMinutes;
    return dt;
}

std::chrono::system_clock::time_point ToPoint(const DateTime& dt) {
    using namespace std::chrono;
    // Subtracting the offset undoes the shift in FromPoint: 12:00 at +120 minutes is 10:00 UTC.
    const std::int64_t ms = std::int64_t{dt.DaysSinceEpoch()} * 86400000 + std::int64_t{dt.hour} * 3600000 +
                            std::int64_t{dt.minute} * 60000 + std::int64_t{dt.second} * 1000 + dt.millisecond -
                            std::int64_t{dt.utcOffsetMinutes} * 60000;
    return system_clock::time_point(duration_cast<system_clock::duration>(milliseconds(ms)));
}

}  // namespace

long DateTime::DaysSinceEpoch() const { return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)); }

int DateTime::DayOfYear() const {
    return static_cast<int>(DaysSinceEpoch() - DaysFromCivil(year, 1, 1)) + 1;
}

int DateTime::DayOfWeek() const {
    const long z = DaysSinceEpoch();
    // Day 0 was a Thursday, hence the 4. The second form keeps the remainder from going negative:
    // day -5 gives 0 + 6, a Saturday.
    return static_cast<int>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);
}

int DateTime::CompareDate(const DateTime& other) const {
    const long a = DaysSinceEpoch(), b = other.DaysSinceEpoch();
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string DateTime::ToIso8601() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    std::string out = buf;
    if (utcOffsetMinutes == 0) {
        out += 'Z';
    } else {
        // The sign is printed separately, so the parts must be positive: -330 gives "-05:30".
        // Milliseconds are not printed.
        const int a = utcOffsetMinutes < 0 ? -utcOffsetMinutes : utcOffsetMinutes;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", utcOffsetMinutes < 0 ? '-' : '+', a / 60, a % 60);
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso8601(const std::string& text) {
    DateTime dt;
    int consumed = 0;
    // Requiring exactly 10 characters forces full-width fields: "2026-1-5" stops after 8 and is
    // refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &dt.year, &dt.month, &dt.day, &consumed) != 3 || consumed != 10) {
        return std::nullopt;
    }
    if (!ValidDate(dt.year, dt.month, dt.day)) return std::nullopt;
    std::size_t pos = 10;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        int n = 0;
        if (std::sscanf(text.c_str() + pos + 1, "%2d:%2d:%2d%n", &dt.hour, &dt.minute, &dt.second, &n) != 3) {
            return std::nullopt;
        }
        if (!ValidTime(dt.hour, dt.minute, dt.second)) return std::nullopt;
        pos += 1 + static_cast<std::size_t>(n);
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            int digits = 0, frac = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                // Keeps three digits and skips the rest: ".1239" gives 123. The loop below pads
                // short fractions, so ".5" gives 500.
                if (digits < 3) frac = frac * 10 + (text[pos] - '0');
                ++digits;
                ++pos;
            }
            while (digits > 0 && digits < 3) {
                frac *= 10;
                ++digits;
            }
            dt.millisecond = frac;
        }
        if (pos < text.size()) {
            if (text[pos] == 'Z') {
                ++pos;
            } else if (text[pos] == '+' || text[pos] == '-') {
                int oh = 0, om = 0;
                if (std::sscanf(text.c_str() + pos + 1, "%2d:%2d", &oh, &om) != 2) return std::nullopt;
                dt.utcOffsetMinutes = (text[pos] == '-' ? -1 : 1) * (oh * 60 + om);
                // Counts the sign and "hh:mm" as six characters; a narrower or wider offset then
                // fails the final length check.
                pos += 6;
            }
        }
    }
    if (pos != text.size()) return std::nullopt;
    return dt;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    if (auto iso = ParseIso8601(text)) return iso;
    DateTime dt;
    char ampm[3] = {0};
    int n = 0;
    // US general form: M/D/YYYY h:mm:ss AM
    int fields = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &dt.month, &dt.day, &dt.year, &dt.hour, &dt.minute,
                             &dt.second, ampm, &n);
    // The year test tells the slash forms apart: "2026/12/31" read as month first leaves 31 in the
    // year and falls through to the next form.
    if (fields >= 3 && dt.year > 31) {
        if (fields >= 7) {
            // 12 PM stays 12 and 12 AM becomes 0; other PM hours gain 12.
            if ((ampm[0] == 'P' || ampm[0] == 'p') && dt.hour < 12) dt.hour += 12;
            if ((ampm[0] == 'A' || ampm[0] == 'a') && dt.hour == 12) dt.hour = 0;
        }
        if (fields < 6) dt.second = 0;
        if (fields < 5) dt.hour = dt.minute = 0;
        if (ValidDate(dt.year, dt.month, dt.day) && ValidTime(dt.hour, dt.minute, dt.second)) return dt;
    }
    // A failed attempt leaves its numbers behind, so each form starts from defaults.
    dt = DateTime{};
    // YYYY/MM/DD hh:mm[:ss]
    fields = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &dt.year, &dt.month, &dt.day, &dt.hour, &dt.minute, &dt.second);
    if (fields >= 3 && dt.year > 31 && ValidDate(dt.year, dt.month, dt.day) && ValidTime(dt.hour, dt.minute, dt.second)) {
        return dt;
    }
    dt = DateTime{};
    // DD.MM.YYYY hh:mm:ss
    fields = std::sscanf(text.c_str(), "%d.%d.%d %d:%d:%d", &dt.day, &dt.month, &dt.year, &dt.hour, &dt.minute, &dt.second);
    if (fields >= 3 && ValidDate(dt.year, dt.month, dt.day) && ValidTime(dt.hour, dt.minute, dt.second)) return dt;
    return std::nullopt;
}

std::chrono::system_clock::time_point WallClock::NowPoint() {
    std::lock_guard lock(g_mutex);
    // The source runs with the mutex held, so it must not call back into WallClock functions that
    // lock it.
    return g_source ? g_source() : std::chrono::system_clock::now();
}

DateTime WallClock::ToLocal(std::chrono::system_clock::time_point t) {
    std::optional<int> offset;
    {
        std::lock_guard lock(g_mutex);
        offset = g_offset;
    }
    return FromPoint(t, offset ? *offset : SystemOffsetMinutes(std::chrono::system_clock::to_time_t(t)));
}

DateTime WallClock::ToUtc(std::chrono::system_clock::time_point t) { return FromPoint(t, 0); }

DateTime WallClock::Now() { return ToLocal(NowPoint()); }
DateTime WallClock::UtcNow() { return ToUtc(NowPoint()); }

std::int64_t WallClock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(NowPoint().time_since_epoch()).count();
}

void WallClock::SetSource(Source source, std::optional<int> utcOffsetMinutes) {
    std::lock_guard lock(g_mutex);
    g_source = std::move(source);
    g_offset = utcOffsetMinutes;
}

FixedWallClock::FixedWallClock(const DateTime& localStart) : m_now(ToPoint(localStart)), m_offset(localStart.utcOffsetMinutes) {
    // The source holds a pointer to this object, so the destructor has to remove it. That restores
    // the system clock and zone, not a source installed earlier.
    WallClock::SetSource([this] { return m_now; }, m_offset);
}

FixedWallClock::~FixedWallClock() { WallClock::SetSource(nullptr); }

void FixedWallClock::Set(const DateTime& local) { m_now = ToPoint(local); }

void FixedWallClock::Advance(std::chrono::seconds by) { m_now += by; }

}  // namespace engine
