#pragma once
#include <filesystem>

namespace engine {
class CredentialStore;
class EncryptedFileStore;
class FileSystem;
class Preferences;
}  // namespace engine

namespace ostrivo {

// Where the game keeps what it saves, all in the one data folder: the settings every save file is
// written with (encrypted files under their bare names, keyed by the install's own key from the
// credential store; no key is built in), and the key-value preference store. Set up once at
// start-up; the stores are made on first use.
class SaveSetting {
public:
    // `fileSystem` is the disk the file stores go through (tests make steps of it fail).
    static void Configure(const std::filesystem::path& dataDir, engine::FileSystem* fileSystem = nullptr);
    // Forgets the stores (tests; a new data folder).
    static void Reset();
    static bool IsConfigured();
    static const std::filesystem::path& DataDir();

    // Null until configured.
    static engine::EncryptedFileStore* Store();
    static engine::CredentialStore* Credentials();
    static engine::Preferences* Prefs();
};

}  // namespace ostrivo
