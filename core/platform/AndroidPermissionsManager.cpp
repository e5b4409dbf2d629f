/*
 * Checks and requests permissions through the engine's Android service. Both request overloads
 * meet in the one taking names, which passes each answer on to the caller's callback object.
 */
#include "core/platform/AndroidPermissionsManager.h"

#include "engine/services/AndroidBridge.h"
#include "engine/services/ServiceHub.h"

namespace ostrivo {

bool AndroidPermissionsManager::IsPermissionGranted(AndroidPermission permission) {
    return engine::ServiceHub::Android().IsPermissionGranted(PermissionString(permission));
}

void AndroidPermissionsManager::RequestPermission(AndroidPermission permission,
                                                  std::shared_ptr<AndroidPermissionCallback> callback) {
    // Wraps the single permission in a one-element list so that both overloads share the same
    // answer handling.
    RequestPermission(std::vector<std::string>{PermissionString(permission)}, std::move(callback));
}

void AndroidPermissionsManager::RequestPermission(const std::vector<std::string>& permissionNames,
                                                  std::shared_ptr<AndroidPermissionCallback> callback) {
    // The lambda holds its own shared reference, so the callback object lives until the service
    // lets go of the lambda.
    engine::ServiceHub::Android().RequestPermissions(
        permissionNames, [callback](const std::string& permission, bool granted, bool canRequest) {
            // A null callback is allowed: the request still goes out and its answers are dropped.
            if (!callback) return;
            if (granted) {
                callback->OnPermissionGranted(permission, canRequest);
            } else {
                callback->OnPermissionDenied(permission, canRequest);
            }
        });
}

void AndroidPermissionsManager::OpenAppSettingPermission() { engine::ServiceHub::Android().OpenAppSettings(); }

}  // namespace ostrivo
