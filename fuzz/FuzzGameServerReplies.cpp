// The game server's replies as the client reads them: a server function's reply (an object or a
// list of objects, every value as text, numbers parsed from that text) and a session's tokens.
#include <cstddef>
#include <cstdint>
#include <string>

#include "online/NakamaSession.h"
#include "online/RpcPayload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto object = ostrivo::RpcPayload::ParseObject(text)) {
        for (const auto& [key, value] : *object) (void)ostrivo::RpcPayload::ParseInt(value);
    }
    (void)ostrivo::RpcPayload::ParseList(text);
    // A token is three dot-separated parts; the refresh token rides along as the second half.
    const std::size_t half = text.size() / 2;
    (void)ostrivo::NakamaSession::Restore(text.substr(0, half), text.substr(half));
    return 0;
}
