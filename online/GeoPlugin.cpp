/*
 * Asks the geolocation service for the player's country in two layers. GetGeoLocationData checks
 * the address, sends one request, waits for the answer or a cancellation and parses the body,
 * giving nothing on failure. GetCountryCode turns that into a code that is usable in every case.
 */
#include "online/GeoPlugin.h"

#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/runtime/Log.h"
#include "online/ConnectionConfigurations.h"

namespace ostrivo {

bool GeoPlugin::IsCountryCode(const std::string& code) {
    // Plain range tests keep the result independent of the locale: "US" passes, while "us", "USA"
    // and empty text fail.
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

engine::Task<std::optional<GeoLocation>> GeoPlugin::GetGeoLocationData(engine::HttpClient& http, std::string uri,
                                                                        engine::CancellationToken cancel) {
    std::string why;
    // Only the check matters here. The base address is discarded and the request goes to the full
    // uri, path included.
    if (!ConnectionConfigurations::BaseUrl(uri, why)) {
        engine::Log::Error("[GeoPlugin] Can't get Country Code due to network error: the service address is refused: " + why);
        co_return std::nullopt;
    }
    engine::HttpRequest request;
    request.url = uri;
    request.timeout = std::chrono::seconds(5);
    // Shared with the callback, so a late answer still has somewhere to go after a cancellation
    // has ended this coroutine.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpRequestHandle handle = http.Send(std::move(request), [answer](engine::HttpResponse r) { *answer = std::move(r); });
    const std::optional<engine::HttpResponse>* arrived = answer.get();
    const engine::CancellationToken* token = &cancel;
    engine::WaitAwaitable reply = engine::WaitUntil([arrived, token] {
        return arrived->has_value() || token->IsCancellationRequested();
    });
    co_await reply;
    // The answer is tested, not the token, so a response that arrived together with the
    // cancellation is still used.
    if (!answer->has_value()) {
        handle.Cancel();
        engine::Log::Error("[GeoPlugin] Can't get Country Code due to network error: cancelled");
        co_return std::nullopt;
    }
    const engine::HttpResponse& response = **answer;
    if (!response.Ok()) {
        // A refusal by the server may carry no error text; status 503 is then logged as "HTTP
        // 503".
        const std::string text = response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
        engine::Log::Error("[GeoPlugin] Can't get Country Code due to network error: " + text);
        co_return std::nullopt;
    }
    GeoLocation location;
    if (!engine::FromJsonText(response.body, location)) {
        // At most 200 characters of the body are logged, so a whole web page sent in place of JSON
        // does not fill the log.
        engine::Log::Error("[GeoPlugin] Can't parse json data: " + response.body.substr(0, 200) +
                           " - with error message: not a JSON object");
        co_return std::nullopt;
    }
    co_return location;
}

engine::Task<std::string> GeoPlugin::GetCountryCode(engine::HttpClient& http, std::string uri,
                                                    engine::CancellationToken cancel) {
    // A cancelled lookup also comes back empty here, so the caller gets "US" and can't tell it
    // from a real answer.
    const std::optional<GeoLocation> location = co_await GetGeoLocationData(http, std::move(uri), cancel);
    if (location && IsCountryCode(location->geoplugin_countryCode)) co_return location->geoplugin_countryCode;
    // Warns only when a location was read, because the failed paths have already logged their
    // reason.
    if (location) engine::Log::Warning("[GeoPlugin] the service gave no two-letter country code; using US");
    co_return std::string(DefaultCountry);
}

}  // namespace ostrivo
