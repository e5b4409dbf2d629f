/*
 * Turns the fields of two records into rows whose closures read and write the records directly.
 * GMRow::For builds the list, sending the debug record's compile-time field tuple through FieldRow
 * and the remote record's runtime table through RemoteRow, with a Label row before each group. The
 * rows hold pointers and references, not values, so a getter shows the field as it is at the
 * moment of the call. Number edits pass through ParseInt or ParseFloat, which write their output
 * only when the whole text was accepted.
 */
#include "core/debug/GMRow.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <type_traits>

#include "core/config/KSDebugDataModel.h"
#include "core/config/RemoteConfigDataModel.h"

namespace ostrivo {

namespace {

// Whole text only, and without the locale: "12a", "" and "1,5" are no numbers.
bool ParseInt(const std::string& text, int& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a leading minus but no plus, so one plus is skipped here: "+5" gives
    // 5. A lone "+" leaves an empty range, which is refused below.
    if (begin != end && *begin == '+') ++begin;
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // A number too large for int sets ec, and leftover characters leave ptr short of end; out
    // stays untouched in both cases.
    if (begin == end || ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

bool ParseFloat(const std::string& text, float& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    float value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars also reads "inf" and "nan", so the finite test is what keeps them out of a field.
    // Exponents pass: "1e3" gives 1000.
    if (begin == end || ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string FloatText(float value) {
    char text[32];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // float, so 0.1f shows as "0.1" and survives a trip through ParseFloat.
    auto [ptr, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, ptr) : std::string("0");
}

GMRow Label(std::string title) {
    GMRow row;
    row.kind = GMRow::Kind::Label;
    row.name = std::move(title);
    return row;
}

// The field's type picks the branch at compile time, and a type outside these four stops the build
// at the static_assert.
template <class T>
GMRow FieldRow(std::string name, T* field) {
    GMRow row;
    row.name = std::move(name);
    if constexpr (std::is_same_v<T, bool>) {
        row.kind = GMRow::Kind::Bool;
        row.GetBool = [field] { return *field; };
        row.SetBool = [field](bool on) { *field = on; };
    } else if constexpr (std::is_same_v<T, int>) {
        row.kind = GMRow::Kind::Int;
        row.GetText = [field] { return std::to_string(*field); };
        row.SetText = [field](const std::string& text) { return ParseInt(text, *field); };
    } else if constexpr (std::is_same_v<T, float>) {
        row.kind = GMRow::Kind::Float;
        row.GetText = [field] { return FloatText(*field); };
        row.SetText = [field](const std::string& text) { return ParseFloat(text, *field); };
    } else {
        static_assert(std::is_same_v<T, std::string>);
        row.kind = GMRow::Kind::String;
        row.GetText = [field] { return *field; };
        // Any text is valid here, the empty one included, so this edit always reports success.
        row.SetText = [field](const std::string& text) {
            *field = text;
            return true;
        };
    }
    return row;
}

// A remote-configuration field through its table entry, which keeps the record's own typing.
GMRow RemoteRow(const RemoteConfigField& field, RemoteConfigDataModel& record) {
    // The closures refer to the table entry as well as the record, so both must outlive the row.
    // Capturing field by reference binds the entry itself, not this function's parameter.
    GMRow row;
    row.name = std::string(field.name);
    RemoteConfigDataModel* r = &record;
    switch (field.type) {
        case RemoteConfigFieldType::Bool:
            row.kind = GMRow::Kind::Bool;
            row.GetBool = [&field, r] { return std::get<bool>(field.get(*r)); };
            row.SetBool = [&field, r](bool on) { field.set(*r, RemoteConfigValue(on)); };
            break;
        case RemoteConfigFieldType::Int:
            row.kind = GMRow::Kind::Int;
            row.GetText = [&field, r] { return std::to_string(std::get<int>(field.get(*r))); };
            row.SetText = [&field, r](const std::string& text) {
                int value = 0;
                // The text is parsed first, so field.set is not called for a malformed number;
                // otherwise its own result is returned.
                return ParseInt(text, value) && field.set(*r, RemoteConfigValue(value));
            };
            break;
        case RemoteConfigFieldType::Float:
            row.kind = GMRow::Kind::Float;
            row.GetText = [&field, r] { return FloatText(std::get<float>(field.get(*r))); };
            row.SetText = [&field, r](const std::string& text) {
                float value = 0;
                return ParseFloat(text, value) && field.set(*r, RemoteConfigValue(value));
            };
            break;
        case RemoteConfigFieldType::String:
            row.kind = GMRow::Kind::String;
            row.GetText = [&field, r] { return std::get<std::string>(field.get(*r)); };
            row.SetText = [&field, r](const std::string& text) { return field.set(*r, RemoteConfigValue(text)); };
            break;
    }
    return row;
}

}  // namespace

std::vector<GMRow> GMRow::For(KSDebugDataModel& debug, RemoteConfigDataModel& remote) {
    std::vector<GMRow> rows;
    rows.push_back(Label("Debug Config"));
    // The fold over the comma operator runs left to right, which keeps the tuple's order. Each
    // member pointer applied to debug yields the address that FieldRow captures.
    std::apply([&](const auto&... field) { (rows.push_back(FieldRow(std::string(field.name), &(debug.*(field.member)))), ...); },
               KSDebugDataModel::Fields);
    rows.push_back(Label("Remote Config"));
    for (const RemoteConfigField& field : RemoteConfigDataModel::FieldTable()) rows.push_back(RemoteRow(field, remote));
    return rows;
}

}  // namespace ostrivo
