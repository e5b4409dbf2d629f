/*
 * Runs GameManager against real table files, preferences and an engine, with its outside services
 * left unset or replaced by recording lambdas. One group loads the data tables and breaks them one
 * at a time; the others follow the start-up order, the country behind location reports, the
 * back-action stack, and the vibration setting with the haptics that obey it. The base fixture
 * gives each test its own data folder, and the table fixture adds a resource folder that can be
 * damaged without touching the shipped files. Tests mostly go through the shared manager, but each
 * broken table gets a new one, because a manager reads its tables once.
 */
#include <gtest/gtest.h>

#include "tests/support/ScopedLocale.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/data/ChallengeLevelDataModel.h"
#include "core/startup/GameManager.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/data/ListItemDataModel.h"
#include "core/config/LocalizeSupport.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/platform/Haptics.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/runtime/SceneManager.h"
#include "engine/services/ServiceHub.h"
#include "engine/services/ServiceScenario.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

// The table fixture copies these files, and they are restored before each broken case. A case has
// to name one of them, or its damage would carry over into the next case.
const char* const kTables[] = {"ShopBoatData", "ShopMapData", "ShopSharkData", "ShopTrailData",
                               "DecorateData", "LevelHard",   "LevelHardest"};

// A data folder of our own, the services left unwired.
class GameManagerAppTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Done before the test body runs, so that preferences opened there land in the temporary
        // folder.
        SaveSetting::Configure(m_data.Path());
        GameManager::Services() = {};
    }
    void TearDown() override {
        // The services may hold lambdas that capture locals of the finished test by reference, so
        // they are dropped here. Storage is reset while the data folder still exists, as m_data is
        // destroyed later, with the fixture.
        GameManager::Services() = {};
        SaveSetting::Reset();
    }

    engine::test::TempDir m_data;
};

// The shipped tables copied into a resource folder of our own, so one can be broken.
class GameManagerTablesTest : public GameManagerAppTest {
protected:
    void SetUp() override {
        GameManagerAppTest::SetUp();
        // Remembered before the root changes: it is the source of the copies and the root that
        // TearDown restores for later tests.
        m_shipped = engine::Resources::Root();
        fs::create_directories(m_resources / "Database");
        for (const char* table : kTables) {
            fs::copy_file(m_shipped / "Database" / (std::string(table) + ".json"),
                          m_resources / "Database" / (std::string(table) + ".json"));
        }
        engine::Resources::SetRoot(m_resources.Path());
    }
    void TearDown() override {
        engine::Resources::SetRoot(m_shipped);
        GameManagerAppTest::TearDown();
    }
    void WriteTable(const std::string& table, const std::string& text) {
        // Truncating makes the new text replace the whole table, and binary mode keeps its bytes
        // as given.
        std::ofstream(m_resources / "Database" / (table + ".json"), std::ios::binary | std::ios::trunc) << text;
    }

    engine::test::TempDir m_resources;
    fs::path m_shipped;
};

std::vector<const ListItemDataModel*> ShopTabs(const GameManager& m) {
    // The order boat, map, shark, trail has to match the starter ids, which the caller pairs with
    // these lists by index. The pointers refer to the manager's own lists, so the manager must
    // outlive them.
    return {&m.ListBoatsData(), &m.ListMapsData(), &m.ListSharksData(), &m.ListTrailsData()};
}

