#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/config/TypeBoosterIngame.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/LevelContext.h"

namespace ostrivo {

class AirBalloonController;
class BoardShuffle;
class BoatController;
class MapLoader;

// The level scene's remove booster: its sequence (the octopus overlay in the boat theme), and the
// animations that take each removed boat off the board, an octopus that drags it down in the boat
// theme, a balloon that carries it away in the dinosaur theme.
class BoosterInGameController : public engine::Component, public LevelPart {
public:
    static constexpr const char* OctopusTemplate = "OctopusRemove";
    static constexpr const char* SoundBalloon = "event:/SFXs/Ballon";
    static constexpr float OverlayWait = 1.0f;       // boat theme: the overlay shows first
    static constexpr float BuyDialogWait = 0.001f;   // dinosaur theme, bought in the dialog
    static constexpr float OctopusRaise = 0.8f;      // times the map's scale
    static constexpr float OctopusScale = 3.0f;      // times the map's scale
    static constexpr float OctopusStays = 5.2f;      // as long as the boat takes to sink

    std::string m_octopusPrefabs = OctopusTemplate;
    std::array<engine::Ref<AirBalloonController>, 2> m_ballonArray;
    bool m_isGameDino = false;
    int indexDino = 0;

    // The controller of the level scene with its two balloons and their end point; registers the
    // octopus template when missing.
    static BoosterInGameController* Create(engine::Transform* parent = nullptr);

    void Start() override;

    // Takes one removed boat off the board; `isLast` ends the removal once it has sunk.
    void OnTakeObjectRemove(BoatController& boatPosition, bool isLast);

    // The remove sequence: pauses the level, shows the overlay in the boat theme, then asks the
    // board for the removal. `refund` gives back what was paid when the removal takes nothing;
    // from the booster button (no refund given) the spent booster comes back.
    void StartRemoveSequence(bool fromBuyDialog, std::function<void()> refund = {});

    // Whether using the booster now would do anything: no seventh slot, no shuffle without two
    // boats of a size to swap, no removal with nothing to take. Checked before anything is paid.
    static bool CanUseBooster(const LevelContext& level, TypeBoosterIngame type);

private:
    engine::Coroutine RemoveSequence(bool fromBuyDialog, std::function<void()> refund);
    static bool IsDinoTheme();
};

}  // namespace ostrivo
