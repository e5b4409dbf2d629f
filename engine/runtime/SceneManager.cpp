/*
 * Holds scene builders by build index and switches between them. LoadScene and LoadSceneAsync only
 * record a request; ProcessLoads carries it out later, the synchronous one first, and both end in
 * Activate, as does LoadSceneNow. Activate unloads the old scene's objects, runs the new builder
 * and then tells the loaded and the changed callbacks, in that order. m_active is -1 until the
 * first activation.
 */
#include "engine/runtime/SceneManager.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (m_done) {
        Engine::Guard("scene load callback", callback);
    } else {
        m_completed.push_back(std::move(callback));
    }
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const Entry& e) { return e.buildIndex == buildIndex; });
    if (it != m_scenes.end()) {
        *it = Entry{buildIndex, std::move(name), std::move(builder)};
    } else {
        m_scenes.push_back(Entry{buildIndex, std::move(name), std::move(builder)});
    }
}

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    for (const Entry& e : m_scenes) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

bool SceneManager::IsRegistered(int buildIndex) const { return Find(buildIndex) != nullptr; }

std::string SceneManager::NameOf(int buildIndex) const {
    const Entry* e = Find(buildIndex);
    return e ? e->name : std::string();
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Find(buildIndex)) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    // There is one slot, so a later request made before the next ProcessLoads replaces this one.
    m_pendingSync = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->m_buildIndex = buildIndex;
    if (!Find(buildIndex)) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not registered");
        return nullptr;
    }
    m_async.push_back(op);
    return op;
}

void SceneManager::LoadSceneNow(int buildIndex) {
    if (!Find(buildIndex)) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    Activate(buildIndex);
}

SceneInfo SceneManager::GetActiveScene() const {
    if (m_active < 0) return {};
    return SceneInfo{m_active, NameOf(m_active)};
}

int SceneManager::AddSceneLoaded(LoadedCallback cb) {
    // Both lists draw ids from one counter, so Remove can search both without hitting the wrong
    // callback.
    const int id = m_nextCallbackId++;
    m_loaded.emplace_back(id, std::move(cb));
    return id;
}

int SceneManager::AddActiveSceneChanged(ChangedCallback cb) {
    const int id = m_nextCallbackId++;
    m_changed.emplace_back(id, std::move(cb));
    return id;
}

void SceneManager::Remove(int id) {
    std::erase_if(m_loaded, [id](const auto& p) { return p.first == id; });
    std::erase_if(m_changed, [id](const auto& p) { return p.first == id; });
}

void SceneManager::Activate(int buildIndex) {
    const Entry* entry = Find(buildIndex);
    if (!entry) return;
    const SceneInfo from = GetActiveScene();
    if (m_active >= 0) m_engine.UnloadSceneObjects(m_active);
    m_active = buildIndex;
    m_engine.SetActiveSceneIndex(buildIndex);
    const Builder builder = entry->builder;  // the builder may register scenes
    // The entry pointer may dangle once the builder has grown m_scenes, so it is not used after
    // this call and the name is looked up again below.
    if (builder) Engine::Guard("scene " + entry->name, builder);
    const SceneInfo to = GetActiveScene();
    // Walks a copy so that a callback may add or remove callbacks; one removed here still gets
    // this round.
    const auto loaded = m_loaded;
    // Not structured bindings: clang before 16 cannot capture them in a lambda.
    for (const auto& entry : loaded) Engine::Guard("sceneLoaded", [&] { entry.second(to); });
    const auto changed = m_changed;
    for (const auto& entry : changed) Engine::Guard("activeSceneChanged", [&] { entry.second(from, to); });
}

void SceneManager::ProcessLoads() {
    if (m_pendingSync >= 0) {
        const int index = m_pendingSync;
        // Cleared first, so a LoadScene call from the builder or a callback survives until the
        // next ProcessLoads.
        m_pendingSync = -1;
        Activate(index);
    }
    if (m_async.empty()) return;
    // One load at a time, in request order.
    auto op = m_async.front();
    op->m_elapsed += m_engine.time().unscaledDeltaTime;
    // With the default 0.25 s and 0.1 s elapsed, the fraction is 0.4 and progress 0.36; a load
    // time of zero or less goes straight to 0.9.
    const double fraction = m_loadSeconds > 0 ? op->m_elapsed / m_loadSeconds : 1.0;
    op->m_progress = static_cast<float>(std::min(0.9, 0.9 * fraction));
    // While activation is held back, the operation stays at the front and those queued behind it
    // gain no time.
    if (op->m_progress < 0.9f || !op->m_allowActivation) return;
    m_async.erase(m_async.begin());
    Activate(op->m_buildIndex);
    op->m_progress = 1.0f;
    // Set before the callbacks run, so an OnCompleted call made inside one runs at once instead of
    // joining a list that has already been moved away.
    op->m_done = true;
    auto callbacks = std::move(op->m_completed);
    for (auto& cb : callbacks) Engine::Guard("scene load callback", cb);
}

}  // namespace engine
