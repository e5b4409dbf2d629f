#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// The avatar pictures, in order: an avatar id is an index into Avatars. The list is data
// ("Database/AvatarData"), each entry a picture name under resources/Sprites/Avatars/.
struct AvatarData {
    static constexpr const char* Path = "Database/AvatarData";

    std::vector<std::string> Avatars;

    static constexpr auto Fields = std::tuple{engine::Field("Avatars", &AvatarData::Avatars)};

    // The list from its file; empty (and logged) when the file is missing or broken.
    static AvatarData Load();

    int Count() const { return static_cast<int>(Avatars.size()); }
    // The id when it names a picture, else -1 (a server or an old save may hold any number).
    int Checked(int id) const { return id >= 0 && id < Count() ? id : -1; }
    // The picture's name, empty for an id outside the list.
    std::string NameOf(int id) const;
};

}  // namespace ostrivo
