/*
 * Looks up decoration sounds by area and item, and gathers the sound paths into one list without
 * repeats. The button sound comes from SoundManager, which is why that header is needed here.
 */
#include "core/sound/SoundsNameConfig.h"

#include <algorithm>

#include "core/sound/SoundManager.h"

namespace ostrivo {

std::string_view SoundsNameConfig::DecorateSound(int area, int itemNumber) {
    // Items count from 1, so item 10 reads index 9. The check must come before the cast, where
    // item 0 would turn into a huge unsigned index. An area outside 1 to 5 also gives an empty
    // view.
    if (itemNumber < 1 || itemNumber > 10) return {};
    const auto index = static_cast<std::size_t>(itemNumber - 1);
    switch (area) {
        case 1: return ARRAY_SOUND_DECORATE1[index];
        case 2: return ARRAY_SOUND_DECORATE2[index];
        case 3: return ARRAY_SOUND_DECORATE3[index];
        case 4: return ARRAY_SOUND_DECORATE4[index];
        case 5: return ARRAY_SOUND_DECORATE5[index];
        default: return {};
    }
}

std::vector<std::string_view> SoundsNameConfig::AllPaths() {
    // Maintained by hand: a new path constant has to be added here, and a new array needs its own
    // add call below.
    std::vector<std::string_view> paths = {
        BG_HOME_SOUND_PATH, BG_MAIN_GAME_SOUND_PATH, BG_DINO_GAME_SOUND_PATH, BG_LIMIT_TIME_SOUND_PATH,
        BG_LIMIT_STEP_SOUND_PATH, BOAT_COLLISION_PATH, BOAT_COLLISION_BARRIER_PATH, MEDIUM_BOAT_RUNNING_PATHS,
        JEEPCAR, COIN, SOUND_END_GAME_LOSE_SHARK, SOUND_END_GAME_LOSE, SOUND_END_GAME_WIN, SOUND_CLOUND_OUT,
        SOUND_MONEY_APPEAR, SOUND_MONEY_FLY, SOUND_STAR_APPEAR, SOUND_STAR_FLY, SOUND_STAR_FLY_UPGRADE,
        SOUND_STAR_FLY_DOIT, SOUND_STAR_TOUCH_DOIT, SOUND_HIDE_ITEM_DECOR, SOUND_BOAT_START_UP, BOAT_ICON_APPEAR,
        OCTOPUS_APPEAR, OCTOPUS_ACTIVE, BALLON_ACTIVE, BOX_CHEST_OPEN, BOX_CHEST_CLOSE, REWARD_FLY_TO_PLAY,
        TIME_OVER, POPUP_LOSE_TIME, BOOSTER_TIME_APPEAR, ADD_TIME_LINE, BOAT_BOOM_EXPLOYER, Boat_Ice_Create,
        Boat_Ice_Crack, Tornado, DINO_GO_OUT, DINO_STUN, DINO_APEAR, SOUND_MOVE_DINO};
    auto add = [&](const auto& array) { paths.insert(paths.end(), array.begin(), array.end()); };
    add(SOUND_ICON_BOAT_MATCH);
    add(SOUND_ICON_DINO_MATCH);
    add(ARRAY_VOICE_DINO);
    add(ARRAY_SOUND_DECORATE1);
    add(ARRAY_SOUND_DECORATE2);
    add(ARRAY_SOUND_DECORATE3);
    add(ARRAY_SOUND_DECORATE4);
    add(ARRAY_SOUND_DECORATE5);
    paths.push_back(SoundManager::BUTTON_SOUND);
    std::vector<std::string_view> unique;
    for (std::string_view path : paths) {
        // Keeps the first occurrence and the order, so A, B, A becomes A, B. The search is linear
        // for each path, which suits a short list.
        if (std::find(unique.begin(), unique.end(), path) == unique.end()) unique.push_back(path);
    }
    return unique;
}

}  // namespace ostrivo
