// GameManager's start-up, data tables, vibration, back key and country detection. The remote
// configuration half is in GameManager.cpp.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "core/data/ChallengeLevelDataModel.h"
#include "core/data/GameDataFilePath.h"
#include "core/startup/GameManager.h"
#include "core/config/KSGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/events/ListExtension.h"
#include "core/data/ListItemDataModel.h"
#include "core/config/LocalizeSupport.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ServiceHub.h"
#include "engine/storage/Preferences.h"
#include "services/TrackingEventName.h"

namespace ostrivo {

// The state behind the m_app pointer, declared in the header by name only, so a field can be added
// here without touching the files that include that header. The seven tables start out
// default-built, and a table that fails to load keeps that empty state.
struct GameManager::AppState {
    ListItemDataModel ListBoatsData;
    ListItemDataModel ListMapsData;
    ListItemDataModel ListSharksData;
    ListItemDataModel ListTrailsData;
    ListDecorateItemDataModel ListDecorateData;
    ChallengeLevelDataModel ListLevelChallengeHard;
    ChallengeLevelDataModel ListLevelChallengeHardest;
    // Means that loading was attempted, not that it succeeded: it turns true even when some tables
    // were rejected.
    bool m_isLoadShopData = false;
    LocalizeSupport m_localizeSupport;
    bool m_isVibration = true;
    // True from OntriggerButton until FixedUpdate stops the buzz, so FixedUpdate calls
    // Haptics::Stop once per buzz instead of on each physics step.
    bool m_startedHaptic = false;
    int m_realTimeVibration = 0;  // physics steps before a running haptic is stopped
    std::vector<BackAction> m_executionQueue;  // newest first
    // The handle AddSceneLoaded returned, with 0 standing for no hook registered. Initialize and
    // OnDestroy both branch on it.
    int m_sceneLoadedHook = 0;
};

// The deleter is a lambda without captures, so it converts to the plain function pointer that
// AppStatePtr names. The delete is compiled here, where AppState is a complete type; code that
// sees only the header could not destroy it properly.
GameManager::AppStatePtr GameManager::MakeAppState() {
    return AppStatePtr(new AppState(), [](AppState* state) { delete state; });
}

// Language numbers index the table directly, so its 43 entries must stand in enum order. This
// check pins the last number only: a language moved or inserted in the enum needs the matching
// move in the table.
static_assert(static_cast<int>(engine::SystemLanguage::Unknown) == 42, "the country table follows the language numbers");

// As stored, odd codes included (Bulgarian "BJ", Greek "JR"): analytics segments are keyed by them.
const std::array<std::string_view, 43> GameManager::COUTRY_CODES{
    "ZA",  // Afrikaans
    "SA",  // Arabic
    "US",  // Basque
    "BY",  // Belarusian
    "BJ",  // Bulgarian
    "ES",  // Catalan
    "CN",  // Chinese
    "HK",  // Czech
    "DK",  // Danish
    "BE",  // Dutch
    "US",  // English
    "EE",  // Estonian
    "FU",  // Faroese
    "FI",  // Finnish
    "FR",  // French
    "DE",  // German
    "JR",  // Greek
    "IL",  // Hebrew
    "HU",  // Hungarian
    "IS",  // Icelandic
    "ID",  // Indonesian
    "IT",  // Italian
    "JP",  // Japanese
    "KR",  // Korean
    "LV",  // Latvian
    "LT",  // Lithuanian
    "NO",  // Norwegian
    "PL",  // Polish
    "BR",  // Portuguese
    "RO",  // Romanian
    "RU",  // Russian
    "SP",  // SerboCroatian
    "SK",  // Slovak
    "SI",  // Slovenian
    "MX",  // Spanish
    "SE",  // Swedish
    "TH",  // Thai
    "TR",  // Turkish
    "UA",  // Ukrainian
    "VN",  // Vietnamese
    "CN",  // ChineseSimplified
    "CN",  // ChineseTraditional
    "US",  // Unknown
};

namespace {

constexpr const char* kLog = "[GameManager] ";

// Gives the shortest digits that read back as the same float, so 2.5 appears in a message as
// "2.5", where std::to_string would write "2.500000". The result is not null-terminated, hence the
// explicit end pointer.
std::string NumberText(float value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

// The lambda takes an unsigned char because std::toupper has undefined behaviour for negative
// values, which a plain char can hold for bytes above 127.
std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// The text in `why` continues a sentence that starts with the table's name, so callers pass a
// fragment such as "is missing" or "has no area", without a closing full stop.
void TableError(const char* path, const std::string& why) {
    engine::Log::Error(std::string(kLog) + "data table \"" + path + "\" " + why + "; it stays empty");
}

// The table's text as a record whose one list is under `listKey`; every element must be a record.
template <class Table>
std::optional<Table> ReadTable(const char* path, const char* listKey) {
    // Each stage below has its own message and returns nullopt at the first failure, so the log
    // tells a missing file from bad JSON and from a wrong list.
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        TableError(path, "is missing");
        return std::nullopt;
    }
    const std::optional<engine::OrderedJson> json = engine::ParseJsonObject(*text);
    if (!json) {
        TableError(path, "is not a JSON object");
        return std::nullopt;
    }
    const auto list = json->find(listKey);
    if (list == json->end() || !list->is_array()) {
        TableError(path, std::string("has no \"") + listKey + "\" list");
        return std::nullopt;
    }
    // The shape of the elements is checked before any conversion, so one entry that is, say, a
    // number rejects the whole table and is named by its position, counted from 0.
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!(*list)[i].is_object()) {
            TableError(path, std::string("has an entry ") + std::to_string(i) + " of \"" + listKey + "\" that is not a record");
            return std::nullopt;
        }
    }
    Table table;
    engine::FromJson(*json, table);
    return table;
}

