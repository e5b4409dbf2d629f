/*
 * Keeps one process-wide settings object behind a static pointer that loading, replacing and
 * resetting share. A null pointer means "not loaded", so the next read parses the JSON resource.
 * Set and Reset destroy the current object, which ends the life of references taken earlier from
 * Instance.
 */
#include "services/KSAdsSettings.h"

#include <memory>
#include <optional>

#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/storage/JsonRecord.h"

namespace ostrivo {

namespace {

std::unique_ptr<KSAdsSettings>& Slot() {
    static std::unique_ptr<KSAdsSettings> settings;
    return settings;
}

}  // namespace

const KSAdsSettings& KSAdsSettings::Instance() {
    auto& slot = Slot();
    if (slot) return *slot;
    // Filled before the read, so after a failed load later calls return the empty identifiers
    // without trying or logging again.
    slot = std::make_unique<KSAdsSettings>();
    std::optional<std::string> text = engine::Resources::LoadText("KSAdsSettings");
    if (!text) {
        engine::Log::Warning("[Ads] no KSAdsSettings resource; ad network ids are empty");
        return *slot;
    }
    std::optional<engine::OrderedJson> json = engine::ParseJsonObject(*text);
    if (!json) {
        engine::Log::Error("[Ads] KSAdsSettings is not a JSON object; ad network ids are empty");
        return *slot;
    }
    auto field = [&](const char* key) {
        auto it = json->find(key);
        return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    slot->IronsourceAppID = field("IronsourceAppID");
    slot->AndroidAppOpenID = field("AndroidAppOpenID");
    return *slot;
}

void KSAdsSettings::Set(KSAdsSettings settings) { Slot() = std::make_unique<KSAdsSettings>(std::move(settings)); }

void KSAdsSettings::Reset() { Slot().reset(); }

}  // namespace ostrivo
