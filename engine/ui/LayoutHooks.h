#pragma once

namespace engine {

class Layout;
class LayoutBinder;
class LayoutProperties;

// What a component made by a layout file may do while the layout loads, before its object is
// first enabled (so Awake and OnEnable already see their widgets). Derive from it beside
// Component.
class LayoutHooks {
public:
    virtual ~LayoutHooks() = default;
    // The properties given to it in the file; read them with the getters (unread ones are errors).
    virtual void ReadLayoutProperties(LayoutProperties& /*properties*/) {}
    // Names the handlers its layout's controls may bind.
    virtual void BindHandlers(LayoutBinder& /*binder*/) {}
    // The whole tree is built and bound: find the widgets (a missing one fails the load).
    virtual void OnLayoutLoaded(Layout& /*layout*/) {}
};

}  // namespace engine
