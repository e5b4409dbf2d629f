#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace ostrivo {

// A signed-in session. Its tokens are credentials: never logged, stored only in the credential
// store. The expiry, user id and username are read from the auth token's claims ("exp", "uid",
// "usn"); the client does not verify the signature, the server does.
struct NakamaSession {
    std::string authToken;
    std::string refreshToken;
    std::int64_t expireTime = 0;  // Unix seconds
    std::string userId;
    std::string username;
    bool created = false;  // the sign-in made a new account

    // Rebuilt from stored tokens, no server call; empty when the auth token is not JWT-shaped.
    static std::optional<NakamaSession> Restore(const std::string& authToken, const std::string& refreshToken);
    // True when the session is no longer valid at `unixTime`.
    bool HasExpired(std::int64_t unixTime) const { return expireTime <= unixTime; }
};

}  // namespace ostrivo
