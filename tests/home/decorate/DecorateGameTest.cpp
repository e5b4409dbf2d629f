#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/HeadlessRunner.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/profile/UserDataModel.h"
#include "engine/runtime/GameObject.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/JsonRecord.h"
#include "home/MenuHomeManager.h"
#include "home/decorate/UIPopupUpgradeDecor.h"
#include "home/decorate/UIPopupUpgradeDecorItem.h"

namespace ostrivo {
namespace {

namespace fs = std::filesystem;

// The game's own managers behind the build dialog: what a build leaves in the save file.
class DecorateGameTest : public ::testing::Test {
protected:
    fs::path m_dir = fs::temp_directory_path() / ("ostrivo-decorate-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(m_dir); }

    // A first launch in a process of its own (it plays the first level), then a returning
    // player's launch here, run until home is on the screen.
    std::unique_ptr<HeadlessRunner> AtHome() {
        const pid_t child = ::fork();
        if (child == 0) {
            HeadlessOptions options;
            options.dataDir = m_dir;
            HeadlessRunner runner(options);
            const bool ok = runner.Boot();
            if (ok) runner.RunFrames(12 * 60);
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        HeadlessOptions options;
        options.dataDir = m_dir;
        auto runner = std::make_unique<HeadlessRunner>(options);
        EXPECT_TRUE(runner->Boot());
        runner->RunFrames(12 * 60);
        return runner;
    }
    static UserDataModel Written() {
        UserDataModel data;
        auto read = SaveSetting::Store()->Read(ProfileManager::SaveFileName);
        EXPECT_TRUE(read.Ok()) << read.problem;
        if (read.Ok()) {
            EXPECT_TRUE(engine::FromJsonText(read.text, data));
        }
        return data;
    }
};

TEST_F(DecorateGameTest, ABuildIsOnDiskWithItsStarsBeforeTheAnimationEnds) {
    auto runner = AtHome();
    auto* home = engine::FindObjectOfType<MenuHomeManager>();
    ASSERT_NE(home, nullptr);
    ProfileManager& profile = *ProfileManager::Instance();
    profile.SetLevel(8);
    profile.SetStar(4);
    runner->RunFrames(30);
    home->OnButtonUpgrade();
    runner->RunFrames(30);
    UIPopupUpgradeDecor* dialog = nullptr;
    for (auto* d : engine::FindObjectsOfType<UIPopupUpgradeDecor>()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    UIPopupUpgradeDecorItem* row = dialog->Row(0);
    ASSERT_NE(row, nullptr);
    const int index = row->AvatarIndex();
    const int price = row->Data().Price;
    row->OnButtonUpgrade();
    // Nothing more runs: this is what a quit at this moment leaves.
    const UserDataModel written = Written();
    EXPECT_EQ(written.Star, 4 - price);
    EXPECT_EQ(written.ListCurrentDecorItemUnlocked, (std::vector<int>{index}));
    EXPECT_EQ(written.ZoneLevel, 1);
    runner->RunFrames(8 * 60);
    EXPECT_EQ(profile.ZoneLevel(), 1);  // the area view's animation raised nothing more
    EXPECT_EQ(profile.Star(), 4 - price);
}

}  // namespace
}  // namespace ostrivo
