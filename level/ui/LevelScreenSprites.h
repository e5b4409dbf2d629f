#pragma once
#include <string>

#include "level/boat/BoatType.h"

namespace ostrivo {

// The names of the level screen's own pictures, files of resources/Sprites: the match bar's
// frames, its add button and the icons of every boat size and colour number in both themes
// (written by tools/sprites/make_sprites.py), the limit panel's clock and bomb and the loss
// dialog's art.
struct LevelScreenSprites {
    static constexpr const char* SlotFrame = "slot_frame";
    static constexpr const char* SlotBar = "slot_bar";
    static constexpr const char* SlotAdd = "slot_add";
    static constexpr const char* SlotMerge = "slot_merge";
    static constexpr const char* SlotPirate = "slot_pirate";
    static constexpr const char* SlotJeep = "slot_jeep";
    static constexpr const char* SlotBoomBoat = "slot_boom_boat";
    static constexpr const char* SlotBoomDino = "slot_boom_dino";
    static constexpr const char* IconClock = "icon_clock";
    static constexpr const char* IconBomb = "icon_bomb";
    static constexpr const char* LoseOutOfSpace = "lose_out_of_space";

    // "slot_boat_small_3", "slot_dino_big_11": one picture per size and colour number 0 to 11.
    static std::string BoatIcon(BoatType size, int colorNumber);
    static std::string DinoIcon(BoatType size, int colorNumber);
};

}  // namespace ostrivo
