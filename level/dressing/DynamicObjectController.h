#pragma once
#include "engine/runtime/Component.h"

namespace ostrivo {

// Marks an object of the board's dressing that moves by itself; it carries no behaviour.
class DynamicObjectController : public engine::Component {};

}  // namespace ostrivo
