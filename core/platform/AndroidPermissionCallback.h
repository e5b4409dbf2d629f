#pragma once
#include <functional>
#include <string>

namespace ostrivo {

// What a permission request reports back: one of the two events per permission, with the
// permission's name and whether it may be asked for again.
class AndroidPermissionCallback {
public:
    using Action = std::function<void(const std::string& permissionName, bool canRequest)>;

    Action OnPermissionGrantedAction;
    Action OnPermissionDeniedAction;

    virtual ~AndroidPermissionCallback() = default;
    virtual void OnPermissionGranted(const std::string& permissionName, bool canRequest) {
        if (OnPermissionGrantedAction) OnPermissionGrantedAction(permissionName, canRequest);
    }
    virtual void OnPermissionDenied(const std::string& permissionName, bool canRequest) {
        if (OnPermissionDeniedAction) OnPermissionDeniedAction(permissionName, canRequest);
    }
};

}  // namespace ostrivo
