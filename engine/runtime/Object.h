#pragma once
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Base of everything the scene holds (game objects and components). Each object owns a small
// shared anchor; references hold the anchor, so they read empty once the object is gone instead
// of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    struct Anchor {
        Object* object;
    };
    const std::shared_ptr<Anchor>& anchor() const { return m_anchor; }

protected:
    std::string m_name;

private:
    std::shared_ptr<Anchor> m_anchor;
};

// A non-owning reference that reads empty after its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) m_anchor = static_cast<const Object*>(object)->anchor();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!m_anchor || !m_anchor->object) return nullptr;
        return static_cast<T*>(m_anchor->object);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void Reset() { m_anchor.reset(); }

private:
    std::shared_ptr<Object::Anchor> m_anchor;
};

}  // namespace engine
