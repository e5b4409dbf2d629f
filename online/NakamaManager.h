#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <utility>

#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"

namespace ostrivo {

// The account the game server returned for this device.
struct NakamaAccount {
    std::string userId;
    std::string username;
    std::string displayName;
    std::string location;
    std::string metadata;  // JSON text
};

// The signed-in session (its tokens are credentials: never logged).
struct NakamaSession {
    std::string authToken;
    std::string refreshToken;
    std::string userId;
    std::string username;
};

// The game-server client, one per process, on its own object kept across scenes. This build has
// no server connection yet: the client never signs in, so it reports not initialised and no
// account, and whoever waits on it runs to their own time limit.
class NakamaManager : public engine::Component {
public:
    static constexpr const char* SingletonName = "[NakamaManager]";

    // The kept manager: the live one, else the first in the loaded scenes, else a new object
    // named "[NakamaManager]" that survives scene loads.
    static NakamaManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Client and session set.
    bool IsInitialized() const { return m_client && m_session != nullptr; }
    // Client, session and account set.
    bool IsReady() const { return IsInitialized() && m_account != nullptr; }
    // Empty until an account read succeeds.
    const NakamaAccount* Account() const { return m_account.get(); }
    const NakamaSession* Session() const { return m_session.get(); }

    // Starts the sign-in in the background. Without a server connection it only logs that it
    // stays offline.
    void Authenticate();

    // Submits a score to a leaderboard and gives (rank, score) of the stored record, or (-1, -1)
    // when the call fails or the client is not initialised. Never throws to its caller.
    engine::Task<std::pair<std::int64_t, std::int64_t>> UpdateScore(int score, std::string leaderboardId);

private:
    static inline engine::Ref<NakamaManager> _instance;
    bool m_client = false;  // no server client in this build
    std::unique_ptr<NakamaSession> m_session;
    std::unique_ptr<NakamaAccount> m_account;
    bool m_reportedOffline = false;
};

}  // namespace ostrivo
