/*
 * Drives the game frame by frame and owns its objects, modules and per-type component lists. Tick
 * advances the clock, then runs input, fixed steps, updates, end-of-frame work, deferred
 * destruction and drawing in that order. Component hooks may create or destroy anything while a
 * loop is running, so destruction blanks slots in the shared vectors instead of erasing them, and
 * CompactBehaviours closes the gaps once the loops are over. Those hooks run through Guarded,
 * which logs an exception and lets the frame go on. Teardown goes through Shutdown, which leaves
 * the engine unable to tick again.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Templates.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
// Slack for rounding in FixedPhase: a frame meant to last exactly one step still runs it when the
// sum comes out a hair short.
constexpr double kStepTolerance = 1e-9;
}  // namespace

// Slots count up from 0 and index m_typeLists directly. The counter is atomic, so two types first
// asked for on different threads still get different slots.
std::size_t NextComponentTypeSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void LogHookFailure(const GameObject* who, const char* what) {
    Log::Error(std::string("exception in '") + (who ? who->name() : std::string("?")) + "': " + what);
}

// The previous engine is read before the body replaces it, so while the members are being built
// Current() still gives the older engine, if there is one.
Engine::Engine()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_scenes(std::make_unique<SceneManager>(*this)),
      m_mainThread(std::make_unique<MainThreadQueue>()),
      m_pool(std::make_unique<ObjectPool>(*this)),
      m_templates(std::make_unique<Templates>()),
      m_input(std::make_unique<Input>()),
      m_previous(g_current) {
    g_current = this;
}

// Shutdown comes first so that OnDestroy hooks can still reach this engine through Current().
// Nested engines must be destroyed in reverse order of creation, or the restored pointer names the
// wrong one.
Engine::~Engine() {
    Shutdown();
    g_current = m_previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// The flag is set before any work, so a second call, or one made from a hook during teardown,
// returns at once.
void Engine::Shutdown() {
    if (m_shutDown) return;
    m_shutDown = true;
    m_quitting = true;
    // Coroutines first: their frames may hold references into objects.
    m_scheduler->Clear();
    // The roots are copied out first, because DestroyTree empties entries of m_objects and the
    // hooks it runs may add new ones.
    std::vector<GameObject*> roots;
    for (const auto& go : m_objects) {
        if (go && !go->transform()->parent()) roots.push_back(go.get());
    }
    for (GameObject* root : roots) DestroyTree(root);
    // OnDisable and OnDestroy hooks may have started coroutines since the first Clear.
    m_scheduler->Clear();
    m_objects.clear();
    m_typeLists.clear();
    m_behaviours.clear();
    m_startQueue.clear();
    m_destroyQueue.clear();
    // Modules go in reverse order: later ones may use earlier ones.
    while (!m_modules.empty()) m_modules.pop_back();
    m_pool->Forget();
}

void Engine::Guard(const std::string& who, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("exception in '" + who + "': " + e.what());
    } catch (...) {
        Log::Error("exception in '" + who + "': unknown exception");
    }
}

void Engine::AddModule(std::type_index type, std::unique_ptr<EngineModule> module) {
    m_modules.emplace_back(type, std::move(module));
}

// m_index is the object's current place in m_objects and changes on compaction; m_order is its
// creation number and never changes. The order must be set before IndexComponent, which builds the
// transform's sort key from it.
GameObject* Engine::CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject(*this, std::move(name), std::move(transform)));
    GameObject* raw = go.get();
    raw->m_index = m_objects.size();
    raw->m_order = ++m_objectSerial;
    ++m_sceneEpoch;
    m_objects.push_back(std::move(go));
    IndexComponent(raw->transform());
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

// The count is taken once, so objects that fn creates are not visited. The second bound covers a
// list that shrinks during the walk; emptied slots and objects being destroyed are skipped.
void Engine::ForEachGameObject(const std::function<void(GameObject*)>& fn) const {
    const std::size_t n = m_objects.size();
    for (std::size_t i = 0; i < n && i < m_objects.size(); ++i) {
        GameObject* go = m_objects[i].get();
        if (go && !go->m_destroying) fn(go);
    }
}

void Engine::ForEachComponent(const std::function<void(Component*)>& fn) const {
    ForEachGameObject([&](GameObject* go) {
        // The size is read again on each turn, so components that fn adds to this same object are
        // visited too.
        for (std::size_t i = 0; i < go->m_components.size(); ++i) {
            Component* c = go->m_components[i].get();
            if (!c->m_destroying) fn(c);
        }
    });
}

std::vector<GameObject*> Engine::RootObjects(int scene) const {
    std::vector<GameObject*> roots;
    ForEachGameObject([&](GameObject* go) {
        if (!go->transform()->parent() && go->m_scene == scene) roots.push_back(go);
    });
    return roots;
}

// UnloadSceneObjects picks roots by comparing scene numbers, so -1 keeps this one out of the
// unload of any scene numbered 0 or above. Its children stay with it, as only roots are compared.
void Engine::KeepAcrossLoads(GameObject* root) { root->m_scene = -1; }

void Engine::UnloadSceneObjects(int scene) {
    // RootObjects returns a copy, so destroying objects does not disturb this loop. Modules are
    // told only after the objects are gone.
    for (GameObject* root : RootObjects(scene)) DestroyTree(root);
    ForEachModule([&](EngineModule& m) { m.OnSceneUnloaded(scene); });
}

void Engine::ForEachModule(const std::function<void(EngineModule&)>& fn) {
    // By index: a hook may create a module (the first collider makes the physics world).
    for (std::size_t i = 0; i < m_modules.size(); ++i) fn(*m_modules[i].second);
}

// The stored index lets destruction blank the slot without a search.
void Engine::RegisterBehaviour(Component* c) {
    c->m_behaviourIndex = m_behaviours.size();
    m_behaviours.push_back(c);
}

namespace {
// Sorts by object first, then by component: (3, 9) comes before (4, 2). There are two versions
// because lower_bound passes the element first and upper_bound passes the key first.
bool OrderLess(const Engine::IndexedComponent& x, std::pair<std::uint64_t, std::uint64_t> key) {
    return x.objectOrder != key.first ? x.objectOrder < key.first : x.componentOrder < key.second;
}
bool KeyLess(std::pair<std::uint64_t, std::uint64_t> key, const Engine::IndexedComponent& x) {
    return key.first != x.objectOrder ? key.first < x.objectOrder : key.second < x.componentOrder;
}
// Slots 0 to 63 each have a bit in a component's m_typeSlots recording that it is in that list;
// higher slots ask matches again.
constexpr std::size_t kMaskedSlots = 64;
}  // namespace

// Adds c to the lists that already exist and accept its type. matches is a dynamic_cast, so c must
// be fully constructed by now. A component added to an old object lands mid-list: with (1, 1) and
// (5, 7) present, key (1, 8) goes between them.
void Engine::IndexComponent(Component* c) {
    c->m_order = ++m_componentSerial;
    const std::pair<std::uint64_t, std::uint64_t> key{c->m_gameObject->m_order, c->m_order};
    for (std::size_t slot = 0; slot < m_typeLists.size(); ++slot) {
        TypeList* list = m_typeLists[slot].get();
        if (!list || !list->matches(c)) continue;
        if (slot < kMaskedSlots) c->m_typeSlots |= std::uint64_t{1} << slot;
        // Nearly always the newest object: the end of the list.
        auto at = std::upper_bound(list->items.begin(), list->items.end(), key, KeyLess);
        list->items.insert(at, IndexedComponent{key.first, key.second, c});
    }
}

void Engine::Unindex(Component* c, TypeList& list) {
    const std::pair<std::uint64_t, std::uint64_t> key{c->m_gameObject->m_order, c->m_order};
    auto at = std::lower_bound(list.items.begin(), list.items.end(), key, OrderLess);
    if (at != list.items.end() && at->component == c) {
        // Only the pointer is cleared. The order numbers stay, so binary search still works across
        // holes and a walk in progress keeps its positions. A repeated call finds null here and
        // does nothing.
        at->component = nullptr;
        list.holes = true;
    }
}

void Engine::UnindexComponent(Component* c) {
    for (std::size_t slot = 0; slot < m_typeLists.size(); ++slot) {
        TypeList* list = m_typeLists[slot].get();
        if (!list) continue;
        const bool in = slot < kMaskedSlots ? (c->m_typeSlots >> slot) & 1u : list->matches(c);
        if (in) Unindex(c, *list);
    }
}

void Engine::UnindexComponents(const GameObject& go) {
    for (const auto& c : go.m_components) UnindexComponent(c.get());
}

// The first request for a slot builds its list by walking all objects, which sit in creation
// order, so the result starts out sorted. Later requests only close holes. The returned reference
// is to the live list: adding a component, or asking again after a removal, can move its entries.
const std::vector<Engine::IndexedComponent>& Engine::TypeListFor(std::size_t slot, bool (*matches)(const Component*)) {
    if (slot >= m_typeLists.size()) m_typeLists.resize(slot + 1);
    std::unique_ptr<TypeList>& list = m_typeLists[slot];
    if (!list) {
        list = std::make_unique<TypeList>();
        list->matches = matches;
        for (const auto& go : m_objects) {
            if (!go) continue;
            for (const auto& c : go->m_components) {
                if (!matches(c.get())) continue;
                if (slot < kMaskedSlots) c->m_typeSlots |= std::uint64_t{1} << slot;
                list->items.push_back(IndexedComponent{go->m_order, c->m_order, c.get()});
            }
        }
    } else if (list->holes) {
        std::erase_if(list->items, [](const IndexedComponent& x) { return x.component == nullptr; });
        list->holes = false;
    }
    return list->items;
}

// Queuing a component twice is harmless, since RunStarts skips one that has already started.
void Engine::QueueStart(Component* c) {
    if (!c->m_started) m_startQueue.push_back(c);
}

// The due time is in scaled game time, so it stands still while timeScale is 0. At time 10 a delay
// of 0.5 falls due in the first DestroyPhase at 10.5 or later; a negative delay counts as 0.
void Engine::DestroyDeferred(Object* object, float delay) {
    m_destroyQueue.push_back({object->anchor(), object, m_time.time + std::max(0.0f, delay)});
}

// Null fails both casts, so nothing happens.
void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyTree(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("a transform cannot be destroyed on its own; destroy its object");
            return;
        }
        DestroyComponent(c);
    }
}

void Engine::DestroyTree(GameObject* root) {
    if (root->m_destroying) return;
    ++m_sceneEpoch;
    // Collect the subtree, parents first.
    std::vector<GameObject*> tree{root};
    // The vector grows while it is walked, giving parents before children. For A with children B
    // and C, and D under B, the order is A, B, C, D; the freeing loop at the end runs it
    // backwards.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->transform()->children()) tree.push_back(child->gameObject());
    }
    if (root->activeInHierarchy()) root->DeactivateHierarchy();  // OnDisable before OnDestroy
    // The whole tree is marked before any OnDestroy runs, so a hook that destroys another member
    // of the tree returns early.
    for (GameObject* go : tree) go->m_destroying = true;
    for (GameObject* go : tree) {
        for (std::size_t i = 0; i < go->m_components.size(); ++i) {
            Component* c = go->m_components[i].get();
            c->m_destroying = true;
            if (!c->IsBehaviour()) continue;
            if (c->m_enableCalled) {
                c->m_enableCalled = false;
                Guarded(go, [c] { c->OnDisable(); });
            }
            if (c->m_awoken) Guarded(go, [c] { c->OnDestroy(); });
            // Comes after the hooks, so coroutines they started for this component are stopped as
            // well.
            m_scheduler->StopAllOwnedBy(c);
        }
    }
    // Hooks above may have parented new objects under the tree; take them too.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->transform()->children()) {
            if (!child->gameObject()->m_destroying) {
                child->gameObject()->m_destroying = true;
                tree.push_back(child->gameObject());
            }
        }
    }
    // Nothing freed below may wait in the start queue.
    if (!m_startQueue.empty()) {
        for (auto& queued : m_startQueue) {
            // Blanked rather than erased, because RunStarts may be walking this queue by index.
            if (queued && queued->m_gameObject->m_destroying) queued = nullptr;
        }
    }
    for (GameObject* go : tree) {
        for (const auto& c : go->m_components) {
            if (c->IsBehaviour() && c->m_behaviourIndex < m_behaviours.size() &&
                m_behaviours[c->m_behaviourIndex] == c.get()) {
                m_behaviours[c->m_behaviourIndex] = nullptr;
                m_hasDeadBehaviours = true;
            }
        }
    }
    // Only the root has a parent that survives, so only its link needs removing.
    if (Transform* parent = root->transform()->parent()) {
        auto& siblings = const_cast<std::vector<Transform*>&>(parent->children());
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root->transform()), siblings.end());
    }
    // Free children first so no transform outlives its parent's bookkeeping.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* go = *it;
        // Moving the pointer out leaves the slot null before the destructor runs, so walks made
        // from there skip it.
        std::unique_ptr<GameObject> owned = std::move(m_objects[go->m_index]);
        m_hasDeadObjects = true;
        owned.reset();
    }
}

// Follows the same steps as DestroyTree for a single component; its object and siblings live on.
void Engine::DestroyComponent(Component* c) {
    if (c->m_destroying) return;
    ++m_sceneEpoch;
    GameObject* go = c->gameObject();
    c->m_destroying = true;
    std::replace(m_startQueue.begin(), m_startQueue.end(), c, static_cast<Component*>(nullptr));
    if (c->m_enableCalled) {
        c->m_enableCalled = false;
        Guarded(go, [c] { c->OnDisable(); });
    }
    if (c->m_awoken) Guarded(go, [c] { c->OnDestroy(); });
    m_scheduler->StopAllOwnedBy(c);
    if (c->m_behaviourIndex < m_behaviours.size() && m_behaviours[c->m_behaviourIndex] == c) {
        m_behaviours[c->m_behaviourIndex] = nullptr;
        m_hasDeadBehaviours = true;
    }
    auto& list = go->m_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Must come before the erase, which frees c, because the search key is read from c.
        UnindexComponent(c);
        list.erase(it);
    }
}

// Moves entries and rewrites the stored indices: [A, null, C] becomes [A, C] and C's index goes
// from 2 to 1. Must not run inside a loop over either vector, which would then skip entries.
void Engine::CompactBehaviours() {
    if (m_hasDeadBehaviours) {
        std::erase(m_behaviours, nullptr);
        for (std::size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->m_behaviourIndex = i;
        m_hasDeadBehaviours = false;
    }
    if (m_hasDeadObjects) {
        std::erase_if(m_objects, [](const auto& p) { return !p; });
        for (std::size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->m_index = i;
        m_hasDeadObjects = false;
    }
}

void Engine::RunStarts() {
    // Start may create components that queue their own Start: they join the end of the queue and
    // run in this same pass, after those queued before them. By index, because a Start may also
    // destroy a component further on, whose entry then reads null.
    for (std::size_t i = 0; i < m_startQueue.size(); ++i) {
        Component* c = m_startQueue[i];
        if (!c || c->m_started || c->m_destroying) continue;
        if (c->m_behaviourIndex >= m_behaviours.size() || m_behaviours[c->m_behaviourIndex] != c) continue;
        if (!c->isActiveAndEnabled()) continue;  // queued again when enabled
        // Set before the call, so a Start that throws is not tried again.
        c->m_started = true;
        Guarded(c->gameObject(), [c] { c->Start(); });
    }
    m_startQueue.clear();
}

// Runs as many whole steps as the saved time covers and carries the rest over: a 0.05 s frame with
// 0.02 s steps runs two and keeps about 0.01 s. fixedDeltaTime must be above zero for the loop to
// end.
void Engine::FixedPhase(double scaledDelta) {
    m_time.fixedAccumulator += scaledDelta;
    while (m_time.fixedAccumulator + kStepTolerance >= m_time.fixedDeltaTime) {
        m_time.fixedAccumulator -= m_time.fixedDeltaTime;
        m_time.fixedTime += m_time.fixedDeltaTime;
        m_time.inFixedStep = true;
        RunStarts();
        // Behaviours registered by a FixedUpdate fall beyond this count and wait for the next
        // step.
        const std::size_t n = m_behaviours.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = m_behaviours[i];
            if (c && c->m_started && c->m_enableCalled && !c->m_destroying) Guarded(c->gameObject(), [c] { c->FixedUpdate(); });
        }
        ForEachModule([&](EngineModule& m) { m.OnPhysicsStep(); });
        m_scheduler->ResumeFixedStep();
        m_time.inFixedStep = false;
    }
    // The tolerance can let a step take slightly more than was saved, leaving a tiny negative
    // remainder.
    if (m_time.fixedAccumulator < 0) m_time.fixedAccumulator = 0;
}

// Only behaviours that have started and are enabled are called, so one created by an Update waits
// for the next RunStarts.
void Engine::UpdatePhase() {
    RunStarts();
    std::size_t n = m_behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_behaviours[i];
        if (c && c->m_started && c->m_enableCalled && !c->m_destroying) Guarded(c->gameObject(), [c] { c->Update(); });
    }
    m_scheduler->ResumeUpdate();
    n = m_behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_behaviours[i];
        if (c && c->m_started && c->m_enableCalled && !c->m_destroying) Guarded(c->gameObject(), [c] { c->LateUpdate(); });
    }
}

// Runs before DestroyPhase, so objects that this work marks for destruction with no delay still go
// in the same frame.
void Engine::EndOfFramePhase() {
    m_scheduler->ResumeEndOfFrame();
    m_mainThread->Drain();
    ForEachModule([&](EngineModule& m) { m.OnEndOfFrame(); });
}

void Engine::DestroyPhase() {
    if (!m_destroyQueue.empty()) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        // The queue is split before anything is destroyed, since hooks may queue more; those wait
        // for the next frame.
        for (auto& p : m_destroyQueue) (p.at <= m_time.time ? due : later).push_back(std::move(p));
        m_destroyQueue = std::move(later);
        for (auto& p : due) {
            auto* anchor = static_cast<Object::Anchor*>(p.anchor.get());
            // The anchor is checked instead of the raw pointer in the entry, which may outlive its
            // object.
            if (anchor && anchor->object) DestroyNow(anchor->object);
        }
    }
    CompactBehaviours();
}

void Engine::Tick(double unscaledDelta) {
    if (m_shutDown) return;
    unscaledDelta = std::max(0.0, unscaledDelta);
    TimeState& t = m_time;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    t.unscaledTime += unscaledDelta;
    t.realtime += unscaledDelta;
    // The cap applies before the scale: a 1 s stall at timeScale 2 gives about 0.67 s of game
    // time, while the unscaled clocks move the full second.
    const double scaledDelta = std::min<double>(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = static_cast<float>(scaledDelta);
    t.time += scaledDelta;

    // 1. input
    ForEachModule([&](EngineModule& m) { m.OnInput(); });  // window events, scripts
    m_input->BeginFrame();
    ForEachModule([&](EngineModule& m) { m.OnInputRead(); });  // pointer picking
    m_scenes->ProcessLoads();
    // 2. fixed steps with physics
    FixedPhase(scaledDelta);
    // 3. update, coroutines, late update
    UpdatePhase();
    // 4. tweens and other after-late-update modules
    ForEachModule([&](EngineModule& m) { m.OnAfterLateUpdate(); });
    // 5. end of frame, main-thread actions, HTTP completions
    EndOfFramePhase();
    // 6. deferred destruction, then drawing
    DestroyPhase();
    ForEachModule([&](EngineModule& m) { m.OnRender(); });
}

// A quit request takes effect between frames; the current one finishes.
void Engine::RunFrames(int frames, double frameLength) {
    for (int i = 0; i < frames && !m_quitRequested; ++i) Tick(frameLength);
}

// The condition is tested before the time limit, so it can succeed with maxSeconds 0 and gets a
// last test after the final frame. A limit of 0.05 with 0.02 s frames runs up to three.
// frameLength must be above zero for the limit to be reached.
bool Engine::RunUntil(const std::function<bool()>& condition, double maxSeconds, double frameLength) {
    const double end = m_time.realtime + maxSeconds;
    while (!condition()) {
        if (m_time.realtime >= end || m_quitRequested) return false;
        Tick(frameLength);
    }
    return true;
}

// Reaches awoken behaviours even when they are disabled or inactive.
void Engine::NotifyPause(bool paused) {
    ForEachComponent([paused](Component* c) {
        if (c->IsBehaviour() && c->m_awoken) Guarded(c->gameObject(), [c, paused] { c->OnApplicationPause(paused); });
    });
}

void Engine::NotifyFocus(bool focused) {
    ForEachComponent([focused](Component* c) {
        if (c->IsBehaviour() && c->m_awoken) Guarded(c->gameObject(), [c, focused] { c->OnApplicationFocus(focused); });
    });
}

void Engine::NotifyQuit() {
    // Set first so hooks already see quitting() as true. This does not stop RunFrames or RunUntil,
    // which watch m_quitRequested.
    m_quitting = true;
    ForEachComponent([](Component* c) {
        if (c->IsBehaviour() && c->m_awoken) Guarded(c->gameObject(), [c] { c->OnApplicationQuit(); });
    });
}

}  // namespace engine
