/*
 * Reuses template instances by keeping an entry for each, marked spawned or idle. Spawn looks for
 * an idle entry of the same template before it instantiates a new one; Despawn marks the entry
 * idle and parks the object under an inactive holder. Entries hold a Ref, so an object destroyed
 * elsewhere reads null and Prune drops its entry.
 */
#include "engine/runtime/ObjectPool.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Templates.h"

namespace engine {

// Objects marked as destroying still exist for a while, so they are dropped too and Spawn cannot
// hand them out.
void ObjectPool::Prune() {
    std::erase_if(m_entries, [](const Entry& e) { return !e.object || e.object->destroying(); });
}

ObjectPool::Entry* ObjectPool::Find(const GameObject* object) {
    for (Entry& e : m_entries) {
        if (e.object.get() == object) return &e;
    }
    return nullptr;
}

const ObjectPool::Entry* ObjectPool::Find(const GameObject* object) const {
    for (const Entry& e : m_entries) {
        if (e.object.get() == object) return &e;
    }
    return nullptr;
}

Transform* ObjectPool::Holder() {
    // Made on first use, and again when the previous holder has been destroyed.
    if (!m_holder || m_holder->destroying()) {
        GameObject* holder = GameObject::Create("[Pool]");
        holder->SetActive(false);  // idle instances stay inactive under it
        m_holder = holder;
    }
    return m_holder->transform();
}

GameObject* ObjectPool::Spawn(const std::string& templateName, const std::string& category, Transform* parent) {
    Prune();
    for (Entry& e : m_entries) {
        if (!e.spawned && e.templateName == templateName) {
            // Marked before any hook runs, so a nested Spawn cannot take the same instance.
            e.spawned = true;
            e.category = category;
            // The entry is not touched after this, because a hook that spawns may grow m_entries
            // and move it.
            GameObject* go = e.object.get();
            // A despawned object is still inactive here, so its OnEnable runs with the new parent
            // in place.
            go->transform()->SetParent(parent, false);
            go->SetActive(true);
            for (const auto& c : go->GetComponentsInChildren<Component>(true)) {
                Engine::Guarded(go, [c] { c->OnSpawned(); });
            }
            return go;
        }
    }
    GameObject* go = m_engine.templates().Instantiate(templateName, parent);
    if (!go) return nullptr;
    go->SetActive(true);
    m_entries.push_back(Entry{go, templateName, category, true});
    for (const auto& c : go->GetComponentsInChildren<Component>(true)) {
        Engine::Guarded(go, [c] { c->OnSpawned(); });
    }
    return go;
}

void ObjectPool::Despawn(GameObject* object) {
    if (!object) return;
    Entry* e = Find(object);
    if (!e) {
        Destroy(object);
        return;
    }
    if (!e->spawned) return;
    e->spawned = false;
    for (const auto& c : object->GetComponentsInChildren<Component>(true)) {
        Engine::Guarded(object, [c] { c->OnDespawned(); });
    }
    const auto max = m_maxIdle.find(e->templateName);
    // The object already counts as idle: with a limit of 2 and two others idle, the count is 3 and
    // this one is destroyed.
    if (max != m_maxIdle.end() && max->second > 0 && IdleCount(e->templateName) > max->second) {
        Destroy(object);
        return;
    }
    // Deactivated before the move, so OnDisable still sees the old parent.
    object->SetActive(false);
    object->transform()->SetParent(Holder(), false);
}

void ObjectPool::DespawnAll(const std::string& category) {
    Prune();
    // Collected first, because the hooks run by Despawn may change m_entries during a walk.
    std::vector<GameObject*> spawned;
    for (Entry& e : m_entries) {
        if (e.spawned && e.category == category) spawned.push_back(e.object.get());
    }
    for (GameObject* go : spawned) Despawn(go);
}

void ObjectPool::Preload(const std::string& templateName, const std::string& category, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* go = m_engine.templates().Instantiate(templateName, Holder());
        if (!go) return;
        // Entered as idle whatever the limit, which is applied only on despawn.
        m_entries.push_back(Entry{go, templateName, category, false});
    }
}

void ObjectPool::SetMaxIdle(const std::string& templateName, int max) { m_maxIdle[templateName] = max; }

bool ObjectPool::IsSpawned(const GameObject* object) const {
    const Entry* e = Find(object);
    return e && e->spawned;
}

int ObjectPool::IdleCount(const std::string& templateName) const {
    int n = 0;
    for (const Entry& e : m_entries) {
        if (e.object && !e.spawned && e.templateName == templateName) ++n;
    }
    return n;
}

int ObjectPool::SpawnedCount(const std::string& category) const {
    int n = 0;
    for (const Entry& e : m_entries) {
        if (e.object && e.spawned && e.category == category) ++n;
    }
    return n;
}

// Drops the records without destroying the objects; despawning one of them later destroys it as
// unknown. The idle limits stay.
void ObjectPool::Forget() {
    m_entries.clear();
    m_holder.Reset();
}

}  // namespace engine
