/*
 * Holds the game's sound event paths as compile-time text, so callers name a constant instead of
 * typing a path. Single sounds are plain constants; sounds chosen by an index are arrays, whose
 * element order is part of their meaning. DecorateSound turns a one-based area and item into an
 * element of the decoration arrays, and AllPaths gathers the paths into one list. Nothing here
 * changes at run time, and since the paths are string literals, a view of one stays valid for the
 * whole run.
 */
#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace ostrivo {

// Every sound event path the game plays. resources/Sounds/manifest.json has an entry for each.
class SoundsNameConfig {
public:
    // The path is the key and the constant's name only a handle. Renaming a constant touches just
    // its users, but changing one character of the path, letter case and spaces included, names a
    // different event and needs the same change in the manifest.
    static constexpr const char* BG_HOME_SOUND_PATH = "event:/Musics/bg_home";
    static constexpr const char* BG_MAIN_GAME_SOUND_PATH = "event:/Musics/bg_maingame";
    static constexpr const char* BG_DINO_GAME_SOUND_PATH = "event:/Musics/bg_Dino";
    static constexpr const char* BG_LIMIT_TIME_SOUND_PATH = "event:/Musics/BGTimeLimit";
    static constexpr const char* BG_LIMIT_STEP_SOUND_PATH = "event:/Musics/BGStepsLimit";
    // This path is the beginning of the next one, so a lookup has to compare whole strings: a
    // prefix test for boat_collision would also match boat_collision_1. StarFly stands in the same
    // relation to StarFlyUpgrade and StarFlyDoit.
    static constexpr const char* BOAT_COLLISION_PATH = "event:/SFXs/boat_collision";
    static constexpr const char* BOAT_COLLISION_BARRIER_PATH = "event:/SFXs/boat_collision_1";
    // One path despite the plural name, so it is used like the other single constants and not
    // indexed.
    static constexpr const char* MEDIUM_BOAT_RUNNING_PATHS = "event:/SFXs/Boat_machine_2";
    static constexpr const char* JEEPCAR = "event:/SFXs/FXDino/jeep";
    static constexpr const char* COIN = "event:/SFXs/Coin";
    // The extra word sits on opposite sides in the two losing sounds: here the constant says SHARK
    // and the path is the plain SoundGameLose, while SOUND_END_GAME_LOSE has the path ending in
    // NoShark. Swapping them still compiles.
    static constexpr const char* SOUND_END_GAME_LOSE_SHARK = "event:/SFXs/SoundGameLose";
    static constexpr const char* SOUND_END_GAME_LOSE = "event:/SFXs/SoundGameLoseNoShark";
    static constexpr const char* SOUND_END_GAME_WIN = "event:/SFXs/SoundGameWin";
    static constexpr const char* SOUND_CLOUND_OUT = "event:/SFXs/CloundOut";
    static constexpr const char* SOUND_MONEY_APPEAR = "event:/SFXs/Money";
    static constexpr const char* SOUND_MONEY_FLY = "event:/SFXs/MoneyFly";
    static constexpr const char* SOUND_STAR_APPEAR = "event:/SFXs/StarAppear";
    static constexpr const char* SOUND_STAR_FLY = "event:/SFXs/StarFly";
    static constexpr const char* SOUND_STAR_FLY_UPGRADE = "event:/SFXs/StarFlyUpgrade";
    static constexpr const char* SOUND_STAR_FLY_DOIT = "event:/SFXs/StarFlyDoit";
    static constexpr const char* SOUND_STAR_TOUCH_DOIT = "event:/SFXs/StarTouchDoit";
    static constexpr const char* SOUND_HIDE_ITEM_DECOR = "event:/SFXs/SoundHideItemDecor";
    static constexpr const char* SOUND_BOAT_START_UP = "event:/SFXs/BoatStartUp";
    static constexpr const char* BOAT_ICON_APPEAR = "event:/SFXs/IconBoatAppear";
    static constexpr const char* OCTOPUS_APPEAR = "event:/SFXs/OctopusAppear";
    static constexpr const char* OCTOPUS_ACTIVE = "event:/SFXs/OctopusActive";
    static constexpr const char* BALLON_ACTIVE = "event:/SFXs/Ballon";
    static constexpr const char* BOX_CHEST_OPEN = "event:/SFXs/BoxChestOpen";
    static constexpr const char* BOX_CHEST_CLOSE = "event:/SFXs/BoxChestClose";
    static constexpr const char* REWARD_FLY_TO_PLAY = "event:/SFXs/RewardToPlay";
    static constexpr const char* TIME_OVER = "event:/SFXs/TimeOver";
    static constexpr const char* POPUP_LOSE_TIME = "event:/SFXs/PopupLoseTime";
    static constexpr const char* BOOSTER_TIME_APPEAR = "event:/SFXs/BoosterTimeAppear";
    static constexpr const char* ADD_TIME_LINE = "event:/SFXs/AddTimeLine";
    static constexpr const char* BOAT_BOOM_EXPLOYER = "event:/SFXs/BoomExplorer";
    static constexpr const char* Boat_Ice_Create = "event:/SFXs/IceCreate";
    static constexpr const char* Boat_Ice_Crack = "event:/SFXs/IceCrack";
    static constexpr const char* Tornado = "event:/SFXs/Tornado";
    // The dinosaur paths mix Fx_, fx_ and sound_ prefixes, so a path cannot be rebuilt from a
    // naming pattern; use the constant.
    static constexpr const char* DINO_GO_OUT = "event:/SFXs/FXDino/Fx_DinoGoOut";
    static constexpr const char* DINO_STUN = "event:/SFXs/FXDino/fx_dinoStun";
    static constexpr const char* DINO_APEAR = "event:/SFXs/FXDino/fx_iconDinoAppear";
    static constexpr const char* SOUND_MOVE_DINO = "event:/SFXs/FXDino/sound_MoveDino";

