/*
 * Issues and checks signed tokens: Make turns claims into JSON, encodes header and body as
 * URL-safe base64 and appends an HMAC of that text, and Verify repeats the HMAC over the received
 * text before it reads any claim. The session and refresh methods differ only in the key they pass
 * on. No list of issued tokens is kept, so the answer rests on the signature, the claims and the
 * caller's clock.
 */
#include "tools/gameserver/SessionTokens.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace ostrivo::gameserver {
namespace {

// A character's position is its 6-bit value, for the encoder's indexing and the decoder's search
// alike, so the order must stay.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no random bytes from the system");
    }
    return bytes;
}

std::string Sign(std::string_view text, const std::string& key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), mac.data(), &length);
    return std::string(reinterpret_cast<const char*>(mac.data()), length);
}

}  // namespace

SessionTokens::SessionTokens(std::string sessionKey, std::string refreshKey)
    : m_sessionKey(sessionKey.empty() ? RandomBytes(32) : std::move(sessionKey)),
      m_refreshKey(refreshKey.empty() ? RandomBytes(32) : std::move(refreshKey)) {}

std::string SessionTokens::MakeSession(const TokenClaims& claims) const { return Make(claims, m_sessionKey); }
std::string SessionTokens::MakeRefresh(const TokenClaims& claims) const { return Make(claims, m_refreshKey); }

std::optional<TokenClaims> SessionTokens::VerifySession(std::string_view token, std::int64_t now) const {
    return Verify(token, now, m_sessionKey);
}
std::optional<TokenClaims> SessionTokens::VerifyRefresh(std::string_view token, std::int64_t now) const {
    return Verify(token, now, m_refreshKey);
}

std::string SessionTokens::Make(const TokenClaims& claims, const std::string& key) {
    const nlohmann::json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    const nlohmann::json body = {{"tid", claims.tokenId}, {"uid", claims.userId}, {"usn", claims.username},
                                 {"vrs", nlohmann::json::object()}, {"exp", claims.expiresAt},
                                 {"iat", claims.issuedAt}};
    const std::string signedPart = Base64UrlEncode(header.dump()) + "." + Base64UrlEncode(body.dump());
    return signedPart + "." + Base64UrlEncode(Sign(signedPart, key));
}

std::optional<TokenClaims> SessionTokens::Verify(std::string_view token, std::int64_t now, const std::string& key) {
    const std::size_t first = token.find('.');
    const std::size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    // Exactly two dots are allowed. In "a.b.c" they sit at 1 and 3, so the signed part is "a.b"
    // and the body is "b".
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) return std::nullopt;
    const std::string_view signedPart = token.substr(0, second);
    const std::optional<std::string> signature = Base64UrlDecode(token.substr(second + 1));
    const std::string expected = Sign(signedPart, key);
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides; its running time does not depend on where they differ.
    if (!signature || signature->size() != expected.size() ||
        CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    const std::optional<std::string> body = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!body) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(*body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    TokenClaims claims;
    // Only "uid" and "exp" are required. The others fall back when missing, but a claim that
    // cannot be converted, such as text for "exp", throws and so refuses the token.
    try {
        claims.tokenId = json.value("tid", "");
        claims.userId = json.at("uid").get<std::string>();
        claims.username = json.value("usn", "");
        claims.expiresAt = json.at("exp").get<std::int64_t>();
        claims.issuedAt = json.value("iat", std::int64_t{0});
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    // A token whose expiry is 100 passes at 99 and is refused at 100.
    if (claims.expiresAt <= now) return std::nullopt;
    return claims;
}

std::string SessionTokens::Base64UrlEncode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        buffer = (buffer << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(buffer >> bits) & 0x3F]);
        }
    }
    // Left-over bits are filled with zeros on the right and no padding is written: the byte 0x4D
    // gives 19 and then 01 widened to 010000, which is 16, so the text is "TQ".
    if (bits > 0) out.push_back(kAlphabet[(buffer << (6 - bits)) & 0x3F]);
    return out;
}

std::optional<std::string> SessionTokens::Base64UrlDecode(std::string_view text) {
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        const std::size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos) return std::nullopt;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    // A last group of one character carries 6 bits, too few for a byte, so such a length cannot
    // come from the encoder.
    if (text.size() % 4 == 1) return std::nullopt;
    // Left-over bits must be zero: one token has one spelling, so a changed letter never passes.
    if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

std::string SessionTokens::NewUuid() {
    std::string bytes = RandomBytes(16);
    // Version 4 goes into the upper half of byte 6 and the variant bits 10 into the top of byte 8:
    // 0xF7 becomes 0x47 and 0xFF becomes 0xBF.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        const auto b = static_cast<unsigned char>(bytes[i]);
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0F]);
    }
    return out;
}

}  // namespace ostrivo::gameserver