TEST_F(GameManagerAppTest, ShippedTablesLoadWithUsableContent) {
    // Capture starts before the load, so that errors logged while reading the tables are seen.
    engine::LogCapture log;
    GameManager* manager = GameManager::Instance();
    manager->LoadListsItemShopData();
    ASSERT_TRUE(manager->IsLoadShopData());
    for (const engine::LogCapture::Line& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }

    // Every tab sells something for coins and something for ads, and holds the starter item.
    const int starter[] = {100001, 0, 100001, 100001};  // the new player's boat, map, shark, trail
    const std::vector<const ListItemDataModel*> tabs = ShopTabs(*manager);
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        SCOPED_TRACE(t);
        const auto& items = tabs[t]->ListBoats;
        ASSERT_FALSE(items.empty());
        bool coin = false, ads = false, hasStarter = false;
        for (const ShopItemDataModel& item : items) {
            // A price above 0 means coins; a price of 0 with an ad count means ads. One item
            // therefore never satisfies both, and each tab needs at least two items to pass.
            coin |= item.Price > 0;
            ads |= item.Price == 0 && item.CountAdsToUnlock > 0;
            hasStarter |= item.BoatID == starter[t];
            EXPECT_FALSE(item.ItemName.empty());
        }
        EXPECT_TRUE(coin);
        EXPECT_TRUE(ads);
        EXPECT_TRUE(hasStarter);
    }

    const auto& areas = manager->ListDecorateData().ListDecorate;
    // These are ASSERTs because the lines after them index element 0, which an empty list does not
    // have.
    ASSERT_FALSE(areas.empty());
    EXPECT_FALSE(areas[0].DecorateName.empty());
    EXPECT_FALSE(areas[0].ListItemInDecorate.empty());
    EXPECT_FALSE(areas[0].ListReward.empty());
    ASSERT_FALSE(manager->ListLevelChallengeHard().ListLevel.empty());
    ASSERT_FALSE(manager->ListLevelChallengeHardest().ListLevel.empty());
    // The first hard challenge opens before the first hardest one.
    EXPECT_LT(manager->ListLevelChallengeHard().ListLevel[0].LevelToUnlock,
              manager->ListLevelChallengeHardest().ListLevel[0].LevelToUnlock);
}

