#pragma once
#include <optional>
#include <string>

namespace ostrivo {

// Where the game server is and the key the client signs in with: deployment settings read from the
// resource "NakamaSettings", never written into the code. There is no HTTP key: server functions
// are called with the session alone.
struct ConnectionConfigurations {
    std::string serverUri;       // https://host[:port]; plain http only for a loopback host
    std::string serverKey;
    std::string geoLocationUri;  // the IP-geolocation service, the same rule for its scheme

    // The loaded settings (once, on first use); a missing or broken resource gives empty ones,
    // with the reason logged, and the client then stays offline.
    static const ConnectionConfigurations& Instance();
    // Replaces the loaded values (tests, tools); Reset makes the next use load again.
    static void Set(ConnectionConfigurations settings);
    static void Reset();

    // scheme://host[:port] of `uri` with the root path, when it may carry credentials: https, or
    // http to 127.0.0.1, ::1 or localhost. Empty, with `error` set, otherwise.
    static std::optional<std::string> BaseUrl(const std::string& uri, std::string& error);
};

}  // namespace ostrivo
