/*
 * Reads the boat speeds as all or nothing: FromJson checks the text and reports the reason for a
 * refusal, and Load adds the file access and the logging.
 */
#include "level/LevelBoatSpeeds.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace ostrivo {

LevelBoatSpeeds LevelBoatSpeeds::FromJson(const std::string& text, std::string* error) {
    const LevelBoatSpeeds defaults;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return defaults;
    };
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // the next test catches both cases.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return fail("not a JSON object");
    // Filled apart from the defaults, so a good boat of 0.3 beside a dino of -1 still returns 0.27
    // and 0.22.
    LevelBoatSpeeds speeds;
    for (auto [key, field] : {std::pair{"boat", &speeds.Boat}, std::pair{"dino", &speeds.Dino}}) {
        if (!doc.contains(key)) continue;
        const nlohmann::json& value = doc[key];
        // The type test must stay first, since get<double> throws on a non-number.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0) {
            return fail(std::string("'") + key + "' is not a positive number");
        }
        *field = value.get<float>();
    }
    if (error) error->clear();
    return speeds;
}

LevelBoatSpeeds LevelBoatSpeeds::Load() {
    const auto text = engine::Resources::LoadText(ResourcePath);
    if (!text) {
        engine::Log::Error(std::string(ResourcePath) + ": the boat speeds cannot be read; the built-in speeds are used");
        return {};
    }
    std::string error;
    LevelBoatSpeeds speeds = FromJson(*text, &error);
    if (!error.empty()) engine::Log::Error(std::string(ResourcePath) + ": " + error + "; the built-in speeds are used");
    return speeds;
}

}  // namespace ostrivo
