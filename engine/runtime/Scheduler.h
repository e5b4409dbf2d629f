#pragma once
#include <coroutine>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"

namespace engine {

// Runs the suspended coroutines and tasks in their frame phases. Every root (a started coroutine
// or a task) has one entry; nested coroutines resume through their root's entry.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RootId StartCoroutine(Component* owner, Coroutine coroutine);
    void Stop(RootId id);
    void StopAllOwnedBy(const Component* owner);
    bool IsRunning(RootId id) const { return m_roots.count(id) != 0; }
    std::size_t Count() const { return m_roots.size(); }

    RootId RegisterTask(std::coroutine_handle<> frame);
    void ReleaseTask(RootId id);
    void Suspend(RootId root, std::coroutine_handle<> leaf, WaitSpec wait);

    // Frame phases.
    void ResumeFixedStep();
    void ResumeUpdate();
    void ResumeEndOfFrame();

    // Destroys every suspended frame (engine shutdown).
    void Clear();

private:
    struct Root {
        bool isTask = false;
        Coroutine::Handle coroutine;  // owned frame of a started coroutine
        std::coroutine_handle<> taskFrame;
        Ref<Component> owner;
        bool hasOwner = false;
        std::string ownerName;
        std::coroutine_handle<> leaf;
        std::optional<WaitSpec> wait;
        int waitFrame = 0;
        bool running = false;
        bool stopRequested = false;
    };

    void Resume(RootId id);
    void DestroyRoot(std::map<RootId, Root>::iterator it);
    bool Due(const Root& root, WaitSpec::Kind phase) const;

    std::map<RootId, Root> m_roots;  // ordered by start, so resumption order is stable
    RootId m_nextId = 1;
};

}  // namespace engine
