#pragma once
#include <map>
#include <optional>
#include <string>

namespace engine {
class CredentialStore;
class Preferences;
}  // namespace engine

namespace ostrivo {

// The device id and the session tokens, kept in the credential store only. A plain copy found in
// the preferences (left by an older build) is moved into the store and deleted there. Without a
// usable credential store the values live in memory for this run and are never written in the
// clear.
class NakamaCredentials {
public:
    NakamaCredentials(engine::CredentialStore* store, engine::Preferences* prefs);

    // Empty when missing.
    std::string Get(const std::string& key);
    void Set(const std::string& key, const std::string& value);

private:
    // Moves the plain preference under `key` into the store; its value, if there was one.
    std::optional<std::string> Migrate(const std::string& key);

    engine::CredentialStore* m_store;
    engine::Preferences* m_prefs;
    std::map<std::string, std::string> m_memory;  // only when the store cannot keep them
};

}  // namespace ostrivo
