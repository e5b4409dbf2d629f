#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/runtime/CancellationToken.h"

namespace engine {

class Component;
class Scheduler;

// What a suspended coroutine waits for; the scheduler resumes it in the matching frame phase.
struct WaitSpec {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Until };
    Kind kind = Kind::NextFrame;
    double until = 0;                      // scaled or real time to resume at
    std::function<bool()> condition;       // Until: resume once true
    CancellationToken token;               // resume early (throwing) when cancelled
};

using RootId = std::uint64_t;

struct PromiseBase {
    RootId root = 0;
    std::exception_ptr error;
};

namespace detail {
void SuspendOn(RootId root, std::coroutine_handle<> leaf, WaitSpec wait);
void ThrowIfCancelled(const CancellationToken& token);
}  // namespace detail

// The awaitables. A wait given a token ends early when the token is cancelled and then throws
// OperationCanceled into the waiting code.
struct WaitAwaitable {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::SuspendOn(h.promise().root, h, spec);  // a copy: await_resume still reads the token
    }
    void await_resume() const { detail::ThrowIfCancelled(spec.token); }
};

WaitAwaitable NextFrame(CancellationToken token = {});
WaitAwaitable EndOfFrame(CancellationToken token = {});
WaitAwaitable FixedStep(CancellationToken token = {});
WaitAwaitable WaitForSeconds(double seconds, CancellationToken token = {});
WaitAwaitable WaitForSecondsRealtime(double seconds, CancellationToken token = {});
WaitAwaitable WaitUntil(std::function<bool()> condition, CancellationToken token = {});
WaitAwaitable WaitWhile(std::function<bool()> condition, CancellationToken token = {});

// A coroutine that belongs to a component: started with Component::StartCoroutine, stopped when
// the component is destroyed or its object deactivated. Lazy; a coroutine can await another.
class Coroutine {
public:
    struct promise_type : PromiseBase {
        std::coroutine_handle<> continuation;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (h.promise().continuation) return h.promise().continuation;
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : m_handle(h) {}
    Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    ~Coroutine();

    Handle Release() { return std::exchange(m_handle, {}); }
    bool Valid() const { return static_cast<bool>(m_handle); }

    // Awaiting a coroutine runs it as part of the awaiting one.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
        m_handle.promise().root = parent.promise().root;
        m_handle.promise().continuation = parent;
        return m_handle;
    }
    void await_resume() const {
        if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
    }

private:
    Handle m_handle;
};

// Identifies a started coroutine so that it can be stopped.
struct CoroutineHandle {
    RootId id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {

template <class T>
struct TaskState {
    bool done = false;
    std::exception_ptr error;
    std::optional<T> value;
};
template <>
struct TaskState<void> {
    bool done = false;
    std::exception_ptr error;
};

RootId RegisterTask(std::coroutine_handle<> frame);
void ReportTaskFailure(std::exception_ptr error);
void ReleaseTask(RootId root);

template <class T, class Derived>
struct TaskPromiseBase : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { ReleaseTask(root); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        state->error = std::current_exception();
        state->done = true;
        ReportTaskFailure(state->error);
    }
};

}  // namespace detail

namespace detail {

// What every task handle shares: its state and the wait for it to finish.
template <class T>
class TaskHandleBase {
public:
    TaskHandleBase() = default;
    explicit TaskHandleBase(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {}

    bool IsDone() const { return !m_state || m_state->done; }
    bool IsFaulted() const { return m_state && m_state->error; }

    bool await_ready() const noexcept { return IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        auto state = m_state;
        WaitSpec wait;
        wait.kind = WaitSpec::Kind::Until;
        wait.condition = [state] { return state->done; };
        SuspendOn(h.promise().root, h, std::move(wait));
    }

protected:
    std::shared_ptr<TaskState<T>> m_state;
};

}  // namespace detail

// An asynchronous task that belongs to nobody: it starts at once, survives scene changes, always
// resumes on the main thread, and logs instead of crashing when it fails. Awaiting a task gives its
// value (or rethrows its failure).
template <class T = void>
class Task : public detail::TaskHandleBase<T> {
public:
    struct promise_type : detail::TaskPromiseBase<T, promise_type> {
        promise_type() { this->root = detail::RegisterTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Task get_return_object() { return Task(this->state); }
        template <class V>
        void return_value(V&& v) {
            this->state->value.emplace(std::forward<V>(v));
            this->state->done = true;
        }
    };

    using detail::TaskHandleBase<T>::TaskHandleBase;

    // The value of a finished task; empty while running or after a failure.
    std::optional<T> Result() const { return this->m_state ? this->m_state->value : std::nullopt; }

    T await_resume() const {
        if (!this->m_state) throw std::logic_error("awaited an empty task");
        if (this->m_state->error) std::rethrow_exception(this->m_state->error);
        return std::move(*this->m_state->value);
    }
};

template <>
class Task<void> : public detail::TaskHandleBase<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void, promise_type> {
        promise_type() { this->root = detail::RegisterTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Task get_return_object() { return Task(this->state); }
        void return_void() { this->state->done = true; }
    };

    using detail::TaskHandleBase<void>::TaskHandleBase;

    void await_resume() const {
        if (m_state && m_state->error) std::rethrow_exception(m_state->error);
    }
};

}  // namespace engine
