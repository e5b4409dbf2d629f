/*
 * Fetches a file over HTTP from an ordered list of base URLs and writes the body to disk, plain or
 * encrypted. SetUp has to fill the list first, since a download against an empty one fails at
 * once. DownloadFile wraps the caller's two actions so that at most one runs, then Attempt sends a
 * request to one address and, when no answer comes, calls itself with the next index. A received
 * body goes through SaveFile, whose result decides between success and failure. Cancelling is a
 * flag on the component that the progress callback polls.
 */
#include "core/startup/AmazonStorageController.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "core/events/EventDispatcher.h"
#include "core/profile/SaveSetting.h"
#include "core/startup/GameUtils.h"
#include "engine/net/HttpModule.h"
#include "engine/runtime/Log.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ServiceHub.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/EncryptedFileStore.h"
#include "engine/storage/FileSystem.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"

namespace ostrivo {

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The host part of an http(s) URL, in lower case.
std::string HostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    // An empty host makes IsHttpUrl refuse the URL and DownloadUrl use the plain path form.
    if (scheme == std::string::npos) return {};
    const std::size_t begin = scheme + 3;
    const std::size_t end = url.find_first_of("/?#", begin);
    std::string authority = url.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    // User info goes before the port is cut, because it may hold a colon itself: with the port
    // first, a:b@Host would shrink to a. In this order it becomes Host, and Host:80 loses
    // everything from index 4.
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (const std::size_t colon = authority.find(':'); colon != std::string::npos) authority.erase(colon);
    return Lower(authority);
}

}  // namespace

bool AmazonStorageController::IsHttpUrl(const std::string& url) {
    const std::string lower = Lower(url);
    const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    // A bare scheme with nothing behind it passes the prefix test, so the host is checked too.
    return scheme && !HostOf(url).empty();
}

std::string AmazonStorageController::DownloadUrl(const std::string& baseUrl, const std::string& fileName) {
    std::string name = fileName;
    // Only the host is searched, so the word in a folder name does not switch the form, while a
    // subdomain of the store does. The file name songs/a.mp3 then becomes songs%2Fa.mp3?alt=media;
    // characters other than the slash pass unchanged.
    if (HostOf(baseUrl).find(kObjectStoreHostWord) != std::string::npos) {
        std::string encoded;
        for (char c : fileName) {
            if (c == '/') {
                encoded += "%2F";
            } else {
                encoded += c;
            }
        }
        name = encoded + "?alt=media";
    }
    return baseUrl + "/" + name;
}

void AmazonStorageController::SetUp(const std::vector<std::string>& urls) {
    m_urls.clear();
    for (const std::string& url : urls) {
        if (IsHttpUrl(url)) {
            m_urls.push_back(url);
        } else {
            // Only the first characters: the address comes from outside.
            engine::Log::Warning("[Storage] not an http(s) base URL, left out: " + url.substr(0, 40));
        }
    }
    // Attempt checks its index against this count and not the vector's size, so the two have to
    // change together.
    m_countURL = static_cast<int>(m_urls.size());
}

// Only raises the flag. Its reader is the progress callback in Attempt, which is installed only
// when the caller passed a progress action.
void AmazonStorageController::CancelDownloadFile() { isCancelDownload = true; }

void AmazonStorageController::DownloadFile(const std::string& fileName, const std::string& fileDestination,
                                           bool isEncryption, Action donwloadSuccess, Action downloadFailed,
                                           Progress downloadProgress, bool isUseURLBackup, int indexURL) {
    // One outcome for the whole call: whichever of the two actions runs first disarms both.
    auto done = std::make_shared<bool>(false);
    // Both wrapped actions hold the same heap flag, which has to outlive this call because they
    // can run after it returns.
    auto once = [done](Action action) -> Action {
        return [done, action = std::move(action)] {
            // The flag is set before the action is called, so an action that leads back here finds
            // both disarmed. An empty action uses up the outcome too.
            if (*done) return;
            *done = true;
            if (action) action();
        };
    };
    Attempt(fileName, fileDestination, isEncryption, once(std::move(donwloadSuccess)), once(std::move(downloadFailed)),
            std::move(downloadProgress), isUseURLBackup, indexURL);
}

