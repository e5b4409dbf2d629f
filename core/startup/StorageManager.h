#pragma once
#include <string>
#include <vector>

#include "core/events/SingletonMono.h"

namespace ostrivo {

// The game's file download service: the list of storage addresses (the first, then the others as
// backups) and the cancel switch of a running download. Kept for the whole run once the first
// remote configuration has set it up; every later update replaces the list.
class StorageManager : public SingletonMono<StorageManager> {
public:
    // The folder downloads are written to; empty until set up.
    static std::string FILE_PATH;

    // Once per run: the download folder and the address list. Later calls do nothing.
    void Initialize(const std::vector<std::string>& urls);
    // Initialize, then the address list replaced.
    void SetupURLBackup(const std::vector<std::string>& urls);
    // Asks the running download to stop at its next progress report.
    void CancelDownloadFile();

    bool IsInit() const { return m_isInit; }
    const std::vector<std::string>& Urls() const { return m_urls; }
    bool IsCancelDownload() const { return m_isCancelDownload; }

private:
    bool m_isInit = false;
    std::vector<std::string> m_urls;
    bool m_isCancelDownload = false;
};

}  // namespace ostrivo
