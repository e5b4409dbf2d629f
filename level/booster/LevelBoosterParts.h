#pragma once
#include <memory>

namespace engine {
class GameObject;
}

namespace ostrivo {

struct LevelBoard;
struct LevelContext;

// Adds to the level scene what the boosters, the tutorial and the board's dressing need: the
// storm, the board's booster side, the remove booster with its balloons, the sharks and bobbing,
// and the tutorial over the level screen; each goes into the level's context and is handed it.
// Call it before the level controller wakes, so that all of them hear the first level start.
void BuildBoosterParts(const std::shared_ptr<LevelContext>& context, const LevelBoard& board,
                       engine::GameObject* screenObject);

}  // namespace ostrivo
