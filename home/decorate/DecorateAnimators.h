#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace ostrivo {

// The decoration widgets' animators: one state per trigger, entered from any state when its
// trigger is set ("Open" / "Close", "Up" / "Down"); the first is where the animator starts
// unless `startIn` names another.
engine::AnimatorController TriggerStates(const std::vector<std::string>& triggers, const std::string& startIn = {});

}  // namespace ostrivo
