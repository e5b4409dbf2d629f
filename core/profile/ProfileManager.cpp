/*
 * Keeps one player record in memory, loads it from the encrypted file store and writes it back
 * whole. Accessors reach it through UserData, which loads it on first use. Most changes end in
 * SaveLocalUserData, which throttles requests; WriteLater delays an accepted one and WriteNow
 * serialises and stores the record. A request turned down sets m_unsavedChange, so a later write,
 * or the flush on pause, quit or teardown, carries the change. The load outcome steers the rest:
 * Unreadable blocks writing, and ConfigNewUser refuses a record that came from a save.
 */
#include "core/profile/ProfileManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/achievements/BoatAchievementManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/config/TypeBoosterIngame.h"
#include "core/data/ListItemDataModel.h"
#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/config/OstrivoConfig.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/WallClock.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/Preferences.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {
namespace {

// The build index of the scene that last became active (what the scene manager records).
int CurrentSceneSave() {
    // Without a running engine the answer is 0, which is not LevelScene, so non-forced saves are
    // not held back.
    engine::Engine* running = engine::Engine::TryCurrent();
    return running ? running->scenes().GetActiveScene().buildIndex : 0;
}

// Parses into a throwaway record, so judging a copy leaves m_userData untouched.
bool ParsesAsRecord(std::string_view text) {
    UserDataModel probe;
    return engine::FromJsonText(text, probe);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The day rule: the stored calendar date is today or later. An unreadable date counts as now
// when `nowIfUnreadable`, and as not today otherwise.
bool IsTodayOrLater(StringPrefKey key, bool nowIfUnreadable) {
    engine::Preferences* prefs = SaveSetting::Prefs();
    if (!prefs) return false;
    const std::string text = KSPlayerPrefsDefine::GetString(*prefs, key);
    // Nothing stored means the event never happened, so it is not today, whatever nowIfUnreadable
    // says.
    if (text.empty()) return false;
    const engine::DateTime today = engine::WallClock::Now();
    std::optional<engine::DateTime> stored = engine::DateTime::Parse(text);
    if (!stored) {
        if (!nowIfUnreadable) return false;
        stored = today;
    }
    // Only the calendar date counts, not the hour. A date from yesterday gives false; one from
    // tomorrow, as after the clock was set back, gives true.
    return stored->CompareDate(today) >= 0;
}

}  // namespace

// Recursive because the locked methods nest: LoadUserData holds it while CreateNewUserData and
// SaveLocalUserData lock it again on the same thread, where a plain mutex would deadlock.
std::recursive_mutex ProfileManager::m_lockSaveData;

ProfileManager::ProfileManager() = default;
ProfileManager::~ProfileManager() = default;

void ProfileManager::OnApplicationPause(bool paused) {
    if (paused) FlushPendingSave();
}

void ProfileManager::OnApplicationQuit() { FlushPendingSave(); }

void ProfileManager::OnDestroy() {
    // A duplicate uses the same SaveFileName as the live instance, so a flush from it could
    // replace the live record on disk.
    if (!IsDuplicateInstance()) FlushPendingSave();
}

UserDataModel& ProfileManager::UserData() {
    // Each path through LoadUserData leaves m_userData set, so the dereference below holds.
    if (!m_userData) LoadUserData();
    return *m_userData;
}

// References handed out earlier by UserData or the accessors dangle after this. The load outcome
// stays as it was, so after an Unreadable load the replacement cannot be written either.
void ProfileManager::SetUserData(UserDataModel data) {
    std::lock_guard lock(m_lockSaveData);
    m_userData = std::make_unique<UserDataModel>(std::move(data));
}

void ProfileManager::BoatInitialize() {
    if (m_isInit) return;
    m_isInit = true;
    // An accessor called earlier may have loaded the record already; loading again would throw
    // away changes made since.
    if (m_loadOutcome == LoadOutcome::NotLoaded) LoadUserData();
    UserDataModel& data = *m_userData;
    if (data.Level < 0) data.Level = 1;
    // Level must not trail CurrentLevel: 4 and 7 become 7 and 7. The negative repair comes first,
    // so -1 and 0 end as 1 and 0, with no save requested for that repair alone.
    if (data.Level < data.CurrentLevel) {
        data.Level = data.CurrentLevel;
        SaveLocalUserData(true);
    }
    BoatAchievementManager::Instance()->Initialize();
}

void ProfileManager::LoadUserData() {
    std::lock_guard lock(m_lockSaveData);
    m_loadProblem.clear();
    engine::EncryptedFileStore* store = SaveSetting::Store();
    // The game stays playable without a store; WriteNow then fails on each attempt and the change
    // stays marked as unsaved.
    if (!store) {
        engine::Log::Error("[Profile] no file store configured; starting a new profile that cannot be saved");
        m_loadOutcome = LoadOutcome::NewPlayer;
        CreateNewUserData();
        return;
    }
    const std::string file = (store->Folder() / SaveFileName).string();
    // A copy that fails to decrypt or is not a record is moved aside by the store (never written
    // over) and its backup tried. Another reader may have found the key lost first.
    engine::EncryptedFileStore::ReadResult read;
    if (store->Exists(SaveFileName)) {
        read = store->Read(SaveFileName, ParsesAsRecord);
    } else {
        // With no file present, the store's record of a lost key separates a player whose save was
        // lost, who gets a notice, from a real first launch.
        read.status = store->LostWithKey(SaveFileName) ? engine::EncryptedFileStore::ReadStatus::Corrupt
                                                       : engine::EncryptedFileStore::ReadStatus::Missing;
    }
    switch (read.status) {
        case engine::EncryptedFileStore::ReadStatus::Ok: {
            auto record = std::make_unique<UserDataModel>();
            engine::FromJsonText(read.text, *record);  // the validator has parsed it already
            // Each returned name is a field that was corrected. No save is requested here; the
            // corrected values reach the disk with the next write.
            for (const std::string& field : record->ClampToRange()) {
                engine::Log::Warning("[Profile] the saved " + field + " was out of range and was brought back into it");
            }
            m_userData = std::move(record);
            m_loadOutcome = read.fromBackup ? LoadOutcome::FromBackup : LoadOutcome::Returning;
            if (read.fromBackup) {
                m_loadProblem = "the save " + file + " was damaged and moved aside; its backup was loaded";
                engine::Log::Warning("[Profile] " + m_loadProblem);
            }
            return;
        }
        case engine::EncryptedFileStore::ReadStatus::Missing:
            // Set before CreateNewUserData, because that requests a save and WriteNow refuses
            // while the outcome is still Unreadable from an earlier load.
            m_loadOutcome = LoadOutcome::NewPlayer;
            CreateNewUserData();
            return;
        case engine::EncryptedFileStore::ReadStatus::Corrupt:
            m_loadOutcome = LoadOutcome::Reset;
            m_loadProblem = "every copy of the save " + file + " was damaged" +
                            (read.keyReplaced || store->LostWithKey(SaveFileName) ? " (its key was lost)" : std::string()) +
                            " and was moved aside beside it; a new profile was started";
            engine::Log::Warning("[Profile] " + m_loadProblem);
            // Kept apart from m_loadProblem, which is the log's wording; this text waits until
            // TakePlayerNotice collects it.
            m_playerNotice = "Your saved progress could not be read, so a new game was started. The damaged save was kept in " +
                             store->Folder().string() + ".";
            CreateNewUserData();
            return;
        case engine::EncryptedFileStore::ReadStatus::Failed:
            // The other cases return, so only a failed read reaches the code after the switch.
            break;
    }
    // The save is there but out of reach: play nothing over it, write nothing.
    m_loadOutcome = LoadOutcome::Unreadable;
    m_loadProblem = "the save " + file + " cannot be read: " + (read.problem.empty() ? "unknown error" : read.problem);
    engine::Log::Error("[Profile] " + m_loadProblem + "; nothing will be written over it");
    // A bare record, without CreateNewData or a save request, just so that accessors have
    // something to read.
    m_userData = std::make_unique<UserDataModel>();
}

void ProfileManager::HoldNewRecordUntilSetUp() {
    // Has no effect on a record that came from a save. While the flag is set, SaveNow refuses and
    // FlushPendingSave skips the record.
    if (IsNewRecord()) m_awaitingNewUserSetup = true;
}

// Hands the text over and empties the member in one step, so the player is told once.
std::string ProfileManager::TakePlayerNotice() { return std::exchange(m_playerNotice, {}); }

void ProfileManager::CreateNewUserData() {
    std::lock_guard lock(m_lockSaveData);
    m_userData = std::make_unique<UserDataModel>();
    m_userData->CreateNewData();
    m_userData->FirstTimePlayGame = engine::WallClock::Now().ToIso8601();
    SaveLocalUserData(true);
}

void ProfileManager::SaveLocalUserData(bool forceSave) {
    std::lock_guard lock(m_lockSaveData);
    const float now = engine::Time::time();
    // Even a forced request is subject to the time limit. After one accepted at 10.0 s, another at
    // 10.1 s is turned down and one at 10.3 s is accepted. As m_lastTimeSave starts at 0, requests
    // in the first 0.2 s of game time are turned down too.
    if ((!forceSave && CurrentSceneSave() == LevelScene) || now - m_lastTimeSave < MIN_TIME_SAVE) {
        m_unsavedChange = true;  // written with the next accepted request, or on pause and quit
        return;
    }
    // The interval counts from acceptance, not from the write that follows it.
    m_lastTimeSave = now;
    WriteLater();
}

void ProfileManager::WriteLater() {
    m_writePending = true;
    if (!gameObject()) {
        WriteNow();  // not placed in a scene: nothing can wait across frames
        return;
    }
    // The instance is passed as a parameter, not captured: parameters live in the coroutine's
    // frame, while the lambda object is gone before the wait ends.
    m_writeRoutine = StartCoroutine([](ProfileManager* self) -> engine::Coroutine {
        co_await engine::WaitForSeconds(MIN_TIME_SAVE);
        // Cleared before writing so that a later flush does not try to stop a routine that has
        // already run.
        self->m_writeRoutine = {};
        // The record as it is now: changes made since the request go with it.
        if (self->m_writePending) self->WriteNow();
    }(this));
}

bool ProfileManager::FlushPendingSave() {
    if (m_loadOutcome == LoadOutcome::Unreadable) return false;  // the data folder stays as it was
    bool ok = true;
    // A new record not yet set up stays in memory: written half-made, it would load as a
    // returning player's.
    if ((m_writePending || m_unsavedChange) && !m_awaitingNewUserSetup) {
        // The waiting routine is stopped first; otherwise it would outlive the write that makes it
        // needless.
        if (m_writeRoutine) StopCoroutine(m_writeRoutine);
        m_writeRoutine = {};
        ok = WriteNow();
    }
    // Preferences are saved even when no record was owed or its write failed; the returned value
    // speaks for the record alone.
    if (engine::Preferences* prefs = SaveSetting::Prefs()) prefs->Save();
    return ok;
}

// Unlike FlushPendingSave this writes even when nothing is marked as pending, and it reports false
// while a new record is still held back.
bool ProfileManager::SaveNow() {
    if (m_awaitingNewUserSetup) return false;
    if (m_writeRoutine) StopCoroutine(m_writeRoutine);
    m_writeRoutine = {};
    return WriteNow();
}

bool ProfileManager::WriteNow() {
    std::lock_guard lock(m_lockSaveData);
    // The request is used up whether or not the write succeeds; a failure is remembered in
    // m_unsavedChange instead, which the next flush checks.
    m_writePending = false;
    if (!m_userData) return true;
    if (m_loadOutcome == LoadOutcome::Unreadable) {
        m_unsavedChange = true;
        return false;
    }
    const std::string text = engine::ToJsonText(*m_userData);
    // Empty text is treated as a failed serialisation; storing it would replace a good save with
    // nothing.
    if (text.empty()) {
        m_unsavedChange = true;
        return false;
    }
    engine::EncryptedFileStore* store = SaveSetting::Store();
    // One retry, over the old file: the last good save is never deleted to make room.
    if (store && (store->Write(SaveFileName, text) || store->Write(SaveFileName, text))) {
        if (m_writeFailing) engine::Log::Warning("[Profile] the save file is written again");
        m_writeFailing = false;
        m_unsavedChange = false;
        // What the preferences hold beside the profile (pending rewards, dates) goes with it.
        if (engine::Preferences* prefs = SaveSetting::Prefs()) prefs->Flush();
        return true;
    }
    if (!m_writeFailing) {
        engine::Log::Error("[Profile] the save file could not be written" +
                           (store && !store->LastWriteError().empty() ? " (" + store->LastWriteError() + ")" : std::string()) +
                           "; the old one is kept and the next save tries again");
    }
    m_writeFailing = true;
    m_unsavedChange = true;
    return false;
}

// The setters below each request a save, yet they run within one throttle interval: typically the
// first is accepted and the rest are turned down. The delayed write takes the record as it is by
// then, so it includes every step.
void ProfileManager::ConfigNewUser() {
    if (m_loadOutcome != LoadOutcome::NotLoaded && !IsNewRecord()) {
        engine::Log::Error("[Profile] a loaded profile is never set up as a new player's");
        return;
    }
    // Lifts the hold, so pause, quit and SaveNow may write this record from here on.
    m_awaitingNewUserSetup = false;
    SetLevel(0);
    SetBoatID(100001);
    SetSharkID(100001);
    SetTrailID(100001);
    SetShuffleCount(1);
    SetRemoveBoatCount(1);
    SetAddSlotCount(1);
    SetReviveCount(1);
    SetMoreTimeCount(1);
    SetIsUseSpine2D(true);
    // The starting items must be owned as well as selected. The add methods do not look for
    // duplicates, so a second run would list each item twice.
    AddItemBoat(100001);
    // Uses the map the record already has selected, since no map is chosen above.
    AddItemMap(MapID());
    AddItemShark(100001);
    AddItemTrail(100001);
    SetTenLevelFirstType(GameManager::Instance()->RemoteConfigData().TenLevelFirstType);
    // Logs one free unit of each booster, matching the five counts set to 1 above; the two must be
    // changed together.
    for (TypeBoosterIngame type : {TypeBoosterIngame::Shuffle, TypeBoosterIngame::Remove, TypeBoosterIngame::AddSlot,
                                   TypeBoosterIngame::Revival, TypeBoosterIngame::AddTime}) {
        GameUtils::LogBoosterEarn(static_cast<int>(type), 1, TrackingEventParameterValue::FREE, 1);
    }
}

// Shared body of the generated setters: compares, stores, then requests a save according to the
// mode. It posts no event, so values that others listen for, such as stars and coins, have their
// own setters. With SaveMode::None the change waits for some other save.
template <class T>
void ProfileManager::Change(T UserDataModel::*field, const T& value, SaveMode mode) {
    UserDataModel& data = UserData();
    if (data.*field == value) return;
    data.*field = value;
    if (mode != SaveMode::None) SaveLocalUserData(mode == SaveMode::Forced);
}

// Each row of the property list becomes a getter and a setter. The property and the field may
// differ: UseNewGamePlayVer2 reads and writes HasLimitMoves. The getter's reference points into
// the live record.
#define OSTRIVO_PROFILE_ACCESSOR(type, property, field, mode)                                   \
    const type& ProfileManager::property() { return UserData().field; }                        \
    void ProfileManager::Set##property(const type& value) {                                    \
        Change(&UserDataModel::field, value, SaveMode::mode);                                  \
    }
