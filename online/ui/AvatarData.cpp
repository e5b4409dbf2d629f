/*
 * Loads the avatar list from resources and looks names up by id, falling back to an empty list or
 * name on bad input.
 */
#include "online/ui/AvatarData.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"

namespace ostrivo {

AvatarData AvatarData::Load() {
    AvatarData data;
    const std::optional<std::string> text = engine::Resources::LoadText(Path);
    if (!text) {
        engine::Log::Error(std::string("avatars: \"") + Path + "\" is missing; no avatar pictures");
        return data;
    }
    if (!engine::FromJsonText(*text, data)) {
        engine::Log::Error(std::string("avatars: \"") + Path + "\" is not a JSON object; no avatar pictures");
        return {};
    }
    // Removing blanks moves later ids down: with "a", "", "b", the picture "b" gets id 1.
    std::erase_if(data.Avatars, [](const std::string& name) { return name.empty(); });
    return data;
}

std::string AvatarData::NameOf(int id) const {
    return Checked(id) < 0 ? std::string() : Avatars[static_cast<std::size_t>(id)];
}

}  // namespace ostrivo
