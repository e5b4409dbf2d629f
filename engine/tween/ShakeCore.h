#pragma once
// Internal to engine/tween: shakes and punches, offsets around the value the target had when the
// tween started, ending back on it.
#include "engine/tween/TweenCore.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::detail {

template <class V>
class ShakeCore final : public TweenCore {
public:
    enum class Kind { Shake, Punch };

    struct Settings {
        Kind kind = Kind::Shake;
        V amount{};             // shake strength per axis, or the punch
        int vibrato = 10;       // oscillations per second
        float randomness = 90;  // degrees a shake's next direction may stray from the opposite one
        bool fadeOut = true;    // shake: the swings shrink toward the end
        float elasticity = 1;   // punch: how far back past the origin the swings go, 0..1
        std::uint32_t seed = 0;
    };

    ShakeCore(TweenManager& manager, std::function<V()> getter, std::function<void(const V&)> setter, double duration,
              const Settings& settings);

    const std::vector<V>& Offsets() const { return m_offsets; }

protected:
    void Startup() override;
    void Render(int loop, double from, double to, bool includeFrom, bool callbacks) override;
    void ResetToStart() override;

private:
    std::function<V()> m_getter;
    std::function<void(const V&)> m_setter;
    Settings m_settings;
    V m_origin{};
    std::vector<V> m_offsets;  // first and last are zero
};

extern template class ShakeCore<glm::vec2>;
extern template class ShakeCore<glm::vec3>;

}  // namespace engine::detail