OSTRIVO_PROFILE_PROPERTIES(OSTRIVO_PROFILE_ACCESSOR)
#undef OSTRIVO_PROFILE_ACCESSOR

const std::string& ProfileManager::FirstTimePlayGame() { return UserData().FirstTimePlayGame; }
const std::string& ProfileManager::UserID() { return UserData().ID; }
const std::string& ProfileManager::FacebookID() { return UserData().FacebookID; }
int ProfileManager::CurrentLevel() { return UserData().CurrentLevel; }
int ProfileManager::Star() { return UserData().Star; }
int ProfileManager::Coin() { return UserData().Coin; }

int ProfileManager::Level() {
    UserDataModel& data = UserData();
    // The repair is made in memory only and reaches the disk with the next write.
    if (data.Level < 0) data.Level = 1;
    return data.Level;
}

void ProfileManager::SetLevel(int value) { Change(&UserDataModel::Level, value, SaveMode::Forced); }

// Moves Level in either direction: with Level 9, setting 5 leaves both at 5. If CurrentLevel
// already holds the value, Level is not touched.
void ProfileManager::SetCurrentLevel(int value) {
    UserDataModel& data = UserData();
    if (data.CurrentLevel == value) return;
    data.CurrentLevel = value;
    data.Level = value;
    SaveLocalUserData(true);
}

