/*
 * Joins a theme prefix, a size word and the colour number into a picture name, without checking
 * the number's range.
 */
#include "level/ui/LevelScreenSprites.h"

namespace ostrivo {
namespace {

const char* SizeName(BoatType size) {
    switch (size) {
        case BoatType::Small: return "small";
        case BoatType::Medium: return "medium";
        case BoatType::Big: return "big";
        // Any other size still gives a name, such as "slot_boat_none_3" for colour 3.
        default: return "none";
    }
}

}  // namespace

std::string LevelScreenSprites::BoatIcon(BoatType size, int colorNumber) {
    return std::string("slot_boat_") + SizeName(size) + "_" + std::to_string(colorNumber);
}

std::string LevelScreenSprites::DinoIcon(BoatType size, int colorNumber) {
    return std::string("slot_dino_") + SizeName(size) + "_" + std::to_string(colorNumber);
}

}  // namespace ostrivo
