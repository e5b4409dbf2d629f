/*
 * Lets a tween be adjusted before it starts: each call locks the weak core, has Unstarted check
 * it, then sets the start values or the angle flag that TweenerCore's Startup reads later.
 */
#include "engine/tween/Tweener.h"

#include "engine/runtime/Log.h"
#include "engine/tween/TweenerCore.h"

#include <string>

namespace engine {
namespace {

// Null for a missing or killed core, silently, and for a started one, with a warning. The cast
// checks nothing: T must be the type the core was built with.
template <class T>
detail::TweenerCore<T>* Unstarted(const std::shared_ptr<detail::TweenCore>& core, const char* operation) {
    if (!core || core->Root().m_killed) return nullptr;
    if (core->m_started) {
        Log::Warning(std::string("Tweener.") + operation + ": the tween has already started; ignored");
        return nullptr;
    }
    return static_cast<detail::TweenerCore<T>*>(core.get());
}

}  // namespace

template <class T>
Tweener<T>& Tweener<T>::From(bool relative) {
    auto core = this->Lock();
    // With a current value of 4 and a creation end of 10, this plays 10 to 4, or 14 to 4 when
    // relative.
    if (auto* c = Unstarted<T>(core, "From")) From(c->m_endInput, relative);
    return *this;
}

template <class T>
Tweener<T>& Tweener<T>::From(const T& value, bool relative) {
    auto core = this->Lock();
    if (auto* c = Unstarted<T>(core, "From")) detail::RunGuarded(*c, [&] { c->ApplyFrom(value, relative); });
    return *this;
}

template <class T>
Tweener<T>& Tweener<T>::SetRotateMode(RotateMode mode) {
    auto core = this->Lock();
    if (auto* c = Unstarted<T>(core, "SetRotateMode")) c->m_shortestAngles = mode == RotateMode::Fast;
    return *this;
}

template class Tweener<float>;
template class Tweener<glm::vec2>;
template class Tweener<glm::vec3>;
template class Tweener<glm::vec4>;

}  // namespace engine
