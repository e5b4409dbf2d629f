#pragma once
#include <string>
#include <vector>

#include "core/events/SingletonMono.h"
#include "core/startup/IStorageController.h"

namespace ostrivo {

// The game's file download service over its storage controller: the list of storage addresses
// (the first, then the others as backups), downloads into the data folder and the cancel switch
// of a running download. Kept for the whole run once the first remote configuration has set it
// up; every later update replaces the list.
class StorageManager : public SingletonMono<StorageManager> {
public:
    // The folder downloads are written to; empty until set up.
    static std::string FILE_PATH;

    // The controller on the manager's own object, once set up.
    IStorageController* StorageController = nullptr;

    // Once per run: the download folder, the controller and its address list. Later calls do
    // nothing.
    void Initialize(const std::vector<std::string>& urls);
    // Initialize, then the address list replaced.
    void SetupURLBackup(const std::vector<std::string>& urls);
    // Into FILE_PATH under `fileName`, which must be a relative path inside it (no "..", not
    // absolute); any other name fails at once. Exactly one of the two actions runs.
    void DownloadFile(const std::string& fileName, bool isEncryption, IStorageController::Action downloadSuccess,
                      IStorageController::Action downloadFailed, IStorageController::Progress downloadProgress,
                      bool isUseURLBackup);
    // Asks the running download to stop at its next progress report.
    void CancelDownloadFile();

    // A name a download may be saved under.
    static bool IsSafeDestination(const std::string& fileName);

    bool IsInit() const { return m_isInit; }
    const std::vector<std::string>& Urls() const { return m_urls; }
    bool IsCancelDownload() const;

private:
    bool m_isInit = false;
    std::vector<std::string> m_urls;
};

}  // namespace ostrivo