    // The match bar picks one by theme.
    static constexpr std::array<const char*, 3> SOUND_ICON_BOAT_MATCH = {
        "event:/SFXs/IconBoatMatch", "event:/SFXs/IconBoatMatch2", "event:/SFXs/IconBoatMatch3"};
    // All three elements are the same path, so the sound does not depend on the index. The length
    // matches SOUND_ICON_BOAT_MATCH, so an index from 0 to 2 is valid for either array.
    static constexpr std::array<const char*, 3> SOUND_ICON_DINO_MATCH = {
        "event:/SFXs/FXDino/sound_DinoMatch1", "event:/SFXs/FXDino/sound_DinoMatch1",
        "event:/SFXs/FXDino/sound_DinoMatch1"};
    // Element i holds DinoGo number i + 1: index 0 is DinoGo1 and index 7, the last valid one, is
    // DinoGo8.
    static constexpr std::array<const char*, 8> ARRAY_VOICE_DINO = {
        "event:/SFXs/FXDino/DinoGo1", "event:/SFXs/FXDino/DinoGo2", "event:/SFXs/FXDino/DinoGo3",
        "event:/SFXs/FXDino/DinoGo4", "event:/SFXs/FXDino/DinoGo5", "event:/SFXs/FXDino/DinoGo6",
        "event:/SFXs/FXDino/DinoGo7", "event:/SFXs/FXDino/DinoGo8"};
    // Item n (1 to 10) of decoration area a plays element n - 1 of area a's array.
    static constexpr std::array<const char*, 10> ARRAY_SOUND_DECORATE1 = {
        "event:/SFXs/Decorate1/BedDecorate1",    "event:/SFXs/Decorate1/DestopDecorate1",
        "event:/SFXs/Decorate1/FishDecorate1",   "event:/SFXs/Decorate1/WindowDecorate1",
        "event:/SFXs/Decorate1/WheelDecorate1",  "event:/SFXs/Decorate1/SofarDecorate1",
        "event:/SFXs/Decorate1/CarpetDecorate1", "event:/SFXs/Decorate1/VanTruotDecorate1",
        "event:/SFXs/Decorate1/BoatDecorate1",   "event:/SFXs/Decorate1/PictureDecorate1"};
    // Item 3 of area 2 is element 2, the Light house path. Sorting the array or inserting in the
    // middle would give the later items other sounds.
    static constexpr std::array<const char*, 10> ARRAY_SOUND_DECORATE2 = {
        "event:/SFXs/Decorate2/fishing chair",    "event:/SFXs/Decorate2/Dog and ring buoy",
        "event:/SFXs/Decorate2/Light house",      "event:/SFXs/Decorate2/swimming goggles",
        "event:/SFXs/Decorate2/fisher catcher",   "event:/SFXs/Decorate2/ice cooler box",
        "event:/SFXs/Decorate2/Bucket fish",      "event:/SFXs/Decorate2/Fishing rod",
        "event:/SFXs/Decorate2/shark",            "event:/SFXs/Decorate2/seagulls"};
    // Items 2 and 6, elements 1 and 5, share one path, so a path does not lead back to a single
    // item.
    static constexpr std::array<const char*, 10> ARRAY_SOUND_DECORATE3 = {
        "event:/SFXs/Decorate3/Lighthouse",         "event:/SFXs/Decorate3/Puffer fish restaurant",
        "event:/SFXs/Decorate3/Bench",              "event:/SFXs/Decorate3/Vending Machine",
        "event:/SFXs/Decorate3/coconut tree",       "event:/SFXs/Decorate3/Puffer fish restaurant",
        "event:/SFXs/Decorate3/Wind turbine",       "event:/SFXs/Decorate3/spinach raised bed",
        "event:/SFXs/Decorate3/Shark Restaurant",   "event:/SFXs/Decorate3/carrot raised bed"};
    // The length is part of the type: an eleventh path does not compile, but leaving one out does,
    // and makes the last element a null pointer, from which no string_view may be built.
    static constexpr std::array<const char*, 10> ARRAY_SOUND_DECORATE4 = {
        "event:/SFXs/Decorate4/Fish steak",      "event:/SFXs/Decorate4/Fruits",
        "event:/SFXs/Decorate4/Sliced squid",    "event:/SFXs/Decorate4/Restaurant Sign",
        "event:/SFXs/Decorate4/Oranges Juice",   "event:/SFXs/Decorate4/Big fish",
        "event:/SFXs/Decorate4/Asparagus",       "event:/SFXs/Decorate4/Chilled fish",
        "event:/SFXs/Decorate4/Electric Oven",   "event:/SFXs/Decorate3/carrot raised bed"};
    // Another area takes a new array here and a wider range in DecorateSound, whose areas end at
    // 5.
    static constexpr std::array<const char*, 10> ARRAY_SOUND_DECORATE5 = {
        "event:/SFXs/Decorate5/Rudder",               "event:/SFXs/Decorate5/Lifebouy",
        "event:/SFXs/Decorate5/fishing rod",          "event:/SFXs/Decorate5/Cashier desk",
        "event:/SFXs/Decorate5/Swimming accessories", "event:/SFXs/Decorate5/Rowboat",
        "event:/SFXs/Decorate5/Oar",                  "event:/SFXs/Decorate5/Fake baits",
        "event:/SFXs/Decorate5/Clothes and shoes",    "event:/SFXs/Decorate5/Decorations"};

    // The build sound of item `itemNumber` (1 to 10) of area `area` (1 to 5); empty outside.
    static std::string_view DecorateSound(int area, int itemNumber);
    // Every path above and the button sound, each once, in declaration order.
    static std::vector<std::string_view> AllPaths();
};

}  // namespace ostrivo
