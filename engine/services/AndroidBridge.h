#pragma once
#include <functional>
#include <string>
#include <vector>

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

    // Runtime permissions by their Android names ("android.permission.CAMERA").
    using PermissionResult = std::function<void(const std::string& permission, bool granted, bool canRequest)>;
    virtual bool IsPermissionGranted(const std::string& permission) const = 0;
    // One answer per name, later, on the main thread.
    virtual void RequestPermissions(const std::vector<std::string>& permissions, PermissionResult result) = 0;

    bool IsNetworkReachable() const { return Reachability() != NetworkReachability::NotReachable; }
};

}  // namespace engine
