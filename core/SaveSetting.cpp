/*
 * Keeps the data folder and two stores in one function-local static, creating each store when it
 * is first asked for. Configure has to come first: an empty folder path means not configured, and
 * both getters then return null. The file store borrows the credential store, which decides the
 * order of creation and release.
 */
#include "core/SaveSetting.h"

#include <memory>

#include "engine/storage/CredentialStore.h"
#include "engine/storage/EncryptedFileStore.h"

namespace ostrivo {
namespace {

struct Stores {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::CredentialStore> credentials;
    std::unique_ptr<engine::EncryptedFileStore> files;
};

Stores& State() {
    static Stores stores;
    return stores;
}

}  // namespace

void SaveSetting::Configure(const std::filesystem::path& dataDir) {
    // Drops stores made for an earlier folder, which would otherwise go on being returned.
    Reset();
    State().dataDir = dataDir;
}

void SaveSetting::Reset() {
    Stores& s = State();
    s.files.reset();  // holds a reference to the credentials
    s.credentials.reset();
    s.dataDir.clear();
}

bool SaveSetting::IsConfigured() { return !State().dataDir.empty(); }

const std::filesystem::path& SaveSetting::DataDir() { return State().dataDir; }

engine::CredentialStore* SaveSetting::Credentials() {
    Stores& s = State();
    if (s.dataDir.empty()) return nullptr;
    if (!s.credentials) s.credentials = std::make_unique<engine::CredentialStore>(s.dataDir / engine::CredentialStore::FileName);
    return s.credentials.get();
}

engine::EncryptedFileStore* SaveSetting::Store() {
    Stores& s = State();
    if (s.dataDir.empty()) return nullptr;
    // Dereferencing is sound here because Credentials() returns null only for an empty folder,
    // ruled out above.
    if (!s.files) s.files = std::make_unique<engine::EncryptedFileStore>(s.dataDir, *Credentials());
    return s.files.get();
}

}  // namespace ostrivo
