#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Coroutine.h"
#include "online/LeaderboardData.h"
#include "online/RpcPayload.h"

namespace engine {
class EncryptedFileStore;
class GameObject;
}  // namespace engine

namespace ostrivo {

// What the leaderboard dialog and the profile editor ask of the world outside them: the profile,
// the preference store, the game-server client, the file store the caches live in, the clock and
// the dialogs. The game's implementation (GameOnlineUiServices.cpp) calls the real managers;
// tests hand in their own.
class OnlineUiServices {
public:
    using Callback = std::function<void()>;

    virtual ~OnlineUiServices() = default;

    // Profile.
    virtual int Level() = 0;
    virtual int AvatarID() = 0;
    // Set in the record itself; nothing is saved until SaveProfile.
    virtual void SetAvatarID(int id) = 0;
    // A non-forced save request.
    virtual void SaveProfile() = 0;

    // Preferences (empty text when missing).
    virtual std::string GetPrefString(std::string_view key) = 0;
    virtual void SetPrefString(std::string_view key, const std::string& value) = 0;

    // The game-server client. IsReady: signed in and the account read.
    virtual bool IsReady() = 0;
    // The account's location, display name and username (empty without an account).
    virtual std::string UserLocation() = 0;
    virtual std::string AccountDisplayName() = 0;
    virtual std::string AccountUsername() = 0;
    virtual engine::Task<std::optional<LeaderboardData>> GetLeaderboardData(std::string leaderboardId, int limit,
                                                                            std::string cursor, int defaultScore,
                                                                            engine::CancellationToken cancel) = 0;
    virtual void UpdateUserMetadata(TextMap metadata, Callback onSuccess) = 0;
    virtual void UpdateUserDisplayName(std::string displayName, Callback onSuccess) = 0;
    // Reads the account again in the background.
    virtual void UpdateAccount() = 0;

    // Where the leaderboard caches are kept; null when there is no store.
    virtual engine::EncryptedFileStore* Store() = 0;
    virtual std::int64_t NowUnixSeconds() = 0;
    // A steady clock for network time-outs: the wall's, even when the game runs on a virtual one,
    // since a server answers in wall time.
    virtual double MonotonicSeconds() = 0;
    // A uniformly drawn index from 0 to count - 1.
    virtual int RandomIndex(int count) = 0;

    // Feedback and dialogs. OpenDialog gives null when the dialog cannot be shown.
    virtual void PlayButtonFeedback() = 0;
    virtual void ButtonHaptic() = 0;
    virtual engine::GameObject* OpenDialog(const std::string& layoutPath, bool hasBlackBG) = 0;
};

}  // namespace ostrivo
