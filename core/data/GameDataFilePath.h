#pragma once

namespace ostrivo {

// The data files among the game's resources and the names of the files it saves.
class GameDataFilePath {
public:
    static constexpr const char* Foder_Shop_Data = "Database/";
    static constexpr const char* BOAT_DATA_PATH = "Database/ShopBoatData";
    static constexpr const char* MAP_DATA_PATH = "Database/ShopMapData";
    static constexpr const char* SHARK_DATA_PATH = "Database/ShopSharkData";
    static constexpr const char* TRAIL_DATA_PATH = "Database/ShopTrailData";
    static constexpr const char* DECORATE_DATA_PATH = "Database/DecorateData";
    static constexpr const char* LEVEL_HARD_DATA_PATH = "Database/LevelHard";
    static constexpr const char* LEVEL_HARDEST_DATA_PATH = "Database/LevelHardest";
    static constexpr const char* ACHIEVEMENT_DATA = "Database/Achievement";
    static constexpr const char* ACHIEVEMENT_PROPERTY = "Database/AchievementProperty";
    // The loading scene's tips for both themes.
    static constexpr const char* LOADING_TIPS_PATH = "Database/LoadingTips";

    // Saved files, by bare name in the encrypted store.
    static constexpr const char* USER_DATA = "user_data";
    static constexpr const char* REMOTE_CONFIG_PATH = "RemoteConfigData";
    static constexpr const char* DEBUG_DATA = "debug_data";
    static constexpr const char* LEADERBOARD_CACHED_DATA = "leaderboard_cached_data";
    static constexpr const char* LOCAL_LEADERBOARD_CACHED_DATA = "local_leaderboard_cached_data";

    static constexpr const char* DATA_EXTENSION = ".json";
};

}  // namespace ostrivo
