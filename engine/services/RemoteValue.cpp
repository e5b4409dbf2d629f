/*
 * Turns configuration text into typed values, giving nothing when the text does not fit. The
 * number reads share one path: trim whitespace, drop a plus sign, parse, then insist that the
 * whole remainder was used. The boolean read compares the lowercased text with fixed word lists
 * and does not trim, so " true" gives nothing.
 */
#include "engine/services/RemoteValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

// Returns a view into text, valid only while that string lives unchanged. " 12 " gives begin 1 and
// end 3, so "12"; text of only spaces gives an empty view.
std::string_view Trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string_view(text).substr(begin, end - begin);
}

// Drops one leading "+" (from_chars takes only "-"); false when nothing number-like is left.
bool StripPlus(std::string_view& s) {
    // "+5" becomes "5". "+-5" is refused here, since the "-5" left over would parse; "++5" keeps
    // one plus, which from_chars rejects.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;
    }
    return !s.empty();
}

}  // namespace

std::optional<bool> RemoteValue::AsBool() const {
    std::string lower = text;
    // Taking unsigned char matters: tolower is undefined for negative values, which bytes above
    // 127 can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 6> truths{"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array<std::string_view, 7> falsehoods{"0", "false", "f", "no", "n", "off", ""};
    if (std::find(truths.begin(), truths.end(), lower) != truths.end()) return true;
    if (std::find(falsehoods.begin(), falsehoods.end(), lower) != falsehoods.end()) return false;
    return std::nullopt;
}

std::optional<std::int64_t> RemoteValue::AsLong() const {
    std::string_view s = Trimmed(text);
    if (!StripPlus(s)) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Both tests are needed: ec catches overflow and text without digits, while the end check
    // catches trailing characters. "12.5" parses 12 without error but stops at the point, so it
    // gives nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<double> RemoteValue::AsDouble() const {
    std::string_view s = Trimmed(text);
    if (!StripPlus(s)) return std::nullopt;
    double value = 0;
    // from_chars is locale-free: "0,5" is not a number anywhere.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away. Exponents are allowed:
    // "1e3" reads as 1000.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace engine
