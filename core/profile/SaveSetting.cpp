/*
 * Keeps one process-wide set of save stores in a function-local static and hands out raw pointers
 * to them. Configure records the folder and the file system, then each store getter builds its
 * store on the first call and returns the same one afterwards. An empty folder path is the
 * unconfigured state, in which the store getters return null.
 */
#include "core/profile/SaveSetting.h"

#include <memory>

#include "engine/storage/CredentialStore.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/Preferences.h"

namespace ostrivo {
namespace {

// Members are destroyed in reverse order of declaration, so files goes before the credentials it
// refers to, the same order Reset uses.
struct Stores {
    std::filesystem::path dataDir;
    engine::FileSystem* fileSystem = nullptr;
    std::unique_ptr<engine::CredentialStore> credentials;
    std::unique_ptr<engine::EncryptedFileStore> files;
    std::unique_ptr<engine::Preferences> prefs;
};

Stores& State() {
    static Stores stores;
    return stores;
}

}  // namespace

void SaveSetting::Configure(const std::filesystem::path& dataDir, engine::FileSystem* fileSystem) {
    // Destroys the stores made so far, so pointers fetched before a new Configure must be fetched
    // again.
    Reset();
    engine::DataDir::Create(dataDir);  // logs when it cannot; the stores then report their own failures
    State().dataDir = dataDir;
    State().fileSystem = fileSystem ? fileSystem : &engine::FileSystem::Default();
}

void SaveSetting::Reset() {
    Stores& s = State();
    s.prefs.reset();
    s.files.reset();  // holds a reference to the credentials
    s.credentials.reset();
    s.dataDir.clear();
    s.fileSystem = nullptr;
}

bool SaveSetting::IsConfigured() { return !State().dataDir.empty(); }

const std::filesystem::path& SaveSetting::DataDir() { return State().dataDir; }

engine::CredentialStore* SaveSetting::Credentials() {
    Stores& s = State();
    if (s.dataDir.empty()) return nullptr;
    if (!s.credentials) s.credentials = std::make_unique<engine::CredentialStore>(s.dataDir / engine::CredentialStore::FileName, *s.fileSystem);
    return s.credentials.get();
}

engine::EncryptedFileStore* SaveSetting::Store() {
    Stores& s = State();
    if (s.dataDir.empty()) return nullptr;
    // Credentials() cannot return null here, as the folder was checked above; it makes the
    // credential store first if nothing has asked for it yet.
    if (!s.files) s.files = std::make_unique<engine::EncryptedFileStore>(s.dataDir, *Credentials(), *s.fileSystem);
    return s.files.get();
}

}  // namespace ostrivo

namespace ostrivo {

engine::Preferences* SaveSetting::Prefs() {
    Stores& s = State();
    if (s.dataDir.empty()) return nullptr;
    if (!s.prefs) s.prefs = std::make_unique<engine::Preferences>(s.dataDir / engine::Preferences::FileName);
    return s.prefs.get();
}

}  // namespace ostrivo
