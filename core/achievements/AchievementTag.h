#pragma once
#include <cstdint>

namespace ostrivo {

// The family of a property or achievement: daily quests are reset once a day.
enum class AchievementTag : std::int32_t { Daily = 0, Once = 1 };

}  // namespace ostrivo
