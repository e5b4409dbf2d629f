#pragma once
#include <filesystem>

namespace engine {
class Engine;
}

namespace ostrivo {

struct GameContext {
    std::filesystem::path dataDir;
    bool headless = false;
};

// Registers the game's scenes by build index: 0 start-up, 1 loading, 2 home, 3 level, 4 declared.
void RegisterGameScenes(engine::Engine& engine, const GameContext& context);

}  // namespace ostrivo
