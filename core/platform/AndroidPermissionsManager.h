#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/platform/AndroidPermission.h"
#include "core/platform/AndroidPermissionCallback.h"

namespace ostrivo {

// Runtime permissions over the platform bridge. Nothing in the game asks for one yet; the calls
// are the ones the platform plug-in offers.
class AndroidPermissionsManager {
public:
    static bool IsPermissionGranted(AndroidPermission permission);
    static void RequestPermission(AndroidPermission permission, std::shared_ptr<AndroidPermissionCallback> callback);
    // Each answer calls OnPermissionGranted or OnPermissionDenied of the callback.
    static void RequestPermission(const std::vector<std::string>& permissionNames,
                                  std::shared_ptr<AndroidPermissionCallback> callback);
    // The system settings screen of this app.
    static void OpenAppSettingPermission();
};

}  // namespace ostrivo