TEST_F(GameManagerTablesTest, ABrokenTableIsReportedAndTheOthersStillLoad) {
    struct Case {
        const char* name;
        const char* table;
        std::string text;  // empty: the file is removed
        const char* message;
    };
    // A valid entry, including the price: a decoration item without one reads as price 0 and is
    // refused.
    const std::string item = R"({"AvatarID":0,"ItemName":"Pier","Price":1,"priorityLevel":1})";
    // Leaves four brackets open, which its uses close with ]}]}: the item list, the area, the area
    // list and the object. In the entries a whole priorityLevel marks a main entry of that block
    // and a fraction a follow-up, so 2.5 is a follow-up in block 2. A block holds at most three
    // main entries.
    const std::string area = R"({"ListDecorate":[{"DecorateName":"Old Harbour","ListItemInDecorate":[)";
    // Some texts break more than the rule their message names. In "index shared" the entry with
    // AvatarID 10 also has no price, yet the index must be what is reported; in "second area
    // broken" the same entry has a valid index and the price is reported. Index and block checks
    // therefore come before the price check, and a table yields one report however many rules it
    // breaks.
    const Case cases[] = {
        {"missing", "ShopSharkData", "", "is missing"},
        {"cut short", "ShopBoatData", R"({"ListBoats":[{"BoatID":1})", "is not a JSON object"},
        {"wrong list key", "ShopMapData", R"({"ListMaps":[]})", "has no \"ListBoats\" list"},
        {"entry not a record", "ShopTrailData", R"({"ListBoats":[{"BoatID":1},7]})", "entry 1 of \"ListBoats\" that is not a record"},
        {"id twice", "ShopBoatData", R"({"ListBoats":[{"BoatID":100001},{"BoatID":100001}]})", "lists the id 100001 twice"},
        {"challenge twice", "LevelHard", R"({"ListLevel":[{"IndexChallengeData":2},{"IndexChallengeData":2}]})",
         "lists the challenge 2 twice"},
        {"no area", "DecorateData", R"({"ListDecorate":[]})", "has no area"},
        {"index past the count", "DecorateData",
         area + item + R"(,{"AvatarID":2,"priorityLevel":1}]}]})", "has the index 2 outside 0..1"},
        {"index shared", "DecorateData",
         area + item + R"(,{"AvatarID":10,"priorityLevel":1}]}]})", "shares its index"},
        {"block past the count", "DecorateData", area + R"({"AvatarID":0,"priorityLevel":2}]}]})",
         "has the block"},
        {"four main entries", "DecorateData",
         area + R"({"AvatarID":0,"priorityLevel":1},{"AvatarID":1,"priorityLevel":1},
                  {"AvatarID":2,"priorityLevel":1},{"AvatarID":3,"priorityLevel":1}]}]})",
         "more than three main entries in block 1"},
        {"follow-up without main", "DecorateData",
         area + R"({"AvatarID":0,"priorityLevel":1},{"AvatarID":1,"priorityLevel":2.5}]}]})",
         "follow-ups in block 2 but no main entry"},
        {"negative shop price", "ShopSharkData", R"({"ListBoats":[{"BoatID":1},{"BoatID":2,"Price":-100}]})",
         "entry 1 (id 2) has the price -100"},
        {"negative ad count", "ShopMapData", R"({"ListBoats":[{"BoatID":7,"CountAdsToUnlock":-1}]})",
         "entry 0 (id 7) asks for -1 ads"},
        {"free decoration item", "DecorateData", area + R"({"AvatarID":0,"priorityLevel":1,"Price":0}]}]})",
         "area 0 \"Old Harbour\" item 0 has the price 0"},
        {"reward type past coins", "DecorateData",
         R"({"ListDecorate":[{"DecorateName":"Old Harbour","ListReward":[{"Type":5,"Value":10},{"Type":6,"Value":1}],
             "ListItemInDecorate":[)" + item + "]}]}",
         "area 0 \"Old Harbour\" reward 1 has the type 6 outside 0..5"},
        {"reward of nothing", "DecorateData",
         R"({"ListDecorate":[{"DecorateName":"Old Harbour","ListReward":[{"Type":1,"Value":0}],
             "ListItemInDecorate":[)" + item + "]}]}",
         "reward 0 gives 0"},
        {"second area broken", "DecorateData",
         R"({"ListDecorate":[{"DecorateName":"Old Harbour","ListItemInDecorate":[)" + item +
             R"(]},{"DecorateName":"Seaside","ListItemInDecorate":[{"AvatarID":10,"priorityLevel":1}]}]})",
         "area 1 \"Seaside\" item 10 has the price 0"},
        {"challenge at level 0", "LevelHardest", R"({"ListLevel":[{"IndexChallengeData":4,"LevelToUnlock":0}]})",
         "entry 0 (challenge 4) opens at level 0"},
        {"challenge paying less than nothing", "LevelHard",
         R"({"ListLevel":[{"IndexChallengeData":0,"LevelToUnlock":5},{"IndexChallengeData":1,"LevelToUnlock":9,"RewardStar":-2}]})",
         "entry 1 (challenge 1) has a negative reward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back what the previous case overwrote or removed. Without overwrite_existing,
        // copy_file fails when the target is already there.
        for (const char* table : kTables) {
            fs::copy_file(m_shipped / "Database" / (std::string(table) + ".json"),
                          m_resources / "Database" / (std::string(table) + ".json"), fs::copy_options::overwrite_existing);
        }
        if (c.text.empty()) {
            fs::remove(m_resources / "Database" / (std::string(c.table) + ".json"));
        } else {
            WriteTable(c.table, c.text);
        }

        // A new capture for each case, so that the count of 1 below cannot include an earlier
        // report.
        engine::LogCapture log;
        // A manager of its own, because the shared one would keep the tables of the first case.
        GameManager manager;
        manager.LoadListsItemShopData();
        // One report in total also means that none of the six intact tables was complained about.
        ASSERT_EQ(log.Count("[GameManager] data table"), 1u);
        // The closing quote is part of the match, so a report on LevelHardest does not pass for
        // one on LevelHard.
        EXPECT_TRUE(log.Contains(std::string("\"Database/") + c.table + "\""));
        EXPECT_TRUE(log.Contains(c.message));

        const std::vector<std::pair<std::string, std::size_t>> sizes = {
            {"ShopBoatData", manager.ListBoatsData().ListBoats.size()},
            {"ShopMapData", manager.ListMapsData().ListBoats.size()},
            {"ShopSharkData", manager.ListSharksData().ListBoats.size()},
            {"ShopTrailData", manager.ListTrailsData().ListBoats.size()},
            {"DecorateData", manager.ListDecorateData().ListDecorate.size()},
            {"LevelHard", manager.ListLevelChallengeHard().ListLevel.size()},
            {"LevelHardest", manager.ListLevelChallengeHardest().ListLevel.size()},
        };
        for (const auto& [table, size] : sizes) {
            if (table == c.table) {
                // A broken table ends up empty as a whole: in "second area broken" the valid first
                // area is dropped as well.
                EXPECT_EQ(size, 0u) << table;
            } else {
                EXPECT_GT(size, 0u) << table;
            }
        }
    }
}

