#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Easing equations over normalised time: f(0) = 0 and f(1) = 1 for every one of them; back and
// elastic leave the 0..1 range on the way.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // Ramps back and forth between start and end `flashes` times; an even count ends on the start.
    Flash,
};

inline constexpr float kDefaultBackOvershoot = 1.70158f;
inline constexpr int kDefaultFlashes = 3;

// `parameter`: the overshoot of the back eases, the number of ramps of Flash; ignored by the others.
// Absent means the ease's own default.
float EvaluateEase(Ease ease, float t, std::optional<float> parameter = std::nullopt);

// Names as layout and template files write them: "Linear", "InOutSine", "OutBack", "Flash", ...
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
