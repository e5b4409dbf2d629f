#pragma once
#include <any>
#include <string_view>
#include <type_traits>

#include "core/events/EventDispatcher.h"

namespace engine {
class Component;
}

namespace ostrivo {

// The six bus calls every game component makes: `self` is the caller (and the owner when a method
// is given). Each forwards to the one EventDispatcher, made on first use. Once the engine is
// shutting down and the dispatcher is gone they do nothing, so a component disabled during
// teardown does not bring a new dispatcher to life.

// The dispatcher, made when missing unless the engine is quitting; null then.
EventDispatcher* EventBus();

void RegisterListener(const engine::Component* self, KSEventID eventID, EventDispatcher::Callback callback);
void RegisterListener(const engine::Component* self, std::string_view eventID, EventDispatcher::Callback callback);
void RemoveListener(const engine::Component* self, KSEventID eventID, const EventDispatcher::Callback& callback);
void RemoveListener(const engine::Component* self, std::string_view eventID, const EventDispatcher::Callback& callback);
void PostEvent(const engine::Component* self, KSEventID eventID, const std::any& param = {});
void PostEvent(const engine::Component* self, std::string_view eventID, const std::any& param = {});

// RegisterListener(this, id, &BoatController::OnBoatMove) and the matching RemoveListener.
template <class O, class M>
    requires std::is_member_function_pointer_v<M>
void RegisterListener(O* self, KSEventID eventID, M method) {
    RegisterListener(self, eventID, EventDispatcher::Callback(self, method));
}
template <class O, class M>
    requires std::is_member_function_pointer_v<M>
void RegisterListener(O* self, std::string_view eventID, M method) {
    RegisterListener(self, eventID, EventDispatcher::Callback(self, method));
}
template <class O, class M>
    requires std::is_member_function_pointer_v<M>
void RemoveListener(O* self, KSEventID eventID, M method) {
    RemoveListener(self, eventID, EventDispatcher::Callback(self, method));
}
template <class O, class M>
    requires std::is_member_function_pointer_v<M>
void RemoveListener(O* self, std::string_view eventID, M method) {
    RemoveListener(self, eventID, EventDispatcher::Callback(self, method));
}

}  // namespace ostrivo
