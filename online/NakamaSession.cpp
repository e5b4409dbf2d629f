/*
 * Rebuilds a session from stored token text alone. The auth token is cut at its first two dots,
 * the part between them is base64url-decoded and parsed as JSON, and the claims found there fill
 * the session. Every step that fails ends in an empty result, not an exception or a log line.
 */
#include "online/NakamaSession.h"

#include <string_view>

#include <nlohmann/json.hpp>

namespace ostrivo {
namespace {

// Each character adds 6 bits and a byte leaves as soon as 8 are waiting: "eyJ" gives 18 bits, so
// the two bytes {" come out and the last 2 bits are dropped.
std::optional<std::string> DecodeBase64Url(std::string_view text) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    // One character over a multiple of four holds only 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        const std::size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        // Old bits shifted off the top do no harm, since at most 12 low bits are still unread.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

}  // namespace

std::optional<NakamaSession> NakamaSession::Restore(const std::string& authToken, const std::string& refreshToken) {
    const std::size_t first = authToken.find('.');
    const std::size_t second = first == std::string::npos ? first : authToken.find('.', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::optional<std::string> body = DecodeBase64Url(std::string_view(authToken).substr(first + 1, second - first - 1));
    if (!body) return std::nullopt;
    const nlohmann::json claims = nlohmann::json::parse(*body, nullptr, false);
    if (!claims.is_object()) return std::nullopt;
    const auto exp = claims.find("exp");
    const auto uid = claims.find("uid");
    // Both claims are required, and an expiry written as a fraction is refused; a missing username
    // just stays empty.
    if (exp == claims.end() || !exp->is_number_integer() || uid == claims.end() || !uid->is_string()) return std::nullopt;
    NakamaSession session;
    session.authToken = authToken;
    session.refreshToken = refreshToken;
    session.expireTime = exp->get<std::int64_t>();
    session.userId = uid->get<std::string>();
    if (const auto usn = claims.find("usn"); usn != claims.end() && usn->is_string()) session.username = *usn;
    return session;
}

}  // namespace ostrivo
