#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrivo::gameserver {

// What a session token or a refresh token says about its holder.
struct TokenClaims {
    std::string tokenId;
    std::string userId;
    std::string username;
    std::int64_t issuedAt = 0;
    std::int64_t expiresAt = 0;
};

// JWT-shaped tokens signed with HMAC-SHA256, the way the real server makes them: the claims "tid",
// "uid", "usn", "vrs", "iat" and "exp". Session and refresh tokens are signed with different keys,
// so one can never stand in for the other.
class SessionTokens {
public:
    // Empty keys draw random ones (tokens then die with the process).
    SessionTokens(std::string sessionKey, std::string refreshKey);

    std::string MakeSession(const TokenClaims& claims) const;
    std::string MakeRefresh(const TokenClaims& claims) const;
    // The claims when the signature holds and the token has not expired at `now`.
    std::optional<TokenClaims> VerifySession(std::string_view token, std::int64_t now) const;
    std::optional<TokenClaims> VerifyRefresh(std::string_view token, std::int64_t now) const;

    static std::string Base64UrlEncode(std::string_view bytes);
    static std::optional<std::string> Base64UrlDecode(std::string_view text);
    // 36-character lower-case v4 UUID from the system's random source.
    static std::string NewUuid();

private:
    static std::string Make(const TokenClaims& claims, const std::string& key);
    static std::optional<TokenClaims> Verify(std::string_view token, std::int64_t now, const std::string& key);

    std::string m_sessionKey;
    std::string m_refreshKey;
};

}  // namespace ostrivo::gameserver
