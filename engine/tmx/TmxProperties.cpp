/*
 * Keeps property values as the text they came in and converts them on each read. The getters go
 * through Find, a linear scan that returns the first match, and the numeric ones then trim and
 * parse the whole text, so a partly numeric value such as "12px" gives 0.
 */
#include "engine/tmx/TmxProperties.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Folds only A to Z, whatever the locale; other bytes must match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// from_chars does not take a leading '+', which designers do type.
std::string_view SkipPlus(std::string_view s) {
    // "+-5" keeps its plus and so fails to parse, where dropping it would give -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

// Whole-text parse, the same in every locale; false for anything that is not a finite number.
bool ParseDouble(std::string_view text, double& out) {
    std::string_view s = SkipPlus(Trim(text));
    if (s.empty()) return false;
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, hence the test of the end. It also
    // accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

void TmxProperties::Add(std::string name, std::string type, std::string value) {
    m_entries.push_back({std::move(name), std::move(type), std::move(value)});
}

const TmxProperties::Entry* TmxProperties::Find(std::string_view name) const {
    for (const Entry& entry : m_entries) {
        if (EqualsIgnoreCase(entry.Name, name)) return &entry;
    }
    return nullptr;
}

bool TmxProperties::Has(std::string_view name) const { return Find(name) != nullptr; }

int TmxProperties::GetInt(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) return 0;
    std::string_view s = SkipPlus(Trim(entry->Value));
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (!s.empty() && ec == std::errc() && end == s.data() + s.size()) return value;
    // "2.0" from a float property still counts; fractions are cut towards zero.
    double number = 0;
    // Text too large for an int comes here as well: "3000000000" parses as a double and the range
    // test below makes it 0. "-2.7" becomes -2.
    if (!ParseDouble(s, number)) return 0;
    number = std::trunc(number);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(number);
}

float TmxProperties::GetFloat(std::string_view name) const {
    const Entry* entry = Find(name);
    double number = 0;
    if (!entry || !ParseDouble(entry->Value, number)) return 0.0f;
    // Tested before the cast, as a double like 1e300 has no float value; it gives 0.
    if (std::fabs(number) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(number);
}

std::string TmxProperties::GetString(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->Value : std::string();
}

}  // namespace engine
