/*
 * Drives coroutines and tasks through one map of roots keyed by id. StartCoroutine enters a
 * coroutine and runs it straight to its first wait; a task is entered through
 * detail::RegisterTask. Suspend, reached through detail::SuspendOn, stores the frame to wake and
 * its wait, and the three phase methods pick the roots that are due and Resume them. Coroutine
 * frames are destroyed here when they finish or are stopped, while a finished task leaves through
 * ReleaseTask. Entries can vanish during a resume, so ids are looked up again afterwards.
 */
#include "engine/runtime/Scheduler.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool IsCancellation(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

namespace detail {

void SuspendOn(RootId root, std::coroutine_handle<> leaf, WaitSpec wait) {
    Engine::Current().scheduler().Suspend(root, leaf, std::move(wait));
}

void ThrowIfCancelled(const CancellationToken& token) {
    if (token.IsCancellationRequested()) throw OperationCanceled();
}

RootId RegisterTask(std::coroutine_handle<> frame) {
    return Engine::Current().scheduler().RegisterTask(frame);
}

void ReportTaskFailure(std::exception_ptr error) {
    if (IsCancellation(error)) {
        Log::Debug("task canceled");
    } else {
        Log::Error("task failed: " + Describe(error));
    }
}

void ReleaseTask(RootId root) {
    // A task can be released when no engine is current, and then there is no scheduler to tell.
    if (Engine* engine = Engine::TryCurrent()) engine->scheduler().ReleaseTask(root);
}

}  // namespace detail

Scheduler::~Scheduler() { Clear(); }

RootId Scheduler::StartCoroutine(Component* owner, Coroutine coroutine) {
    if (!coroutine.Valid()) return 0;
    const RootId id = m_nextId++;
    Root root;
    root.coroutine = coroutine.Release();
    root.coroutine.promise().root = id;
    root.owner = owner;
    // Kept apart from owner because the Ref reads as null both when no owner was given and when
    // the owner is gone; Resume treats only the second as a reason to destroy.
    root.hasOwner = owner != nullptr;
    // Copied now because the owner may no longer exist when a failure is logged.
    root.ownerName = owner && owner->gameObject() ? owner->gameObject()->name() : std::string("?");
    root.leaf = root.coroutine;
    m_roots.emplace(id, std::move(root));
    Resume(id);  // runs at once up to its first wait
    // Ids start at 1, so 0 says that the coroutine already ended in its first step.
    return m_roots.count(id) ? id : 0;
}

RootId Scheduler::RegisterTask(std::coroutine_handle<> frame) {
    const RootId id = m_nextId++;
    Root root;
    root.isTask = true;
    root.taskFrame = frame;
    root.leaf = frame;
    root.running = true;  // a task runs eagerly from its creation
    m_roots.emplace(id, std::move(root));
    return id;
}

void Scheduler::ReleaseTask(RootId id) { m_roots.erase(id); }

void Scheduler::Suspend(RootId id, std::coroutine_handle<> leaf, WaitSpec wait) {
    auto it = m_roots.find(id);
    if (it == m_roots.end()) return;
    Root& root = it->second;
    root.leaf = leaf;
    root.waitFrame = Engine::Current().time().frameCount;
    const TimeState& t = Engine::Current().time();
    // Turns a duration into a deadline: a wait of 2 begun at time 5 becomes 7.
    if (wait.kind == WaitSpec::Kind::ScaledSeconds) wait.until += t.time;
    if (wait.kind == WaitSpec::Kind::RealSeconds) wait.until += t.realtime;
    root.wait = std::move(wait);
    root.running = false;
}

void Scheduler::Stop(RootId id) {
    auto it = m_roots.find(id);
    if (it == m_roots.end() || it->second.isTask) return;
    // A frame must not be destroyed while it is executing, so a coroutine that stops itself is
    // only marked.
    if (it->second.running) {
        it->second.stopRequested = true;  // destroyed when its step returns
        return;
    }
    DestroyRoot(it);
}

void Scheduler::StopAllOwnedBy(const Component* owner) {
    std::vector<RootId> ids;
    for (auto& [id, root] : m_roots) {
        // Also sweeps up coroutines whose owner is already gone, whichever component was passed.
        if (!root.isTask && root.hasOwner && (root.owner.get() == owner || !root.owner)) ids.push_back(id);
    }
    for (RootId id : ids) Stop(id);
}

