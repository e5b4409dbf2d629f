#pragma once
#include <any>
#include <functional>

#include "core/data/ShopTabType.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/dressing/CosmeticLooks.h"

namespace ostrivo {

class ABTestBackGround;
class MapLoader;

// Dresses the board in the player's cosmetics: the boat skin's pattern over every hull, the map
// theme's water and shores, the shark's picture on the patrolling sharks and the trail's wake.
// Reads the equipped ids when a level loads and again when the shop changes the boat skin or the
// map theme ("onchangeboatcolor", "onchangebackgroundcolor"); applied after the frame's other
// work, so the boats and sharks of the new map are in place.
class CosmeticDressing : public engine::Component {
public:
    static constexpr const char* SkinChild = "CosmeticSkin";
    static constexpr const char* SharkChild = "CosmeticShark";
    static constexpr const char* DefaultWake = "fx_wake";

    // The equipped ids, by kind; the profile's unless a test sets its own.
    struct Equipped {
        int Boat = 0, Map = 0, Shark = 0, Trail = 0;
    };

    engine::Ref<MapLoader> m_mapLoader;
    engine::Ref<ABTestBackGround> m_backdrop;
    std::function<Equipped()> m_equipped;
    const CosmeticLooks* m_looks = nullptr;  // the shipped table when not set

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Applies everything now.
    void Dress();

    void OnNewGameStart(const std::any& sender);
    void OnChangeBoatColor(const std::any& sender);
    void OnChangeBackgroundColor(const std::any& sender);

private:
    Equipped ReadEquipped() const;
    const CosmeticLook* Look(ShopTabType kind, int id) const;
    void DressBoats(const Equipped& equipped);
    void DressSharks(const Equipped& equipped);
    void DressMap(const Equipped& equipped);

    bool m_dirty = true;
};

}  // namespace ostrivo
