#pragma once
#include <filesystem>

namespace engine {
class CredentialStore;
class EncryptedFileStore;
}  // namespace engine

namespace ostrivo {

// The settings every save file of the game is written with: encrypted files under their bare
// names in the data folder, keyed by the install's own key from the credential store (no key is
// built in). Set up once at start-up; the stores are made on first use.
class SaveSetting {
public:
    static void Configure(const std::filesystem::path& dataDir);
    // Forgets the stores (tests; a new data folder).
    static void Reset();
    static bool IsConfigured();
    static const std::filesystem::path& DataDir();

    // Null until configured.
    static engine::EncryptedFileStore* Store();
    static engine::CredentialStore* Credentials();
};

}  // namespace ostrivo
