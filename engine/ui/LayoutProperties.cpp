/*
 * Typed reads over one JSON object of a layout. The getters go through Get, which notes the key as
 * read before looking it up, so UnreadKeys has a meaningful answer only once the getters have run.
 * The parsed document is pointed into, not copied, and must outlive this object.
 */
#include "engine/ui/LayoutProperties.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutError.h"

namespace engine {
namespace {

// Static because m_json may keep its address; a local object would dangle once the constructor
// returned.
const nlohmann::json& Empty() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// A value that is not an object, null included, reads as one without keys, so m_json always has a
// target.
LayoutProperties::LayoutProperties(const nlohmann::json& json) : m_json(json.is_object() ? &json : &Empty()) {}

// Asks without marking the key, so one that is only tested here still turns up in UnreadKeys.
bool LayoutProperties::Has(const std::string& key) const { return m_json->contains(key); }

bool LayoutProperties::IsString(const std::string& key) const {
    auto it = m_json->find(key);
    return it != m_json->end() && it->is_string();
}

// A key holding null counts as present: it reaches the getters' type checks and is not replaced by
// the fallback.
const nlohmann::json* LayoutProperties::Get(const std::string& key) {
    m_read.insert(key);
    auto it = m_json->find(key);
    return it == m_json->end() ? nullptr : &*it;
}

bool LayoutProperties::GetBool(const std::string& key, bool fallback) {
    const auto* v = Get(key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw LayoutError("'" + key + "' must be true or false");
    return v->get<bool>();
}

int LayoutProperties::GetInt(const std::string& key, int fallback) {
    const auto* v = Get(key);
    if (!v) return fallback;
    // Goes by how the number is written: 3 passes, 3.0 parses as floating point and is refused.
    if (!v->is_number_integer()) throw LayoutError("'" + key + "' must be a whole number");
    return v->get<int>();
}

float LayoutProperties::GetFloat(const std::string& key, float fallback) {
    const auto* v = Get(key);
    if (!v) return fallback;
    if (!v->is_number()) throw LayoutError("'" + key + "' must be a number");
    return v->get<float>();
}

std::string LayoutProperties::GetString(const std::string& key, const std::string& fallback) {
    const auto* v = Get(key);
    if (!v) return fallback;
    if (!v->is_string()) throw LayoutError("'" + key + "' must be a string");
    return v->get<std::string>();
}

glm::vec2 LayoutProperties::GetVec2(const std::string& key, glm::vec2 fallback) {
    const auto* v = Get(key);
    if (!v) return fallback;
    // The size test must come before the indexing, which has no bounds check of its own on a const
    // array.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        throw LayoutError("'" + key + "' must be [x, y]");
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Color LayoutProperties::ParseColor(const nlohmann::json& v, const std::string& what) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float parts[4] = {1, 1, 1, 1};
            bool ok = true;
            // Two digits per channel: "#ff8000" runs three rounds and gives 1, 128/255 (about 0.5)
            // and 0, leaving alpha at 1. Nine characters run a fourth round for alpha.
            for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                const int hi = Hex(s[1 + 2 * i]), lo = Hex(s[2 + 2 * i]);
                if (hi < 0 || lo < 0) ok = false;
                parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {parts[0], parts[1], parts[2], parts[3]};
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        Color c{1, 1, 1, 1};
        bool ok = true;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) ok = false;
            else c[static_cast<int>(i)] = v[i].get<float>();
        }
        if (ok) return c;
    }
    throw LayoutError("'" + what + "' must be a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

Color LayoutProperties::GetColor(const std::string& key, Color fallback) {
    const auto* v = Get(key);
    return v ? ParseColor(*v, key) : fallback;
}

std::vector<std::string> LayoutProperties::GetStrings(const std::string& key) {
    const auto* v = Get(key);
    if (!v) return {};
    if (v->is_string()) return {v->get<std::string>()};
    std::vector<std::string> out;
    if (v->is_array()) {
        for (const auto& e : *v) {
            if (!e.is_string()) throw LayoutError("'" + key + "' must be a string or a list of strings");
            out.push_back(e.get<std::string>());
        }
        return out;
    }
    throw LayoutError("'" + key + "' must be a string or a list of strings");
}

// The result keeps its own read set. This object notes only `key` itself, so a misspelt key inside
// the nested object shows up in the result's UnreadKeys, not here.
LayoutProperties LayoutProperties::GetObject(const std::string& key) {
    const auto* v = Get(key);
    if (!v) return LayoutProperties(Empty());
    if (!v->is_object()) throw LayoutError("'" + key + "' must be an object");
    return LayoutProperties(*v);
}

std::vector<std::string> LayoutProperties::UnreadKeys() const {
    std::vector<std::string> out;
    for (auto it = m_json->begin(); it != m_json->end(); ++it) {
        // "comment" is let through, so a layout can carry notes.
        if (!m_read.count(it.key()) && it.key() != "comment") out.push_back(it.key());
    }
    return out;
}

}  // namespace engine
