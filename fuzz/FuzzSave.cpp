// The save reader as the game runs it: the encrypted file store decrypting and checking a file,
// then the profile record parsed and brought into range. The first byte picks what the rest is:
// 0, the bytes of the file itself (header, nonce, tag, cipher text); otherwise a text that the
// harness encrypts with the install's key, so the parse behind the decryption is reached too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/profile/UserDataModel.h"
#include "engine/runtime/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/JsonRecord.h"

namespace {

struct Install {
    std::filesystem::path folder;
    std::unique_ptr<engine::CredentialStore> credentials;
    std::unique_ptr<engine::EncryptedFileStore> store;

    Install() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ostrivo-fuzz-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        credentials = std::make_unique<engine::CredentialStore>(folder / engine::CredentialStore::FileName);
        store = std::make_unique<engine::EncryptedFileStore>(folder, *credentials);
        engine::Log::SetEnabled(false);
        if (!store->Write("user_data", "{}")) std::abort();  // makes the key
    }
    ~Install() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

bool ParsesAsRecord(std::string_view text) {
    ostrivo::UserDataModel probe;
    return engine::FromJsonText(text, probe);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Install install;
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Copies moved aside by an earlier input do not pile up.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(install.folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("user_data", 0) == 0) std::filesystem::remove(entry.path(), ignored);
    }
    if (data[0] == 0) {
        if (engine::FileSystem::Default().WriteFile(install.folder / "user_data", rest, 0600)) return 0;
    } else if (!install.store->Write("user_data", rest)) {
        return 0;
    }
    const auto read = install.store->Read("user_data", ParsesAsRecord);
    if (read.Ok()) {
        ostrivo::UserDataModel record;
        if (!engine::FromJsonText(read.text, record)) std::abort();  // the validator said it parses
        record.ClampToRange();
        if (record.Level > ostrivo::UserDataModel::MaxLevel || record.Coin < -ostrivo::UserDataModel::MaxAmount) std::abort();
    }
    return 0;
}
