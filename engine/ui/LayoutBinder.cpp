/*
 * Stores named handlers, each tagged with the kind of argument it takes. A registering method
 * fills only the std::function that matches its Kind, so callers must check Kind before calling
 * one. Find and Names read the same map.
 */
#include "engine/ui/LayoutBinder.h"

namespace engine {

void LayoutBinder::Action(const std::string& name, std::function<void()> fn) {
    Handler h;
    h.kind = Handler::Kind::Void;
    h.onVoid = std::move(fn);
    // Registering a name again replaces the earlier handler, even one of another kind.
    m_handlers[name] = std::move(h);
}

void LayoutBinder::IntAction(const std::string& name, std::function<void(int)> fn) {
    Handler h;
    h.kind = Handler::Kind::Int;
    h.onInt = std::move(fn);
    m_handlers[name] = std::move(h);
}

void LayoutBinder::FloatAction(const std::string& name, std::function<void(float)> fn) {
    Handler h;
    h.kind = Handler::Kind::Float;
    h.onFloat = std::move(fn);
    m_handlers[name] = std::move(h);
}

void LayoutBinder::BoolAction(const std::string& name, std::function<void(bool)> fn) {
    Handler h;
    h.kind = Handler::Kind::Bool;
    h.onBool = std::move(fn);
    m_handlers[name] = std::move(h);
}

void LayoutBinder::StringAction(const std::string& name, std::function<void(const std::string&)> fn) {
    Handler h;
    h.kind = Handler::Kind::String;
    h.onString = std::move(fn);
    m_handlers[name] = std::move(h);
}

const LayoutBinder::Handler* LayoutBinder::Find(const std::string& name) const {
    auto it = m_handlers.find(name);
    // The pointer leads into the map, so it must not outlive the binder.
    return it == m_handlers.end() ? nullptr : &it->second;
}

std::vector<std::string> LayoutBinder::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, h] : m_handlers) out.push_back(name);
    return out;
}

}  // namespace engine
