/*
 * Carries active-state changes through the object tree and turns them into the Awake, OnEnable and
 * OnDisable hooks of behaviours. Attach handles a new component, while SetActive and
 * OnParentChanged compare the effective state before and after a change and start a walk only when
 * it flips. The flags m_awoken and m_enableCalled on each component let these paths overlap
 * without repeating a hook. Creation, destruction and lookup by name or tag go through the current
 * Engine.
 */
#include "engine/runtime/GameObject.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Scheduler.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject::GameObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform)
    : m_engine(engine) {
    m_name = std::move(name);
    m_scene = engine.activeSceneIndex();
    m_transform = transform.get();
    // The transform does not pass through Attach, so its back pointer and awoken flag are set by
    // hand.
    m_transform->m_gameObject = this;
    m_transform->m_awoken = true;
    m_components.push_back(std::move(transform));
}

// Components are destroyed newest first; the transform, in slot 0 since construction, goes last.
GameObject::~GameObject() {
    m_engine.UnindexComponents(*this);
    // Components go before the transform so that their destructors may still read it.
    while (m_components.size() > 1) m_components.pop_back();
    m_components.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = m_transform; t; t = t->parent()) {
        if (!t->gameObject()->m_activeSelf) return false;
    }
    return true;
}

// The root's index counts, so an object moved under another scene's root reports that scene
// whatever its own m_scene holds.
int GameObject::scene() const {
    const Transform* root = m_transform;
    while (root->parent()) root = root->parent();
    return root->gameObject()->m_scene;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_gameObject = this;
    m_components.push_back(std::move(component));
    m_engine.IndexComponent(c);
    Engine::NoteSceneChange();
    if (!c->IsBehaviour()) {
        c->m_awoken = true;
        return c;
    }
    m_engine.RegisterBehaviour(c);
    // On an inactive object Awake is put off until ActivateHierarchy first reaches the component.
    if (activeInHierarchy() && !m_destroying) {
        c->m_awoken = true;
        Engine::Guard(m_name, [c] { c->Awake(); });
        // Awake may have disabled or destroyed the component, or toggled the object so that
        // OnEnable already ran, so all of it is checked again.
        if (c->m_enabled && !c->m_enableCalled && !c->m_destroying && activeInHierarchy()) {
            c->m_enableCalled = true;
            Engine::Guard(m_name, [c] { c->OnEnable(); });
            m_engine.QueueStart(c);
        }
    }
    return c;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    Engine::NoteSceneChange();
    // Under an inactive parent both readings are false, so only m_activeSelf changes and no hook
    // runs until the parent becomes active.
    const bool was = activeInHierarchy();
    m_activeSelf = active;
    const bool now = activeInHierarchy();
    if (was && !now) DeactivateHierarchy();
    if (!was && now) ActivateHierarchy();
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    const bool now = activeInHierarchy();
    if (wasActiveInHierarchy && !now) DeactivateHierarchy();
    if (!wasActiveInHierarchy && now) ActivateHierarchy();
}

void GameObject::ActivateHierarchy() {
    if (m_destroying) return;
    // Index loop: a hook may add components.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (!c->IsBehaviour() || c->m_destroying) continue;
        if (!c->m_awoken) {
            c->m_awoken = true;
            Engine::Guard(m_name, [c] { c->Awake(); });
        }
        if (!activeInHierarchy()) return;  // a hook deactivated us again
        if (c->m_enabled && !c->m_enableCalled && !c->m_destroying) {
            c->m_enableCalled = true;
            Engine::Guard(m_name, [c] { c->OnEnable(); });
            // Once m_started is set, enabling again calls OnEnable but does not queue another
            // Start.
            if (!c->m_started) m_engine.QueueStart(c);
        }
    }
    // A copy, because hooks may add or move children during the walk.
    const std::vector<Transform*> children = m_transform->children();
    for (Transform* child : children) {
        GameObject* go = child->gameObject();
        // A child switched off by itself keeps its whole subtree inactive.
        if (go->m_activeSelf && activeInHierarchy()) go->ActivateHierarchy();
    }
}

void GameObject::DeactivateHierarchy() {
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (!c->IsBehaviour()) continue;
        // OnDisable runs only where OnEnable did, and clearing the flag lets the next activation
        // call OnEnable again.
        if (c->m_enableCalled) {
            c->m_enableCalled = false;
            Engine::Guard(m_name, [c] { c->OnDisable(); });
        }
        // Outside the condition, so what a disabled behaviour still owns in the scheduler stops
        // too.
        m_engine.scheduler().StopAllOwnedBy(c);
    }
    const std::vector<Transform*> children = m_transform->children();
    for (Transform* child : children) {
        GameObject* go = child->gameObject();
        if (go->m_activeSelf) go->DeactivateHierarchy();
    }
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    Engine::Current().DestroyDeferred(object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    Engine::Current().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform()->root();
    Engine::Current().KeepAcrossLoads(root->gameObject());
}

GameObject* FindGameObject(const std::string& name) {
    GameObject* found = nullptr;
    Engine::Current().ForEachGameObject([&](GameObject* go) {
        // The walk goes on after a match; testing found keeps the first one.
        if (!found && go->name() == name && go->activeInHierarchy()) found = go;
    });
    return found;
}

GameObject* FindGameObjectWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    Engine::Current().ForEachGameObject([&](GameObject* go) {
        if (!found && go->tag() == tag && go->activeInHierarchy()) found = go;
    });
    return found;
}

}  // namespace engine
