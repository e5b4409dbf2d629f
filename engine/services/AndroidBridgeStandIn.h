#pragma once
#include <atomic>
#include <memory>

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

    void SetReachability(NetworkReachability reachability) { m_reachability = reachability; }

private:
    std::atomic<NetworkReachability> m_reachability;
};

}  // namespace engine
