/*
 * Spawns a burst of pooled coins around parentCoin after a delay, and lets a separate delayed call
 * report the finish. FlyCoin schedules both at once: the first call spawns the coins and gives
 * each one its scale, turn and move tweens, and the end of the move returns the coin to the pool.
 * The two calls share only the component they are tied to, so doFinish still runs when the burst
 * spawns nothing.
 */
#include "home/CoinFlyEffect.h"

#include <cmath>

#include "engine/runtime/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"

namespace ostrivo {

void CoinFlyEffect::FlyCoin(float delayFxTime, std::function<void()> doFinish) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Ref<CoinFlyEffect> self(this);
    // Ties both delayed calls to the component's lifetime; the burst checks self again when it
    // fires because time has passed since FlyCoin ran.
    const auto alive = [self] { return self.get() != nullptr; };
    tweens
        .DelayedCall(delayFxTime,
                     [self] {
                         CoinFlyEffect* me = self.get();
                         if (!me || !me->parentCoin) return;
                         engine::TweenManager& tw = engine::TweenModule::Get();
                         engine::ObjectPool& pool = engine::Engine::Current().pool();
                         const float screenRadius =
                             me->radius * static_cast<float>(engine::Screen::width()) / 1080.0f;
                         for (int n = 0; n < me->amountCoin; ++n) {
                             engine::GameObject* coin = pool.Spawn(me->coinTemplate, "CoinFly", me->parentCoin.get());
                             if (!coin) return;
                             const float angle = engine::Random::Range(0.0f, 6.2831853f);
                             // The square root spreads coins evenly over the disc instead of
                             // crowding its centre: a random value of 0.25 lands at half the
                             // radius, and the inner half holds a quarter of the area.
                             const float r = std::sqrt(engine::Random::value()) * screenRadius;
                             coin->transform()->SetPosition(me->parentCoin->position() +
                                                            glm::vec3(std::cos(angle) * r, std::sin(angle) * r, 0));
                             coin->transform()->SetLocalScale(glm::vec3(0));
                             const float d = static_cast<float>(n) * me->delayDelta;
                             engine::DOScale(tw, *coin->transform(), 1.0f, me->scaleDuration).SetDelay(d).SetEase(engine::Ease::OutBack);
                             engine::DOLocalRotate(tw, *coin->transform(), glm::vec3(0), 0.5f)
                                 .SetDelay(d + 0.5f)
                                 .SetEase(engine::Ease::Flash);
                             // The target is read once, at spawn, so moving endPoint later does
                             // not bend the flight. Without an endPoint the coin stays in place
                             // until its move ends and it is despawned.
                             const glm::vec3 end = me->endPoint ? me->endPoint->position() : coin->transform()->position();
                             engine::Ref<engine::GameObject> ref(coin);
                             engine::DOMove(tw, *coin->transform(), end, me->moveDuration)
                                 .SetDelay(d + 0.5f)
                                 .SetEase(engine::Ease::InBack)
                                 .OnComplete([ref] {
                                     if (ref) engine::Engine::Current().pool().Despawn(ref.get());
                                 });
                         }
                     })
        .SetTarget(this, alive);
    if (doFinish) {
        // Matches the landing of the first coin, not the last: with the defaults and no delay it
        // fires at 1.3 s, while coin 20 starts 0.95 s later and lands at 2.25 s.
        tweens.DelayedCall(delayFxTime + moveDuration + 0.5f, std::move(doFinish)).SetTarget(this, alive);
    }
}

}  // namespace ostrivo
