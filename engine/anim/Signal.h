#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners with ids, so that exactly the listener added can be removed again.
// A listener may add or remove listeners (itself included) while the signal runs: one added
// then waits for the next Invoke, one removed is not called any more.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        const int id = m_nextId++;
        m_listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), false}));
        return id;
    }
    Signal& operator+=(Listener listener) {
        Add(std::move(listener));
        return *this;
    }
    void Remove(int id) {
        std::erase_if(m_listeners, [id](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    void Clear() {
        for (auto& e : m_listeners) e->removed = true;
        m_listeners.clear();
    }
    bool empty() const { return m_listeners.empty(); }

    void Invoke(Args... args) const {
        if (m_listeners.empty()) return;
        const auto copy = m_listeners;
        for (const auto& e : copy) {
            if (!e->removed && e->listener) e->listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> m_listeners;
    int m_nextId = 1;
};

}  // namespace engine
