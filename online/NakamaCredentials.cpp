#include "online/NakamaCredentials.h"

#include "engine/runtime/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Preferences.h"
#include "online/Constants.h"

namespace ostrivo {

NakamaCredentials::NakamaCredentials(engine::CredentialStore* store, engine::Preferences* prefs)
    : m_store(store && store->IsUsable() ? store : nullptr), m_prefs(prefs) {
    for (const char* key : {Constants::DeviceIdKey, Constants::AuthTokenKey, Constants::RefreshTokenKey}) Migrate(key);
}

std::optional<std::string> NakamaCredentials::Migrate(const std::string& key) {
    if (!m_prefs || !m_prefs->HasKey(key)) return std::nullopt;
    const std::string plain = m_prefs->GetString(key);
    if (!m_store) {
        // Nowhere safe to move it: used for this run, and left where it is rather than lost.
        if (!plain.empty()) m_memory.emplace(key, plain);
        return plain;
    }
    if (!plain.empty() && !m_store->Get(key).has_value() && !m_store->Set(key, plain)) {
        // The plain copy goes only once the store holds the value.
        engine::Log::Warning("[Nakama] could not move " + key + " into the credential store");
        return plain;
    }
    m_prefs->DeleteKey(key);
    engine::Log::Info("[Nakama] moved " + key + " out of the preferences");
    return plain;
}

std::string NakamaCredentials::Get(const std::string& key) {
    if (m_store) {
        if (std::optional<std::string> value = m_store->Get(key)) return *value;
    } else if (auto it = m_memory.find(key); it != m_memory.end()) {
        return it->second;
    }
    return Migrate(key).value_or("");
}

void NakamaCredentials::Set(const std::string& key, const std::string& value) {
    if (m_store && m_store->Set(key, value)) return;
    if (m_store) engine::Log::Warning("[Nakama] could not store " + key + "; kept for this run only");
    m_memory[key] = value;
}

}  // namespace ostrivo
