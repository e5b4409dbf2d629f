#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Custom properties of a map, a layer or an object. Lookup ignores case, and the numeric getters
// give 0 for a missing or non-numeric value, so map designers can leave out what they don't need.
class TmxProperties {
public:
    struct Entry {
        std::string Name;
        std::string Type;  // Tiled's property type ("string" when the file gives none)
        std::string Value;
    };

    // Keeps every entry in file order; with names equal but for case the first one wins.
    void Add(std::string name, std::string type, std::string value);

    bool Has(std::string_view name) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    std::string GetString(std::string_view name) const;

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }

private:
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> m_entries;
};

}  // namespace engine
