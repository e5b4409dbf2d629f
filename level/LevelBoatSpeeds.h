#pragma once
#include <string>

namespace ostrivo {

// The boat speed of each theme, in world units per physics step: designer data in
// "Database/LevelBoatSpeeds.json" ({"boat": 0.27, "dino": 0.22}).
struct LevelBoatSpeeds {
    static constexpr const char* ResourcePath = "Database/LevelBoatSpeeds.json";

    float Boat = 0.27f;
    float Dino = 0.22f;

    float For(bool isDino) const { return isDino ? Dino : Boat; }

    // A missing key keeps its default. A text that is not such a record, or a speed that is not a
    // positive number, leaves every default and says why in `error`.
    static LevelBoatSpeeds FromJson(const std::string& text, std::string* error = nullptr);
    // The shipped record; a missing or broken file is logged as an error and the defaults stand.
    static LevelBoatSpeeds Load();
};

}  // namespace ostrivo
