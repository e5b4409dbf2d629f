#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace ostrivo {

// The events of properties, conditions and achievements: handlers run in subscription order, each
// subscription named by its owner so that exactly that one can be taken off again.
template <class Sender>
class AchievementEvent {
public:
    using Handler = std::function<void(Sender&)>;

    void Add(const void* owner, Handler handler) { m_handlers.push_back({owner, std::move(handler)}); }
    // Takes off the owner's last subscription; false when it had none.
    bool Remove(const void* owner) {
        auto it = std::find_if(m_handlers.rbegin(), m_handlers.rend(), [&](const Entry& e) { return e.owner == owner; });
        if (it == m_handlers.rend()) return false;
        m_handlers.erase(std::next(it).base());
        return true;
    }
    bool Contains(const void* owner) const {
        return std::any_of(m_handlers.begin(), m_handlers.end(), [&](const Entry& e) { return e.owner == owner; });
    }
    bool empty() const { return m_handlers.empty(); }
    std::size_t size() const { return m_handlers.size(); }

    // Runs the handlers subscribed when the raise began; a handler may subscribe or leave meanwhile.
    void Raise(Sender& sender) const {
        const std::vector<Entry> chain = m_handlers;
        for (const Entry& entry : chain) entry.handler(sender);
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> m_handlers;
};

}  // namespace ostrivo
