#pragma once
#include <memory>
#include <string>

namespace engine {
class SkeletonData;
}

namespace ostrivo {

// Makes the level screen and its dialogs loadable: their components under their layout names,
// the pictures they draw with, and the pooled emotion icon. Safe to call more than once.
void RegisterLevelUi();

// A figure of the level dialogs, "UI/Figures/<name>" (read once); null when it cannot be read.
std::shared_ptr<const engine::SkeletonData> LevelUiFigure(const std::string& name);

}  // namespace ostrivo