TEST_F(GameManagerTablesTest, TablesAreReadOnce) {
    GameManager* manager = GameManager::Instance();
    manager->LoadListsItemShopData();
    const std::size_t boats = manager->ListBoatsData().ListBoats.size();
    // The file now lists no boats, so a second read would show up as a changed count.
    WriteTable("ShopBoatData", R"({"ListBoats":[]})");
    manager->LoadListsItemShopData();
    EXPECT_EQ(manager->ListBoatsData().ListBoats.size(), boats);
}

TEST_F(GameManagerAppTest, InitializeRunsItsStepsInOrder) {
    std::vector<std::string> calls;
    GameManager* manager = GameManager::Instance();
    // The recorded text depends on HasRemoteConfig() at the moment of the call, so the comparison
    // below checks where each step stands relative to the remote config as well as the order of
    // the calls.
    GameManager::Services().FirebaseInitialize = [&] {
        calls.push_back(manager->HasRemoteConfig() ? "firebase after config" : "firebase");
    };
    GameManager::Services().AdsInitConsent = [&](bool flag) {
        calls.push_back(std::string(manager->HasRemoteConfig() ? "consent after config " : "consent ") +
                        (flag ? "true" : "false"));
    };
    GameManager::Services().TrackingLogEvent = [&](std::string_view name, std::string_view id) {
        calls.push_back(std::string(manager->HasRemoteConfig() ? "" : "before config: ") + std::string(name) + " " +
                        std::string(id));
    };
    // Stored before Initialize, which has to read it. With nothing stored vibration would come out
    // on, and the check for off below would fail.
    ASSERT_TRUE(SaveSetting::Prefs()->SetInt("vibration_status", 0));

    manager->Initialize();
    // Firebase and consent run while there is no remote config yet. The location report follows
    // it, as the missing "before config" prefix shows.
    EXPECT_EQ(calls, (std::vector<std::string>{"firebase", "consent false", "user_location_detected global"}));
    EXPECT_FALSE(manager->IsVibration());

    // The scene-load hook is in place: a load empties the back-action stack.
    m_engine.scenes().Register(0, "Empty", [] {});
    // Nobody presses back or removes this action, so the load alone can account for the stack
    // being empty afterwards.
    manager->AddButtonBackAction(BackAction([] {}));
    m_engine.scenes().LoadSceneNow(0);
    EXPECT_EQ(manager->ButtonBackActionCount(), 0u);
}

TEST_F(GameManagerAppTest, InitializeWithoutServicesGoesOn) {
    engine::LogCapture log;
    // The fixture leaves the services unset, so Initialize finds neither analytics nor ads. It has
    // to log both and still reach the remote config and the vibration setting.
    GameManager* manager = GameManager::Instance();
    manager->Initialize();
    EXPECT_TRUE(manager->HasRemoteConfig());
    EXPECT_TRUE(manager->IsVibration());  // absent setting: on
    EXPECT_TRUE(log.Contains("no analytics service"));
    EXPECT_TRUE(log.Contains("no ad manager"));
}

