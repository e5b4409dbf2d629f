#include <gtest/gtest.h>

#include "core/startup/StorageManager.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using StorageManagerTest = testing_support::EngineTest;

TEST_F(StorageManagerTest, EveryConfigurationUpdateReplacesTheAddressList) {
    StorageManager* storage = StorageManager::Instance();
    EXPECT_FALSE(storage->IsInit());
    storage->SetupURLBackup({"https://a.example", "https://b.example"});
    EXPECT_TRUE(storage->IsInit());
    storage->Initialize({"https://ignored.example"});  // once per run
    EXPECT_EQ(storage->Urls(), (std::vector<std::string>{"https://a.example", "https://b.example"}));
    storage->SetupURLBackup({"https://c.example"});
    EXPECT_EQ(storage->Urls(), std::vector<std::string>{"https://c.example"});
    storage->CancelDownloadFile();
    EXPECT_TRUE(storage->IsCancelDownload());
}

}  // namespace
}  // namespace ostrivo
