/*
 * Defines the player's save record and the smaller records nested in it. Each record pairs plain
 * members, whose initializers are the values of a fresh record, with a Fields tuple that ties a
 * JSON key to a pointer to each member. UserDataModel holds the other records by value, in vectors
 * or in an optional, so one write of it covers them too. The limits near its end serve
 * ClampToRange, which is meant for numbers that came from a stored file.
 */
#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/data/ShopTabType.h"
#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// The cosmetic now being earned.
struct ItemProgression {
    ShopTabType ItemType = ShopTabType::TabBoat;
    int ID = 0;
    float PercentComplete = 0;

    // Fields has to follow the members, because an in-class static initializer can only name
    // members already declared. The same holds for the other records here.
    static constexpr auto Fields = std::tuple{engine::Field("ItemType", &ItemProgression::ItemType),
                                              engine::Field("ID", &ItemProgression::ID),
                                              engine::Field("PercentComplete", &ItemProgression::PercentComplete)};
};

// The last pending level reward paid into this record: the preference batch it came from and
// the amounts. Saved with the credit, so the next visit clears the preferences' pending counters
// of that batch instead of paying them again.
struct PendingRewardReceipt {
    // A record that has never been paid a reward keeps -1 here and zero amounts below.
    int Batch = -1;
    int Coin = 0;
    int Star = 0;
    int FreeBoat = 0;  // boats of "free_boat_count" handed to the free-boat mission

    // Batch and the amounts belong together: the amounts say how much of that batch's pending
    // counters was already credited, so a new batch number needs its own amounts beside it.
    static constexpr auto Fields = std::tuple{engine::Field("Batch", &PendingRewardReceipt::Batch),
                                              engine::Field("Coin", &PendingRewardReceipt::Coin),
                                              engine::Field("Star", &PendingRewardReceipt::Star),
                                              engine::Field("FreeBoat", &PendingRewardReceipt::FreeBoat)};
};

// BuildingSaved puts one of these in the save file, so giving an existing name or number another
// meaning would change how stored records read.
enum class BuildingType { Barrack = 0, Bank = 1, LightHouse = 2, Port = 3 };

// Records of the army mini-game template: nothing plays it, but they are part of the save file.
struct BuildingSaved {
    // Defaults to Barrack whichever list the entry is put in, so an entry for BankSaveds,
    // LightHouseSaveds or PortSaveds has to set its type explicitly.
    BuildingType type = BuildingType::Barrack;
    int slotIndex = 0;
    int level = 0;
    std::string lastTimeSpawn;

    static constexpr auto Fields = std::tuple{engine::Field("type", &BuildingSaved::type),
                                              engine::Field("slotIndex", &BuildingSaved::slotIndex),
                                              engine::Field("level", &BuildingSaved::level),
                                              engine::Field("lastTimeSpawn", &BuildingSaved::lastTimeSpawn)};
};

// Pairs a level with an amount. The records sit in a plain vector, so nothing here merges two
// entries of the same level.
struct FighterSaved {
    int fighterLevel = 0;
    int amount = 0;

    static constexpr auto Fields = std::tuple{engine::Field("fighterLevel", &FighterSaved::fighterLevel),
                                              engine::Field("amount", &FighterSaved::amount)};
};

// One song's result. Star feeds GetTotalStar, which adds up every entry without looking at ID, so
// a song listed twice with 3 stars would count as 6.
struct SongScoreDataModel {
    int ID = 0;
    int Score = 0;
    int Star = 0;

    static constexpr auto Fields = std::tuple{engine::Field("ID", &SongScoreDataModel::ID),
                                              engine::Field("Score", &SongScoreDataModel::Score),
                                              engine::Field("Star", &SongScoreDataModel::Star)};
};

