#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/events/SingletonMono.h"

namespace ostrivo {

// Changes scenes, directly or through the loading scene, and remembers the active scene's index
// (for the save rule) and reports its name as the analytics screen.
class KSSceneManager : public SingletonMono<KSSceneManager> {
public:
    int CurrentSceneSave = 0;  // build index of the scene that last became active
    int NewTargetScene = 0;    // what the loading scene loads next
    std::string CurrentSceneName;

    void Start() override;
    void OnDestroy() override;

    // Through scene 1 with `loadAsync` (which then runs `loadingAction`, if any, and loads the
    // target asynchronously); otherwise the target at once.
    void LoadScene(int sceneIndex, std::function<void()> loadingAction, bool loadAsync);
    int CurrentScene() const;
    const std::function<void()>& LoadingAction() const { return m_loadingAction; }
    // None past the last scene.
    static std::optional<std::string> GetSceneName(int buildIndex);
    // By name, activation held until the load reaches 0.9 and `minTimeLoading` seconds passed.
    void LoadSceneAsync(const std::string& targetScene, float minTimeLoading);

    int LastScene() const { return m_lastScene; }

private:
    void OnActiveSceneChanged(int buildIndex, const std::string& name);

    int m_lastScene = 0;
    std::function<void()> m_loadingAction;
    int m_sceneChangedHook = 0;
};

}  // namespace ostrivo
