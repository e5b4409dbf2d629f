#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Painter.h"
#include "level/boat/BoatType.h"
#include "level/map/BoatPrefabs.h"
#include "level/map/DataPrefabsProp.h"

namespace engine {
class Templates;
}

namespace ostrivo {

// The templates the map loader places: boats of both colour families, pirate, jeep, bomb boat,
// fence posts and buoys, horn fences, ice posts and ropes, and one per prop type (named like the
// prop's layer). Boats are tagged "Boat" with a kinematic body; obstacles are tagged "Barriers";
// ice lies on the vines layer.
class BoardTemplates {
public:
    static constexpr const char* BoatSmall1 = "BoatSmall1";
    static constexpr const char* BoatMedium1 = "BoatMedium1";
    static constexpr const char* BoatBig1 = "BoatBig1";
    static constexpr const char* BoatSmall2 = "BoatSmall2";
    static constexpr const char* BoatMedium2 = "BoatMedium2";
    static constexpr const char* BoatBig2 = "BoatBig2";
    static constexpr const char* PirateShip = "PirateShip";
    static constexpr const char* JeepCar = "JeepCar";
    static constexpr const char* BoomShip = "BoomShip";
    static constexpr const char* FencePost = "FencePost";
    static constexpr const char* Buoy = "Buoy";
    static constexpr std::array<const char*, 4> HornFences{"HornFence0", "HornFence1", "HornFence2", "HornFence3"};
    static constexpr const char* IcePost = "IcePost";
    static constexpr const char* IceRope = "IceRope";

    // Footprints: a boat is 1 tile wide; its collider leaves a little water on each side.
    static constexpr float BoatHalfWidth = 1.0f;
    static constexpr float SmallHalfLength = 1.1f;
    static constexpr float MediumHalfLength = 1.7f;
    static constexpr float BigHalfLength = 2.3f;
    // Posts and chain pieces: close enough together that no boat slips between them.
    static constexpr float ChainPieceSize = 0.7f;

    // Registers every template (again replaces).
    static void Register(engine::Templates& templates);

    static BoatPrefabs FirstFamily();
    static BoatPrefabs SecondFamily();
    // One entry per prop type, the same template in both themes.
    static std::vector<DataPrefabsProp> PropList();

    // The hull colour of a boat layer's colour name ("LightOrange"); grey for an unknown name.
    static engine::Color HullColor(std::string_view colorName);
    static float HalfLength(BoatType size);
};

}  // namespace ostrivo
