#include "services/FirebaseManager.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <set>
#include <string_view>

#include "core/events/EventDispatcher.h"
#include "core/startup/GameManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ServiceHub.h"

namespace ostrivo {

namespace {

// The record's value for `field` from the service's text, or nothing when the text does not have
// the field's form.
std::optional<RemoteConfigValue> ValueFor(RemoteConfigFieldType type, const engine::RemoteValue& remote) {
    switch (type) {
        case RemoteConfigFieldType::String:
            return RemoteConfigValue(remote.text);
        case RemoteConfigFieldType::Bool:
            if (auto b = remote.AsBool()) return RemoteConfigValue(*b);
            return std::nullopt;
        case RemoteConfigFieldType::Int:
            // The low 32 bits, as the service's own reading does: 3000000000 becomes negative.
            if (auto l = remote.AsLong()) {
                return RemoteConfigValue(static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(*l))));
            }
            return std::nullopt;
        case RemoteConfigFieldType::Float:
            if (auto d = remote.AsDouble()) {
                // A number past single precision would become infinite; keep the field instead.
                float f = static_cast<float>(*d);
                if (std::isfinite(f)) return RemoteConfigValue(f);
            }
            return std::nullopt;
    }
    return std::nullopt;
}

// One warning per field and run: a bad value comes back with every fetch.
void WarnOnce(std::string_view field, const std::string& message) {
    static std::set<std::string, std::less<>> warned;
    if (!warned.emplace(field).second) return;
    engine::Log::Warning(message);
}

engine::Coroutine SetUserPropertyWhenReady(std::string value) {
    for (int wait = 0; wait < 10; ++wait) {
        co_await engine::WaitForSeconds(1);
        if (FirebaseManager::IsInitSuccess) {
            engine::ServiceHub::Analytics().SetUserProperty(FirebaseManager::AB_SEGMENT, value);
            co_return;
        }
    }
}

}  // namespace

void FirebaseManager::Initialize() {
    if (m_isInit) return;
    m_isInit = true;
    if (!IsNetworkAvaiable()) {
        // Offline for the whole run: the cached or default configuration stays in force.
        EventDispatcher::Instance()->PostEvent(KSEventID::FirebaseLoadRemoteCompleted);
        IsLoadRemoteCompleted = true;
        return;
    }
    engine::Ref<FirebaseManager> self(this);
    engine::ServiceHub::Analytics().CheckAndFixDependencies().ContinueWithOnMainThread([self](const auto& task) {
        FirebaseManager* manager = self.get();
        if (!manager) return;
        if (task.Result() == engine::DependencyStatus::Available) {
            engine::ServiceHub::Analytics().SetAnalyticsCollectionEnabled(true);
            manager->InitializeRemoteConfig();
            IsInitSuccess = true;
            EventDispatcher::Instance()->PostEvent(KSEventID::FirebaseInitSuccess);
        } else {
            EventDispatcher::Instance()->PostEvent(KSEventID::FirebaseLoadRemoteCompleted);
        }
    });
}

void FirebaseManager::InitializeRemoteConfig() {
    engine::Ref<FirebaseManager> self(this);
    engine::ServiceHub::Analytics().FetchAndActivate().ContinueWithOnMainThread([self](const auto& task) {
        if (task.IsFaulted() || task.IsCanceled()) return;
        if (FirebaseManager* manager = self.get()) manager->HandleRemoteConfigData();
    });
}

void FirebaseManager::ApplyRemoteValues(const engine::AnalyticsService& service, RemoteConfigDataModel& record) {
    for (const RemoteConfigField& field : RemoteConfigDataModel::FieldTable()) {
        try {
            const engine::RemoteValue remote = service.GetValue(field.name);
            // No value at all: the service would hand an empty text, which would blank a text and
            // switch off a bool whose default is on. The field keeps what it holds.
            if (remote.source == engine::RemoteValue::Source::Static) continue;
            std::optional<RemoteConfigValue> value = ValueFor(field.type, remote);
            if (value) {
                field.set(record, *value);
            } else {
                WarnOnce(field.name, "remote value of " + std::string(field.name) + " has the wrong form; kept");
            }
        } catch (const std::exception& e) {
            engine::Log::Warning("remote value " + std::string(field.name) + " kept: " + e.what());
        }
    }
}

void FirebaseManager::HandleRemoteConfigData() {
    GameManager* game = GameManager::Instance();
    RemoteConfigDataModel& record = game->RemoteConfigData();
    ApplyRemoteValues(engine::ServiceHub::Analytics(), record);
    IsLoadRemoteCompleted = true;
    game->UpdateNewRemoteconfig(record, true);
    EventDispatcher::Instance()->PostEvent(KSEventID::FirebaseLoadRemoteCompleted);
}

void FirebaseManager::SetCurrentScreen(const std::string&) {}

void FirebaseManager::SetUserProperti(const std::string& segmentValue) {
    const std::string value = segmentValue.empty() ? "unknow" : segmentValue;
    if (IsInitSuccess) {
        engine::ServiceHub::Analytics().SetUserProperty(AB_SEGMENT, value);
        return;
    }
    StartCoroutine(SetUserPropertyWhenReady(value));
}

bool FirebaseManager::IsNetworkAvaiable() { return engine::ServiceHub::Android().IsNetworkReachable(); }

}  // namespace ostrivo
