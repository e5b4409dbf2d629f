#pragma once
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>

namespace engine {

// The values a tween can drive: numbers, 2D and 3D vectors, colours.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4>;

enum class RotateMode {
    Fast,           // each angle turns the short way, at most 180 degrees
    FastBeyond360,  // the exact values: 0 to 720 turns twice
};

// A tween of one value from its current value to an end value.
template <class T>
class Tweener : public TweenOptions<Tweener<T>> {
public:
    Tweener() = default;

    // Plays from the end value given at creation to the current value instead. The target jumps
    // to the start at once. `relative`: the start is the current value plus the given one.
    Tweener& From(bool relative = false);
    Tweener& From(const T& value, bool relative = false);
    // For angle tweens; FastBeyond360 unless set.
    Tweener& SetRotateMode(RotateMode mode);

private:
    explicit Tweener(std::weak_ptr<detail::TweenCore> core) : TweenOptions<Tweener<T>>(std::move(core)) {}
    friend class TweenManager;
};

extern template class Tweener<float>;
extern template class Tweener<glm::vec2>;
extern template class Tweener<glm::vec3>;
extern template class Tweener<glm::vec4>;

}  // namespace engine
