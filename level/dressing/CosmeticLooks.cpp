/*
 * Loads the table of shop looks and answers lookups by kind and id. Shipped reads the file through
 * Parse on first use and keeps the result; any failure becomes an empty table, so Find returns
 * null and callers show their plain look.
 */
#include "level/dressing/CosmeticLooks.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace ostrivo {

std::optional<CosmeticLooks> CosmeticLooks::Parse(const std::string& text) {
    const std::optional<engine::OrderedJson> json = engine::ParseJsonObject(text);
    if (!json) return std::nullopt;
    CosmeticLooks looks;
    if (!engine::FromJson(*json, looks)) return std::nullopt;
    return looks;
}

const CosmeticLooks& CosmeticLooks::Shipped() {
    // A function-local static runs the lambda once, so the file is read and any error logged a
    // single time. The table lives until the program ends, which keeps pointers from Find valid.
    static const CosmeticLooks looks = [] {
        const std::optional<std::string> text = engine::Resources::LoadText(Path);
        if (!text) {
            engine::Log::Error(std::string(Path) + " is missing: cosmetics show as the plain board");
            return CosmeticLooks{};
        }
        std::optional<CosmeticLooks> parsed = Parse(*text);
        if (!parsed) {
            engine::Log::Error(std::string(Path) + " is not a table of looks: cosmetics show as the plain board");
            return CosmeticLooks{};
        }
        return *parsed;
    }();
    return looks;
}

const CosmeticLook* CosmeticLooks::Find(ShopTabType kind, int id) const {
    const std::vector<CosmeticLook>* list = nullptr;
    switch (kind) {
        case ShopTabType::TabBoat: list = &Boats; break;
        case ShopTabType::TabMap: list = &Maps; break;
        case ShopTabType::TabShark: list = &Sharks; break;
        case ShopTabType::TabTrail: list = &Trails; break;
        default: return nullptr;
    }
    // With duplicate ids the first entry wins.
    for (const CosmeticLook& look : *list) {
        if (look.ID == id) return &look;
    }
    return nullptr;
}

std::optional<engine::Color> CosmeticLooks::ParseColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the seven-character form is opaque.
    unsigned parts[4] = {0, 0, 0, 255};
    // Each round reads the two digits after i, skipping the '#': "#336699" gives 51, 102 and 153,
    // so 0.2, 0.4 and 0.6.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        for (std::size_t k = i + 1; k < i + 3; ++k) {
            const char c = text[k];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        parts[i / 2] = value;
    }
    return engine::Color(parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f);
}

}  // namespace ostrivo
