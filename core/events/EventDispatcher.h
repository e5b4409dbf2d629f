#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/events/KSEventID.h"
#include "core/events/SingletonMono.h"

namespace ostrivo {

// The event bus: chains of callbacks by KSEventID and by string id, run synchronously on post.
// A post runs the chain as it stood when the post began; callbacks added or removed meanwhile
// count from the next post. A callback that throws stops its chain and the exception reaches the
// poster.
class EventDispatcher : public SingletonMono<EventDispatcher> {
public:
    // A callable with an identity, so that the callback a component registered on enable is the
    // one it removes on disable.
    class Callback {
    public:
        using Function = std::function<void(const std::any&)>;

        // A method of `owner`; the pair (owner, method) is the identity.
        template <class O, class C>
        Callback(O* owner, void (C::*method)(const std::any&));
        template <class O, class C>
        Callback(O* owner, void (C::*method)());
        // A free function; the function is the identity.
        Callback(void (*function)(const std::any&));
        // Any callable named by (owner, key): remove it with the same pair.
        Callback(const void* owner, std::uint64_t key, Function function);
        // Any callable with an identity of its own; keep the copy to remove it.
        static Callback Unique(Function function);

        void operator()(const std::any& payload) const { m_function(payload); }
        bool SameAs(const Callback& other) const;
        const void* owner() const { return m_owner; }

    private:
        enum class Kind : std::uint8_t { Method, Free, Keyed, Unique };
        using Bits = std::array<unsigned char, 16>;

        Callback(Kind kind, const void* owner, const std::type_info* type, Bits bits, Function function);
        template <class P>
        static Bits BitsOf(const P& value);

        Kind m_kind;
        const void* m_owner;
        const std::type_info* m_type;  // of the method pointer, for methods
        Bits m_bits;
        Function m_function;
    };

    ~EventDispatcher() override;

    void OnDestroy() override { ClearAllListener(); }

    void Initialize() {}

    // Appends; the same callback may stand in a chain more than once.
    void RegisterListener(KSEventID eventID, Callback callback);
    void RegisterListener(std::string_view eventID, Callback callback);
    // Removes the last occurrence; the id keeps its (maybe empty) entry. Unknown: nothing.
    void RemoveListener(KSEventID eventID, const Callback& callback);
    void RemoveListener(std::string_view eventID, const Callback& callback);
    // Runs the chain in registration order before returning; an empty chain's entry is dropped.
    // A text payload (const char*, string_view) reaches the callbacks as std::string.
    void PostEvent(KSEventID eventID, const std::any& param = {});
    void PostEvent(std::string_view eventID, const std::any& param = {});
    void ClearAllListener();

    // Sees every post before its chain runs (the headless runner's trace). Enumeration ids come
    // as "ks:<number>". Process-wide, so it outlives dispatchers.
    using PostObserver = std::function<void(std::string_view id, const std::any& param)>;
    static void SetPostObserver(PostObserver observer);

    // For tests and tools: whether an id has an entry, and its chain's length.
    bool HasEntry(KSEventID eventID) const { return m_listenersKS.contains(eventID); }
    bool HasEntry(std::string_view eventID) const { return m_listenerString.find(eventID) != m_listenerString.end(); }
    std::size_t ListenerCount(KSEventID eventID) const;
    std::size_t ListenerCount(std::string_view eventID) const;

private:
    // Shared with the posts running it: a change while one runs copies the chain first.
    using Chain = std::shared_ptr<std::vector<Callback>>;
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    static void Append(Chain& chain, Callback callback);
    static void RemoveLast(Chain& chain, const Callback& callback);
    template <class Map, class Key>
    static void Post(Map& map, const Key& key, const std::any& param);

    std::unordered_map<KSEventID, Chain> m_listenersKS;
    std::unordered_map<std::string, Chain, StringHash, std::equal_to<>> m_listenerString;
};

// The payload as T, or `fallback` when it is empty or holds another type.
template <class T>
T PayloadOr(const std::any& payload, T fallback) {
    if (const T* value = std::any_cast<T>(&payload)) return *value;
    return fallback;
}

template <class P>
EventDispatcher::Callback::Bits EventDispatcher::Callback::BitsOf(const P& value) {
    static_assert(sizeof(P) <= sizeof(Bits) && std::is_trivially_copyable_v<P>);
    Bits bits{};
    std::memcpy(bits.data(), &value, sizeof(P));
    return bits;
}

template <class O, class C>
EventDispatcher::Callback::Callback(O* owner, void (C::*method)(const std::any&))
    : Callback(Kind::Method, static_cast<const void*>(static_cast<C*>(owner)), &typeid(method), BitsOf(method),
               [target = static_cast<C*>(owner), method](const std::any& payload) { (target->*method)(payload); }) {
    static_assert(std::is_base_of_v<C, O>);
}

template <class O, class C>
EventDispatcher::Callback::Callback(O* owner, void (C::*method)())
    : Callback(Kind::Method, static_cast<const void*>(static_cast<C*>(owner)), &typeid(method), BitsOf(method),
               [target = static_cast<C*>(owner), method](const std::any&) { (target->*method)(); }) {
    static_assert(std::is_base_of_v<C, O>);
}

}  // namespace ostrivo
