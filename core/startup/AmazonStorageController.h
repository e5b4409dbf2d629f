#pragma once
#include <string>
#include <vector>

#include "core/startup/IStorageController.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Component.h"

namespace ostrivo {

// Downloads a file from the first usable base URL, the others as backups in order. A base URL of
// the cloud object store addresses the object by its encoded path. The body is saved as it came,
// encrypted or not; a failed save is a failed download. A cancel takes effect at the running
// download's next progress report.
class AmazonStorageController : public engine::Component, public IStorageController {
public:
    // The host word of the object store whose links take the encoded path and "?alt=media".
    static constexpr const char* kObjectStoreHostWord = "firebasestorage";

    std::vector<std::string> m_urls;
    int m_countURL = 0;
    bool isCancelDownload = false;

    // Keeps the http(s) addresses of the list in order; any other is dropped and logged.
    void SetUp(const std::vector<std::string>& urls) override;
    void DownloadFile(const std::string& fileName, const std::string& fileDestination, bool isEncryption,
                      Action donwloadSuccess, Action downloadFailed, Progress downloadProgress, bool isUseURLBackup,
                      int indexURL) override;
    bool SaveFile(const std::string& fileName, const std::string& bytes, bool isEncryption) override;
    void CancelDownloadFile() override;

    // The address of `fileName` under `baseUrl`.
    static std::string DownloadUrl(const std::string& baseUrl, const std::string& fileName);
    static bool IsHttpUrl(const std::string& url);

private:
    void Attempt(std::string fileName, std::string fileDestination, bool isEncryption, Action success, Action failed,
                 Progress progress, bool isUseURLBackup, int indexURL);
};

}  // namespace ostrivo
