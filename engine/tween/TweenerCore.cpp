/*
 * Turns a tween's eased fraction into a value and hands it to the setter. Startup, or ApplyFrom
 * ahead of it, fixes m_start and m_end, and ValueAt interpolates between them. Render writes that
 * result and ResetToStart writes m_start, neither of them reading the target again.
 */
#include "engine/tween/TweenerCore.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace engine::detail {
namespace {

// fmod keeps the sign and stays within 360 either way, so one correction is enough: 270 becomes
// -90 and -340 becomes 20. Exactly 180 or -180 keeps its direction.
float ShortestDelta(float delta) {
    float wrapped = std::fmod(delta, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped < -180.0f) wrapped += 360.0f;
    return wrapped;
}

float ShortestDeltas(float delta) { return ShortestDelta(delta); }
glm::vec2 ShortestDeltas(glm::vec2 d) { return {ShortestDelta(d.x), ShortestDelta(d.y)}; }
glm::vec3 ShortestDeltas(glm::vec3 d) { return {ShortestDelta(d.x), ShortestDelta(d.y), ShortestDelta(d.z)}; }
glm::vec4 ShortestDeltas(glm::vec4 d) {
    return {ShortestDelta(d.x), ShortestDelta(d.y), ShortestDelta(d.z), ShortestDelta(d.w)};
}

// Exact at both ends, so a finished tween sits on its end value to the bit.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}

}  // namespace

template <class T>
TweenerCore<T>::TweenerCore(TweenManager& manager, std::function<T()> getter,
                            std::function<void(const T&)> setter, const T& end, double duration)
    : TweenCore(manager, duration), m_getter(std::move(getter)), m_setter(std::move(setter)), m_endInput(end) {}

template <class T>
void TweenerCore<T>::ApplyFrom(const T& value, bool relative) {
    // Read before the setter runs, which overwrites the value that becomes the end.
    const T current = m_getter();
    m_end = current;
    m_start = relative ? current + value : value;
    m_valuesFixed = true;
    m_setter(m_start);
}

template <class T>
void TweenerCore<T>::Startup() {
    // After ApplyFrom the target already shows the start, so reading it here would lose the end
    // value.
    if (m_valuesFixed) return;
    m_start = m_getter();
    m_end = m_relative ? m_start + m_endInput : m_endInput;
    // From 350 to 10 the delta is -340, wrapped to 20, so the end becomes 370.
    if (m_shortestAngles) m_end = m_start + ShortestDeltas(m_end - m_start);
}

template <class T>
T TweenerCore<T>::ValueAt(int loop, double cycleTime) const {
    T value = Lerp(m_start, m_end, EasedFraction(cycleTime));
    // Each finished loop shifts the value by the whole span: 0 to 10 at eased fraction 0.5 in loop
    // 2 gives 5 + 20 = 25.
    if (m_loopType == LoopType::Incremental && loop > 0) value += (m_end - m_start) * static_cast<float>(loop);
    return value;
}

template <class T>
void TweenerCore<T>::Render(int loop, double, double to, bool, bool) {
    m_setter(ValueAt(loop, to));
}

template <class T>
void TweenerCore<T>::ResetToStart() {
    m_setter(m_start);
}

template class TweenerCore<float>;
template class TweenerCore<glm::vec2>;
template class TweenerCore<glm::vec3>;
template class TweenerCore<glm::vec4>;

}  // namespace engine::detail
