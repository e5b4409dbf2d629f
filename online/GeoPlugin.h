#pragma once
#include <optional>
#include <string>

#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Coroutine.h"
#include "online/GeoLocation.h"

namespace engine {
class HttpClient;
}

namespace ostrivo {

// The player's country from a public IP-geolocation service: one GET over HTTPS (plain http only
// to this machine), no retries, a short time-out.
class GeoPlugin {
public:
    static constexpr const char* DefaultCountry = "US";

    // Empty on any failure, with the reason logged.
    static engine::Task<std::optional<GeoLocation>> GetGeoLocationData(engine::HttpClient& http, std::string uri,
                                                                       engine::CancellationToken cancel = {});
    // Two upper-case letters, never fails: "US" when the lookup fails or its code is anything else.
    static engine::Task<std::string> GetCountryCode(engine::HttpClient& http, std::string uri,
                                                    engine::CancellationToken cancel = {});
    static bool IsCountryCode(const std::string& code);
};

}  // namespace ostrivo
