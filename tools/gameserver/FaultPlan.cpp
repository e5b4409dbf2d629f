/*
 * Turns fault texts into Fault values and hands out the ones that hit a given request path. Parse
 * builds a single fault, and FaultPlan keeps faults in the order they were added. Take returns
 * copies, so a caller can act on them, even sleep, after the mutex shared by the plan's methods is
 * released.
 */
#include "tools/gameserver/FaultPlan.h"

#include <charconv>

namespace ostrivo::gameserver {
namespace {

// The number must fill the whole text: "3x", an empty text, a negative or an overflowing value all
// fail.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

std::optional<Fault> Fault::Parse(std::string_view text, std::string& error) {
    Fault fault;
    // The count is cut off before the path, or "*3" would end up inside the path. Without a star,
    // remaining stays -1.
    if (const std::size_t star = text.rfind('*'); star != std::string_view::npos) {
        if (!ParseInt(text.substr(star + 1), fault.remaining) || fault.remaining == 0) {
            error = "fault count must be a positive whole number: " + std::string(text);
            return std::nullopt;
        }
        text = text.substr(0, star);
    }
    if (const std::size_t at = text.find('@'); at != std::string_view::npos) {
        fault.path = std::string(text.substr(at + 1));
        if (fault.path.empty() || fault.path.front() != '/') {
            error = "fault path must start with /: " + std::string(text);
            return std::nullopt;
        }
        text = text.substr(0, at);
    }
    std::string_view argument;
    // Splits at the first colon, so "drop:a:b" gives the key "a:b".
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        argument = text.substr(colon + 1);
        text = text.substr(0, colon);
    }
    if (text == "delay" && ParseInt(argument, fault.delayMs)) {
        fault.kind = Kind::Delay;
    } else if (text == "401" && argument.empty()) {
        fault.kind = Kind::Unauthorized;
    } else if (text == "500" && argument.empty()) {
        fault.kind = Kind::Internal;
    } else if (text == "garbage" && argument.empty()) {
        fault.kind = Kind::Garbage;
    } else if (text == "drop" && !argument.empty()) {
        fault.kind = Kind::DropKey;
        fault.key = std::string(argument);
    } else {
        error = "unknown fault (delay:MS, 401, 500, garbage, drop:KEY): " + std::string(text);
        return std::nullopt;
    }
    return fault;
}

std::string Fault::Describe() const {
    switch (kind) {
        case Kind::Delay: return "delay:" + std::to_string(delayMs);
        case Kind::Unauthorized: return "401";
        case Kind::Internal: return "500";
        case Kind::Garbage: return "garbage";
        case Kind::DropKey: return "drop:" + key;
    }
    return "?";
}

void FaultPlan::Add(Fault fault) {
    std::lock_guard lock(m_mutex);
    m_faults.push_back(std::move(fault));
}

void FaultPlan::Clear() {
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::vector<Fault> FaultPlan::Take(std::string_view path) {
    std::lock_guard lock(m_mutex);
    std::vector<Fault> firing;
    for (Fault& fault : m_faults) {
        if (fault.remaining == 0) continue;
        // "/v2/account$" matches that path alone, while "/v2/account" also matches
        // "/v2/account/session/refresh". An empty path is a prefix of everything.
        const bool exact = !fault.path.empty() && fault.path.back() == '$';
        const std::string_view wanted = exact ? std::string_view(fault.path).substr(0, fault.path.size() - 1)
                                              : std::string_view(fault.path);
        if (exact ? path != wanted : path.substr(0, wanted.size()) != wanted) continue;
        // A fault at -1 is not counted down, so it never reaches 0 and is never erased.
        if (fault.remaining > 0) --fault.remaining;
        firing.push_back(fault);
    }
    // Erasing waits until the loop is over, since it would invalidate the loop's iterators.
    std::erase_if(m_faults, [](const Fault& f) { return f.remaining == 0; });
    return firing;
}

}  // namespace ostrivo::gameserver
