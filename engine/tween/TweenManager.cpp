/*
 * Builds each kind of tween as a shared core, gives the caller a handle that holds only a weak
 * reference, and drives the cores from Advance. A new core waits in m_pending and moves to
 * m_tweens when the next pass starts, so a callback can make tweens while m_tweens is being
 * walked. Cores that were killed, or that a sequence has taken over, are skipped at once and
 * dropped from the lists by a later sweep. Kill calls and queries look at both lists, so a tween
 * counts from the moment it is made.
 */
#include "engine/tween/TweenManager.h"

#include "engine/runtime/Log.h"
#include "engine/tween/PathCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeCore.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenerCore.h"

#include <algorithm>

namespace engine {
namespace {

// A span of time that shows nothing: delayed calls.
class IntervalCore final : public detail::TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    void Render(int, double, double, bool, bool) override {}
    void ResetToStart() override {}
};

// The manager drives a core only while no sequence does. Once m_parent is set, the next sweep
// drops the manager's reference, so whoever sets it must hold one of its own.
bool IsLiveRoot(const detail::TweenCore& core) { return !core.m_killed && !core.m_parent; }

}  // namespace

TweenManager::TweenManager(std::uint32_t seed) { SetSeed(seed); }

TweenManager::~TweenManager() = default;

// XOR maps different seeds to different states. The same seed followed by the same order of draws
// repeats the same shake seeds.
void TweenManager::SetSeed(std::uint32_t seed) { m_seedState = 0x853C49E6748FEA9Bull ^ seed; }

// A linear congruential step; the unsigned product wraps modulo 2^64 by design. The upper half is
// returned because the low bits of such a generator repeat after short periods.
std::uint32_t TweenManager::NextSeed() {
    m_seedState = m_seedState * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(m_seedState >> 32);
}

// The list takes over the caller's reference and owns the core from here on. The weak handle is
// made first, since `base` is empty after the move.
template <class Core>
std::weak_ptr<detail::TweenCore> TweenManager::Add(std::shared_ptr<Core> core) {
    std::shared_ptr<detail::TweenCore> base = std::move(core);
    std::weak_ptr<detail::TweenCore> handle = base;
    m_pending.push_back(std::move(base));
    return handle;
}

void TweenManager::MergePending() {
    for (auto& core : m_pending) {
        // A tween killed or put into a sequence before its first pass is not moved, and the clear
        // below releases it.
        if (IsLiveRoot(*core)) m_tweens.push_back(std::move(core));
    }
    m_pending.clear();
}

// `fn` must not create tweens: a push_back to m_pending could invalidate the loop's iterators.
// Callers that run callbacks therefore collect the cores first and act on them afterwards.
template <class Fn>
void TweenManager::ForEachRoot(Fn&& fn) const {
    for (const auto& core : m_tweens) {
        if (IsLiveRoot(*core)) fn(core);
    }
    for (const auto& core : m_pending) {
        if (IsLiveRoot(*core)) fn(core);
    }
}

void TweenManager::Advance(float scaledDt, float unscaledDt) {
    // A nested pass would merge m_pending into m_tweens, and might reallocate it, while the outer
    // loop is still using it.
    if (m_advancing) {
        Log::Error("TweenManager.Advance: called from inside a tween callback; ignored");
        return;
    }
    m_advancing = true;
    MergePending();
    // New tweens go to m_pending while this runs, so the vector is not changed under the loop.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore& core = *m_tweens[i];
        // Checked again for each entry, because a callback earlier in this pass may have killed
        // this tween or nested it in a sequence.
        if (!IsLiveRoot(core)) continue;
        // An exception ends only the tween that threw, and the loop goes on. If it escaped,
        // m_advancing would stay true and later calls would be refused.
        detail::RunGuarded(core, [&] {
            // Its target is gone: stop before a setter or callback writes into freed memory.
            if (!core.TargetsAlive()) {
                // Silent, because the tween's own callbacks may use the same dead object.
                core.Kill(false);
                return;
            }
            core.Update(core.m_unscaled ? unscaledDt : scaledDt);
        });
    }
    // Removal waits until the loop is over. Indices stay valid, and a tween that kills itself in a
    // callback keeps its core alive until that callback has returned.
    std::erase_if(m_tweens, [](const auto& core) { return !IsLiveRoot(*core); });
    m_advancing = false;
}