// Readers find items by id, so an id may stand only once in a list. A price of 0 is an
// ad-unlocked item (or a starter one, with no ads to watch); nothing costs less.
std::string CheckShopTable(const ListItemDataModel& table) {
    // Duplicates are looked for in a pass of their own, before prices. A table with both a
    // repeated id and a negative price is therefore reported for the id. Only the first problem is
    // returned.
    std::set<int> ids;
    for (const ShopItemDataModel& item : table.ListBoats) {
        if (!ids.insert(item.BoatID).second) return "lists the id " + std::to_string(item.BoatID) + " twice";
    }
    for (std::size_t i = 0; i < table.ListBoats.size(); ++i) {
        const ShopItemDataModel& item = table.ListBoats[i];
        const std::string what = "entry " + std::to_string(i) + " (id " + std::to_string(item.BoatID) + ") ";
        if (item.Price < 0) return what + "has the price " + std::to_string(item.Price) + " (a price is 0 or more)";
        if (item.CountAdsToUnlock < 0) {
            return what + "asks for " + std::to_string(item.CountAdsToUnlock) + " ads (a count is 0 or more)";
        }
    }
    return {};
}

// Works like CheckShopTable: uniqueness first, then the values of each entry, with an empty string
// meaning that the table passed. Rewards of 0 are accepted, but an unlock level of 0 is not.
std::string CheckChallengeTable(const ChallengeLevelDataModel& table) {
    std::set<int> ids;
    for (const ChallengeDataModel& level : table.ListLevel) {
        if (!ids.insert(level.IndexChallengeData).second) {
            return "lists the challenge " + std::to_string(level.IndexChallengeData) + " twice";
        }
    }
    for (std::size_t i = 0; i < table.ListLevel.size(); ++i) {
        const ChallengeDataModel& level = table.ListLevel[i];
        const std::string what = "entry " + std::to_string(i) + " (challenge " + std::to_string(level.IndexChallengeData) + ") ";
        if (level.LevelToUnlock < 1) {
            return what + "opens at level " + std::to_string(level.LevelToUnlock) + " (levels are counted from 1)";
        }
        if (level.RewardCoin < 0 || level.RewardStar < 0) return what + "has a negative reward";
    }
    return {};
}

