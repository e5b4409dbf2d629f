/*
 * Precomputes a shake or punch as a list of offsets from the target's starting value, then plays
 * it back by interpolating between neighbours. Startup reads the origin and fills the list, so it
 * must run before Render or ResetToStart, which write through the setter. The random draws all
 * happen in Startup, so Render depends on the requested time alone and can take times in any
 * order.
 */
#include "engine/tween/ShakeCore.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

// Small and seedable, so a headless run shakes the same way every time.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : m_state(seed) {}
    // The shift leaves 24 bits, as many as a float holds exactly, so the result is at least 0 and
    // stays below 1.
    float Next01() {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }

private:
    std::uint64_t m_state;
};

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

glm::vec2 FirstDirection(SplitMix& random, glm::vec2) {
    const float angle = random.Range(0.0f, 360.0f) * kDegToRad;
    return {std::cos(angle), std::sin(angle)};
}

glm::vec3 FirstDirection(SplitMix& random, glm::vec3) {
    // An even z with an even phi covers the sphere evenly; two even angles would crowd the poles.
    const float z = random.Range(-1.0f, 1.0f);
    const float phi = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Roughly back the other way, off by up to `randomness` degrees.
glm::vec2 NextDirection(SplitMix& random, glm::vec2 previous, float randomness) {
    const float angle = (180.0f + random.Range(-randomness, randomness)) * kDegToRad;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {previous.x * c - previous.y * s, previous.x * s + previous.y * c};
}

glm::vec3 NextDirection(SplitMix& random, glm::vec3 previous, float randomness) {
    const glm::vec3 back = -previous;
    glm::vec3 axis = glm::cross(back, FirstDirection(random, glm::vec3()));
    const float length = glm::length(axis);
    // A random direction nearly parallel to `back` gives no usable axis to normalise.
    if (length < 1e-4f) return back;
    axis /= length;
    const float angle = random.Range(-randomness, randomness) * kDegToRad;
    // Rodrigues' rotation; the axis is perpendicular to `back`, so the last term vanishes.
    return back * std::cos(angle) + glm::cross(axis, back) * std::sin(angle);
}

}  // namespace

template <class V>
ShakeCore<V>::ShakeCore(TweenManager& manager, std::function<V()> getter, std::function<void(const V&)> setter,
                        double duration, const Settings& settings)
    : TweenCore(manager, duration), m_getter(std::move(getter)), m_setter(std::move(setter)), m_settings(settings) {}

template <class V>
void ShakeCore<V>::Startup() {
    m_origin = m_getter();
    // At least 2 swings keeps the divisor `last` above 0. Vibrato 10 over 0.5 s gives 5 swings and
    // 6 offsets, of which 0 and 5 stay zero.
    const int swings = std::max(2, static_cast<int>(static_cast<double>(m_settings.vibrato) * m_duration));
    m_offsets.assign(static_cast<std::size_t>(swings) + 1, V(0.0f));
    const float last = static_cast<float>(swings - 1);
    if (m_settings.kind == Kind::Shake) {
        SplitMix random(m_settings.seed);
        const float randomness = std::clamp(m_settings.randomness, 0.0f, 180.0f);
        V direction = FirstDirection(random, V());
        for (int i = 1; i < swings; ++i) {
            if (i > 1) direction = NextDirection(random, direction, randomness);
            const float weight = m_settings.fadeOut ? static_cast<float>(swings - i) / last : 1.0f;
            m_offsets[i] = direction * m_settings.amount * weight;
        }
    } else {
        const float elasticity = std::clamp(m_settings.elasticity, 0.0f, 1.0f);
        for (int i = 1; i < swings; ++i) {
            const float weight = static_cast<float>(swings - i) / last;
            // Odd swings follow the punch, even ones go back past the origin. With 5 swings and
            // elasticity 0.5 the factors are 1, -0.375, 0.5, -0.125.
            const float side = (i % 2 == 1) ? 1.0f : -elasticity;
            m_offsets[i] = m_settings.amount * (side * weight);
        }
    }
}

template <class V>
void ShakeCore<V>::Render(int, double, double to, bool, bool) {
    const int swings = static_cast<int>(m_offsets.size()) - 1;
    const float along = std::clamp(EasedFraction(to), 0.0f, 1.0f) * static_cast<float>(swings);
    // At the very end `along` equals `swings`; holding i one lower keeps i + 1 inside the list and
    // makes the fraction 1.
    const int i = std::min(static_cast<int>(along), swings - 1);
    const float fraction = along - static_cast<float>(i);
    const V& a = m_offsets[i];
    const V& b = m_offsets[i + 1];
    // Taking b itself avoids the rounding of a + (b - a), so the end lands exactly on the origin.
    const V offset = fraction >= 1.0f ? b : a + (b - a) * fraction;
    m_setter(m_origin + offset);
}

template <class V>
void ShakeCore<V>::ResetToStart() {
    m_setter(m_origin);
}

// The bodies live here, so another vector type needs its own line and direction helpers.
template class ShakeCore<glm::vec2>;
template class ShakeCore<glm::vec3>;

}  // namespace engine::detail
