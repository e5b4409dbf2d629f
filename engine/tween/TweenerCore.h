#pragma once
// Internal to engine/tween: a tween of one value through a getter and a setter.
#include "engine/tween/TweenCore.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>

namespace engine::detail {

template <class T>
class TweenerCore final : public TweenCore {
public:
    TweenerCore(TweenManager& manager, std::function<T()> getter, std::function<void(const T&)> setter,
                const T& end, double duration);

    std::function<T()> m_getter;
    std::function<void(const T&)> m_setter;
    T m_endInput;
    T m_start{};
    T m_end{};
    bool m_valuesFixed = false;    // From() chose them; the start does not read the target again
    bool m_shortestAngles = false; // each component turns by at most 180 degrees

    // Start from `value` (or the current value plus it) and end on the current value; shown at once.
    void ApplyFrom(const T& value, bool relative);
    T ValueAt(int loop, double cycleTime) const;

protected:
    void Startup() override;
    void Render(int loop, double from, double to, bool includeFrom, bool callbacks) override;
    void ResetToStart() override;
};

extern template class TweenerCore<float>;
extern template class TweenerCore<glm::vec2>;
extern template class TweenerCore<glm::vec3>;
extern template class TweenerCore<glm::vec4>;

}  // namespace engine::detail
