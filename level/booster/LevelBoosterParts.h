#pragma once

namespace engine {
class GameObject;
}

namespace ostrivo {

class MainGameController;
class UIInGame;
class UISlotManager;
struct LevelBoard;

// Adds to the level scene what the boosters, the tutorial and the board's dressing need: the
// storm, the board's booster side, the remove booster with its balloons, the sharks and bobbing,
// and the tutorial over the level screen. Call it before the level controller wakes, so that all
// of them hear the first level start.
void BuildBoosterParts(const LevelBoard& board, engine::GameObject* screenObject, UIInGame* screen,
                       MainGameController* controller, UISlotManager* bar);

}  // namespace ostrivo
