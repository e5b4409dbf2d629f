#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/config/GamePlayType.h"

namespace ostrivo {

// What the map loader and the boats call in the level controller, the in-level screen, the
// limits, the achievement tracker and the sound manager. The owners set their hooks when they are
// created and clear them when they go; a hook nobody set does nothing.
struct LevelHooks {
    // Level controller.
    std::function<void(int)> SetLevelBoatCount;  // `LevelBoatCount` after a load
    std::function<void()> InitLevel;             // everything is placed
    std::function<void(const std::string&)> MapLoadFailed;  // no board: the error names the file

    // In-level screen.
    std::function<void()> ResetTarget;
    std::function<void(bool)> SetupTarget;
    std::function<void(GamePlayType)> SetCurrentGamePlayType;

    // Time and step limits, through the in-level screen.
    std::function<void(int)> SetLimitTime;  // seconds
    std::function<void(int)> SetLimitStep;  // moves
    std::function<void()> PauseLimitTime;

    // Achievement tracker (`LogAchievement(id, value, saveData)`) and sound (`PlaySound(path)`).
    std::function<void(std::string_view, int, bool)> LogAchievement;
    std::function<void(const std::string&)> PlaySound;

    // The one set of the running game.
    static LevelHooks& Current();
    void Clear() { *this = LevelHooks{}; }

    // Runs a hook when it is set.
    template <class F, class... Args>
    static void Call(const F& hook, Args&&... args) {
        if (hook) hook(std::forward<Args>(args)...);
    }
};

}  // namespace ostrivo
