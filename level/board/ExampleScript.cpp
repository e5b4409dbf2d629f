/*
 * Waits a fixed time after a new game starts, then slides the leave trigger toward the world point
 * under the slot row. A new start cancels a pending wait, so the delay counts from the latest one.
 * The references are read after the wait, and a missing one ends the routine without a move.
 */
#include "level/board/ExampleScript.h"

#include <algorithm>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"

namespace ostrivo {

void ExampleScript::SetParts(engine::Transform* trigerBoatOutMap, engine::Transform* parentSlot,
                             engine::Camera* camera) {
    m_trigerBoatOutMap = trigerBoatOutMap;
    m_parentSlot = parentSlot;
    if (camera) mainCamera = camera;
}

void ExampleScript::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
}

void ExampleScript::OnEnable() {
    m_listeners.Add(EventInGameConfig::OnNewGameStart, this, &ExampleScript::OnNewGameStart);
}

void ExampleScript::OnDisable() {
    m_listeners.Clear();
}

void ExampleScript::OnNewGameStart() {
    if (m_placing) StopCoroutine(m_placing);
    m_placing = StartCoroutine(PlaceTrigger());
}

engine::Coroutine ExampleScript::PlaceTrigger() {
    co_await engine::WaitForSecondsRealtime(kPlaceDelay);
    // Cleared before the early return below, so a later start does not try to stop a routine that
    // has ended.
    m_placing = {};
    engine::Transform* trigger = m_trigerBoatOutMap.get();
    engine::Transform* slots = m_parentSlot.get();
    engine::Camera* camera = mainCamera.get();
    if (!trigger || !slots || !camera) co_return;
    // Below a canvas, world space is screen pixels: the slot row's position is a screen point.
    const glm::vec3 p = camera->ScreenToWorldPoint(slots->position());
    const glm::vec3 at = trigger->position();
    const glm::vec3 v = camera->transform()->rotation() * glm::vec3(p.x, at.y, p.z);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(trigger);
    // Height is kept and z can only decrease: from z = -18, a target of -15 stays at -18 and one
    // of -20 moves there.
    engine::DOMove(tweens, *trigger, glm::vec3(v.x, at.y, std::min(at.z, v.z)), kMoveTime);
}

}  // namespace ostrivo
