#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/MainThreadQueue.h"

namespace engine {

enum class ServiceTaskStatus { Pending, Completed, Faulted, Canceled };

template <class T>
class ServicePromise;

// The answer of an outside service that comes later, possibly on another thread. Completes once:
// with a value, an error text, or cancelled. Continuations run on the completing thread;
// ContinueWithOnMainThread hands them to the main-thread queue instead, so game state is touched
// on the main thread only.
template <class T>
class ServiceTask {
public:
    using Continuation = std::function<void(const ServiceTask&)>;

    ServiceTask() = default;

    ServiceTaskStatus Status() const;
    bool IsCompleted() const { return Status() != ServiceTaskStatus::Pending; }
    bool IsFaulted() const { return Status() == ServiceTaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == ServiceTaskStatus::Canceled; }
    // The value of a task completed without error; empty otherwise.
    std::optional<T> Result() const;
    std::string Error() const;

    // Runs `next` once the task completes (at once, on this thread, when it already has).
    void ContinueWith(Continuation next) const;
    // Call on the main thread: `next` runs from the main-thread queue of the current engine after
    // the task completes (never inside this call, even when it has already completed).
    void ContinueWithOnMainThread(Continuation next) const;

private:
    friend class ServicePromise<T>;
    struct State {
        mutable std::mutex mutex;
        ServiceTaskStatus status = ServiceTaskStatus::Pending;
        std::optional<T> value;
        std::string error;
        std::vector<Continuation> continuations;
    };
    explicit ServiceTask(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

// The completing side of a ServiceTask. The first completion wins; later ones are ignored.
template <class T>
class ServicePromise {
public:
    ServicePromise() : m_state(std::make_shared<typename ServiceTask<T>::State>()) {}

    ServiceTask<T> Task() const { return ServiceTask<T>(m_state); }
    bool SetResult(T value) { return Finish(ServiceTaskStatus::Completed, std::move(value), {}); }
    bool SetError(std::string error) { return Finish(ServiceTaskStatus::Faulted, std::nullopt, std::move(error)); }
    bool SetCanceled() { return Finish(ServiceTaskStatus::Canceled, std::nullopt, {}); }

private:
    bool Finish(ServiceTaskStatus status, std::optional<T> value, std::string error);

    std::shared_ptr<typename ServiceTask<T>::State> m_state;
};

template <class T>
ServiceTaskStatus ServiceTask<T>::Status() const {
    if (!m_state) return ServiceTaskStatus::Canceled;
    std::lock_guard lock(m_state->mutex);
    return m_state->status;
}

template <class T>
std::optional<T> ServiceTask<T>::Result() const {
    if (!m_state) return std::nullopt;
    std::lock_guard lock(m_state->mutex);
    return m_state->value;
}

template <class T>
std::string ServiceTask<T>::Error() const {
    if (!m_state) return "empty task";
    std::lock_guard lock(m_state->mutex);
    return m_state->error;
}

template <class T>
void ServiceTask<T>::ContinueWith(Continuation next) const {
    if (!m_state) {
        next(*this);
        return;
    }
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->status == ServiceTaskStatus::Pending) {
            m_state->continuations.push_back(std::move(next));
            return;
        }
    }
    next(*this);
}

template <class T>
void ServiceTask<T>::ContinueWithOnMainThread(Continuation next) const {
    MainThreadQueue* queue = &Engine::Current().mainThread();
    ContinueWith([queue, next = std::move(next)](const ServiceTask& done) {
        queue->Post([next, done] { next(done); });
    });
}

template <class T>
bool ServicePromise<T>::Finish(ServiceTaskStatus status, std::optional<T> value, std::string error) {
    std::vector<typename ServiceTask<T>::Continuation> continuations;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->status != ServiceTaskStatus::Pending) return false;
        m_state->status = status;
        m_state->value = std::move(value);
        m_state->error = std::move(error);
        continuations.swap(m_state->continuations);
    }
    ServiceTask<T> task(m_state);
    for (auto& next : continuations) next(task);
    return true;
}

}  // namespace engine
