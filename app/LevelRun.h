#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ostrivo {

class HeadlessRunner;

struct LevelRunOptions {
    int level = 0;                      // level index, 0 for the first level
    std::filesystem::path map;          // a map file to play in place of the level's own
    std::string theme;                  // "boat", "dino" or empty for the profile's
    std::filesystem::path script;       // scenario script
    bool autoplay = false;              // play the map's stored solution
    bool untilDecided = false;          // stop once the level is decided
    double maxSeconds = 600;            // game seconds at most
    std::filesystem::path trace;        // one JSON line per bus post
};

// The scenario runner: the level scene played directly on one level index, driven by a script
// or the map's stored solution, reported as one JSON summary.
class LevelRun {
public:
    LevelRun(HeadlessRunner& runner, LevelRunOptions options);
    ~LevelRun();

    // Prepares the profile (as start-up does, without its waits) and opens the level scene. False
    // with `error` for a bad map, script or solution.
    bool Start(std::string& error);
    // Runs frames until decided (when asked) or the time limit.
    void Run();
    // Runs the next of those frames; false, running nothing, once they are over.
    bool Step();
    bool Decided() const;
    nlohmann::ordered_json Summary() const;

private:
    struct State;
    HeadlessRunner& m_runner;
    LevelRunOptions m_options;
    std::unique_ptr<State> m_state;
};

}  // namespace ostrivo
