#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;
class Transform;

// Named factories that build an object tree (the game's prefabs).
class Templates {
public:
    using Factory = std::function<GameObject*(Transform* parent)>;

    void Register(const std::string& name, Factory factory);
    bool Has(const std::string& name) const { return m_factories.count(name) != 0; }
    // Builds a new instance; null (with an error logged) for an unknown name.
    GameObject* Instantiate(const std::string& name, Transform* parent = nullptr) const;

private:
    std::unordered_map<std::string, Factory> m_factories;
};

}  // namespace engine
