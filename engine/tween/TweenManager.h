#pragma once
#include "engine/tween/PathCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
class TweenCore;
}

template <class V>
concept ShakeValue = std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3>;

struct ShakeOptions {
    int vibrato = 10;           // oscillations per second
    float randomness = 90.0f;   // 0..180 degrees
    bool fadeOut = true;
    std::optional<std::uint32_t> seed;  // else drawn from the manager's seed
};

struct PunchOptions {
    int vibrato = 10;
    float elasticity = 1.0f;  // 0: swings between the punch and the origin; 1: as far past the origin
};

struct PathOptions {
    PathType type = PathType::CatmullRom;
    int resolution = 10;
};

// Holds and advances every tween of one engine instance. Advance runs once a frame, after
// LateUpdate. Tweens made or killed from inside a callback are safe: new ones start advancing
// on the next frame, killed ones stop at once and are let go after the frame's pass.
class TweenManager {
public:
    explicit TweenManager(std::uint32_t seed = 1);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Advance(float scaledDt, float unscaledDt);

    // From the value `getter` reads when the tween starts (after its delay) to `end`.
    template <TweenValue T>
    Tweener<T> To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration);
    // A value that only drives `onValue`.
    template <TweenValue T>
    Tweener<T> Value(const T& from, const T& to, float duration,
                     std::type_identity_t<std::function<void(const T&)>> onValue);
    // `callback` is the tween's OnComplete: Kill(true) runs it, Kill() does not.
    Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    Sequence CreateSequence();
    // Around the value read at the start, ending back on it.
    template <ShakeValue V>
    Tween Shake(std::type_identity_t<std::function<V()>> getter,
                std::type_identity_t<std::function<void(const V&)>> setter, float duration, const V& strength,
                const ShakeOptions& options = {});
    template <ShakeValue V>
    Tween Punch(std::type_identity_t<std::function<V()>> getter,
                std::type_identity_t<std::function<void(const V&)>> setter, const V& punch, float duration,
                const PunchOptions& options = {});
    // From the position read at the start through `waypoints`.
    Tween Path(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
               std::vector<glm::vec3> waypoints, float duration, const PathOptions& options = {});

    // Every top-level tween with this target, or with a nested tween of it. Returns how many.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target, bool alsoCheckPlaying = false) const;
    int ActiveCount() const;
    // Seeds the shakes made from now on.
    void SetSeed(std::uint32_t seed);

private:
    template <class Core>
    std::weak_ptr<detail::TweenCore> Add(std::shared_ptr<Core> core);
    std::uint32_t NextSeed();
    void MergePending();
    template <class Fn>
    void ForEachRoot(Fn&& fn) const;

    std::vector<std::shared_ptr<detail::TweenCore>> m_tweens;
    std::vector<std::shared_ptr<detail::TweenCore>> m_pending;  // made since the last pass started
    bool m_advancing = false;
    std::uint64_t m_seedState = 0;
};

}  // namespace engine
