#pragma once
#include <functional>
#include <string>

namespace engine {

class Component;
class GameObject;

// The component types a layout file may name ("component": "UIPopupPause", or a widget of that
// type), each with the factory that adds it to an object.
class LayoutRegistry {
public:
    using Factory = std::function<Component*(GameObject& object)>;

    static void RegisterComponent(const std::string& name, Factory factory);
    template <class T>
    static void Register(const std::string& name) {
        // Needs GameObject.h where it is used.
        RegisterComponent(name, [](auto& go) -> Component* { return go.template AddComponent<T>(); });
    }
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);
    // Null for an unknown name.
    static Component* Create(const std::string& name, GameObject& object);
    // The names the loader itself knows (Image, Text, Button, ...).
    static bool IsBuiltIn(const std::string& name);
};

}  // namespace engine