void ProfileManager::SetStar(int value) {
    UserDataModel& data = UserData();
    if (data.Star == value) return;
    data.Star = value;
    // Posted after the value is stored, so a listener that asks for Star gets the new number.
    PostEvent(this, EventInGameConfig::OnStarUpdate);
    SaveLocalUserData(true);
}

void ProfileManager::SetCoin(int value) {
    UserDataModel& data = UserData();
    if (data.Coin == value) return;
    data.Coin = value;
    PostEvent(this, KSEventID::CoinChanged);
    // In the level scene this request is turned down, so the coins stay in memory until an
    // accepted request or a flush. CurrencyCoinEarn and CurrencyCoinSpend use a forced request
    // instead.
    SaveLocalUserData(false);
}

void ProfileManager::CurrencyCoinEarn(int value, const std::string& source, int level) {
    // The level serves only the analytics entry; it does not affect the coins added.
    if (level <= 0) level = Level();
    GameUtils::LogVirtualCurrencyEarn(TrackingEventParameterValue::COIN, value, source, level);
    UserData().Coin += value;
    PostEvent(this, KSEventID::CoinChanged);
    SaveLocalUserData(true);
}

void ProfileManager::CurrencyCoinSpend(int value, const std::string& itemID, int level) {
    if (level <= 0) level = Level();
    // The analytics spend carries its own attribution mirror: one attribution event per spend.
    GameUtils::LogVirtualCurrencySpend(TrackingEventParameterValue::COIN, value, itemID, level);
    // The price is passed as a positive number: 100 coins and a value of 30 leave 70.
    UserData().Coin -= value;
    PostEvent(this, KSEventID::CoinChanged);
    SaveLocalUserData(true);
}

