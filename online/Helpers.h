#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrivo {

// Time stamps and the small text rules of the online client.
class Helpers {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Whole seconds since 1970-01-01 UTC, rounded to the nearest (halves to even).
    static std::int64_t DateTimeToUnixTimestamp(TimePoint dt);
    static std::int64_t GetCurrentUnixTimestamp(TimePoint dt) { return DateTimeToUnixTimestamp(dt); }

    // 32 lower-case hex digits of the MD5 of `text`'s bytes.
    static std::string GetHashString(std::string_view text);
    // A new random 36-character lower-case UUID (version 4).
    static std::string NewUuid();
};

}  // namespace ostrivo
