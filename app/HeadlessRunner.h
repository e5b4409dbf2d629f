#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace ostrivo {

struct HeadlessOptions {
    std::filesystem::path dataDir;
    std::uint32_t seed = 1;
    int frames = 600;
    double frameLength = 1.0 / 60.0;
    std::filesystem::path screenshot;  // written after the last frame when set
    bool demo = false;
    std::filesystem::path servicesScenario;  // the stand-ins' script; default from the data folder
    std::optional<int> launchedFromNotification;  // start as if this notification was tapped
    bool debugMode = false;                       // honoured by builds with the debug tools
};

// Runs the game without a window on a virtual clock and reports what happened. Tests drive the
// same harness as a library.
class HeadlessRunner {
public:
    explicit HeadlessRunner(HeadlessOptions options);
    ~HeadlessRunner();

    engine::Engine& engine() { return *m_engine; }
    // Starts the game at scene 0, as a player's launch does. False (with `error`) when the
    // services scenario is bad.
    bool Boot(std::string* error = nullptr);
    // The same without opening scene 0: for runs that open a scene of their own.
    bool Prepare(std::string* error = nullptr);
    void RunFrames(int frames);
    // Draws the next frame into a PNG; false when it could not be written.
    bool Screenshot(const std::filesystem::path& file);
    // The summary line: frames, game time, active scene, the scene trace and any extra fields.
    nlohmann::ordered_json Summary() const;
    // Lets a later stage add its own fields to the summary.
    void AddSummaryField(std::string key, std::function<nlohmann::ordered_json()> value);

private:
    HeadlessOptions m_options;
    std::unique_ptr<engine::Engine> m_engine;
    struct SceneVisit {
        int index;
        std::string name;
        double time;
    };
    std::vector<SceneVisit> m_sceneTrace;
    std::vector<std::pair<std::string, std::function<nlohmann::ordered_json()>>> m_extra;
};

}  // namespace ostrivo
