#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ostrivo {

// A file store that downloads from a list of base URLs, falling back to the next one.
class IStorageController {
public:
    using Action = std::function<void()>;
    using Progress = std::function<void(float fraction)>;

    virtual ~IStorageController() = default;
    virtual void SetUp(const std::vector<std::string>& urls) = 0;
    // Exactly one of donwloadSuccess and downloadFailed runs per call, however many base URLs are
    // tried.
    virtual void DownloadFile(const std::string& fileName, const std::string& fileDestination, bool isEncryption,
                              Action donwloadSuccess, Action downloadFailed, Progress downloadProgress,
                              bool isUseURLBackup, int indexURL) = 0;
    // False when nothing was saved.
    virtual bool SaveFile(const std::string& fileName, const std::string& bytes, bool isEncryption) = 0;
    virtual void CancelDownloadFile() = 0;
};

}  // namespace ostrivo
