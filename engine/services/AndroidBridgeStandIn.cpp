/*
 * Answers questions about an Android device from the "device" section of a script. Most values are
 * looked up at each call, but reachability is set from the script at construction. Granted
 * permissions gather in a set as the scheduled answers to requests arrive.
 */
#include "engine/services/AndroidBridgeStandIn.h"

#include "engine/services/ServiceLog.h"

namespace engine {

namespace {

// Any text other than "none" and "mobile" counts as a local network.
NetworkReachability FromText(const std::string& network) {
    if (network == "none") return NetworkReachability::NotReachable;
    if (network == "mobile") return NetworkReachability::ViaCarrierDataNetwork;
    return NetworkReachability::ViaLocalAreaNetwork;
}

}  // namespace

AndroidBridgeStandIn::AndroidBridgeStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario)
    : ServiceStandIn("device", "device", std::move(log), std::move(scenario)),
      m_reachability(FromText(this->scenario().Text("device", "network"))) {}

int AndroidBridgeStandIn::GetSDKInt() const {
    // A script without this number yields level 0.
    return static_cast<int>(scenario().Integer("device", "sdkInt").value_or(0));
}

std::string AndroidBridgeStandIn::PackageName() const { return scenario().Text("device", "packageName"); }

std::string AndroidBridgeStandIn::NetworkCountryIso() const { return scenario().Text("device", "networkCountryIso"); }

std::string AndroidBridgeStandIn::DeviceModel() const { return scenario().Text("device", "deviceModel"); }

void AndroidBridgeStandIn::OpenAppSettings() {
    LogCall("OpenAppSettings", nlohmann::ordered_json{{"action", "android.settings.APPLICATION_DETAILS_SETTINGS"},
                                                      {"package", PackageName()}});
}

}  // namespace engine

namespace engine {

// Turns true only once a granting answer has been applied, not when the request is made.
bool AndroidBridgeStandIn::IsPermissionGranted(const std::string& permission) const { return m_granted.contains(permission); }

void AndroidBridgeStandIn::RequestPermissions(const std::vector<std::string>& permissions, PermissionResult result) {
    LogCall("RequestPermissions", nlohmann::ordered_json{{"permissions", permissions}});
    // One scripted outcome covers every name in the request; anything but "granted" denies them
    // all.
    const bool granted = scenario().Text("device", "permissions") == "granted";
    // Schedules a separate answer per name, all with the same delay. An empty list is logged but
    // gets no answer.
    for (const std::string& permission : permissions) {
        Answer("RequestPermissions", scenario().Number("device", "permissionDelaySeconds"),
               nlohmann::ordered_json{{"permission", permission}, {"granted", granted}},
               [this, permission, granted] {
                   // Recorded in the first callback, so that the result handler already finds the
                   // permission granted.
                   if (granted) m_granted.insert(permission);
               },
               [result, permission, granted] {
                   // Calling an empty std::function throws, hence the check. A denied permission
                   // is reported as one that may be requested again.
                   if (result) result(permission, granted, !granted);
               });
    }
}

}  // namespace engine
