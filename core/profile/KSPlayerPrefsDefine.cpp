/*
 * Builds the stored key names that depend on an id or level, and reads fixed keys with the default
 * each one carries.
 */
#include "core/profile/KSPlayerPrefsDefine.h"

#include <cstdio>

#include "engine/storage/Preferences.h"

namespace ostrivo {

std::string KSPlayerPrefsDefine::ItemKey(std::string_view prefix, long long itemId) {
    return std::string(prefix) + std::to_string(itemId);
}

std::optional<std::string> KSPlayerPrefsDefine::CheckpointKey(int level) {
    if (level < 0 || level > 20) return std::nullopt;
    // Two digits and the terminator; the range check above keeps the number from needing a third
    // digit.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", level);
    return std::string("checkpoint_") + digits;
}

int KSPlayerPrefsDefine::GetInt(const engine::Preferences& prefs, IntPrefKey key) {
    return prefs.GetInt(key.key, key.absent);
}

std::string KSPlayerPrefsDefine::GetString(const engine::Preferences& prefs, StringPrefKey key) {
    return prefs.GetString(key.key, {});
}

}  // namespace ostrivo
