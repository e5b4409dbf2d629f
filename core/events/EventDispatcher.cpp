/*
 * Delivers posted events to the callbacks registered for an id, with enum ids and string ids kept
 * in separate maps. Each id owns a shared Chain that Append and RemoveLast copy before changing if
 * a running Post still holds it, so a post reaches the listeners present when it began. Removal
 * finds callbacks by the identity they were built with. There is no locking around maps or chains,
 * so registering, removing and posting must not overlap across threads.
 */
#include "core/events/EventDispatcher.h"

#include <algorithm>
#include <atomic>

namespace ostrivo {

// The other constructors and Unique all end here. Kind, owner, type and bits form the identity
// that SameAs compares, since std::function objects cannot be compared with each other.
EventDispatcher::Callback::Callback(Kind kind, const void* owner, const std::type_info* type, Bits bits,
                                    Function function)
    : m_kind(kind), m_owner(owner), m_type(type), m_bits(bits), m_function(std::move(function)) {}

EventDispatcher::Callback::Callback(void (*function)(const std::any&))
    : Callback(Kind::Free, nullptr, nullptr, BitsOf(function), Function(function)) {}

// Owner and key alone identify this form: two callbacks that share them are the same to
// RemoveListener even if their functions differ.
EventDispatcher::Callback::Callback(const void* owner, std::uint64_t key, Function function)
    : Callback(Kind::Keyed, owner, nullptr, BitsOf(key), std::move(function)) {}

// Each call draws a new number, so the result equals only its own copies. Wrapping the same lambda
// twice gives two different callbacks; keep the returned one to be able to remove it.
EventDispatcher::Callback EventDispatcher::Callback::Unique(Function function) {
    static std::atomic<std::uint64_t> next{1};
    return Callback(Kind::Unique, nullptr, nullptr, BitsOf(next.fetch_add(1)), std::move(function));
}

bool EventDispatcher::Callback::SameAs(const Callback& other) const {
    if (m_kind != other.m_kind || m_owner != other.m_owner || m_bits != other.m_bits) return false;
    if (m_type == other.m_type) return true;
    // One type may have several type_info objects, for example across shared libraries, so
    // differing pointers are compared by value. A null on just one side means different.
    return m_type && other.m_type && *m_type == *other.m_type;
}

EventDispatcher::~EventDispatcher() = default;

// Duplicates are kept: a callback registered twice runs twice per post and needs two removals.
void EventDispatcher::Append(Chain& chain, Callback callback) {
    if (!chain) {
        chain = std::make_shared<std::vector<Callback>>();
    } else if (chain.use_count() > 1) {
        chain = std::make_shared<std::vector<Callback>>(*chain);  // a running post keeps the old one
    }
    chain->push_back(std::move(callback));
}

void EventDispatcher::RemoveLast(Chain& chain, const Callback& callback) {
    if (!chain || chain->empty()) return;
    auto last = std::find_if(chain->rbegin(), chain->rend(), [&](const Callback& c) { return c.SameAs(callback); });
    if (last == chain->rend()) return;
    // Turns the reverse iterator into a forward index: for [A, B, A] and A the distance is 3, so
    // index 2 goes. An index is needed because the copy below would leave the iterator pointing
    // into the old vector.
    const auto index = static_cast<std::size_t>(std::distance(last, chain->rend()) - 1);
    if (chain.use_count() > 1) chain = std::make_shared<std::vector<Callback>>(*chain);
    chain->erase(chain->begin() + static_cast<std::ptrdiff_t>(index));
}

namespace {

// Texts travel as std::string, however the poster spelled them, so receivers need one cast.
std::any NormalisedPayload(const std::any& param) {
    if (const auto* view = std::any_cast<std::string_view>(&param)) return std::string(*view);
    // A null C string becomes an empty text. Other types, std::string included, fall through to an
    // empty std::any, which tells Post to pass the original on.
    if (const auto* text = std::any_cast<const char*>(&param)) return *text ? std::string(*text) : std::string();
    return {};
}

}  // namespace

template <class Map, class Key>
void EventDispatcher::Post(Map& map, const Key& key, const std::any& param) {
    auto it = map.find(key);
    if (it == map.end()) return;
    // Removal leaves empty chains in the map; they are erased here, at the next post of their id.
    if (!it->second || it->second->empty()) {
        map.erase(it);
        return;
    }
    // Our own hold on the chain: callbacks may change the map or clear it while this runs.
    const Chain running = it->second;
    const std::any text = NormalisedPayload(param);
    const std::any& payload = text.has_value() ? text : param;
    // A callback removed by an earlier one in this loop still runs this time, and one added now
    // waits for the next post. Whatever a callback captures must stay valid that long.
    for (const Callback& callback : *running) callback(payload);
}

void EventDispatcher::RegisterListener(KSEventID eventID, Callback callback) {
    Append(m_listenersKS[eventID], std::move(callback));
}

void EventDispatcher::RegisterListener(std::string_view eventID, Callback callback) {
    auto it = m_listenerString.find(eventID);
    // The lookup works on the view itself, so a std::string is built only for a new id.
    if (it == m_listenerString.end()) it = m_listenerString.emplace(std::string(eventID), Chain{}).first;
    Append(it->second, std::move(callback));
}

void EventDispatcher::RemoveListener(KSEventID eventID, const Callback& callback) {
    if (auto it = m_listenersKS.find(eventID); it != m_listenersKS.end()) RemoveLast(it->second, callback);
}

void EventDispatcher::RemoveListener(std::string_view eventID, const Callback& callback) {
    if (auto it = m_listenerString.find(eventID); it != m_listenerString.end()) RemoveLast(it->second, callback);
}

namespace {
// One observer serves all dispatchers; the function-local static is constructed on first use.
EventDispatcher::PostObserver& Observer() {
    static EventDispatcher::PostObserver observer;
    return observer;
}
}  // namespace

void EventDispatcher::SetPostObserver(PostObserver observer) { Observer() = std::move(observer); }

void EventDispatcher::PostEvent(KSEventID eventID, const std::any& param) {
    // The observer is called before the listeners, even when there are none, and gets the payload
    // as posted. Enum ids reach it as text, so value 7 arrives as "ks:7".
    if (Observer()) Observer()("ks:" + std::to_string(static_cast<int>(eventID)), param);
    Post(m_listenersKS, eventID, param);
}

void EventDispatcher::PostEvent(std::string_view eventID, const std::any& param) {
    if (Observer()) Observer()(eventID, param);
    Post(m_listenerString, eventID, param);
}

// A post already running finishes its chain, because it holds that chain itself.
void EventDispatcher::ClearAllListener() {
    m_listenersKS.clear();
    m_listenerString.clear();
}

std::size_t EventDispatcher::ListenerCount(KSEventID eventID) const {
    auto it = m_listenersKS.find(eventID);
    return it != m_listenersKS.end() && it->second ? it->second->size() : 0;
}

std::size_t EventDispatcher::ListenerCount(std::string_view eventID) const {
    auto it = m_listenerString.find(eventID);
    return it != m_listenerString.end() && it->second ? it->second->size() : 0;
}

}  // namespace ostrivo
