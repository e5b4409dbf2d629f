/*
 * Checks where GameManager takes its remote configuration record from, and when that record is
 * written back to the cache. The fixture points SaveSetting and engine::Resources at two temporary
 * folders, so the encrypted cache and the plain default file can be planted independently. Tests
 * plant the files first and then ask a manager for its record, because a record that is already
 * live is not loaded again. The tests follow the order of sources, the fixed address of the live
 * record, and an override that a later fetch replaces and saves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/startup/GameManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "engine/runtime/Resources.h"
#include "engine/storage/EncryptedFileStore.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

// A data folder and a resource folder of our own per test.
class GameManagerRemoteConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The resource root is shared by the whole process, so the old value is kept for TearDown
        // to put back; otherwise later tests would go on reading from this test's folder.
        m_oldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(m_resources.Path());
        fs::create_directories(m_resources / "Database");
        SaveSetting::Configure(m_data.Path());
    }
    void TearDown() override {
        SaveSetting::Reset();
        engine::Resources::SetRoot(m_oldRoot);
    }

    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the caller goes on. Opening truncates, so a second call replaces the text. A stream creates
    // no folders, hence the Database folder made in SetUp.
    void WriteDefaultFile(const std::string& text) {
        std::ofstream(m_resources / "Database/RemoteConfigData.json", std::ios::binary) << text;
    }
    // Every field but BannerLevelShow keeps its built-in value, so the banner level alone tells
    // which source a record came from.
    static std::string RecordWithBanner(int level) {
        RemoteConfigDataModel record;
        record.BannerLevelShow = level;
        return engine::ToJsonText(record);
    }
    // Reads the cache through the store and not through a manager, so it shows what was really
    // saved. An unreadable file and text that does not parse both give nullopt.
    std::optional<RemoteConfigDataModel> CachedRecord() {
        auto read = SaveSetting::Store()->Read(GameManager::RemoteConfigCacheFile);
        if (!read.Ok()) return std::nullopt;
        RemoteConfigDataModel record;
        if (!engine::FromJsonText(read.text, record)) return std::nullopt;
        return record;
    }
    bool SomethingMovedAside() const {
        for (const auto& entry : fs::directory_iterator(m_data.Path())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
        }
        return false;
    }

    engine::test::TempDir m_data;
    engine::test::TempDir m_resources;
    fs::path m_oldRoot;
};

TEST_F(GameManagerRemoteConfigTest, BuildsFromCacheThenDefaultFileThenBuiltInDefaults) {
    // Garbage cannot be decrypted, NotJson decrypts to text that is no record, and WrongType is a
    // readable record with a string where a number belongs.
    enum class Cache { None, Valid, Garbage, NotJson, WrongType };
    enum class Default { Missing, Empty, Valid, Garbage };
    struct Case {
        const char* name;
        Cache cache;
        Default file;
        int banner;  // cache 11, default file 22, built-in 3
        bool movedAside;
    };
    const Case cases[] = {
        {"no cache: the default file", Cache::None, Default::Valid, 22, false},
        {"no cache, empty default file: built-in", Cache::None, Default::Empty, 3, false},
        {"no cache, no default file: built-in", Cache::None, Default::Missing, 3, false},
        {"no cache, unparsable default file: built-in", Cache::None, Default::Garbage, 3, false},
        {"the cache wins", Cache::Valid, Default::Valid, 11, false},
        {"an undecryptable cache is kept aside", Cache::Garbage, Default::Valid, 22, true},
        {"a cache that is not a record is kept aside", Cache::NotJson, Default::Valid, 22, true},
        {"a wrongly typed cache field keeps its default", Cache::WrongType, Default::Valid, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSetting::Configure(m_data.Path());
        // Clears what the previous case left. A file moved aside earlier would otherwise make
        // SomethingMovedAside() true for the next case as well.
        for (const auto& entry : fs::directory_iterator(m_data.Path())) {
            if (entry.path().filename() != "credentials.json") fs::remove(entry.path());
        }
        fs::remove(m_resources / "Database/RemoteConfigData.json");
        switch (c.file) {
            case Default::Missing: break;
            case Default::Empty: WriteDefaultFile(""); break;
            case Default::Valid: WriteDefaultFile(RecordWithBanner(22)); break;
            // The text breaks off after the comma. The 22 is readable in it, yet the case expects
            // 3: nothing is taken from a file that does not parse as a whole.
            case Default::Garbage: WriteDefaultFile("{\"BannerLevelShow\": 22,"); break;
        }
        engine::EncryptedFileStore& store = *SaveSetting::Store();
        switch (c.cache) {
            case Cache::None: break;
            case Cache::Valid: ASSERT_TRUE(store.Write("RemoteConfigData", RecordWithBanner(11))); break;
            case Cache::Garbage:
                // Written past the store, so these bytes were never encrypted by it.
                std::ofstream(m_data / "RemoteConfigData", std::ios::binary) << "OSEF\x01 not really";
                break;
            case Cache::NotJson: ASSERT_TRUE(store.Write("RemoteConfigData", "not json")); break;
            case Cache::WrongType:
                // The banner must come out as 3, neither 11 nor 22: the string is not converted,
                // and the default file is not asked for single fields once the cache parses. The 8
                // shows that the other fields of the same cache are still used.
                ASSERT_TRUE(store.Write("RemoteConfigData", R"({"BannerLevelShow":"11","AppReviewLevelShow":8})"));
                break;
        }

        GameManager manager;
        const RemoteConfigDataModel& live = manager.RemoteConfigData();
        EXPECT_EQ(live.BannerLevelShow, c.banner);
        // No case changes these two fields, so they hold their built-in values whichever source
        // won.
        EXPECT_EQ(live.LevelToShowIntertitialAds, 9);
        EXPECT_EQ(live.BannerPosition, 0);
        if (c.cache == Cache::WrongType) {
            EXPECT_EQ(live.AppReviewLevelShow, 8);
        }
        EXPECT_EQ(SomethingMovedAside(), c.movedAside);
        // Loading writes nothing: a missing cache stays missing.
        if (c.cache == Cache::None) {
            EXPECT_FALSE(store.Exists("RemoteConfigData"));
        }
    }
}

TEST_F(GameManagerRemoteConfigTest, TheLiveRecordIsOneObjectChangedInPlace) {
    WriteDefaultFile(RecordWithBanner(22));
    GameManager* manager = GameManager::Instance();
    RemoteConfigDataModel& held = manager->RemoteConfigData();  // as the ad front end keeps it

    RemoteConfigDataModel fresh;
    fresh.BannerLevelShow = 40;
    manager->UpdateNewRemoteconfig(fresh, false);
    EXPECT_EQ(&manager->RemoteConfigData(), &held);
    EXPECT_EQ(held.BannerLevelShow, 40);
    EXPECT_FALSE(SaveSetting::Store()->Exists("RemoteConfigData"));

    manager->LoadLocalRemoteConfig();  // a live record is not replaced
    // The default file still says 22, so a reload that replaced the live values would show here.
    EXPECT_EQ(held.BannerLevelShow, 40);
}

TEST_F(GameManagerRemoteConfigTest, OverrideIsNotSavedAndALaterFetchReplacesAndSavesIt) {
    WriteDefaultFile(RecordWithBanner(22));
    {
        // First launch without network: default file, then start-up's override.
        GameManager manager;
        RemoteConfigDataModel& live = manager.RemoteConfigData();
        EXPECT_EQ(live.BannerLevelShow, 22);
        live.ApplyStartupOverride();
        EXPECT_EQ(live.DailyRewardLevelShow, 20);
        EXPECT_FALSE(SaveSetting::Store()->Exists("RemoteConfigData"));

        // A fetch during the first level writes every field by name into the live record.
        RemoteConfigDataModel fetched;
        fetched.BannerLevelShow = 5;
        // The fetched record has the built-in DailyRewardLevelShow of 3, so copying every field
        // also undoes the override's 20.
        for (const RemoteConfigField& field : RemoteConfigDataModel::FieldTable()) {
            ASSERT_TRUE(field.set(live, field.get(fetched)));
        }
        // The argument is the live record itself, so the update has to work when source and
        // destination are the same object.
        manager.UpdateNewRemoteconfig(live, true);
        EXPECT_EQ(live.DailyRewardLevelShow, 3);
        ASSERT_TRUE(CachedRecord().has_value());
        EXPECT_EQ(*CachedRecord(), fetched);
    }
    // The next start-up, network or not, takes the cache.
    WriteDefaultFile(RecordWithBanner(22));
    GameManager next;
    // The first manager is gone and the default file offers 22, so the 5 has to come from the
    // cache.
    EXPECT_EQ(next.RemoteConfigData().BannerLevelShow, 5);
}

}  // namespace
}  // namespace ostrivo
