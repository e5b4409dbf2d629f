/*
 * Downloads files through StorageManager from a local HTTP server and checks the fallback between
 * addresses, the outcome callbacks, cancelling and the bytes on disk. The fixture counts successes
 * and failures and collects the logged events through a hook. A test sets the address list, starts
 * a download and calls Settle(), which runs frames until an outcome arrives. Address filtering and
 * URL building are checked without any transfer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/AmazonStorageController.h"
#include "core/startup/GameUtils.h"
#include "core/startup/StorageManager.h"
#include "engine/services/ServiceHub.h"
#include "engine/storage/EncryptedFileStore.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HttpTestServer.h"

namespace ostrivo {
namespace {

// Downloads from a loopback server into a data folder of the test's own; the analytics events
// the controller logs are caught through the start-up hook.
class StorageManagerTest : public testing_support::EngineTest {
protected:
    engine::test::TempDir m_data;
    test::HttpTestServer m_server;
    std::vector<std::pair<std::string, std::string>> m_events;  // name, "id"
    int m_successes = 0, m_failures = 0;

    StorageManagerTest() {
        SaveSetting::Configure(m_data.Path());
        GameUtils::Hooks().LogEvent = [this](std::string_view name, const GameHooks::EventParams& params) {
            // Keeps the value of the first parameter only; an event without parameters gets an
            // empty id.
            m_events.emplace_back(std::string(name), params.empty() ? std::string() : params[0].second);
        };
        // Binary, with a NUL and bytes that are no UTF-8.
        m_server.Routes().Get("/files/songs/a.bin", [](const httplib::Request&, httplib::Response& res) {
            // The length of 7 has to be given: four raw bytes, a space and two letters. Without it
            // the string would end at the leading NUL and be empty.
            res.set_content(std::string("\x00\xff\xfe\x80 ok", 7), "application/octet-stream");
        });
        m_server.Routes().Get("/files/big.bin", [](const httplib::Request&, httplib::Response& res) {
            // 4 << 20 is 4194304 bytes. The cancel test needs a progress report after its first
            // one, which a very small body might not give.
            res.set_content(std::string(4 << 20, 'x'), "application/octet-stream");
        });
        m_server.Start();
    }
    ~StorageManagerTest() override {
        // The hook holds a pointer to this fixture, so it goes first, before the shutdown can log
        // anything through it.
        GameUtils::Hooks().LogEvent = nullptr;
        m_engine.Shutdown();
        engine::ServiceHub::Reset();
        SaveSetting::Reset();
    }

    StorageManager& Storage(const std::vector<std::string>& urls) {
        StorageManager* storage = StorageManager::Instance();
        storage->SetupURLBackup(urls);
        return *storage;
    }
    void Download(const std::string& name, bool encrypted, bool backup, IStorageController::Progress progress = {}) {
        // The callbacks write to the fixture's counters, so a test has to let its download finish
        // before it ends.
        StorageManager::Instance()->DownloadFile(
            name, encrypted, [this] { ++m_successes; }, [this] { ++m_failures; }, std::move(progress), backup);
    }
    // Frames until the download has an outcome, and a little longer so a second one would show.
    void Settle() {
        // The server answers in real time, so each frame is followed by a real pause. The wait
        // ends after 600 rounds, at least 3 s, if no outcome comes; the second loop adds at least
        // 100 ms. The counters have to be zero on entry, or the first loop is skipped.
        for (int i = 0; i < 600 && m_successes + m_failures == 0; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> ids;
        for (const auto& [event, id] : m_events) {
            if (event == name) ids.push_back(id);
        }
        return ids;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

// Ports nothing listens on: the connection is refused at once.
const std::string kDeadA = "http://127.0.0.1:1/a";
const std::string kDeadB = "http://127.0.0.1:1/b";

TEST_F(StorageManagerTest, FallsBackThroughTheListAndSavesTheBodyByteForByte) {
    Storage({kDeadA, kDeadB, m_server.Url("/files")});
    Download("songs/a.bin", false, true);
    Settle();
    EXPECT_EQ(m_successes, 1);
    EXPECT_EQ(m_failures, 0);
    EXPECT_EQ(Read(std::filesystem::path(StorageManager::FILE_PATH) / "songs" / "a.bin"),
              std::string("\x00\xff\xfe\x80 ok", 7));
    // A start event is logged for each backup address tried but not for the first address of the
    // list, so three addresses give two. The success event names the address that delivered.
    EXPECT_EQ(Events("download_file_backup_url_start"), (std::vector<std::string>{kDeadB, m_server.Url("/files")}));
    EXPECT_EQ(Events("download_file_backup_url_success"), std::vector<std::string>{m_server.Url("/files")});
}

TEST_F(StorageManagerTest, EveryDownloadHasExactlyOneOutcome) {
    struct Case {
        const char* name;
        std::vector<std::string> urls;
        bool backup;
        const char* file;
        int successes, failures;
    };
    // The first and third cases list a working address second and still fail: one because backups
    // are switched off, the other because an error status counts as an answer. Only an address
    // that gives no answer leads on to the next.
    const Case cases[] = {
        {"no answer and no backups allowed", {kDeadA, m_server.Url("/files")}, false, "songs/a.bin", 0, 1},
        {"no answer from any address", {kDeadA, kDeadB}, true, "songs/a.bin", 0, 1},
        {"an error status ends it without falling back", {m_server.Url("/missing"), m_server.Url("/files")}, true,
         "songs/a.bin", 0, 1},
        {"the first address answers", {m_server.Url("/files"), kDeadA}, true, "songs/a.bin", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settle() stops waiting as soon as the sum is not zero, so counts left from the previous
        // case would end the wait too early.
        m_successes = m_failures = 0;
        Storage(c.urls);
        Download(c.file, false, c.backup);
        Settle();
        EXPECT_EQ(m_successes, c.successes);
        EXPECT_EQ(m_failures, c.failures);
    }
}

TEST_F(StorageManagerTest, ANameThatTriesToLeaveTheDownloadFolderFailsAtOnce) {
    Storage({m_server.Url("/files")});
    // Covers a step up at the start, an absolute path, a step up hidden behind a folder, an empty
    // name, a leading dot and backslashes as separators.
    for (const char* name : {"../escape.bin", "/etc/passwd", "songs/../../escape.bin", "", "./a.bin", "songs\\..\\x"}) {
        SCOPED_TRACE(name);
        m_successes = m_failures = 0;
        Download(name, false, true);
        // No frame has run yet, so the failure callback was called from within DownloadFile
        // itself.
        EXPECT_EQ(m_failures, 1) << "refused before anything is sent";
        // The outcome is already there, so this only runs the extra frames in which a second
        // callback would show.
        Settle();
        EXPECT_EQ(m_successes, 0);
        EXPECT_EQ(m_failures, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(m_data.Path() / "escape.bin"));
    EXPECT_TRUE(StorageManager::IsSafeDestination("songs/a.bin"));
}

TEST_F(StorageManagerTest, AnEncryptedDownloadKeepsItsBytes) {
    Storage({m_server.Url("/files")});
    Download("songs/a.bin", true, false);
    Settle();
    ASSERT_EQ(m_successes, 1);
    // The store is opened on the songs folder with the same credentials, so the entry is named
    // a.bin without its folder. Reading it back has to give the same seven bytes, NUL included.
    engine::EncryptedFileStore store(std::filesystem::path(StorageManager::FILE_PATH) / "songs", *SaveSetting::Credentials());
    const auto read = store.Read("a.bin");
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.text, std::string("\x00\xff\xfe\x80 ok", 7));
}

TEST_F(StorageManagerTest, ACancelStopsTheDownloadAtItsNextProgressReport) {
    Storage({m_server.Url("/files")});
    int cancelPosts = 0;
    EventDispatcher::Instance()->RegisterListener(
        KSEventID::DownloadSongFailed, EventDispatcher::Callback::Unique([&](const std::any&) { ++cancelPosts; }));
    int reports = 0;
    Download("big.bin", false, true, [&](float) {
        // Cancels once, from inside the first report. The request is only noted there, and the
        // transfer ends when a later report finds it.
        if (++reports == 1) StorageManager::Instance()->CancelDownloadFile();
    });
    Settle();
    EXPECT_EQ(m_successes, 0);
    // A cancel counts as a failure: one callback, one posted event, one logged event, and no
    // partial file left under the final name.
    EXPECT_EQ(m_failures, 1);
    EXPECT_EQ(cancelPosts, 1);
    EXPECT_EQ(Events("download_file_cancel"), std::vector<std::string>{"big.bin"});
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(StorageManager::FILE_PATH) / "big.bin"));

    // Without a progress callback a cancel cannot reach the download; the next one clears it.
    m_successes = m_failures = 0;
    StorageManager::Instance()->CancelDownloadFile();
    Download("songs/a.bin", false, false);
    Settle();
    EXPECT_EQ(m_successes, 1);
}

TEST_F(StorageManagerTest, EveryConfigurationUpdateReplacesTheAddressList) {
    StorageManager* storage = StorageManager::Instance();
    EXPECT_FALSE(storage->IsInit());
    storage->SetupURLBackup({"https://a.example", "https://b.example"});
    EXPECT_TRUE(storage->IsInit());
    // SetupURLBackup has already marked the manager as initialised, so this list is ignored. A
    // further SetupURLBackup call does replace the addresses.
    storage->Initialize({"https://ignored.example"});  // once per run
    EXPECT_EQ(storage->Urls(), (std::vector<std::string>{"https://a.example", "https://b.example"}));
    storage->SetupURLBackup({"https://c.example", "file:///etc", "ftp://d.example", "javascript:x"});
    EXPECT_EQ(storage->Urls().front(), "https://c.example");
    // Only http(s) addresses reach the controller.
    auto* controller = dynamic_cast<AmazonStorageController*>(storage->StorageController);
    ASSERT_NE(controller, nullptr);
    // Of the four addresses passed in, the file, ftp and javascript ones are dropped on the way to
    // the controller, which leaves one.
    EXPECT_EQ(controller->m_urls, std::vector<std::string>{"https://c.example"});
    storage->CancelDownloadFile();
    EXPECT_TRUE(storage->IsCancelDownload());
}

// For the object store the file name is a single path segment, so the slash in songs/a.ogg becomes
// %2F and ?alt=media is appended. Other addresses are joined with a plain slash. The third case
// has firebasestorage in its path and not as its host, and is treated as an ordinary address.
TEST(AmazonStorageController, TheObjectStoreTakesTheEncodedPath) {
    struct Case {
        const char* base;
        const char* file;
        const char* url;
    };
    const Case cases[] = {
        {"https://firebasestorage.googleapis.com/v0/b/app/o", "songs/a.ogg",
         "https://firebasestorage.googleapis.com/v0/b/app/o/songs%2Fa.ogg?alt=media"},
        {"https://cdn.example.org/files", "songs/a.ogg", "https://cdn.example.org/files/songs/a.ogg"},
        {"https://cdn.example.org/firebasestorage", "a.ogg", "https://cdn.example.org/firebasestorage/a.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(AmazonStorageController::DownloadUrl(c.base, c.file), c.url);
    }
}

}  // namespace
}  // namespace ostrivo