// What the build dialogs and views rely on: at least one area; rewards of a known type giving
// something; per area at most 10 items, each costing a star or more, whose
// indexes (AvatarID % 10) are 0 .. count - 1; blocks 1 .. count with at most three main entries
// each, and a main entry in every block that has follow-ups; ids unique over all areas.
std::string CheckDecorateTable(const ListDecorateItemDataModel& table) {
    if (table.ListDecorate.empty()) return "has no area";
    // Declared outside the area loop so that ids are compared across areas. Ids 3 and 13 both have
    // index 3 and can live in two different areas, but id 3 cannot appear in both.
    std::set<int> ids;
    for (std::size_t a = 0; a < table.ListDecorate.size(); ++a) {
        const AreaDecorateDataModel& area = table.ListDecorate[a];
        const std::string where = "area " + std::to_string(a) + " \"" + area.DecorateName + "\" ";
        const std::vector<DecorateItemDataModel>& items = area.ListItemInDecorate;
        const int count = static_cast<int>(items.size());
        if (count == 0) return where + "has no item";
        // An index is the last decimal digit of the id, so an area has no more than ten distinct
        // ones to give out.
        if (count > 10) return where + "has " + std::to_string(count) + " items (at most 10)";
        for (std::size_t r = 0; r < area.ListReward.size(); ++r) {
            const DecorateRewardDataModel& reward = area.ListReward[r];
            const int type = static_cast<int>(reward.Type);
            const std::string what = where + "reward " + std::to_string(r) + " ";
            // The bounds come from the first and last accepted enum values, while the message
            // spells out 0..5. A new booster type beyond Coin needs both changed.
            if (type < static_cast<int>(TypeBoosterIngame::AddSlot) || type > static_cast<int>(TypeBoosterIngame::Coin)) {
                return what + "has the type " + std::to_string(type) + " outside 0..5";
            }
            if (reward.Value < 1) return what + "gives " + std::to_string(reward.Value) + " (a reward gives 1 or more)";
        }
        // One slot per index. With exactly `count` items, each index below `count` and none
        // shared, the indexes must fill 0 .. count - 1 without a gap, so no separate check for
        // holes is needed.
        std::vector<bool> indexTaken(static_cast<std::size_t>(count), false);
        // Blocks are counted from 1, so these two vectors have one slot more than there are items
        // and slot 0 stays unused.
        std::vector<int> mains(static_cast<std::size_t>(count) + 1, 0);
        std::vector<bool> hasFollowUp(static_cast<std::size_t>(count) + 1, false);
        for (const DecorateItemDataModel& item : items) {
            const std::string what = where + "item " + std::to_string(item.AvatarID) + " ";
            if (!ids.insert(item.AvatarID).second) return what + "uses an id another item has";
            // Id 23 gives index 3, which fits an area of four items but not one of three. A
            // negative id gives a remainder of 0 or below, so the sign is tested as well before
            // the index is used on the vector.
            const int index = item.AvatarID % 10;
            if (item.AvatarID < 0 || index >= count) {
                return what + "has the index " + std::to_string(index) + " outside 0.." + std::to_string(count - 1);
            }
            if (indexTaken[static_cast<std::size_t>(index)]) return what + "shares its index with another item";
            indexTaken[static_cast<std::size_t>(index)] = true;
            // The whole part of priorityLevel is the block, and a fraction marks a follow-up: 2.0
            // is a main entry of block 2, while 2.5 is a follow-up in the same block.
            const float block = std::floor(item.priorityLevel);
            // The range is tested before the cast to an unsigned index, because converting a
            // negative or too large float would be undefined. Written as a negated range, the test
            // also turns away NaN, for which both comparisons are false.
            if (!(block >= 1.0f && block <= static_cast<float>(count))) {
                return what + "has the block " + NumberText(item.priorityLevel) + " outside 1.." + std::to_string(count);
            }
            const auto b = static_cast<std::size_t>(block);
            if (item.priorityLevel == block) {
                if (++mains[b] > 3) return where + "has more than three main entries in block " + std::to_string(b);
            } else {
                hasFollowUp[b] = true;
            }
        }
        // This has to wait until all items are counted, since a follow-up may be listed before the
        // main entry of its block. A block with neither kind is accepted.
        for (std::size_t b = 1; b < mains.size(); ++b) {
            if (hasFollowUp[b] && mains[b] == 0) return where + "has follow-ups in block " + std::to_string(b) + " but no main entry";
        }
        for (const DecorateItemDataModel& item : items) {
            if (item.Price < 1) {
                return where + "item " + std::to_string(item.AvatarID) + " has the price " + std::to_string(item.Price) +
                       " (an item costs 1 star or more)";
            }
        }
    }
    return {};
}

