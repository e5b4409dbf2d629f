#pragma once

namespace ostrivo {

// Names the level maps use for layers and properties.
class MapItemsDefine {
public:
    static constexpr const char* Fence = "Barriers";
    static constexpr const char* Vines = "Ice";
    static constexpr const char* TotalSteps = "TotalSteps";
    static constexpr const char* TimesLimit = "TimesLimit";
    static constexpr const char* StaticPirateShip = "Pirate1";
    static constexpr const char* StepLimit = "StepLimit";
    static constexpr const char* ID1 = "1";};

}  // namespace ostrivo
