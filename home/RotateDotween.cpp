/*
 * Tweens objRotate, or the component's own transform when that is empty, to the set angle and runs
 * the given action, if there is one, on completion.
 */
#include "home/RotateDotween.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"

namespace ostrivo {

void RotateDotween::Init(std::function<void()> onRotateFinished) {
    engine::Transform* target = objRotate ? objRotate.get() : transform();
    engine::DOLocalRotate(engine::TweenModule::Get(), *target, angle, rotateDuration, engine::RotateMode::FastBeyond360)
        .SetEase(ease)
        .OnComplete([done = std::move(onRotateFinished)] {
            if (done) done();
        });
}

}  // namespace ostrivo
