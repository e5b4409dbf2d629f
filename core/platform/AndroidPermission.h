/*
 * Turns a permission enumerator into the full string Android expects. The enumerator's number is
 * the index into the name table, so the enum and the table must keep the same order.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ostrivo {

// The Android runtime permissions, in the platform plug-in's order.
enum class AndroidPermission {
    ACCESS_COARSE_LOCATION, ACCESS_FINE_LOCATION, ADD_VOICEMAIL, BODY_SENSORS, CALL_PHONE, CAMERA, GET_ACCOUNTS,
    PROCESS_OUTGOING_CALLS, READ_CALENDAR, READ_CALL_LOG, READ_CONTACTS, READ_EXTERNAL_STORAGE, READ_PHONE_STATE,
    READ_SMS, RECEIVE_MMS, RECEIVE_SMS, RECEIVE_WAP_PUSH, RECORD_AUDIO, SEND_SMS, USE_SIP, WRITE_CALENDAR,
    WRITE_CALL_LOG, WRITE_CONTACTS, WRITE_EXTERNAL_STORAGE,
};

// Position must match the enum: CAMERA is value 5 and the name at index 5 is "CAMERA". The size is
// fixed at 24, so a new permission needs a larger count too.
inline constexpr std::array<std::string_view, 24> kAndroidPermissionNames{
    "ACCESS_COARSE_LOCATION", "ACCESS_FINE_LOCATION", "ADD_VOICEMAIL", "BODY_SENSORS", "CALL_PHONE", "CAMERA",
    "GET_ACCOUNTS", "PROCESS_OUTGOING_CALLS", "READ_CALENDAR", "READ_CALL_LOG", "READ_CONTACTS",
    "READ_EXTERNAL_STORAGE", "READ_PHONE_STATE", "READ_SMS", "RECEIVE_MMS", "RECEIVE_SMS", "RECEIVE_WAP_PUSH",
    "RECORD_AUDIO", "SEND_SMS", "USE_SIP", "WRITE_CALENDAR", "WRITE_CALL_LOG", "WRITE_CONTACTS",
    "WRITE_EXTERNAL_STORAGE"};

// "android.permission." followed by the value's name.
inline std::string PermissionString(AndroidPermission permission) {
    // The index is not range checked, so pass only declared enumerators.
    return "android.permission." + std::string(kAndroidPermissionNames[static_cast<std::size_t>(permission)]);
}

}  // namespace ostrivo
