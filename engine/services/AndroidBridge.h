#pragma once
#include <string>

namespace engine {

// How the device reaches the internet, as the platform reports it.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// The calls the game makes into the Android runtime: OS level, package, network country and
// reachability, and the app's system settings screen.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual int GetSDKInt() const = 0;
    virtual std::string PackageName() const = 0;
    // ISO country code of the mobile network; empty when there is none.
    virtual std::string NetworkCountryIso() const = 0;
    virtual NetworkReachability Reachability() const = 0;
    virtual std::string DeviceModel() const = 0;
    // Opens the system settings screen of this app.
    virtual void OpenAppSettings() = 0;

    bool IsNetworkReachable() const { return Reachability() != NetworkReachability::NotReachable; }
};

}  // namespace engine
