#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A widget's event (a click, a value change). Listeners added at run time are removed by the id
// they got, or all at once; listeners bound by a layout file stay through RemoveAllListeners, like
// the handlers a designer wired. Invoking works on a copy, so a listener may add or remove
// listeners (itself included); a listener that throws is logged and the rest still run.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) { return Add(std::move(listener), false); }
    bool RemoveListener(int id) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
            if (it->id == id) {
                m_listeners.erase(it);
                return true;
            }
        }
        return false;
    }
    // Removes the run-time listeners; bound ones stay.
    void RemoveAllListeners() { std::erase_if(m_listeners, [](const Entry& e) { return !e.bound; }); }
    // For layout files: a listener that RemoveAllListeners keeps.
    int AddBoundListener(Listener listener) { return Add(std::move(listener), true); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> copy = m_listeners;
        for (const Entry& e : copy) GuardedCall([&] { e.fn(args...); });
    }

private:
    struct Entry {
        int id;
        bool bound;
        Listener fn;
    };
    int Add(Listener listener, bool bound) {
        const int id = ++m_nextId;
        m_listeners.push_back({id, bound, std::move(listener)});
        return id;
    }
    static void GuardedCall(const std::function<void()>& fn);

    std::vector<Entry> m_listeners;
    int m_nextId = 0;
};

void UiEventGuard(const std::function<void()>& fn);

template <class... Args>
void UiEvent<Args...>::GuardedCall(const std::function<void()>& fn) {
    UiEventGuard(fn);
}

}  // namespace engine
