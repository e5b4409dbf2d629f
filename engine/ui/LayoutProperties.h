#pragma once
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Painter.h"

namespace engine {

// The properties a layout gives one widget or component. Each getter returns the default when
// the key is absent and throws LayoutError when it has the wrong type; keys nobody read are
// reported as unknown, so a misspelt property fails the load instead of being ignored.
class LayoutProperties {
public:
    explicit LayoutProperties(const nlohmann::json& json);

    bool Has(const std::string& key) const;
    bool IsString(const std::string& key) const;
    bool GetBool(const std::string& key, bool fallback);
    int GetInt(const std::string& key, int fallback);
    float GetFloat(const std::string& key, float fallback);
    std::string GetString(const std::string& key, const std::string& fallback = {});
    glm::vec2 GetVec2(const std::string& key, glm::vec2 fallback);
    // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
    Color GetColor(const std::string& key, Color fallback);
    // A string or an array of strings.
    std::vector<std::string> GetStrings(const std::string& key);
    // A nested object's properties (empty when absent).
    LayoutProperties GetObject(const std::string& key);

    // Keys present that no getter asked for.
    std::vector<std::string> UnreadKeys() const;
    void MarkRead(const std::string& key) { m_read.insert(key); }

    static Color ParseColor(const nlohmann::json& value, const std::string& what);

private:
    const nlohmann::json* Get(const std::string& key);

    const nlohmann::json* m_json;
    std::set<std::string> m_read;
};

}  // namespace engine