// The member pointer picks which list of the record grows, so one body serves cosmetics,
// decorations and challenge levels. Callers that need unique entries check first, as AddLevelHard
// does.
void ProfileManager::AddOwned(std::vector<int> UserDataModel::*list, int ID) {
    (UserData().*list).push_back(ID);
    SaveLocalUserData(true);
}

void ProfileManager::AddItemBoat(int ID) { AddOwned(&UserDataModel::ListBoatUnlocked, ID); }
void ProfileManager::AddItemMap(int ID) { AddOwned(&UserDataModel::ListMapUnlocked, ID); }
void ProfileManager::AddItemShark(int ID) { AddOwned(&UserDataModel::ListSharkUnlocked, ID); }
void ProfileManager::AddItemTrail(int ID) { AddOwned(&UserDataModel::ListTrailUnlocked, ID); }
bool ProfileManager::IsBoatUnlocked(int ID) { return Contains(UserData().ListBoatUnlocked, ID); }
bool ProfileManager::IsMapUnlocked(int ID) { return Contains(UserData().ListMapUnlocked, ID); }
bool ProfileManager::IsSharkUnlocked(int ID) { return Contains(UserData().ListSharkUnlocked, ID); }
bool ProfileManager::IsTrailUnlocked(int ID) { return Contains(UserData().ListTrailUnlocked, ID); }

