#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/data/ShopTabType.h"
#include "engine/runtime/Painter.h"
#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// What one shop cosmetic looks like on the board. Which fields count depends on the kind:
// a boat skin's `Sprite` is a pattern drawn over every hull (empty: the plain hull); a map
// theme's `Shore` names the backdrop's pictures ("shore_side_<Shore>", "shore_top_<Shore>",
// "island_<Shore>") and `Water`, `WaterLimit` colour the sea; a shark's `Sprite` replaces the
// drawn shark (empty: the drawn one); a trail's `Sprite` is the wake behind a moving boat.
struct CosmeticLook {
    int ID = 0;
    std::string Sprite;
    std::string Shore;
    std::string Water;
    std::string WaterLimit;

    static constexpr auto Fields = std::tuple{
        engine::Field("ID", &CosmeticLook::ID), engine::Field("Sprite", &CosmeticLook::Sprite),
        engine::Field("Shore", &CosmeticLook::Shore), engine::Field("Water", &CosmeticLook::Water),
        engine::Field("WaterLimit", &CosmeticLook::WaterLimit)};
};

// The looks of every shop item, by kind, from "Database/ShopLooks.json" (the shop tables' ids).
struct CosmeticLooks {
    static constexpr const char* Path = "Database/ShopLooks";

    std::vector<CosmeticLook> Boats;
    std::vector<CosmeticLook> Maps;
    std::vector<CosmeticLook> Sharks;
    std::vector<CosmeticLook> Trails;

    static constexpr auto Fields = std::tuple{
        engine::Field("Boats", &CosmeticLooks::Boats), engine::Field("Maps", &CosmeticLooks::Maps),
        engine::Field("Sharks", &CosmeticLooks::Sharks), engine::Field("Trails", &CosmeticLooks::Trails)};

    // The shipped file; a missing or broken file is logged once and gives no looks (every
    // cosmetic then shows as the plain board).
    static const CosmeticLooks& Shipped();
    // Parsed from text; none when it is not a JSON object of that shape.
    static std::optional<CosmeticLooks> Parse(const std::string& text);

    // The look of an item, or null when the table has none for it.
    const CosmeticLook* Find(ShopTabType kind, int id) const;
    // "#rrggbb" or "#rrggbbaa"; none for anything else.
    static std::optional<engine::Color> ParseColor(const std::string& text);
};

}  // namespace ostrivo