// The player's saved record, written whole as JSON to the save file "user_data". Field names are
// the file's keys, misspellings included.
struct UserDataModel {
    // Separate from Level further down: both start at 1 and ClampToRange limits each on its own,
    // without making them agree.
    int CurrentLevel = 1;
    int CurrentReplayCount = 0;
    int MapID = 0;
    int BoatID = 0;
    int SharkID = 0;
    int TrailID = 0;
    int ZoneLevel = 0;
    // The spelling is repeated as the key in Fields; changing that key would leave the value in
    // existing files unread under the new name.
    int Piority = -1;
    // ClampToRange holds this count, MoreTimeCount, ShuffleCount, ReviveCount and RemoveBoatCount
    // within MaxAmount in either direction.
    int AddSlotCount = 0;
    int MoreTimeCount = 0;
    int SlotCount = 0;
    int ShuffleCount = 0;
    int ReviveCount = 0;
    int RemoveBoatCount = 0;
    std::vector<int> ListBoatUnlocked;
    std::vector<int> ListMapUnlocked;
    std::vector<int> ListSharkUnlocked;
    std::vector<int> ListTrailUnlocked;
    std::vector<int> ListLevelHardPassed;
    std::vector<int> ListLevelHardestPassed;
    std::vector<int> ListLevelOverlimit;
    std::vector<int> ListCurrentDecorItemUnlocked;
    int IndexDailyReward = -1;
    bool HasLimitMoves = false;
    // Bounded by MaxLevel like the two level fields, not by MaxAmount.
    int IndexLevelOver = 50;
    // A stored balance of its own, also credited by level rewards; GetTotalStar does not read it
    // but sums the Star of each song score instead.
    int Star = 0;
    int PirateFound = 0;
    // The kind of building is stated twice, by the list an entry is in and by the entry's own
    // type; keep the two in step when adding one.
    std::vector<BuildingSaved> BarrackSaveds;
    std::vector<BuildingSaved> BankSaveds;
    std::vector<BuildingSaved> LightHouseSaveds;
    std::vector<BuildingSaved> PortSaveds;
    std::vector<FighterSaved> FighterSaveds;
    int CurrentMiniGameLevel = 1;
    int CurrentAIHP = 15;
    int UnlockedSlotCount = 4;
    int UnlockedSymmetricCount = 0;
    int OpeningSlotIndex = 0;
    int WinTimes = 0;
    int MiniGameReward = 100;
    bool IsClickedFight = false;
    // Empty means no item is being earned, which differs from a present value with ID 0 and 0
    // percent.
    std::optional<ItemProgression> ItemProgressing;
    int TenLevelFirstType = 0;
    int CurrentDecorateMapLevel = 0;
    int CurrentDecorateUpgradedId = 0;
    bool IsUseSpine2D = false;
    // Covers music only. The sound switch is not in this record; SoundManager keeps it in the
    // preference store.
    bool IsMusicOn = true;
    // -1 means no avatar chosen yet, and it is the one value GetRandomAvatar replaces; 0 is a real
    // avatar and is kept.
    int AvatarID = -1;
    std::string FirstTimePlayGame;
    double LTVCurrent = 0.0;
    int D0_AdsCount = 0;
    int Level = 1;
    std::string ID;
    std::string FacebookID;
    std::string Name;
    int Coin = 0;
    std::vector<int> ListSongOwned;
    std::vector<int> ListSongFavorited;
    bool IsRated = false;
    int CountShowRate = 0;
    std::vector<SongScoreDataModel> ListHighScore;
    std::string AchievementUserValue;
    std::string AchievementPropertiesValue;
    // Kept inside this record so that it is written together with Coin and Star. If it were saved
    // separately, a stop between the two writes could leave a credit without its receipt, and the
    // batch would be paid again.
    PendingRewardReceipt LevelRewardReceipt;

