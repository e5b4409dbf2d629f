/*
 * Posts the cloud-closing event and runs the delayed and final steps of a level change on the
 * shared tween module.
 */
#include "level/ui/LevelTransition.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/TweenModule.h"
#include "level/LevelServices.h"

namespace ostrivo {

void LevelTransition::CloseClouds(const engine::Component* poster) {
    PostEvent(poster, EventInGameConfig::OnCloundClose);
}

void LevelTransition::After(engine::Component* owner, float seconds, std::function<void()> action) {
    // Tested both as the tween's alive check and right before the action, so the action never runs
    // for a destroyed owner.
    engine::Ref<engine::Component> life(owner);
    // A tween, not a coroutine: a coroutine would stop when the dialog is hidden.
    engine::TweenModule::Get()
        .DelayedCall(seconds, [life, action = std::move(action)] {
            if (life) action();
        }, true)
        .SetTarget(owner, [life] { return static_cast<bool>(life); });
}

void LevelTransition::KillTweensAndLoadHome(LevelServices& services) {
    // This also drops calls still waiting in After, since they are tweens themselves. It comes
    // before the load so that tweens the load starts are spared.
    engine::TweenModule::Get().KillAll();
    services.LoadHomeScene();
}

}  // namespace ostrivo
