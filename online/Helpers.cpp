/*
 * Turns times into Unix seconds and bytes into lower-case hex text. The MD5 digest and the UUID
 * both go through the same Hex helper, and OpenSSL supplies the digest and the random bytes.
 */
#include "online/Helpers.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cmath>
#include <random>

namespace ostrivo {
namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string Hex(const unsigned char* bytes, std::size_t size) {
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half goes first, so 0xA7 gives "a7".
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0x0F]);
    }
    return out;
}

}  // namespace

std::int64_t Helpers::DateTimeToUnixTimestamp(TimePoint dt) {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(dt.time_since_epoch()).count();
    // nearbyint follows the current rounding mode, which by default sends halves to even: 1.5 s
    // gives 2, and 2.5 s also gives 2.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(micros) / 1'000'000.0L));
}

std::string Helpers::GetHashString(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
    return Hex(digest.data(), length);
}

std::string Helpers::NewUuid() {
    std::array<unsigned char, 16> bytes{};
    // random_device fills the bytes only when OpenSSL can't deliver any.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
    }
    // The top four bits become 4, the UUID version, so 0xFF turns into 0x4F.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, the standard variant, so this digit is always 8, 9, a or
    // b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = Hex(bytes.data(), bytes.size());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace ostrivo
