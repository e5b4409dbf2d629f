#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrivo::gameserver {

// One injected fault: what goes wrong, on which requests, how many times.
struct Fault {
    enum class Kind {
        Delay,         // answers `delayMs` late, otherwise normally
        Unauthorized,  // 401 before the request is looked at
        Internal,      // 500 before the request is looked at
        Garbage,       // 200 with a body that is not JSON
        DropKey,       // the answer (and a server function's payload) lacks the key `key`
    };
    Kind kind = Kind::Internal;
    std::string path;   // requests whose path starts with this (ends with "$": is this); empty: all
    int remaining = -1;  // times it still fires; -1: every time
    int delayMs = 0;
    std::string key;

    // "KIND[:ARG][@PATH][*COUNT]" with KIND one of delay:MS, 401, 500, garbage, drop:KEY; for
    // example "401@/v2/account*3" or "drop:owner_account@/v2/rpc/leaderboard_utils.get_leaderboard_ranking".
    static std::optional<Fault> Parse(std::string_view text, std::string& error);
    std::string Describe() const;
};

// The faults a running server injects; safe to change while it serves.
class FaultPlan {
public:
    void Add(Fault fault);
    void Clear();
    // The faults that fire for a request on `path`, each counted down once.
    std::vector<Fault> Take(std::string_view path);

private:
    std::mutex m_mutex;
    std::vector<Fault> m_faults;
};

}  // namespace ostrivo::gameserver
