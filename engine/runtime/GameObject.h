#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Transform.h"

namespace engine {

// A named object in a scene with one transform and any number of components.
class GameObject : public Object {
public:
    // Creates an active object in the active scene, under `parent` when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (the UI's rect transforms).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return m_transform; }

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // The build index of the scene it belongs to; -1 once kept across scene loads.
    int scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    bool destroying() const { return m_destroying; }

    // Internal: called by Transform when the parent changes.
    void OnParentChanged(bool wasActiveInHierarchy);

private:
    friend class Engine;
    friend class Component;

    GameObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform);
    Component* Attach(std::unique_ptr<Component> component);
    void ActivateHierarchy();    // Awake/OnEnable for what just became active
    void DeactivateHierarchy();  // OnDisable for what just became inactive

    Engine& m_engine;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    int m_scene = 0;
    std::size_t m_index = 0;  // slot in the engine's object list
    std::uint64_t m_order = 0;  // creation order, for lookups by type
    bool m_activeSelf = true;
    bool m_destroying = false;
};

// Destroys an object or a component at the end of the frame (after `delay` seconds of game time
// when given). OnDisable runs before OnDestroy.
void Destroy(Object* object, float delay = 0);
// Destroys at once; for tools and pools, not for game code in the middle of a frame walk.
void DestroyImmediate(Object* object);
// Keeps the object (its root) across scene loads.
void DontDestroyOnLoad(GameObject* object);

GameObject* FindGameObject(const std::string& name);
GameObject* FindGameObjectWithTag(const std::string& tag);
// Every live component of type T in creation order (active objects only unless asked).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);
// The first one that `matches` accepts.
template <class T, class Pred>
T* FindObjectOfTypeWhere(Pred matches, bool includeInactive = false);

}  // namespace engine

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->template GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->template GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return Engine::Current().CreateObject(std::move(name), std::make_unique<TTransform>(), parent);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (c->m_destroying) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components) {
        if (c->m_destroying) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : m_transform->children()) {
        if (T* t = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : m_transform->children()) {
        for (T* t : child->gameObject()->template GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = m_transform; t; t = t->parent()) {
        if (T* c = t->gameObject()->template GetComponent<T>()) return c;
    }
    return nullptr;
}

namespace detail {
template <class T>
T* AsType(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c);
    }
}
inline bool Findable(const Component* c, bool includeInactive) {
    if (!c || c->destroying()) return false;
    const GameObject* go = c->gameObject();
    return !go->destroying() && (includeInactive || go->activeInHierarchy());
}
}  // namespace detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (const auto& entry : Engine::Current().ComponentsOfType<T>()) {
        if (detail::Findable(entry.component, includeInactive)) out.push_back(detail::AsType<T>(entry.component));
    }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (const auto& entry : Engine::Current().ComponentsOfType<T>()) {
        if (detail::Findable(entry.component, includeInactive)) return detail::AsType<T>(entry.component);
    }
    return nullptr;
}

template <class T, class Pred>
T* FindObjectOfTypeWhere(Pred matches, bool includeInactive) {
    for (const auto& entry : Engine::Current().ComponentsOfType<T>()) {
        if (!detail::Findable(entry.component, includeInactive)) continue;
        T* t = detail::AsType<T>(entry.component);
        if (matches(*t)) return t;
    }
    return nullptr;
}

}  // namespace engine