void Scheduler::DestroyRoot(std::map<RootId, Root>::iterator it) {
    Coroutine::Handle frame = it->second.coroutine;
    // Erased before the frame goes, so destructors of its locals that call back into the scheduler
    // no longer find this entry.
    m_roots.erase(it);
    if (frame) frame.destroy();
}

bool Scheduler::Due(const Root& root, WaitSpec::Kind phase) const {
    if (!root.wait || root.running) return false;
    const WaitSpec& w = *root.wait;
    const TimeState& t = Engine::Current().time();
    // A cancelled token ends any kind of wait in whichever phase looks next, so the rest of the
    // wait is not sat out.
    if (w.token.IsCancellationRequested()) return true;
    switch (phase) {
        case WaitSpec::Kind::FixedStep:
            // There is no frame test here, so a coroutine can advance in several fixed steps of
            // one frame.
            return w.kind == WaitSpec::Kind::FixedStep;
        case WaitSpec::Kind::EndOfFrame:
            // The comparison includes equality, so a wait begun this frame can end in the same
            // frame.
            return w.kind == WaitSpec::Kind::EndOfFrame && root.waitFrame <= t.frameCount;
        default:
            break;
    }
    if (root.waitFrame >= t.frameCount) return false;  // waits begun this frame end next frame at the earliest
    switch (w.kind) {
        case WaitSpec::Kind::NextFrame: return true;
        case WaitSpec::Kind::ScaledSeconds: return t.time >= w.until;
        case WaitSpec::Kind::RealSeconds: return t.realtime >= w.until;
        case WaitSpec::Kind::Until: return w.condition && w.condition();
        default: return false;
    }
}

void Scheduler::Resume(RootId id) {
    auto it = m_roots.find(id);
    if (it == m_roots.end()) return;
    Root& root = it->second;
    if (root.hasOwner && !root.owner) {
        DestroyRoot(it);  // its component is gone
        return;
    }
    root.wait.reset();
    root.running = true;
    std::coroutine_handle<> leaf = root.leaf;
    const bool isTask = root.isTask;
    leaf.resume();  // a task may finish and release its entry here
    if (isTask) return;
    it = m_roots.find(id);
    if (it == m_roots.end()) return;
    Root& after = it->second;
    after.running = false;
    if (after.coroutine.done()) {
        if (after.coroutine.promise().error && !IsCancellation(after.coroutine.promise().error)) {
            Log::Error("coroutine of '" + after.ownerName + "' failed: " + Describe(after.coroutine.promise().error));
        }
        DestroyRoot(it);
    } else if (after.stopRequested) {
        DestroyRoot(it);
    }
}

void Scheduler::ResumeFixedStep() {
    // Collected first because resuming can add or erase roots; Resume skips ids that have gone by
    // then. A coroutine that waits for another fixed step is not picked twice in one call.
    std::vector<RootId> due;
    for (auto& [id, root] : m_roots) {
        if (Due(root, WaitSpec::Kind::FixedStep)) due.push_back(id);
    }
    for (RootId id : due) Resume(id);
}

void Scheduler::ResumeUpdate() {
    std::vector<RootId> due;
    for (auto& [id, root] : m_roots) {
        // NextFrame stands for the whole update phase: Due also lets timed waits and conditions
        // through.
        if (Due(root, WaitSpec::Kind::NextFrame)) due.push_back(id);
    }
    for (RootId id : due) Resume(id);
}

void Scheduler::ResumeEndOfFrame() {
    std::vector<RootId> due;
    for (auto& [id, root] : m_roots) {
        if (Due(root, WaitSpec::Kind::EndOfFrame)) due.push_back(id);
    }
    for (RootId id : due) Resume(id);
}

void Scheduler::Clear() {
    // Destroying a task frame releases its own entry, so walk a copy.
    std::vector<std::coroutine_handle<>> frames;
    for (auto& [id, root] : m_roots) {
        if (root.isTask) {
            frames.push_back(root.taskFrame);
        } else if (root.coroutine) {
            frames.push_back(root.coroutine);
        }
    }
    // Emptied first, so a frame that releases its entry while being destroyed finds nothing to
    // erase.
    m_roots.clear();
    for (auto frame : frames) frame.destroy();
}

}  // namespace engine
