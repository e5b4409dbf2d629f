/*
 * Keeps a layout's nodes in the order they were added and finds their objects by path or bare
 * name. FindObject relies on FindObjectOptional and turns null into a LayoutError. The typed
 * lookups in the header go through both and take readable type names from TypeName.
 */
#include "engine/ui/Layout.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

void Layout::AddNode(std::string path, GameObject* object) { m_nodes.push_back({std::move(path), object}); }

GameObject* Layout::FindObjectOptional(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        for (const Node& n : m_nodes) {
            if (n.path == name) return n.object.get();
        }
        return nullptr;
    }
    // A bare name is compared with every node, so a repeat is reported with all its paths instead
    // of the first match winning.
    const Node* found = nullptr;
    std::string all;
    int count = 0;
    for (const Node& n : m_nodes) {
        const std::size_t slash = n.path.rfind('/');
        const std::string_view last = slash == std::string::npos ? std::string_view(n.path) : std::string_view(n.path).substr(slash + 1);
        // The root's path is empty, so its object's name is compared instead.
        const bool isRoot = n.path.empty() && n.object && n.object->name() == name;
        if (last == name || isRoot) {
            found = &n;
            ++count;
            all += (all.empty() ? "" : ", ") + (n.path.empty() ? std::string("(root)") : n.path);
        }
    }
    if (count > 1) {
        throw LayoutError("widget name '" + std::string(name) + "' is not unique (" + all + "); use its path");
    }
    return found ? found->object.get() : nullptr;
}

GameObject* Layout::FindObject(std::string_view name) const {
    if (GameObject* go = FindObjectOptional(name)) return go;
    throw LayoutError("widget '" + std::string(name) + "' not found");
}

std::string Layout::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (const char* ns : {"engine::", "ostrivo::"}) {
        if (name.starts_with(ns)) name = name.substr(std::string(ns).size());
    }
    return name;
}

}  // namespace engine