// Reads and checks into a temporary and moves it into `target` only at the end, so a rejected
// table leaves the target exactly as it was. The check returns the problem as text, or an empty
// string when there is none.
template <class Table>
void LoadInto(Table& target, const char* path, const char* listKey, std::string (*check)(const Table&)) {
    std::optional<Table> table = ReadTable<Table>(path, listKey);
    if (!table) return;
    if (std::string problem = check(*table); !problem.empty()) {
        TableError(path, problem);
        return;
    }
    target = std::move(*table);
}

}  // namespace

// A function-local static is built on first use, so the services can be wired before any
// GameManager exists. Callers get the one shared object and may fill its entries in place.
GameManager::StartupServices& GameManager::Services() {
    static StartupServices services;
    return services;
}

// The order matters: analytics starts before the location event is logged, and the remote
// configuration is loaded before the report that reads it. An unwired service costs only a
// warning, and the later steps still run.
void GameManager::Initialize() {
    StartupServices& services = Services();
    if (services.FirebaseInitialize) {
        services.FirebaseInitialize();
    } else {
        engine::Log::Warning(std::string(kLog) + "no analytics service; start-up goes on without it");
    }
    if (services.AdsInitConsent) {
        services.AdsInitConsent(false);
    } else {
        engine::Log::Warning(std::string(kLog) + "no ad manager; start-up goes on without the consent flow");
    }
    LoadLocalRemoteConfig();
    // The template song catalogue is not built; its start-up step only reported the location.
    ReportUserLocation();
    GetCurrentVibrationSetting();
    // A second Initialize finds the handle set and adds no second hook. Without a running engine
    // nothing is registered and the handle stays 0, so a later call can still do it.
    if (m_app->m_sceneLoadedHook == 0) {
        if (engine::Engine* running = engine::Engine::TryCurrent()) {
            // The callback captures `this`, so it must not outlive the manager; OnDestroy removes
            // it. Clearing the stack on a scene load keeps the back key from running actions that
            // belong to the scene just left.
            m_app->m_sceneLoadedHook = running->scenes().AddSceneLoaded([this](engine::SceneInfo) { ClearButtonBackAction(); });
        }
    }
}

// The handle is reset even when the engine is already gone, so calling this again does nothing.
void GameManager::OnDestroy() {
    if (m_app->m_sceneLoadedHook != 0) {
        if (engine::Engine* running = engine::Engine::TryCurrent()) running->scenes().Remove(m_app->m_sceneLoadedHook);
        m_app->m_sceneLoadedHook = 0;
    }
}

void GameManager::LoadListsItemShopData() {
    if (m_app->m_isLoadShopData) return;
    // The maps, sharks and trails share the boats' record type, so their lists are also stored
    // under the "ListBoats" key.
    LoadInto(m_app->ListMapsData, GameDataFilePath::MAP_DATA_PATH, "ListBoats", CheckShopTable);
    LoadInto(m_app->ListBoatsData, GameDataFilePath::BOAT_DATA_PATH, "ListBoats", CheckShopTable);
    LoadInto(m_app->ListSharksData, GameDataFilePath::SHARK_DATA_PATH, "ListBoats", CheckShopTable);
    LoadInto(m_app->ListTrailsData, GameDataFilePath::TRAIL_DATA_PATH, "ListBoats", CheckShopTable);
    LoadInto(m_app->ListDecorateData, GameDataFilePath::DECORATE_DATA_PATH, "ListDecorate", CheckDecorateTable);
    LoadInto(m_app->ListLevelChallengeHard, GameDataFilePath::LEVEL_HARD_DATA_PATH, "ListLevel", CheckChallengeTable);
    LoadInto(m_app->ListLevelChallengeHardest, GameDataFilePath::LEVEL_HARDEST_DATA_PATH, "ListLevel", CheckChallengeTable);
    // Set whatever the outcome, so a table that failed is not read again by later calls and its
    // error is logged once.
    m_app->m_isLoadShopData = true;
}

