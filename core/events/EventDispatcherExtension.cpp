/*
 * Forwards each component call to the one dispatcher that EventBus finds or makes, and drops the
 * call when it returns null. The component pointer is unnamed here because identity already
 * travels inside the Callback. Posts run synchronously through this layer, so an exception from a
 * listener passes straight back to the component that posted.
 */
#include "core/events/EventDispatcherExtension.h"

#include "engine/runtime/Engine.h"

namespace ostrivo {

EventDispatcher* EventBus() {
    if (EventDispatcher* live = EventDispatcher::TryInstance()) return live;
    // Only creation depends on the engine's state. A dispatcher that is still alive has already
    // been returned above, even while the engine is quitting.
    engine::Engine* running = engine::Engine::TryCurrent();
    if (!running || running->quitting()) return nullptr;
    return EventDispatcher::Instance();
}

void RegisterListener(const engine::Component*, KSEventID eventID, EventDispatcher::Callback callback) {
    if (EventDispatcher* bus = EventBus()) bus->RegisterListener(eventID, std::move(callback));
}

void RegisterListener(const engine::Component*, std::string_view eventID, EventDispatcher::Callback callback) {
    if (EventDispatcher* bus = EventBus()) bus->RegisterListener(eventID, std::move(callback));
}

void RemoveListener(const engine::Component*, KSEventID eventID, const EventDispatcher::Callback& callback) {
    if (EventDispatcher* bus = EventBus()) bus->RemoveListener(eventID, callback);
}

void RemoveListener(const engine::Component*, std::string_view eventID, const EventDispatcher::Callback& callback) {
    if (EventDispatcher* bus = EventBus()) bus->RemoveListener(eventID, callback);
}

void PostEvent(const engine::Component*, KSEventID eventID, const std::any& param) {
    if (EventDispatcher* bus = EventBus()) bus->PostEvent(eventID, param);
}

void PostEvent(const engine::Component*, std::string_view eventID, const std::any& param) {
    if (EventDispatcher* bus = EventBus()) bus->PostEvent(eventID, param);
}

}  // namespace ostrivo
