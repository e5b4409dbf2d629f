/*
 * Maps a normalised time to an eased fraction and converts eases to and from their names.
 * EvaluateEase clamps the time and picks the equation: most come from tweeny through Run, while
 * the exponential ends, the back eases and Flash are handled by helpers here. The names are tied
 * to the enum by position alone.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

using E = tweeny::easing;

// tweeny's equations take a position, a start and an end; running them from 0 to 1 yields the
// plain fraction.
template <class Equation>
float Run(const Equation& equation, float t) {
    return equation.run(t, 0.0f, 1.0f);
}

// tweeny's exponential eases miss their end points by 2^-10; pin them.
float InExpo(float t) { return t <= 0.0f ? 0.0f : Run(E::exponentialIn, t); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : Run(E::exponentialOut, t); }
// Both ends are pinned here, as this ease has an exponential part at each of them.
float InOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Run(E::exponentialInOut, t);
}

// tweeny fixes the overshoot at 1.70158; the game's templates may choose another.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
// The mirror image of InBack, equal to 1 - InBack(1 - t, s), so it overshoots past 1 near the end
// instead of dipping below 0 at the start.
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
// Two halves joined at t = 0.5, where both give 0.5. The first runs u from 0 to 1; the second
// shifts u to -1..0 and uses the mirrored equation.
float InOutBack(float t, float s) {
    const float k = s * 1.525f;
    float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
    u -= 2.0f;
    return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
}

// A triangle wave: even ramps rise from 0 to 1, odd ones fall back. With 3 ramps, t = 0.5 scales
// to 1.5, which is ramp 1 at 0.5, giving 0.5. The parameter is rounded, and anything below 1
// counts as one ramp.
float Flash(float t, float parameter) {
    const int ramps = std::max(1, static_cast<int>(std::lround(parameter)));
    const float scaled = t * static_cast<float>(ramps);
    int index = static_cast<int>(std::floor(scaled));
    // At t = 1 the index would be one past the last ramp. Staying on the last one gives local = 1,
    // so 3 ramps end on 1 and 2 ramps end on 0.
    if (index >= ramps) index = ramps - 1;
    const float local = scaled - static_cast<float>(index);
    return (index % 2 == 0) ? local : 1.0f - local;
}

// Indexed by the numeric value of Ease, so the order must match the enum exactly. A new ease needs
// its name at the same position and a larger array size.
constexpr std::array<std::string_view, 32> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash",
};

}  // namespace

float EvaluateEase(Ease ease, float t, std::optional<float> parameter) {
    // Times outside 0..1 give the end values; no equation is extrapolated.
    t = std::clamp(t, 0.0f, 1.0f);
    const float back = parameter.value_or(kDefaultBackOvershoot);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InBack: return InBack(t, back);
        case Ease::OutBack: return OutBack(t, back);
        case Ease::InOutBack: return InOutBack(t, back);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
        case Ease::Flash: return Flash(t, parameter.value_or(static_cast<float>(kDefaultFlashes)));
    }
    // Reached only by a value that is none of the enumerators; it behaves as Linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    // A value outside the table falls back to "Linear", as EvaluateEase does. A negative one
    // becomes a huge index and lands here too.
    return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

// The match is exact and case-sensitive; an unknown name gives nullopt, so the caller decides on a
// fallback.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
