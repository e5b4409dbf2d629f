/*
 * Keeps one set of server settings for the whole process and checks service addresses. Instance()
 * loads the set on first use, while Set and Reset replace or clear the same slot. BaseUrl touches
 * none of that state; it works only on the text it is given.
 */
#include "online/ConnectionConfigurations.h"

#include <memory>
#include <regex>

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/storage/JsonRecord.h"

namespace ostrivo {
namespace {

// A null pointer means not loaded yet. The static is created on the first call, so it does not
// depend on the order in which other globals are initialised.
std::unique_ptr<ConnectionConfigurations>& Slot() {
    static std::unique_ptr<ConnectionConfigurations> settings;
    return settings;
}

}  // namespace

const ConnectionConfigurations& ConnectionConfigurations::Instance() {
    auto& slot = Slot();
    if (slot) return *slot;
    // The slot is filled before loading, so after a failure the empty settings stay and later
    // calls neither load nor log again until Reset.
    slot = std::make_unique<ConnectionConfigurations>();
    std::optional<std::string> text = engine::Resources::LoadText("NakamaSettings");
    if (!text) {
        engine::Log::Warning("[Nakama] no NakamaSettings resource; the game stays offline");
        return *slot;
    }
    std::optional<engine::OrderedJson> json = engine::ParseJsonObject(*text);
    if (!json) {
        engine::Log::Error("[Nakama] NakamaSettings is not a JSON object; the game stays offline");
        return *slot;
    }
    // A key that is missing or not a string reads as empty text, without affecting the other
    // fields.
    auto field = [&](const char* key) {
        auto it = json->find(key);
        return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    slot->serverUri = field("serverUri");
    slot->serverKey = field("serverKey");
    slot->geoLocationUri = field("geoLocationUri");
    return *slot;
}

void ConnectionConfigurations::Set(ConnectionConfigurations settings) {
    // The previous object is destroyed here and in Reset, so a reference obtained from Instance()
    // must not be kept across either call.
    Slot() = std::make_unique<ConnectionConfigurations>(std::move(settings));
}

void ConnectionConfigurations::Reset() { Slot().reset(); }

std::optional<std::string> ConnectionConfigurations::BaseUrl(const std::string& uri, std::string& error) {
    // Group 1 is the scheme, 2 the host, 3 the port with its colon and 4 its digits. The whole
    // text must match, so user info before the host is refused.
    static const std::regex kUri(R"(^(https?)://(\[[0-9a-fA-F:]+\]|[A-Za-z0-9.\-]+)(:([0-9]{1,5}))?(/.*)?$)");
    std::smatch m;
    if (!std::regex_match(uri, m, kUri)) {
        error = "not an http(s) address";
        return std::nullopt;
    }
    const std::string scheme = m[1];
    const std::string host = m[2];
    // The pattern allows at most five digits, so stoi cannot overflow; 99999 gets this far and is
    // refused here.
    if (m[4].matched && std::stoi(m[4]) > 65535) {
        error = "port out of range";
        return std::nullopt;
    }
    const bool loopback = host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    // Keys and tokens travel in every request: in the clear only on this machine.
    if (scheme == "http" && !loopback) {
        error = "plain http is accepted only for a loopback host";
        return std::nullopt;
    }
    // The path is dropped: port 8443 with path /api leaves just :8443 after the host.
    return scheme + "://" + host + (m[3].matched ? std::string(m[3]) : std::string());
}

}  // namespace ostrivo