void GameManager::ApplyLocalizeSupport(std::string_view localizeSupportText) {
    if (localizeSupportText.empty()) {
        m_app->m_localizeSupport = {};
        return;
    }
    // Parsing goes into a local first, so text that fails halfway cannot leave the live lists
    // partly replaced.
    LocalizeSupport parsed;
    if (!engine::FromJsonText(localizeSupportText, parsed)) {
        engine::Log::Warning(std::string(kLog) + "LocalizeSupport is not a JSON object; the country lists stay as they were");
        return;
    }
    m_app->m_localizeSupport = std::move(parsed);
}

void GameManager::GetCurrentVibrationSetting() {
    const engine::Preferences* prefs = SaveSetting::Prefs();
    const int stored = prefs ? KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::VIBRATION_STATUS)
                             : KSPlayerPrefsDefine::VIBRATION_STATUS.absent;
    // Only a stored 1 counts as on; any other number reads as off. Without preferences the
    // setting's own `absent` value decides.
    m_app->m_isVibration = stored == 1;
}

// The switch in memory is flipped first and stays flipped if storing fails, so the player's choice
// holds for this run and only its persistence is lost. Returns the new state.
bool GameManager::ChangeViabrtionSetting() {
    m_app->m_isVibration = !m_app->m_isVibration;
    engine::Preferences* prefs = SaveSetting::Prefs();
    if (!prefs || !prefs->SetInt(KSPlayerPrefsDefine::VIBRATION_STATUS, m_app->m_isVibration ? 1 : 0)) {
        engine::Log::Error(std::string(kLog) + "the vibration setting could not be stored");
    }
    return m_app->m_isVibration;
}

void GameManager::AddButtonBackAction(BackAction action) { ListExtension::Push(m_app->m_executionQueue, std::move(action)); }

void GameManager::RemoveButtonBackAction(const BackAction& action) {
    if (!action) {
        if (!m_app->m_executionQueue.empty()) m_app->m_executionQueue.erase(m_app->m_executionQueue.begin());
        return;
    }
    // With the same action pushed twice, the search from the front finds the newer one, and the
    // older stays on the stack.
    auto it = std::find(m_app->m_executionQueue.begin(), m_app->m_executionQueue.end(), action);
    if (it != m_app->m_executionQueue.end()) m_app->m_executionQueue.erase(it);
}

void GameManager::ExcuteButtonBackAction() {
    if (m_app->m_executionQueue.empty()) return;
    // Taken off first: the action may push or clear the stack.
    BackAction action = ListExtension::Pop(m_app->m_executionQueue);
    action();
}

void GameManager::ClearButtonBackAction() { m_app->m_executionQueue.clear(); }

std::size_t GameManager::ButtonBackActionCount() const { return m_app->m_executionQueue.size(); }

bool GameManager::IsLoadShopData() const { return m_app->m_isLoadShopData; }
const ListItemDataModel& GameManager::ListBoatsData() const { return m_app->ListBoatsData; }
const ListItemDataModel& GameManager::ListMapsData() const { return m_app->ListMapsData; }
const ListItemDataModel& GameManager::ListSharksData() const { return m_app->ListSharksData; }
const ListItemDataModel& GameManager::ListTrailsData() const { return m_app->ListTrailsData; }
const ListDecorateItemDataModel& GameManager::ListDecorateData() const { return m_app->ListDecorateData; }
const ChallengeLevelDataModel& GameManager::ListLevelChallengeHard() const { return m_app->ListLevelChallengeHard; }
const ChallengeLevelDataModel& GameManager::ListLevelChallengeHardest() const { return m_app->ListLevelChallengeHardest; }
const LocalizeSupport& GameManager::LocalizeSupportData() const { return m_app->m_localizeSupport; }
bool GameManager::IsVibration() const { return m_app->m_isVibration; }

