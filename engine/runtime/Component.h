#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEventData;

// Base of every component. Hooks run in this order: Awake (once, when the object is first active),
// OnEnable, Start (once, before the first FixedUpdate or Update), FixedUpdate, Update, LateUpdate,
// OnDisable, OnDestroy. Disable always runs before destroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Destruction has begun (it finishes at the end of the frame).
    bool destroying() const { return m_destroying; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Coroutines run until the component is destroyed or its object deactivated.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Application notices.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics notices (see engine/physics).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Pointer notices on the object's collider or UI widget.
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerOver(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}

    // Object pool notices.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

    // Transforms and other passive components take no frame calls.
    virtual bool IsBehaviour() const { return true; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_destroying = false;
    std::size_t m_behaviourIndex = 0;
    std::uint64_t m_order = 0;      // attach order, for lookups by type
    std::uint64_t m_typeSlots = 0;  // the engine's type lists holding it (the first 64)
};

}  // namespace engine

// GetComponent and friends are defined in GameObject.h.
