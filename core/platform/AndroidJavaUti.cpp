/*
 * Forwards each query to the engine's Android service; the package name alone is cached, so later
 * calls return the same string without asking the bridge.
 */
#include "core/platform/AndroidJavaUti.h"

#include "engine/services/AndroidBridge.h"
#include "engine/services/ServiceHub.h"

namespace ostrivo {

int AndroidJavaUti::GetSDKInt() { return engine::ServiceHub::Android().GetSDKInt(); }

const std::string& AndroidJavaUti::CurrentPkgName() {
    static const std::string name = engine::ServiceHub::Android().PackageName();
    return name;
}

std::string AndroidJavaUti::GetNetworkCountryISO() { return engine::ServiceHub::Android().NetworkCountryIso(); }

}  // namespace ostrivo