void GameManager::OnTriggerVibration() {
    if (m_app->m_isVibration) engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
}

void GameManager::OnTriggerVibrationEX(int type) {
    if (m_app->m_isVibration) engine::Haptics::PlayPreset(type);
}

// A new press during a running buzz sets the countdown back to 1, so the stop is counted from the
// latest press.
void GameManager::OntriggerButton() {
    if (!m_app->m_isVibration) return;
    engine::Haptics::PlayConstant(0.8f, 1.0f, 0.007f);
    m_app->m_startedHaptic = true;
    m_app->m_realTimeVibration = 1;
}

// With the counter at 1, the first step lowers it to 0 and the second stops the haptic. The
// vibration setting is not consulted here, so a buzz already started is still ended after the
// player switches vibration off.
void GameManager::FixedUpdate() {
    AppState& app = *m_app;
    if (!app.m_startedHaptic) return;
    if (app.m_realTimeVibration <= 0) {
        app.m_startedHaptic = false;
        engine::Haptics::Stop();
    } else {
        --app.m_realTimeVibration;
    }
}

void GameManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ExcuteButtonBackAction();
}

// The network's country wins over the language: "vn" with any language gives "VN". With no network
// country, language 10 gives "US" and 42, the last entry, also "US", while -1 or 43 gives
// "UNKNOW".
std::string GameManager::CountryCodeFor(std::string_view networkCountry, int systemLanguage) {
    if (!networkCountry.empty()) return Upper(networkCountry);
    if (systemLanguage < 0 || systemLanguage >= static_cast<int>(COUTRY_CODES.size())) return Upper("unknow");
    return Upper(COUTRY_CODES[static_cast<std::size_t>(systemLanguage)]);
}

std::string GameManager::GetCurrentSystemLanguage() const {
    // A desktop's bridge has no mobile network, so its network country is empty.
    return CountryCodeFor(engine::ServiceHub::Android().NetworkCountryIso(),
                          static_cast<int>(engine::DeviceInfo::systemLanguage()));
}

std::string GameManager::ReportUserLocation() {
    const RemoteConfigDataModel& remote = RemoteConfigData();
    // A SongIndex other than 0 ends the report before any country is looked up. RemoteConfigData
    // above loads the record if none is live, so this also works before Initialize.
    if (remote.SongIndex != 0) return {};
    std::string country = GetCurrentSystemLanguage();
    // A non-empty debug country replaces the detected one. It is not upper-cased here, and the
    // lists are compared by exact spelling, so its case must match theirs.
    if (const KSGameConfig* config = KSGameConfig::TryInstance()) {
        if (std::string debugCountry = config->DebugCountry(); !debugCountry.empty()) country = std::move(debugCountry);
    }
    std::string id = "global";
    // Captures `country` by reference and comes after the debug override, so the searches use the
    // final value.
    const auto holds = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), country) != list.end();
    };
    // The country list is tried first. If that is switched off or does not hold the country,
    // regions are tried when enabled, and "global" remains otherwise. For "VN" listed in
    // ListCountry with SongUseCountry on, the id is "VN"; when only a region lists it, the id is
    // that region's.
    if (remote.SongUseCountry && holds(m_app->m_localizeSupport.ListCountry)) {
        id = country;
    } else if (remote.SongUseRegion) {
        // The first region that lists the country wins, so the order of ListRegion decides when
        // regions overlap.
        for (const RegionDataModel& region : m_app->m_localizeSupport.ListRegion) {
            if (holds(region.ListCountry)) {
                id = region.ID;
                break;
            }
        }
    }
    // The id is returned whether or not the event could be sent, so the result does not show that
    // analytics received it.
    if (Services().TrackingLogEvent) {
        Services().TrackingLogEvent(TrackingEventName::USER_LOCATION_DETECTED, id);
    } else {
        engine::Log::Warning(std::string(kLog) + "no analytics; the location report was not sent");
    }
    return id;
}

}  // namespace ostrivo
