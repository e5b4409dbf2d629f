#pragma once
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace ostrivo {

struct GameContext {
    std::filesystem::path dataDir;
    bool headless = false;
};

// Registers the game's scenes by build index: 0 start-up, 1 loading, 2 home, 3 level, 4 declared.
// Points the save files and preferences at the context's data folder first.
void RegisterGameScenes(engine::Engine& engine, const GameContext& context);

// The player's standing for a run's summary: level, coins and stars in the profile, and the level
// rewards still pending.
nlohmann::ordered_json GameProfileSummary();

// What builds scene 3. Until the level code plugs in, scene 3 is an empty board object
// "MainGame" and a camera. Takes effect for loads after the call.
void SetLevelSceneBuilder(std::function<void()> builder);

}  // namespace ostrivo
