/*
 * Gives the game one entry point for downloads, while a controller component on the same object
 * does the transfer. Initialize or SetupURLBackup has to come first, since DownloadFile reports
 * failure until the folder and the controller exist. File names are checked before they are joined
 * to the folder.
 */
#include "core/startup/StorageManager.h"

#include <filesystem>

#include "core/profile/SaveSetting.h"
#include "core/startup/AmazonStorageController.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace ostrivo {

std::string StorageManager::FILE_PATH;

void StorageManager::Initialize(const std::vector<std::string>& urls) {
    if (m_isInit) return;
    m_isInit = true;
    FILE_PATH = (SaveSetting::DataDir() / "downloads").string();
    auto* controller = gameObject()->AddComponent<AmazonStorageController>();
    // Not owned here: the component belongs to the game object.
    StorageController = controller;
    m_urls = urls;
    controller->SetUp(urls);
}

void StorageManager::SetupURLBackup(const std::vector<std::string>& urls) {
    // On the first call this does the whole set-up; later it returns at once, and the lines below
    // replace the list.
    Initialize(urls);
    m_urls = urls;
    if (StorageController) StorageController->SetUp(urls);
}

bool StorageManager::IsSafeDestination(const std::string& fileName) {
    // A backslash separates folders on Windows only, so refusing it gives one result on every
    // platform.
    if (fileName.empty() || fileName.find('\0') != std::string::npos || fileName.find('\\') != std::string::npos) {
        return false;
    }
    const std::filesystem::path path(fileName);
    // Joining a rooted path would replace the download folder instead of extending it. The root
    // name test also catches "C:file", which is not absolute.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole parts: "a..b" passes, "a/../b" does not.
    for (const std::filesystem::path& part : path) {
        if (part == ".." || part == ".") return false;
    }
    // A name such as "pack/" has no file part.
    return !path.filename().empty();
}

void StorageManager::DownloadFile(const std::string& fileName, bool isEncryption, IStorageController::Action downloadSuccess,
                                  IStorageController::Action downloadFailed, IStorageController::Progress downloadProgress,
                                  bool isUseURLBackup) {
    // The name comes with the content; it never chooses where outside the download folder to write.
    if (!StorageController || FILE_PATH.empty() || !IsSafeDestination(fileName)) {
        engine::Log::Error("[Storage] download refused: " + std::string(StorageController ? "unsafe file name" : "not set up"));
        // Runs before DownloadFile returns, so callers must be ready for an immediate failure.
        if (downloadFailed) downloadFailed();
        return;
    }
    const std::string destination = (std::filesystem::path(FILE_PATH) / fileName).string();
    StorageController->DownloadFile(fileName, destination, isEncryption, std::move(downloadSuccess),
                                    std::move(downloadFailed), std::move(downloadProgress), isUseURLBackup, 0);
}

void StorageManager::CancelDownloadFile() {
    if (StorageController) StorageController->CancelDownloadFile();
    engine::Log::Info("[Storage] download cancel requested");
}

bool StorageManager::IsCancelDownload() const {
    // The cancel flag is not part of the interface, hence the cast; with no controller yet it
    // gives null and the answer is false.
    const auto* controller = dynamic_cast<const AmazonStorageController*>(StorageController);
    return controller && controller->isCancelDownload;
}

}  // namespace ostrivo