void AmazonStorageController::Attempt(std::string fileName, std::string fileDestination, bool isEncryption,
                                      Action success, Action failed, Progress progress, bool isUseURLBackup,
                                      int indexURL) {
    if (!engine::ServiceHub::Android().IsNetworkReachable()) {
        GameUtils::LogEvent(TrackingEventName::DOWNLOAD_FILE_NO_NETWORK);
        if (failed) failed();
        return;
    }
    // Covers an empty list, a negative index from the caller, and a list that SetUp made shorter
    // between two attempts.
    if (indexURL < 0 || indexURL >= m_countURL) {
        engine::Log::Warning("[Storage] no base URL to download " + fileName + " from");
        if (failed) failed();
        return;
    }
    // A copy, since SetUp may replace the list before the response callback logs this address.
    const std::string base = m_urls[static_cast<std::size_t>(indexURL)];
    if (indexURL >= 1) GameUtils::LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_START, {{TrackingEventParameterName::ID, base}});
    // Drops a cancel left from earlier, which would otherwise stop this download at its first
    // report.
    isCancelDownload = false;

    engine::HttpRequest request;
    request.url = DownloadUrl(base, fileName);
    // The progress callback needs the handle before Send has returned it, so it captures this
    // shared slot, which is filled in below.
    auto handle = std::make_shared<engine::HttpRequestHandle>();
    engine::Ref<AmazonStorageController> self(this);
    // With three URLs, indexes 0 and 1 can fall back and index 2 cannot.
    const bool canFallBack = isUseURLBackup && indexURL < m_countURL - 1;
    auto next = [self, fileName, fileDestination, isEncryption, success, failed, progress, indexURL] {
        if (AmazonStorageController* controller = self.get()) {
            controller->Attempt(fileName, fileDestination, isEncryption, success, failed, progress, true, indexURL + 1);
        } else if (failed) {
            failed();
        }
    };
    engine::HttpClient::Progress onProgress;
    if (progress) {
        onProgress = [self, handle, progress, fileName](std::uint64_t received, std::uint64_t total) {
            // A total of 0 reports 0 instead of dividing by zero; 256 of 1024 bytes gives 0.25.
            // The action runs before the flag is read, so a cancel made inside it takes effect in
            // this same report.
            progress(total > 0 ? static_cast<float>(static_cast<double>(received) / static_cast<double>(total)) : 0.0f);
            AmazonStorageController* controller = self.get();
            if (!controller || !controller->isCancelDownload) return;
            // Lowered first, so a further report does not post the event and log the cancel again.
            controller->isCancelDownload = false;
            handle->Cancel();
            EventDispatcher::Instance()->PostEvent(KSEventID::DownloadSongFailed);
            GameUtils::LogEvent(TrackingEventName::DOWNLOAD_FILE_CANCEL, {{TrackingEventParameterName::ID, fileName}});
        };
    }
    *handle = engine::HttpModule::Get().Send(
        std::move(request),
        [self, fileDestination, isEncryption, success, failed, base, indexURL, canFallBack,
         next](engine::HttpResponse response) {
            switch (response.state) {
                case engine::HttpState::Success: {
                    AmazonStorageController* controller = self.get();
                    // A component that is gone counts as a failed save. Neither case tries a
                    // backup URL, as the body did arrive.
                    if (!controller || !controller->SaveFile(fileDestination, response.body, isEncryption)) {
                        if (failed) failed();
                        return;
                    }
                    if (success) success();
                    if (indexURL >= 1) GameUtils::LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_SUCCESS, {{TrackingEventParameterName::ID, base}});
                    return;
                }
                case engine::HttpState::ConnectionError:
                case engine::HttpState::TimedOut:
                    // No answer from this address: the next one, if the caller allows it.
                    if (canFallBack) {
                        next();
                    } else if (failed) {
                        failed();
                    }
                    return;
                // Backups are for addresses that gave no answer; any other state ends the download
                // as failed.
                default:
                    if (failed) failed();
                    return;
            }
        },
        std::move(onProgress));
}

bool AmazonStorageController::SaveFile(const std::string& fileName, const std::string& bytes, bool isEncryption) {
    const std::filesystem::path path(fileName);
    std::string error;
    if (isEncryption) {
        engine::CredentialStore* credentials = SaveSetting::Credentials();
        if (!credentials) {
            error = "no credential store";
        } else {
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            // The bytes as they came: a binary body is never read as text.
            engine::EncryptedFileStore store(path.parent_path(), *credentials);
            // The store is rooted at the parent folder and takes the bare name: data/a/song.bin is
            // split into data/a and song.bin.
            if (!store.Write(path.filename().string(), bytes)) error = "encrypted write failed";
        }
    } else {
        std::error_code ec;
        // This overload reports through ec instead of throwing. The write below replaces ec, so
        // the write alone decides the outcome.
        std::filesystem::create_directories(path.parent_path(), ec);
        ec = engine::FileSystem::Default().WriteAtomic(path, bytes, 0644);
        if (ec) error = ec.message();
    }
    if (error.empty()) return true;
    GameUtils::LogEvent(TrackingEventName::DOWNLOAD_FILE_FAILED, {{TrackingEventParameterName::ID, error}});
    engine::Log::Error("[Storage] saving a download failed: " + error);
    return false;
}

}  // namespace ostrivo
