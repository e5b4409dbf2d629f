#pragma once
#include <string>

namespace ostrivo {

// The picture of a bar icon, named as the UI's sprites are.
struct IconData {
    std::string sprite;
};

struct BoatIconData : IconData {};

// A dinosaur icon also has an animated figure: its skeleton data and skin.
struct DinoIconData : IconData {
    std::string spineAsset;
    std::string skinName;
};

}  // namespace ostrivo
