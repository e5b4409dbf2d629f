#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/runtime/EngineModule.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;
class Scheduler;
class SceneManager;
class MainThreadQueue;
class ObjectPool;
class Templates;
class Input;

// A small number per component type asked for by type, shared by every engine.
std::size_t NextComponentTypeSlot();
template <class T>
std::size_t ComponentTypeSlot() {
    static const std::size_t slot = NextComponentTypeSlot();
    return slot;
}

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a stalled frame runs at most this much game time
    int frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

// The running game: objects, scenes, coroutines, time and the modules, and the frame that drives
// them. One is current at a time (tests make their own).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Bumped whenever an object is made, destroyed, activated or deactivated, a component added,
    // destroyed, enabled or disabled, or a widget's hit-testing changes: while it stands still
    // (and no transform moved), asking the scene the same question gives the same answer.
    std::uint64_t sceneEpoch() const { return m_sceneEpoch; }
    static void NoteSceneChange() {
        if (Engine* e = TryCurrent()) ++e->m_sceneEpoch;
    }

    // Runs one frame that lasted `unscaledDelta` seconds of real time.
    void Tick(double unscaledDelta);
    // Headless: frames of a fixed length on a virtual clock.
    void RunFrames(int frames, double frameLength = 1.0 / 60.0);
    // Runs frames until `condition` holds or `maxSeconds` of real (virtual) time passed.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds, double frameLength = 1.0 / 60.0);
    // Notices to every component; quit also marks the engine as quitting.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    bool quitting() const { return m_quitting; }
    void RequestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    TimeState& time() { return m_time; }
    Scheduler& scheduler() { return *m_scheduler; }
    SceneManager& scenes() { return *m_scenes; }
    MainThreadQueue& mainThread() { return *m_mainThread; }
    ObjectPool& pool() { return *m_pool; }
    Templates& templates() { return *m_templates; }
    Input& input() { return *m_input; }

    // A module of type M, made on first use and plugged into the frame.
    template <class M>
    M& Module();
    template <class M>
    M* FindModule() const;
    void AddModule(std::type_index type, std::unique_ptr<EngineModule> module);

    // Objects.
    GameObject* CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    void ForEachGameObject(const std::function<void(GameObject*)>& fn) const;
    void ForEachComponent(const std::function<void(Component*)>& fn) const;
    std::vector<GameObject*> RootObjects(int scene) const;
    // Every component that is a T (derived types included), in the order a walk of all objects
    // meets them; destroyed ones read null. Kept up to date as components come and go, so a
    // lookup by type walks only its own kind.
    struct IndexedComponent {
        std::uint64_t objectOrder;     // creation order of its object
        std::uint64_t componentOrder;  // attach order
        Component* component;
    };
    template <class T>
    const std::vector<IndexedComponent>& ComponentsOfType();
    void DestroyDeferred(Object* object, float delay);
    void DestroyNow(Object* object);
    int activeSceneIndex() const { return m_activeScene; }
    void SetActiveSceneIndex(int index) { m_activeScene = index; }
    // Destroys every object of the scene (not those kept across loads).
    void UnloadSceneObjects(int scene);
    void KeepAcrossLoads(GameObject* root);
    // Destroys every object and module (also run by the destructor).
    void Shutdown();

    // Runs fn, logging (with `who`) instead of letting an exception end the frame.
    static void Guard(const std::string& who, const std::function<void()>& fn);
    template <class F>
    static void Guarded(const GameObject* who, F&& fn);

    // Internal, for GameObject and Component.
    void RegisterBehaviour(Component* c);
    void IndexComponent(Component* c);
    void UnindexComponents(const GameObject& go);
    void UnindexComponent(Component* c);
    void QueueStart(Component* c);

private:
    void ForEachModule(const std::function<void(EngineModule&)>& fn);
    void RunStarts();
    void FixedPhase(double scaledDelta);
    void UpdatePhase();
    void EndOfFramePhase();
    void DestroyPhase();
    void DestroyTree(GameObject* go);
    void DestroyComponent(Component* c);
    void CompactBehaviours();
    struct TypeList {
        bool (*matches)(const Component*) = nullptr;
        std::vector<IndexedComponent> items;
        bool holes = false;
    };
    const std::vector<IndexedComponent>& TypeListFor(std::size_t slot, bool (*matches)(const Component*));
    void Unindex(Component* c, TypeList& list);

    TimeState m_time;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<MainThreadQueue> m_mainThread;
    std::unique_ptr<ObjectPool> m_pool;
    std::unique_ptr<Templates> m_templates;
    std::unique_ptr<Input> m_input;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Component*> m_behaviours;  // creation order; null once destroyed
    std::vector<Component*> m_startQueue;
    struct PendingDestroy {
        std::shared_ptr<void> anchor;  // keeps the check cheap and safe
        Object* object;
        double at;
    };
    std::vector<PendingDestroy> m_destroyQueue;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> m_modules;
    std::vector<std::unique_ptr<TypeList>> m_typeLists;  // by type slot; null until first asked
    std::uint64_t m_objectSerial = 0;
    std::uint64_t m_sceneEpoch = 0;
    std::uint64_t m_componentSerial = 0;
    int m_activeScene = 0;
    bool m_quitting = false;
    bool m_quitRequested = false;
    bool m_hasDeadObjects = false;
    bool m_hasDeadBehaviours = false;
    bool m_shutDown = false;
    Engine* m_previous = nullptr;
};

void LogHookFailure(const GameObject* who, const char* what);

template <class F>
void Engine::Guarded(const GameObject* who, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogHookFailure(who, e.what());
    } catch (...) {
        LogHookFailure(who, "unknown exception");
    }
}

template <class T>
const std::vector<Engine::IndexedComponent>& Engine::ComponentsOfType() {
    return TypeListFor(ComponentTypeSlot<T>(), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
}

template <class M>
M& Engine::Module() {
    if (M* existing = FindModule<M>()) return *existing;
    auto module = std::make_unique<M>();
    M* raw = module.get();
    AddModule(std::type_index(typeid(M)), std::move(module));
    return *raw;
}

template <class M>
M* Engine::FindModule() const {
    for (const auto& [type, module] : m_modules) {
        if (type == std::type_index(typeid(M))) return static_cast<M*>(module.get());
    }
    return nullptr;
}

}  // namespace engine
