#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutError.h"

namespace engine {

// A layout just built: its objects by node path, for the components that need their widgets.
// Names are node names ("BtnClose", unique in the layout) or paths below the root
// ("Panel/BtnClose"). A widget that is missing or of another type is a LayoutError naming it.
class Layout {
public:
    Layout(std::string path, GameObject* root) : m_path(std::move(path)), m_root(root) {}

    const std::string& path() const { return m_path; }
    GameObject* root() const { return m_root.get(); }

    GameObject* FindObject(std::string_view name) const;
    // Null when no node has that name.
    GameObject* FindObjectOptional(std::string_view name) const;

    template <class T>
    T* Find(std::string_view name) const {
        return As<T>(FindObject(name), name);
    }
    // Null when no node has that name; a node without a T is still an error.
    template <class T>
    T* FindOptional(std::string_view name) const {
        GameObject* go = FindObjectOptional(name);
        return go ? As<T>(go, name) : nullptr;
    }

    // Internal, for the loader: `path` is the node's path below the root ("" for the root).
    void AddNode(std::string path, GameObject* object);

    static std::string TypeName(const std::type_info& type);

private:
    template <class T>
    T* As(GameObject* go, std::string_view name) const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return go;
        } else {
            if (T* t = go->GetComponent<T>()) return t;
            throw LayoutError("widget '" + std::string(name) + "' is not a " + TypeName(typeid(T)));
        }
    }

    struct Node {
        std::string path;
        Ref<GameObject> object;
    };
    std::string m_path;
    Ref<GameObject> m_root;
    std::vector<Node> m_nodes;
};

}  // namespace engine
