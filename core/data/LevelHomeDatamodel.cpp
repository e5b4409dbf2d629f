/*
 * Reads the home screen's level lists from a JSON resource, logging an error when that fails.
 */
#include "core/data/LevelHomeDatamodel.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace ostrivo {

LevelHomeDatamodel LevelHomeDatamodel::Load(const std::string& resourcePath) {
    LevelHomeDatamodel data;
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text || !engine::FromJsonText(*text, data)) {
        engine::Log::Error("[LevelHome] \"" + resourcePath + "\" is missing or not a JSON object; no level is marked");
        // A fresh object, so lists that a failed parse may have partly filled are dropped.
        return {};
    }
    return data;
}

}  // namespace ostrivo
