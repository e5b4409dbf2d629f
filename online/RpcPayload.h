#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ostrivo {

using TextMap = std::map<std::string, std::string>;

// Server-function payloads and replies: JSON objects read with every value taken as text (a
// string unescaped, a number by its digits, a nested list or object as its JSON text).
class RpcPayload {
public:
    // Empty when `json` is not one object.
    static std::optional<TextMap> ParseObject(const std::string& json);
    // Empty when `json` is not a list of objects.
    static std::optional<std::vector<TextMap>> ParseList(const std::string& json);
    // Whole number of the text; empty for anything else.
    static std::optional<long long> ParseInt(const std::string& text);
};

}  // namespace ostrivo
