#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The progress of an asynchronous scene load. Progress holds at 0.9 until activation is allowed.
class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
    // Runs once the load is done (at once if it already is).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    int m_buildIndex = 0;
    float m_progress = 0;
    double m_elapsed = 0;
    bool m_done = false;
    bool m_allowActivation = true;
    std::vector<std::function<void()>> m_completed;
};

struct SceneInfo {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

// Scenes by build index, built by code. Loads are single-mode: the objects of the scene that was
// active go (those kept across loads stay), then the new scene's builder runs.
class SceneManager {
public:
    using Builder = std::function<void()>;
    using LoadedCallback = std::function<void(SceneInfo)>;
    using ChangedCallback = std::function<void(SceneInfo from, SceneInfo to)>;

    explicit SceneManager(Engine& engine) : m_engine(engine) {}

    void Register(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const;
    std::string NameOf(int buildIndex) const;

    // Loads at the start of the next frame.
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads at once; for start-up and tests.
    void LoadSceneNow(int buildIndex);

    SceneInfo GetActiveScene() const;
    int sceneCountInBuildSettings() const { return static_cast<int>(m_scenes.size()); }

    int AddSceneLoaded(LoadedCallback cb);
    int AddActiveSceneChanged(ChangedCallback cb);
    void Remove(int id);

    // How long an asynchronous load takes to reach 0.9, in real seconds.
    void SetSimulatedLoadSeconds(double seconds) { m_loadSeconds = seconds; }

    // Called by the frame after input.
    void ProcessLoads();

private:
    struct Entry {
        int buildIndex;
        std::string name;
        Builder builder;
    };
    const Entry* Find(int buildIndex) const;
    void Activate(int buildIndex);

    Engine& m_engine;
    std::vector<Entry> m_scenes;
    int m_active = -1;
    int m_pendingSync = -1;
    std::vector<std::shared_ptr<AsyncOperation>> m_async;
    std::vector<std::pair<int, LoadedCallback>> m_loaded;
    std::vector<std::pair<int, ChangedCallback>> m_changed;
    int m_nextCallbackId = 1;
    double m_loadSeconds = 0.25;
};

}  // namespace engine