// type_identity_t keeps the two functions out of template deduction, so T comes from `end` or is
// given explicitly, and plain lambdas convert to std::function.
template <TweenValue T>
Tweener<T> TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                            std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                            float duration) {
    return Tweener<T>(Add(std::make_shared<detail::TweenerCore<T>>(*this, std::move(getter), std::move(setter), end,
                                                                   duration)));
}

// The getter holds a copy of `from`, so the caller's variable may be gone by the time the tween
// starts.
template <TweenValue T>
Tweener<T> TweenManager::Value(const T& from, const T& to, float duration,
                               std::type_identity_t<std::function<void(const T&)>> onValue) {
    return To<T>([from] { return from; }, std::move(onValue), to, duration);
}

// The wait is the tween's duration, not its m_delay, so it counts as position on the timeline.
// `ignoreTimeScale` selects which delta Advance passes in.
Tween TweenManager::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = std::make_shared<IntervalCore>(*this, delay);
    core->m_ease.ease = Ease::Linear;
    core->m_unscaled = ignoreTimeScale;
    core->m_onComplete = std::move(callback);
    return Tween(Add(std::move(core)));
}

Sequence TweenManager::CreateSequence() { return Sequence(Add(std::make_shared<detail::SequenceCore>(*this))); }

template <ShakeValue V>
Tween TweenManager::Shake(std::type_identity_t<std::function<V()>> getter,
                          std::type_identity_t<std::function<void(const V&)>> setter, float duration,
                          const V& strength, const ShakeOptions& options) {
    typename detail::ShakeCore<V>::Settings settings;
    settings.kind = detail::ShakeCore<V>::Kind::Shake;
    settings.amount = strength;
    settings.vibrato = options.vibrato;
    settings.randomness = options.randomness;
    settings.fadeOut = options.fadeOut;
    // The optional is tested for presence, so an explicit seed of 0 is used. NextSeed runs only
    // when no seed is given, so a shake with its own seed does not shift the seeds of later ones.
    settings.seed = options.seed ? *options.seed : NextSeed();
    return Tween(Add(std::make_shared<detail::ShakeCore<V>>(*this, std::move(getter), std::move(setter), duration,
                                                            settings)));
}

// Shares ShakeCore with Shake and differs by kind. It draws no seed, so adding a punch leaves
// later shakes unchanged.
template <ShakeValue V>
Tween TweenManager::Punch(std::type_identity_t<std::function<V()>> getter,
                          std::type_identity_t<std::function<void(const V&)>> setter, const V& punch, float duration,
                          const PunchOptions& options) {
    typename detail::ShakeCore<V>::Settings settings;
    settings.kind = detail::ShakeCore<V>::Kind::Punch;
    settings.amount = punch;
    settings.vibrato = options.vibrato;
    settings.elasticity = options.elasticity;
    return Tween(Add(std::make_shared<detail::ShakeCore<V>>(*this, std::move(getter), std::move(setter), duration,
                                                            settings)));
}

Tween TweenManager::Path(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                         std::vector<glm::vec3> waypoints, float duration, const PathOptions& options) {
    if (waypoints.empty()) Log::Warning("TweenManager.Path: no waypoints; the target stays where it is");
    return Tween(Add(std::make_shared<detail::PathCore>(*this, std::move(getter), std::move(setter),
                                                        std::move(waypoints), duration, options.type,
                                                        options.resolution)));
}

