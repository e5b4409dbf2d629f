/*
 * Turns server JSON into text maps, and text into whole numbers, without throwing on malformed
 * input. Both parsers share one object conversion, so values read the same in either.
 */
#include "online/RpcPayload.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace ostrivo {
namespace {

// The string case comes first because dump() would keep the quotes and escapes; null becomes empty
// text.
std::string AsText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return value.dump();
}

std::optional<TextMap> ToMap(const nlohmann::json& object) {
    if (!object.is_object()) return std::nullopt;
    TextMap map;
    for (const auto& [key, value] : object.items()) map[key] = AsText(value);
    return map;
}

}  // namespace

std::optional<TextMap> RpcPayload::ParseObject(const std::string& json) {
    // Unparsable text yields a discarded value, which is not an object and so ends up empty.
    return ToMap(nlohmann::json::parse(json, nullptr, false));
}

std::optional<std::vector<TextMap>> RpcPayload::ParseList(const std::string& json) {
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<TextMap> out;
    for (const nlohmann::json& item : list) {
        std::optional<TextMap> map = ToMap(item);
        // One bad item rejects the whole list, while "[]" gives an empty list.
        if (!map) return std::nullopt;
        out.push_back(std::move(*map));
    }
    return out;
}

std::optional<long long> RpcPayload::ParseInt(const std::string& text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "12" gives 12, but "12a", " 12", "+12" and an overflowing
    // number give nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace ostrivo
