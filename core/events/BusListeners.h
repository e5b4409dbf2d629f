#pragma once
#include <string>
#include <vector>

#include "core/events/EventDispatcherExtension.h"

namespace ostrivo {

// A component's bus registrations: each Add registers at once, and every one is removed by
// Clear or at the latest when the holder (a member of the component) is destroyed.
class BusListeners {
public:
    explicit BusListeners(const engine::Component* owner) : m_owner(owner) {}
    BusListeners(const BusListeners&) = delete;
    BusListeners& operator=(const BusListeners&) = delete;
    ~BusListeners() { Clear(); }

    void Add(std::string_view id, EventDispatcher::Callback callback) {
        RegisterListener(m_owner, id, callback);
        m_string.push_back({std::string(id), std::move(callback)});
    }
    void Add(KSEventID id, EventDispatcher::Callback callback) {
        RegisterListener(m_owner, id, callback);
        m_ks.push_back({id, std::move(callback)});
    }
    void Clear() {
        for (auto& [id, callback] : m_string) RemoveListener(m_owner, id, callback);
        for (auto& [id, callback] : m_ks) RemoveListener(m_owner, id, callback);
        m_string.clear();
        m_ks.clear();
    }

private:
    struct StringEntry {
        std::string id;
        EventDispatcher::Callback callback;
    };
    struct KSEntry {
        KSEventID id;
        EventDispatcher::Callback callback;
    };
    const engine::Component* m_owner;
    std::vector<StringEntry> m_string;
    std::vector<KSEntry> m_ks;
};

}  // namespace ostrivo
