/*
 * Starts scene changes and keeps the state that the loading scene reads once it is active. An
 * asynchronous LoadScene stores the target index and the action here, then opens the loading
 * scene, whose Start picks them up. The hook registered in Start records every change of active
 * scene, whichever caller asked for it.
 */
#include "core/startup/KSSceneManager.h"

#include "core/startup/GameUtils.h"
#include "core/startup/SceneID.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"

namespace ostrivo {

void KSSceneManager::Start() {
    // The hook goes through a Ref that is tested on each call, so a scene change after this object
    // is gone does nothing.
    engine::Ref<KSSceneManager> self(this);
    m_sceneChangedHook = engine::Engine::Current().scenes().AddActiveSceneChanged(
        [self](engine::SceneInfo, engine::SceneInfo to) {
            if (KSSceneManager* manager = self.get()) manager->OnActiveSceneChanged(to.buildIndex, to.name);
        });
}

void KSSceneManager::OnDestroy() {
    if (m_sceneChangedHook == 0) return;
    if (engine::Engine* running = engine::Engine::TryCurrent()) running->scenes().Remove(m_sceneChangedHook);
    m_sceneChangedHook = 0;
}

void KSSceneManager::OnActiveSceneChanged(int buildIndex, const std::string& name) {
    GameUtils::SetCurrentScreen(name);
    CurrentSceneSave = buildIndex;
}

void KSSceneManager::LoadScene(int sceneIndex, std::function<void()> loadingAction, bool loadAsync) {
    // Read before the load is requested, while the scene being left is still the active one.
    m_lastScene = CurrentScene();
    // Replaced on every call, so an empty action also clears the one left by the previous change.
    m_loadingAction = std::move(loadingAction);
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    if (loadAsync) {
        NewTargetScene = sceneIndex;
        scenes.LoadScene(SceneID::LoadingScene);
    } else {
        scenes.LoadScene(sceneIndex);
    }
}

int KSSceneManager::CurrentScene() const { return engine::Engine::Current().scenes().GetActiveScene().buildIndex; }

std::optional<std::string> KSSceneManager::GetSceneName(int buildIndex) {
    const engine::SceneManager& scenes = engine::Engine::Current().scenes();
    if (buildIndex < 0 || !scenes.IsRegistered(buildIndex)) return std::nullopt;
    return scenes.NameOf(buildIndex);
}

void KSSceneManager::LoadSceneAsync(const std::string& targetScene, float minTimeLoading) {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    int index = -1;
    for (int i = 0; i < scenes.sceneCountInBuildSettings() + 1 && index < 0; ++i) {
        if (scenes.IsRegistered(i) && scenes.NameOf(i) == targetScene) index = i;
    }
    if (index < 0) {
        engine::Log::Error("[KSSceneManager] no scene named '" + targetScene + "'");
        return;
    }
    std::shared_ptr<engine::AsyncOperation> load = scenes.LoadSceneAsync(index);
    if (!load) return;
    load->SetAllowSceneActivation(false);
    // The lambda captures nothing on purpose: parameters are copied into the coroutine frame,
    // while captures would die with the temporary lambda at the end of this statement.
    StartCoroutine([](std::shared_ptr<engine::AsyncOperation> op, float minTime) -> engine::Coroutine {
        float counter = 0;
        while (!op->isDone()) {
            counter += engine::Time::deltaTime();
            // Both conditions must hold: with minTime 2 and 0.9 reached after 0.5 s, the scene is
            // held for about 1.5 s more.
            if (op->progress() >= 0.9f && counter >= minTime) {
                op->SetAllowSceneActivation(true);
                co_return;
            }
            co_await engine::NextFrame();
        }
    }(std::move(load), minTimeLoading));
}

}  // namespace ostrivo
