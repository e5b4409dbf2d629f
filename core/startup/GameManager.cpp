#include "core/startup/GameManager.h"

#include <optional>
#include <string>

#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/StorageManager.h"
#include "core/config/KSGameConfig.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/storage/EncryptedFileStore.h"

namespace ostrivo {
namespace {

bool ParsesAsRecord(std::string_view text) { return engine::ParseJsonObject(text).has_value(); }

// The default data file's record; the built-in defaults when it is empty, missing or unreadable.
RemoteConfigDataModel DefaultRemoteConfig() {
    RemoteConfigDataModel record;
    const std::optional<std::string> text = engine::Resources::LoadText(GameManager::RemoteConfigDefaultResource);
    if (!text) {
        engine::Log::Warning("[RemoteConfig] no default data file; using built-in defaults");
    } else if (!text->empty() && !engine::FromJsonText(*text, record)) {
        engine::Log::Error("[RemoteConfig] the default data file is not a record; using built-in defaults");
    }
    return record;
}

RemoteConfigDataModel BuildRemoteConfig() {
    engine::EncryptedFileStore* store = SaveSetting::Store();
    if (store && store->Exists(GameManager::RemoteConfigCacheFile)) {
        // The store moves an undecryptable or unparsable copy aside and tries the backup.
        auto read = store->Read(GameManager::RemoteConfigCacheFile, ParsesAsRecord);
        RemoteConfigDataModel record;
        if (read.Ok() && engine::FromJsonText(read.text, record)) return record;
        engine::Log::Warning("[RemoteConfig] the cache could not be read; using the default data file");
    }
    return DefaultRemoteConfig();
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

RemoteConfigDataModel& GameManager::RemoteConfigData() {
    if (!m_remoteConfigData) LoadLocalRemoteConfig();
    return *m_remoteConfigData;
}

void GameManager::LoadLocalRemoteConfig() {
    if (m_remoteConfigData) return;
    UpdateNewRemoteconfig(BuildRemoteConfig(), false);
}

void GameManager::UpdateNewRemoteconfig(const RemoteConfigDataModel& newRemoteData, bool isSaveFile) {
    if (!m_remoteConfigData) {
        m_remoteConfigData = std::make_unique<RemoteConfigDataModel>(newRemoteData);
    } else if (&newRemoteData != m_remoteConfigData.get()) {
        *m_remoteConfigData = newRemoteData;
    }
    ApplyLocalizeSupport(m_remoteConfigData->LocalizeSupport);
    if (Services().AdsSetupConfig) Services().AdsSetupConfig(m_remoteConfigData.get());
    UpdateStorageURL();
    // The analytics screen call with ABSegment does nothing by design.
    if (!isSaveFile) return;
    engine::EncryptedFileStore* store = SaveSetting::Store();
    if (!store) {
        engine::Log::Error("[RemoteConfig] no file store configured; the cache was not written");
        return;
    }
    if (!store->Write(RemoteConfigCacheFile, engine::ToJsonText(*m_remoteConfigData))) {
        engine::Log::Error("[RemoteConfig] the cache could not be written");
    }
}

// The storage addresses of the application settings: the file download's list, replaced at every
// update of the remote configuration.
void GameManager::UpdateStorageURL() {
    // The addresses are settings of the start-up scene's KSGameConfig; none made here for them.
    const KSGameConfig* config = KSGameConfig::TryInstance();
    StorageManager::Instance()->SetupURLBackup(config ? config->URLStorages : std::vector<std::string>{});
}

}  // namespace ostrivo
