#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// A calendar date and time of day.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int utcOffsetMinutes = 0;

    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    // "YYYY-MM-DDTHH:MM:SS" plus the offset ("Z" or "+02:00").
    std::string ToIso8601() const;
    // ISO 8601 (date, date and time, optional fraction and offset); empty when it is not.
    static std::optional<DateTime> ParseIso8601(const std::string& text);
    // ISO 8601 first, then a few common general date-and-time forms ("12/31/2026 10:00:00 PM",
    // "31.12.2026 22:00:00", "2026/12/31 22:00").
    static std::optional<DateTime> Parse(const std::string& text);
    // Days from 1970-01-01 of the calendar date alone.
    long DaysSinceEpoch() const;
    bool SameDate(const DateTime& other) const { return year == other.year && month == other.month && day == other.day; }
    // Calendar-date comparison: <0 earlier, 0 same day, >0 later.
    int CompareDate(const DateTime& other) const;
};

// Wall-clock date and time. Injectable: tests move it to tomorrow.
class WallClock {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    static DateTime Now();     // local
    static DateTime UtcNow();
    static std::chrono::system_clock::time_point NowPoint();
    static std::int64_t UnixSeconds();

    // Replaces the clock (nullptr: the system clock). The offset is the local zone's, in minutes
    // east of UTC; empty means the system's.
    static void SetSource(Source source, std::optional<int> utcOffsetMinutes = std::nullopt);
    static DateTime ToLocal(std::chrono::system_clock::time_point t);
    static DateTime ToUtc(std::chrono::system_clock::time_point t);
};

// A hand-set clock for tests; restores the system clock when it goes.
class FixedWallClock {
public:
    explicit FixedWallClock(const DateTime& localStart);
    ~FixedWallClock();
    void Set(const DateTime& local);
    void Advance(std::chrono::seconds by);

private:
    std::chrono::system_clock::time_point m_now;
    int m_offset;
};

}  // namespace engine