namespace {

// The shop tables for boats, maps, sharks and trails share one type, so ListBoats and BoatID hold
// the items and ids of whichever table is passed. The first match wins.
int OrderOf(const ListItemDataModel& table, int id) {
    for (std::size_t i = 0; i < table.ListBoats.size(); ++i) {
        if (table.ListBoats[i].BoatID == id) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int ProfileManager::GetBoatOderById(int id) { return OrderOf(GameManager::Instance()->ListBoatsData(), id); }
int ProfileManager::GetMapOderById(int id) { return OrderOf(GameManager::Instance()->ListMapsData(), id); }
int ProfileManager::GetSharkOderById(int id) { return OrderOf(GameManager::Instance()->ListSharksData(), id); }
int ProfileManager::GetTrailOderById(int id) { return OrderOf(GameManager::Instance()->ListTrailsData(), id); }

// Follows table order with no chance involved. If the first map is owned and the next two are not,
// the result is the second map, or the third with isSecond.
int ProfileManager::GetRandomMapID(bool getOder, bool isSecond) {
    const std::vector<ShopItemDataModel>& maps = GameManager::Instance()->ListMapsData().ListBoats;
    int wanted = isSecond ? 2 : 1;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        if (IsMapUnlocked(maps[i].BoatID)) continue;
        // Only maps not owned get this far, so the countdown skips owned ones.
        if (--wanted == 0) return getOder ? static_cast<int>(i) : maps[i].BoatID;
    }
    return 0;
}

int ProfileManager::GetRandomSharkID(bool getOder) {
    const std::vector<ShopItemDataModel>& sharks = GameManager::Instance()->ListSharksData().ListBoats;
    for (std::size_t i = 0; i < sharks.size(); ++i) {
        if (IsSharkUnlocked(sharks[i].BoatID)) return getOder ? static_cast<int>(i) : sharks[i].BoatID;
    }
    return 0;
}

void ProfileManager::AddDecorItem(int ID) { AddOwned(&UserDataModel::ListCurrentDecorItemUnlocked, ID); }

// Empties the whole list and requests a save even if it was empty already.
void ProfileManager::RemoveDecorItem() {
    UserData().ListCurrentDecorItemUnlocked.clear();
    SaveLocalUserData(true);
}

bool ProfileManager::IsDecorItemUnlocked(int ID) { return Contains(UserData().ListCurrentDecorItemUnlocked, ID); }

bool ProfileManager::IsLevelHardPassed(int ID) { return Contains(UserData().ListLevelHardPassed, ID); }
bool ProfileManager::IsLevelHardestPassed(int ID) { return Contains(UserData().ListLevelHardestPassed, ID); }

// Adds the sizes of the two passed lists, so a level present in both counts twice.
int ProfileManager::CountLevelChallengeUnPassed() {
    const UserDataModel& data = UserData();
    return static_cast<int>(data.ListLevelHardPassed.size() + data.ListLevelHardestPassed.size());
}

void ProfileManager::AddLevelHard(int levelID) {
    // Keeps one entry per level, so replaying a level does not raise the count above.
    if (IsLevelHardPassed(levelID)) return;
    AddOwned(&UserDataModel::ListLevelHardPassed, levelID);
}

void ProfileManager::AddLevelHardest(int levelID) {
    if (IsLevelHardestPassed(levelID)) return;
    AddOwned(&UserDataModel::ListLevelHardestPassed, levelID);
}

int ProfileManager::GetNextLevelOverLimit(int minLevel, int levelCount) {
    if (levelCount <= 0) {
        engine::Log::Error("[Profile] no level maps to deal past the last one");
        return 0;
    }
    // With 50 maps, a minLevel of 30 deals 30 to 49, while a minLevel of 60 falls back to 0 to 49.
    // A negative minLevel counts as 0.
    const int first = minLevel < levelCount ? std::max(minLevel, 0) : 0;
    std::vector<int>& bag = UserData().ListLevelOverlimit;
    // A bag from a run with more maps may name indexes that no longer exist.
    std::erase_if(bag, [&](int index) { return index < 0 || index >= levelCount; });
    if (bag.empty()) {
        // Draws as many indexes as the range holds, passing the bag along so that each draw can
        // avoid those already in it.
        for (int i = first; i < levelCount; ++i) bag.push_back(OstrivoConfig::RandomDifferentElements(first, levelCount, bag));
    }
    // The rest of the bag stays in the record, so a later call, or a later run once it has been
    // saved, continues the same round.
    const int next = bag.front();
    bag.erase(bag.begin());
    return next;
}

bool ProfileManager::IsTodayShowFreeCoinAuto() { return IsTodayOrLater(KSPlayerPrefsDefine::DAILY_GET_FREE_COIN, true); }
bool ProfileManager::IsTodayShowDailyRewardAuto() { return IsTodayOrLater(KSPlayerPrefsDefine::DAILY_REWARD_SHOW, true); }
// A stored date that cannot be parsed reads as not today here, while the two checks above read it
// as today.
bool ProfileManager::IsTodayShowRateBox() { return IsTodayOrLater(KSPlayerPrefsDefine::DAILY_SHOW_RATE_US, false); }

}  // namespace ostrivo