TEST_F(GameManagerAppTest, LocationReportNamesCountryRegionOrGlobal) {
    struct Case {
        const char* name;
        int songIndex;
        bool useCountry;
        bool useRegion;
        const char* localize;
        const char* reported;  // null: nothing reported
    };
    // The detected country comes from the device; these lists are built around it.
    GameManager* manager = GameManager::Instance();
    // Whatever country this machine yields, the lists below include it or leave it out on purpose,
    // so the expected results do not depend on where the test runs. ZZ serves as a country other
    // than the detected one.
    const std::string here = manager->GetCurrentSystemLanguage();
    // The region "north" comes first but does not hold the detected country, so the answer "home"
    // shows that regions are searched by their members and not simply taken from the front.
    const std::string countries = R"({"ListCountry":["ZZ",")" + here + R"("],"ListRegion":[{"ID":"north","ListCountry":["ZZ"]},{"ID":"home","ListCountry":[")" + here + R"("]}]})";
    const std::string regionsOnly = R"({"ListCountry":["ZZ"],"ListRegion":[{"ID":"home","ListCountry":[")" + here + R"("]}]})";
    const std::string elsewhere = R"({"ListCountry":["ZZ"],"ListRegion":[{"ID":"north","ListCountry":["ZZ"]}]})";
    // The country is tried first, then its region, then "global", and a switch that is off skips
    // its step. The last case runs after one that loaded full lists: it gives "global" because the
    // empty text clears them. Had they stayed, the detected country would be found and reported.
    const Case cases[] = {
        {"a fixed catalogue reports nothing", 2, true, true, countries.c_str(), nullptr},
        {"the country is listed", 0, true, true, countries.c_str(), here.c_str()},
        {"countries off: the first region holding it", 0, false, true, countries.c_str(), "home"},
        {"country not listed: its region", 0, true, true, regionsOnly.c_str(), "home"},
        {"nowhere listed", 0, true, true, elsewhere.c_str(), "global"},
        {"both off", 0, false, false, countries.c_str(), "global"},
        {"no lists", 0, true, true, "", "global"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> reported;
        // Captures this round's `reported` by reference. The next round replaces the hook before
        // anything is reported again, and TearDown drops the last one.
        GameManager::Services().TrackingLogEvent = [&](std::string_view name, std::string_view id) {
            EXPECT_EQ(name, "user_location_detected");
            reported.emplace_back(id);
        };
        RemoteConfigDataModel remote;
        remote.SongIndex = c.songIndex;
        remote.SongUseCountry = c.useCountry;
        remote.SongUseRegion = c.useRegion;
        remote.LocalizeSupport = c.localize;
        // Brings in the switches and the country lists together, so it has to come before the
        // report that reads them.
        manager->UpdateNewRemoteconfig(remote, false);

        const std::string id = manager->ReportUserLocation();
        // The returned id and the logged one are checked separately, so neither can change without
        // the other unnoticed. When nothing is to be reported, the id is empty and no event is
        // logged.
        if (c.reported) {
            EXPECT_EQ(id, c.reported);
            EXPECT_EQ(reported, std::vector<std::string>{c.reported});
        } else {
            EXPECT_TRUE(id.empty());
            EXPECT_TRUE(reported.empty());
        }
    }
}

TEST_F(GameManagerAppTest, UnparsableCountryListsKeepThePreviousOnes) {
    GameManager* manager = GameManager::Instance();
    manager->ApplyLocalizeSupport(R"({"ListCountry":["VN"],"ListRegion":[{"ID":"asia","ListCountry":["VN","TH"]}]})");
    ASSERT_EQ(manager->LocalizeSupportData().ListRegion.size(), 1u);
    EXPECT_EQ(manager->LocalizeSupportData().ListRegion[0].ListCountry, (std::vector<std::string>{"VN", "TH"}));
    // Text cut off after the key does not parse and leaves the earlier lists in place. Empty text
    // is not treated as such a failure: it clears both lists, as the next call shows.
    manager->ApplyLocalizeSupport("{\"ListCountry\":");
    EXPECT_EQ(manager->LocalizeSupportData().ListCountry, std::vector<std::string>{"VN"});
    manager->ApplyLocalizeSupport("");
    EXPECT_TRUE(manager->LocalizeSupportData().ListCountry.empty());
    EXPECT_TRUE(manager->LocalizeSupportData().ListRegion.empty());
}

// CountryCodeFor gets both of its inputs as arguments, so this test needs neither the engine nor
// the fixture.
TEST(GameManagerCountryTest, NetworkCountryElseTheLanguageTable) {
    struct Case {
        const char* network;
        int language;
        const char* country;
    };
    // Index 42 is the last with an entry; 43 and -1 fall outside the table and give the fallback
    // text, which is compared letter for letter. A network code makes the language irrelevant:
    // "vn" with 16 gives VN, although 16 alone gives JR.
    const Case cases[] = {
        {"", 16, "JR"},      // Greek, as stored
        {"", 18, "HU"},      // Hungarian
        {"", 10, "US"},      // English
        {"", 34, "MX"},      // Spanish
        {"", 41, "CN"},      // ChineseTraditional
        {"", 42, "US"},      // Unknown
        {"", 43, "UNKNOW"},  // past the table
        {"", -1, "UNKNOW"},
        {"vn", 16, "VN"},    // the network wins, upper-cased
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameManager::CountryCodeFor(c.network, c.language), c.country) << c.network << " " << c.language;
    }
}

