#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/events/SingletonMono.h"

namespace ostrivo {

struct UserDataModel;

// The player's record and its save file, and the only way the rest of the game changes it.
// Setters store a changed value, post its event and make a save request (forced, non-forced or
// none, per property); an unchanged value does nothing.
class ProfileManager : public SingletonMono<ProfileManager> {
public:
    static constexpr const char* SaveFileName = "user_data";
    static constexpr float MIN_TIME_SAVE = 0.2f;  // seconds of game time
    static constexpr int LevelScene = 3;

    ProfileManager();
    ~ProfileManager() override;

    // A pending or dropped save and the preferences go to disk at once when the game is paused,
    // quits or is torn down.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The live record, loaded first when there is none. Replacing it does not save.
    UserDataModel& UserData();
    void SetUserData(UserDataModel data);

    // What the start-up load found.
    enum class LoadOutcome {
        NotLoaded,
        NewPlayer,    // no save yet
        Returning,    // the save loaded
        FromBackup,   // the save was damaged and moved aside; its backup loaded
        Reset,        // every copy was damaged (or the key lost) and moved aside: a new record
        Unreadable,   // a save exists that cannot be read (disk, permissions): nothing is written
    };

    // Start-up load, once per process.
    void BoatInitialize();
    void LoadUserData();
    void CreateNewUserData();
    LoadOutcome LastLoad() const { return m_loadOutcome; }
    // The record was made this run (a first launch, or a reset): only then may ConfigNewUser run.
    bool IsNewRecord() const { return m_loadOutcome == LoadOutcome::NewPlayer || m_loadOutcome == LoadOutcome::Reset; }
    // The save cannot be read: the game must say so and stop, and writes are refused.
    bool IsSaveUnreadable() const { return m_loadOutcome == LoadOutcome::Unreadable; }
    // For Unreadable, the file and the error; for a reset or a backup, what happened.
    const std::string& LoadProblem() const { return m_loadProblem; }
    // Start-up's first launch: the new record stays off the disk until ConfigNewUser has set it
    // up, so that a quit in between never leaves a half-made record that loads as a returning
    // player's.
    void HoldNewRecordUntilSetUp();
    // What the player must be told of this run (a reset that lost progress); empty once taken.
    std::string TakePlayerNotice();
    // Dropped when not forced in the level scene, and when less than MIN_TIME_SAVE after the last
    // accepted request; an accepted request writes the whole record MIN_TIME_SAVE later.
    void SaveLocalUserData(bool forceSave);
    // Writes a pending or dropped save now; true when nothing was owed or the write succeeded.
    bool FlushPendingSave();
    // Writes the record now, whatever is pending (a change others depend on); true when it is on
    // disk.
    bool SaveNow();
    // A new player's starting state; every step saves. Refused on a record that was loaded.
    void ConfigNewUser();
    // The programs' choice: an accepted request's write (and the preferences' flush after it) runs
    // on the save store's thread, so no frame waits on the disk. Pause, quit, FlushPendingSave and
    // SaveNow still wait until everything is written. Off by default (tests read the file at once).
    static void WriteSavesInBackground(bool inBackground) { s_writeInBackground = inBackground; }

    // Typed accessors.
    int Level();  // a negative level reads (and is repaired to) 1
    void SetLevel(int value);
    int CurrentLevel();
    void SetCurrentLevel(int value);  // sets Level too
    int Star();
    void SetStar(int value);  // posts "onstarupdate"
    int Coin();
    void SetCoin(int value);  // non-forced; posts CoinChanged

#define OSTRIVO_PROFILE_PROPERTIES(X)                                  \
    X(int, CurrentReplayCount, CurrentReplayCount, Forced)              \
    X(int, MapID, MapID, Forced)                                        \
    X(int, BoatID, BoatID, Forced)                                      \
    X(int, SharkID, SharkID, Forced)                                    \
    X(int, TrailID, TrailID, Forced)                                    \
    X(int, IndexDailyReward, IndexDailyReward, Forced)                  \
    X(int, ZoneLevel, ZoneLevel, Forced)                                \
    X(int, Piority, Piority, Forced)                                    \
    X(int, AddSlotCount, AddSlotCount, Forced)                          \
    X(int, ShuffleCount, ShuffleCount, Forced)                          \
    X(int, ReviveCount, ReviveCount, Forced)                            \
    X(int, MoreTimeCount, MoreTimeCount, Forced)                        \
    X(int, RemoveBoatCount, RemoveBoatCount, Forced)                    \
    X(bool, UseNewGamePlayVer2, HasLimitMoves, Forced)                  \
    X(int, IndexLevelOver, IndexLevelOver, Forced)                      \
    X(int, TenLevelFirstType, TenLevelFirstType, Forced)                \
    X(int, CurrentDecorateMapLevel, CurrentDecorateMapLevel, Forced)    \
    X(int, CurrentDecorateId, CurrentDecorateUpgradedId, None)          \
    X(bool, IsUseSpine2D, IsUseSpine2D, Forced)                         \
    X(bool, IsMusicOn, IsMusicOn, Forced)                               \
    X(std::vector<int>, ListCurrentDecorItemUnlocked, ListCurrentDecorItemUnlocked, Forced) \
    X(int, PirateFound, PirateFound, Forced)                            \
    X(bool, IsRated, IsRated, NonForced)                                \
    X(std::string, Name, Name, NonForced)                               \
    X(std::string, AchievementUserValue, AchievementUserValue, None)    \
    X(std::string, AchievementPropertiesValue, AchievementPropertiesValue, None)

#define OSTRIVO_PROFILE_ACCESSOR(type, property, field, mode) \
    const type& property();                                   \
    void Set##property(const type& value);
    OSTRIVO_PROFILE_PROPERTIES(OSTRIVO_PROFILE_ACCESSOR)
#undef OSTRIVO_PROFILE_ACCESSOR

