#include "core/startup/StorageManager.h"

#include "core/profile/SaveSetting.h"
#include "engine/runtime/Log.h"

namespace ostrivo {

std::string StorageManager::FILE_PATH;

void StorageManager::Initialize(const std::vector<std::string>& urls) {
    if (m_isInit) return;
    m_isInit = true;
    FILE_PATH = (SaveSetting::DataDir() / "downloads").string();
    m_urls = urls;
}

void StorageManager::SetupURLBackup(const std::vector<std::string>& urls) {
    Initialize(urls);
    m_urls = urls;
}

void StorageManager::CancelDownloadFile() {
    // Nothing in the game starts a download yet; the flag is there for the one that will.
    m_isCancelDownload = true;
    engine::Log::Info("[Storage] download cancel requested");
}

}  // namespace ostrivo