TEST_F(GameManagerAppTest, VibrationSettingFlipsAndIsStored) {
    GameManager* manager = GameManager::Instance();
    engine::Preferences& prefs = *SaveSetting::Prefs();
    // Nothing is stored in the new data folder, and an absent setting reads as on.
    manager->GetCurrentVibrationSetting();
    EXPECT_TRUE(manager->IsVibration());
    // The return value is the state after the flip, and the flip is stored at once.
    EXPECT_FALSE(manager->ChangeViabrtionSetting());
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(prefs.GetInt("vibration_status", -1), 0);
    EXPECT_TRUE(manager->ChangeViabrtionSetting());
    EXPECT_EQ(prefs.GetInt("vibration_status", -1), 1);
    // The second flip left vibration on, so the reload has to turn it off for this check to pass.
    ASSERT_TRUE(prefs.SetInt("vibration_status", 7));  // only 1 is on
    manager->GetCurrentVibrationSetting();
    EXPECT_FALSE(manager->IsVibration());
}

TEST_F(GameManagerAppTest, BackActionStackRunsNewestFirst) {
    GameManager* manager = GameManager::Instance();
    std::vector<std::string> ran;
    // Kept as named objects so that b can later be removed by passing the same action again.
    const BackAction a([&] { ran.push_back("a"); });
    const BackAction b([&] { ran.push_back("b"); });
    const BackAction c([&] { ran.push_back("c"); });
    manager->AddButtonBackAction(a);
    manager->AddButtonBackAction(b);
    manager->AddButtonBackAction(c);
    manager->AddButtonBackAction(BackAction([&] { ran.push_back("d"); }));

    // The stack holds a, b, c, d here, and the three calls leave a, c.
    manager->RemoveButtonBackAction(b);                  // that one, wherever it stands
    manager->RemoveButtonBackAction(BackAction([] {}));  // never pushed: nothing
    manager->RemoveButtonBackAction();                   // no action: the newest (d)
    ASSERT_EQ(manager->ButtonBackActionCount(), 2u);

    // The back key runs the newest; an action may push another, which runs next.
    manager->AddButtonBackAction(BackAction([&] {
        ran.push_back("e");
        manager->AddButtonBackAction(BackAction([&] { ran.push_back("f"); }));
    }));
    // Key-down and key-up get a frame each, so that the next press arrives as a new key-down and
    // not as a key still held.
    const auto pressBack = [&] {
        engine::InputEvent press;
        press.kind = engine::InputEvent::Kind::KeyDown;
        press.key = engine::KeyCode::Escape;
        m_engine.input().Feed(press);
        Frames(1);
        press.kind = engine::InputEvent::Kind::KeyUp;
        m_engine.input().Feed(press);
        Frames(1);
    };
    for (int i = 0; i < 5; ++i) pressBack();  // the last presses find the stack empty
    EXPECT_EQ(ran, (std::vector<std::string>{"e", "f", "c", "a"}));
    EXPECT_EQ(manager->ButtonBackActionCount(), 0u);

    manager->AddButtonBackAction(a);
    manager->ClearButtonBackAction();
    // Running the back action on a cleared stack does nothing, so `ran` keeps the four entries
    // from the key presses.
    manager->ExcuteButtonBackAction();
    EXPECT_EQ(ran.size(), 4u);
}

