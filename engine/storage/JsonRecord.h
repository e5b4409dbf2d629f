#pragma once
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// Plain records to and from JSON, field by field. A record lists its fields once:
//
//   struct BuildingSaved {
//       BuildingType type = BuildingType::Barrack;
//       int slotIndex = 0;
//       static constexpr auto Fields = std::tuple{
//           engine::Field("type", &BuildingSaved::type),
//           engine::Field("slotIndex", &BuildingSaved::slotIndex)};
//   };
//
// Writing puts the fields in that order. Reading sets each field it finds with the right type and
// leaves every other field as it was (so a fresh record keeps its defaults); keys the record does
// not have are ignored. Supported: bool, integers, enums (as their number), float, double,
// std::string, std::vector and std::optional of these, and nested records. Numbers never go
// through the C or C++ locale, so "0.5" is written and read the same everywhere. Integers are only
// read from integer JSON numbers within range; a non-finite float is written as null (JSON has no
// NaN) and so reads back as the default; an absent optional is written as null.
namespace engine {

using OrderedJson = nlohmann::ordered_json;

template <class Record, class T>
struct FieldDef {
    std::string_view name;
    T Record::*member;
};

template <class Record, class T>
constexpr FieldDef<Record, T> Field(std::string_view name, T Record::*member) {
    return {name, member};
}

template <class T>
concept JsonRecord = requires { std::tuple_size<std::remove_cvref_t<decltype(T::Fields)>>::value; };

template <JsonRecord R>
OrderedJson ToJson(const R& record);
// False, with nothing changed, unless `json` is an object.
template <JsonRecord R>
bool FromJson(const OrderedJson& json, R& record);

// Compact text; empty (and logged) when a string field is not valid UTF-8.
template <JsonRecord R>
std::string ToJsonText(const R& record);
// False, with nothing changed, unless `text` is a JSON object.
template <JsonRecord R>
bool FromJsonText(std::string_view text, R& record);

// The untyped halves, shared by every record type.
std::string DumpJson(const OrderedJson& json);
std::optional<OrderedJson> ParseJsonObject(std::string_view text);

namespace json_record_detail {

// The shortest decimal that reads back as the same float ("0.1", not 0.10000000149011612).
OrderedJson FloatToJson(float value);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
OrderedJson Write(const T& value) {
    if constexpr (JsonRecord<T>) {
        return ToJson(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
        return OrderedJson(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return OrderedJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return OrderedJson(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : OrderedJson(nullptr);
    } else if constexpr (IsVector<T>::value) {
        OrderedJson array = OrderedJson::array();
        for (const auto& element : value) array.push_back(Write<typename T::value_type>(element));
        return array;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form");
    }
}

template <class T>
bool ReadInteger(const OrderedJson& json, T& value) {
    if (json.is_number_unsigned()) {
        auto v = json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        value = static_cast<T>(v);
        return true;
    }
    if (json.is_number_integer()) {
        auto v = json.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return false;
        } else {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
        }
        value = static_cast<T>(v);
        return true;
    }
    return false;
}

// True when `json` had the right type and `value` took it; `value` is untouched otherwise.
template <class T>
bool Read(const OrderedJson& json, T& value) {
    if constexpr (JsonRecord<T>) {
        return FromJson(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return false;
        double v = json.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Anything below FLT_MAX plus half a step still rounds to FLT_MAX ("3.4028235e+38").
            if (!(std::fabs(v) < 0x1.ffffffp127)) return false;
        } else {
            if (!std::isfinite(v)) return false;
        }
        value = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(json, raw)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, value);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!Read(json, inner)) return false;
        value = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        // One bad element and the whole list keeps its default: half a list is a wrong list.
        if (!json.is_array()) return false;
        T elements;
        elements.reserve(json.size());
        for (const OrderedJson& item : json) {
            typename T::value_type element{};
            if (!Read(item, element)) return false;
            elements.push_back(std::move(element));
        }
        value = std::move(elements);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this field type has no JSON form");
    }
}

}  // namespace json_record_detail

template <JsonRecord R>
OrderedJson ToJson(const R& record) {
    OrderedJson json = OrderedJson::object();
    std::apply(
        [&](const auto&... field) {
            ((json[std::string(field.name)] = json_record_detail::Write(record.*(field.member))), ...);
        },
        R::Fields);
    return json;
}

template <JsonRecord R>
bool FromJson(const OrderedJson& json, R& record) {
    if (!json.is_object()) return false;
    std::apply(
        [&](const auto&... field) {
            auto readOne = [&](const auto& f) {
                auto it = json.find(f.name);
                if (it != json.end()) json_record_detail::Read(*it, record.*(f.member));
            };
            (readOne(field), ...);
        },
        R::Fields);
    return true;
}

template <JsonRecord R>
std::string ToJsonText(const R& record) {
    return DumpJson(ToJson(record));
}

template <JsonRecord R>
bool FromJsonText(std::string_view text, R& record) {
    std::optional<OrderedJson> json = ParseJsonObject(text);
    return json && FromJson(*json, record);
}

}  // namespace engine