    const std::string& FirstTimePlayGame();
    const std::string& UserID();
    const std::string& FacebookID();

    // Coins: a level of 0 or less means the player's level. Spending does not check the balance;
    // callers do.
    void CurrencyCoinEarn(int value, const std::string& source, int level);
    void CurrencyCoinSpend(int value, const std::string& itemID, int level);

    // Owned cosmetics (no duplicate check).
    void AddItemBoat(int ID);
    void AddItemMap(int ID);
    void AddItemShark(int ID);
    void AddItemTrail(int ID);
    bool IsBoatUnlocked(int ID);
    bool IsMapUnlocked(int ID);
    bool IsSharkUnlocked(int ID);
    bool IsTrailUnlocked(int ID);
    // The item's position in its shop table, or -1.
    int GetBoatOderById(int id);
    int GetMapOderById(int id);
    int GetSharkOderById(int id);
    int GetTrailOderById(int id);
    // The first map not owned (the second with isSecond), as its position or its id; 0 for none.
    int GetRandomMapID(bool getOder, bool isSecond);
    // The first shark owned, as its position or its id; 0 for none.
    int GetRandomSharkID(bool getOder);

    // Decoration progress in the current area.
    void AddDecorItem(int ID);
    void RemoveDecorItem();
    bool IsDecorItemUnlocked(int ID);

    // Challenge levels.
    bool IsLevelHardPassed(int ID);
    bool IsLevelHardestPassed(int ID);
    int CountLevelChallengeUnPassed();
    void AddLevelHard(int levelID);
    void AddLevelHardest(int levelID);

    // Levels past the last map: every index of [minLevel, levelCount) once in random order, then
    // again. With minLevel >= levelCount (too few maps) it deals 0 .. levelCount - 1.
    int GetNextLevelOverLimit(int minLevel, int levelCount);

    // Whether the date stored under the key is today or later (calendar dates, years included).
    bool IsTodayShowFreeCoinAuto();
    bool IsTodayShowDailyRewardAuto();
    bool IsTodayShowRateBox();

private:
    enum class SaveMode { Forced, NonForced, None };

    template <class T>
    void Change(T UserDataModel::*field, const T& value, SaveMode mode);
    void AddOwned(std::vector<int> UserDataModel::*list, int ID);
    void WriteLater();
    bool WriteNow();
    void WriteInBackground();
    void WriteFinished(bool ok, const std::string& error);

    std::unique_ptr<UserDataModel> m_userData;
    float m_lastTimeSave = 0;
    bool m_isInit = false;
    bool m_writePending = false;  // an accepted request waits for its write
    bool m_unsavedChange = false;  // a dropped request or a failed write since the last write
    bool m_writeFailing = false;   // logged once until a write succeeds again
    bool m_awaitingNewUserSetup = false;  // see HoldNewRecordUntilSetUp
    LoadOutcome m_loadOutcome = LoadOutcome::NotLoaded;
    std::string m_loadProblem;
    std::string m_playerNotice;
    engine::CoroutineHandle m_writeRoutine;

    // Set by the store's thread when a background write failed; taken by the next flush.
    std::shared_ptr<std::atomic<bool>> m_backgroundWriteFailed = std::make_shared<std::atomic<bool>>(false);

    static std::recursive_mutex m_lockSaveData;
    static inline bool s_writeInBackground = false;
};

}  // namespace ostrivo