    // A new member needs an entry here as well as its declaration. The key text and the member
    // pointer are written separately and the compiler does not compare them, so check that both
    // name the same member and that no key is used twice. Members of record type, such as
    // ItemProgressing, BankSaveds and LevelRewardReceipt, rely on the Fields tuple of their own
    // type.
    static constexpr auto Fields = std::tuple{
        engine::Field("CurrentLevel", &UserDataModel::CurrentLevel),
        engine::Field("CurrentReplayCount", &UserDataModel::CurrentReplayCount),
        engine::Field("MapID", &UserDataModel::MapID),
        engine::Field("BoatID", &UserDataModel::BoatID),
        engine::Field("SharkID", &UserDataModel::SharkID),
        engine::Field("TrailID", &UserDataModel::TrailID),
        engine::Field("ZoneLevel", &UserDataModel::ZoneLevel),
        engine::Field("Piority", &UserDataModel::Piority),
        engine::Field("AddSlotCount", &UserDataModel::AddSlotCount),
        engine::Field("MoreTimeCount", &UserDataModel::MoreTimeCount),
        engine::Field("SlotCount", &UserDataModel::SlotCount),
        engine::Field("ShuffleCount", &UserDataModel::ShuffleCount),
        engine::Field("ReviveCount", &UserDataModel::ReviveCount),
        engine::Field("RemoveBoatCount", &UserDataModel::RemoveBoatCount),
        engine::Field("ListBoatUnlocked", &UserDataModel::ListBoatUnlocked),
        engine::Field("ListMapUnlocked", &UserDataModel::ListMapUnlocked),
        engine::Field("ListSharkUnlocked", &UserDataModel::ListSharkUnlocked),
        engine::Field("ListTrailUnlocked", &UserDataModel::ListTrailUnlocked),
        engine::Field("ListLevelHardPassed", &UserDataModel::ListLevelHardPassed),
        engine::Field("ListLevelHardestPassed", &UserDataModel::ListLevelHardestPassed),
        engine::Field("ListLevelOverlimit", &UserDataModel::ListLevelOverlimit),
        engine::Field("ListCurrentDecorItemUnlocked", &UserDataModel::ListCurrentDecorItemUnlocked),
        engine::Field("IndexDailyReward", &UserDataModel::IndexDailyReward),
        engine::Field("HasLimitMoves", &UserDataModel::HasLimitMoves),
        engine::Field("IndexLevelOver", &UserDataModel::IndexLevelOver),
        engine::Field("Star", &UserDataModel::Star),
        engine::Field("PirateFound", &UserDataModel::PirateFound),
        engine::Field("BarrackSaveds", &UserDataModel::BarrackSaveds),
        engine::Field("BankSaveds", &UserDataModel::BankSaveds),
        engine::Field("LightHouseSaveds", &UserDataModel::LightHouseSaveds),
        engine::Field("PortSaveds", &UserDataModel::PortSaveds),
        engine::Field("FighterSaveds", &UserDataModel::FighterSaveds),
        engine::Field("CurrentMiniGameLevel", &UserDataModel::CurrentMiniGameLevel),
        engine::Field("CurrentAIHP", &UserDataModel::CurrentAIHP),
        engine::Field("UnlockedSlotCount", &UserDataModel::UnlockedSlotCount),
        engine::Field("UnlockedSymmetricCount", &UserDataModel::UnlockedSymmetricCount),
        engine::Field("OpeningSlotIndex", &UserDataModel::OpeningSlotIndex),
        engine::Field("WinTimes", &UserDataModel::WinTimes),
        engine::Field("MiniGameReward", &UserDataModel::MiniGameReward),
        engine::Field("IsClickedFight", &UserDataModel::IsClickedFight),
        engine::Field("ItemProgressing", &UserDataModel::ItemProgressing),
        engine::Field("TenLevelFirstType", &UserDataModel::TenLevelFirstType),
        engine::Field("CurrentDecorateMapLevel", &UserDataModel::CurrentDecorateMapLevel),
        engine::Field("CurrentDecorateUpgradedId", &UserDataModel::CurrentDecorateUpgradedId),
        engine::Field("IsUseSpine2D", &UserDataModel::IsUseSpine2D),
        engine::Field("IsMusicOn", &UserDataModel::IsMusicOn),
        engine::Field("AvatarID", &UserDataModel::AvatarID),
        engine::Field("FirstTimePlayGame", &UserDataModel::FirstTimePlayGame),
        engine::Field("LTVCurrent", &UserDataModel::LTVCurrent),
        engine::Field("D0_AdsCount", &UserDataModel::D0_AdsCount),
        engine::Field("Level", &UserDataModel::Level),
        engine::Field("ID", &UserDataModel::ID),
        engine::Field("FacebookID", &UserDataModel::FacebookID),
        engine::Field("Name", &UserDataModel::Name),
        engine::Field("Coin", &UserDataModel::Coin),
        engine::Field("ListSongOwned", &UserDataModel::ListSongOwned),
        engine::Field("ListSongFavorited", &UserDataModel::ListSongFavorited),
        engine::Field("IsRated", &UserDataModel::IsRated),
        engine::Field("CountShowRate", &UserDataModel::CountShowRate),
        engine::Field("ListHighScore", &UserDataModel::ListHighScore),
        engine::Field("AchievementUserValue", &UserDataModel::AchievementUserValue),
        engine::Field("AchievementPropertiesValue", &UserDataModel::AchievementPropertiesValue),
        engine::Field("LevelRewardReceipt", &UserDataModel::LevelRewardReceipt),    };

    // A new record's avatar: when none is set, a uniformly random one of the nine (0 to 8).
    void GetRandomAvatar();
    // Sets only the avatar; the other members keep what they hold, so start from a freshly
    // constructed record to get the defaults. Calling it again changes nothing once an avatar is
    // set.
    void CreateNewData() { GetRandomAvatar(); }
    // Does the same as CreateNewData.
    void CreateDefaultNewData() { GetRandomAvatar(); }
    // The stars over the song scores.
    int GetTotalStar() const;

    // Beyond these the game's own arithmetic (the next level, a credit) could overflow.
    static constexpr int MaxLevel = 1'000'000;
    // Leaves headroom in a 32-bit int: a full balance plus a credit of the same size is
    // 2,000,000,000, still below 2,147,483,647, but a third such amount would overflow. Clamp
    // again before adding further large sums.
    static constexpr int MaxAmount = 1'000'000'000;
    // Brings stored numbers a damaged or edited file may hold back into range; the names of the
    // fields it changed.
    std::vector<std::string> ClampToRange();
};

}  // namespace ostrivo
