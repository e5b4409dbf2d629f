/*
 * Holds the parts of record conversion that do not depend on the record type; failures come back
 * as an empty string or nullopt rather than as a JSON exception.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/runtime/Log.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string DumpJson(const OrderedJson& json) {
    try {
        return json.dump(-1, ' ', false, OrderedJson::error_handler_t::strict);
    } catch (const OrderedJson::exception& error) {
        // Writing a replacement character instead would change the player's data behind their back.
        Log::Error(std::string("JsonRecord: cannot write the record: ") + error.what());
        return {};
    }
}

std::optional<OrderedJson> ParseJsonObject(std::string_view text) {
    // With exceptions off, bad text yields a discarded value, which also fails the is_object test.
    OrderedJson json = OrderedJson::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return json;
}

namespace json_record_detail {

OrderedJson FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    char digits[64];
    // Widening 0.1f directly would give 0.10000000149011612; going through its shortest digits,
    // "0.1", gives the double 0.1.
    auto written = std::to_chars(digits, digits + sizeof digits, value);
    double widened = 0;
    std::from_chars(digits, written.ptr, widened);
    return widened;
}

}  // namespace json_record_detail
}  // namespace engine
