#pragma once
#include <atomic>
#include <memory>
#include <set>

#include "engine/services/AndroidBridge.h"
#include "engine/services/ServiceStandIn.h"

namespace engine {

// The desktop's answers, from the "device" section: no activity behind them, an API level high
// enough that the notification path runs (34), no network country, and the network as scripted
// (a test may change it while running). Opening the settings screen is only logged.
class AndroidBridgeStandIn : public AndroidBridge, public ServiceStandIn {
public:
    AndroidBridgeStandIn(std::shared_ptr<ServiceLog> log, ServiceScenario scenario);

    int GetSDKInt() const override;
    std::string PackageName() const override;
    std::string NetworkCountryIso() const override;
    NetworkReachability Reachability() const override { return m_reachability.load(); }
    std::string DeviceModel() const override;
    void OpenAppSettings() override;
    // Granted or denied as the "device" section's "permissions" says; a denied one may be asked
    // again.
    bool IsPermissionGranted(const std::string& permission) const override;
    void RequestPermissions(const std::vector<std::string>& permissions, PermissionResult result) override;

    void SetReachability(NetworkReachability reachability) { m_reachability = reachability; }

private:
    std::atomic<NetworkReachability> m_reachability;
    std::set<std::string> m_granted;
};

}  // namespace engine