using testing_support::ScopedLocale;

TEST_F(GameManagerAppTest, DesktopCountryComesFromTheLocale) {
    // The language decides, not the territory: pt_PT gives BR and en_GB gives US. The plain "C"
    // locale gives US as well.
    const std::pair<const char*, const char*> cases[] = {
        {"el_GR.UTF-8", "JR"}, {"hu_HU.UTF-8", "HU"}, {"pt_PT", "BR"}, {"en_GB.UTF-8", "US"}, {"C", "US"},
    };
    GameManager* manager = GameManager::Instance();
    for (const auto& [locale, country] : cases) {
        ScopedLocale scoped(locale);
        EXPECT_EQ(manager->GetCurrentSystemLanguage(), country) << locale;
    }

    // A device bridge that reports a mobile network's country wins over the language.
    std::string error;
    const auto scenario = engine::ServiceScenario::Parse(R"({"device":{"networkCountryIso":"vn"}})", error);
    // Stops here if the text did not parse, because the scenario is dereferenced on the next line.
    ASSERT_TRUE(scenario) << error;
    // The installed services are shared state, so they are reset below. Meanwhile the Greek locale
    // would give JR, which makes VN attributable to the network country, and after the reset JR
    // comes back.
    engine::ServiceHub::InstallStandIns(*scenario, {});
    ScopedLocale greek("el_GR.UTF-8");
    EXPECT_EQ(manager->GetCurrentSystemLanguage(), "VN");
    engine::ServiceHub::Reset();
    EXPECT_EQ(manager->GetCurrentSystemLanguage(), "JR");
}

TEST_F(GameManagerAppTest, HapticsFollowTheVibrationSetting) {
    GameManager* manager = GameManager::Instance();
    // Initialize has not run in this test, so the setting is loaded by hand; with nothing stored
    // it is on.
    manager->GetCurrentVibrationSetting();
    engine::Haptics::ClearRecorded();

    manager->OnTriggerVibration();
    manager->OnTriggerVibrationEX(6);
    manager->OntriggerButton();
    std::vector<engine::HapticRecord> played = engine::Haptics::Recorded();
    // An ASSERT, since the checks below index three records.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].pattern, "LightImpact");
    EXPECT_EQ(played[1].pattern, "HeavyImpact");
    EXPECT_EQ(played[2].pattern, "Constant");
    EXPECT_FLOAT_EQ(played[2].amplitude, 0.8f);
    EXPECT_FLOAT_EQ(played[2].frequency, 1.0f);
    ASSERT_EQ(played[2].durations.size(), 1u);
    EXPECT_FLOAT_EQ(played[2].durations[0], 0.007f);

    // The button tick is stopped on the second physics step after it starts, once.
    engine::Haptics::ClearRecorded();
    // The counts rest on each 0.02 s frame bringing one physics step. The first step records
    // nothing, the second records the stop, and the five after that add no further one.
    m_engine.RunFrames(1, 0.02);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    m_engine.RunFrames(1, 0.02);
    ASSERT_EQ(engine::Haptics::Recorded().size(), 1u);
    EXPECT_EQ(engine::Haptics::Recorded()[0].pattern, "Stop");
    m_engine.RunFrames(5, 0.02);
    EXPECT_EQ(engine::Haptics::Recorded().size(), 1u);

    // Vibration off: none of the three does anything.
    manager->ChangeViabrtionSetting();
    engine::Haptics::ClearRecorded();
    manager->OnTriggerVibration();
    manager->OnTriggerVibrationEX(6);
    manager->OntriggerButton();
    // Three frames reach past the second physics step, where the stop of a button tick would be
    // recorded. An empty record therefore shows that no stop was scheduled either.
    m_engine.RunFrames(3, 0.02);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
}

}  // namespace
}  // namespace ostrivo