int TweenManager::Kill(const void* target, bool complete) {
    // m_targetKey is null on a tween without a target, so null is refused here instead of being
    // compared with it.
    if (!target) return 0;
    // Shared copies keep the cores alive while callbacks run, and let those callbacks add tweens
    // freely.
    std::vector<std::shared_ptr<detail::TweenCore>> matches;
    ForEachRoot([&](const auto& core) {
        if (core->Targets(target)) matches.push_back(core);
    });
    for (const auto& core : matches) {
        detail::RunGuarded(*core, [&] {
            // Completing comes before killing, so the tween reaches its end while it is still
            // live.
            if (complete) core->Complete(false);
            core->Kill(true);
        });
    }
    return static_cast<int>(matches.size());
}

int TweenManager::KillAll(bool complete) {
    // Works on a snapshot: a tween that one of these callbacks creates is not in it and survives
    // the call.
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    ForEachRoot([&](const auto& core) { all.push_back(core); });
    for (const auto& core : all) {
        detail::RunGuarded(*core, [&] {
            if (complete) core->Complete(false);
            core->Kill(true);
        });
    }
    return static_cast<int>(all.size());
}

bool TweenManager::IsTweening(const void* target, bool alsoCheckPlaying) const {
    if (!target) return false;
    bool found = false;
    ForEachRoot([&](const auto& core) {
        if (found || !core->Targets(target)) return;
        // A paused or completed tween that has not been killed counts by default, but not with
        // `alsoCheckPlaying`.
        found = !alsoCheckPlaying || (core->m_playing && !core->m_complete);
    });
    return found;
}

// Includes paused tweens and those still in m_pending. A sequence driving three tweens counts as
// one.
int TweenManager::ActiveCount() const {
    int count = 0;
    ForEachRoot([&](const auto&) { ++count; });
    return count;
}

// The template bodies are visible only in this source file, so each value type callers use needs
// its instantiation here; without it their code compiles but does not link.
template Tweener<float> TweenManager::To<float>(std::function<float()>, std::function<void(const float&)>,
                                                const float&, float);
template Tweener<glm::vec2> TweenManager::To<glm::vec2>(std::function<glm::vec2()>,
                                                        std::function<void(const glm::vec2&)>, const glm::vec2&,
                                                        float);
template Tweener<glm::vec3> TweenManager::To<glm::vec3>(std::function<glm::vec3()>,
                                                        std::function<void(const glm::vec3&)>, const glm::vec3&,
                                                        float);
template Tweener<glm::vec4> TweenManager::To<glm::vec4>(std::function<glm::vec4()>,
                                                        std::function<void(const glm::vec4&)>, const glm::vec4&,
                                                        float);
template Tweener<float> TweenManager::Value<float>(const float&, const float&, float,
                                                   std::function<void(const float&)>);
template Tweener<glm::vec2> TweenManager::Value<glm::vec2>(const glm::vec2&, const glm::vec2&, float,
                                                           std::function<void(const glm::vec2&)>);
template Tweener<glm::vec3> TweenManager::Value<glm::vec3>(const glm::vec3&, const glm::vec3&, float,
                                                           std::function<void(const glm::vec3&)>);
template Tweener<glm::vec4> TweenManager::Value<glm::vec4>(const glm::vec4&, const glm::vec4&, float,
                                                           std::function<void(const glm::vec4&)>);
template Tween TweenManager::Shake<glm::vec2>(std::function<glm::vec2()>, std::function<void(const glm::vec2&)>,
                                              float, const glm::vec2&, const ShakeOptions&);
template Tween TweenManager::Shake<glm::vec3>(std::function<glm::vec3()>, std::function<void(const glm::vec3&)>,
                                              float, const glm::vec3&, const ShakeOptions&);
template Tween TweenManager::Punch<glm::vec2>(std::function<glm::vec2()>, std::function<void(const glm::vec2&)>,
                                              const glm::vec2&, float, const PunchOptions&);
template Tween TweenManager::Punch<glm::vec3>(std::function<glm::vec3()>, std::function<void(const glm::vec3&)>,
                                              const glm::vec3&, float, const PunchOptions&);

}  // namespace engine
