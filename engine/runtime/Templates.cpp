/*
 * Maps names to factory functions and builds objects from them on demand; registering a name again
 * replaces its factory.
 */
#include "engine/runtime/Templates.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace engine {

void Templates::Register(const std::string& name, Factory factory) { m_factories[name] = std::move(factory); }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) const {
    auto it = m_factories.find(name);
    if (it == m_factories.end()) {
        Log::Error("no template named '" + name + "'");
        return nullptr;
    }
    GameObject* go = it->second(parent);
    // Covers factories that leave the parent unused; a null result is passed on to the caller.
    if (go && parent && go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
    return go;
}

}  // namespace engine
