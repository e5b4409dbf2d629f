/*
 * Ties each object to a shared anchor that its destructor empties.
 */
#include "engine/runtime/Object.h"

namespace engine {

Object::Object() : m_anchor(std::make_shared<Anchor>(Anchor{this})) {}

Object::~Object() { m_anchor->object = nullptr; }

}  // namespace engine
