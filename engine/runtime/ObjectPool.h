#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Object.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Spawns and despawns template instances by name and category, reusing despawned ones.
class ObjectPool {
public:
    explicit ObjectPool(Engine& engine) : m_engine(engine) {}

    // An instance of the template, active, under `parent`; null for an unknown template.
    GameObject* Spawn(const std::string& templateName, const std::string& category = {}, Transform* parent = nullptr);
    // Back to the pool (deactivated); an object the pool does not know is destroyed. A second
    // despawn of the same object does nothing.
    void Despawn(GameObject* object);
    void DespawnAll(const std::string& category);
    // Builds instances ahead of use.
    void Preload(const std::string& templateName, const std::string& category, int count);
    // Instances beyond this many idle ones are destroyed on despawn (0: no limit).
    void SetMaxIdle(const std::string& templateName, int max);
    bool IsSpawned(const GameObject* object) const;
    int IdleCount(const std::string& templateName) const;
    int SpawnedCount(const std::string& category) const;
    void Forget();

private:
    struct Entry {
        Ref<GameObject> object;
        std::string templateName;
        std::string category;
        bool spawned = false;
    };
    Entry* Find(const GameObject* object);
    const Entry* Find(const GameObject* object) const;
    Transform* Holder();
    void Prune();

    Engine& m_engine;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, int> m_maxIdle;
    Ref<GameObject> m_holder;
};

}  // namespace engine
