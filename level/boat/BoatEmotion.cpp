/*
 * Shows an icon over a boat for a while, then returns it to the object pool. SetPosIcon names what
 * to follow and places the icon; DisplayIcon starts the pop and loads the countdown. Update moves
 * the icon while time remains, then starts the shrink and schedules the despawn. Following lasts
 * for one showing, so SetPosIcon has to be called again for the next one.
 */
#include "level/boat/BoatEmotion.h"

#include "core/config/OstrivoConfig.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ostrivo {
namespace {

constexpr int kPunchVibrato = 8;
constexpr float kPunchElasticity = 0.1f;
constexpr float kPoolDelay = 0.25f;  // of m_timeScale, after the icon starts shrinking

}  // namespace

void BoatEmotion::SetParts(engine::Image* background, engine::Image* icon) {
    m_bgIcon = background;
    m_imgIcon = icon;
}

// A null boat leaves the icon where it is, and the countdown then runs at full speed instead of
// half.
void BoatEmotion::SetPosIcon(engine::Camera* camera, engine::Canvas* canvas, engine::Transform* boat, glm::vec3 offset,
                             float scaleValue) {
    m_cameraMain = camera;
    m_canvasMain = canvas;
    m_boat = boat;
    m_offset = glm::vec2(offset.x, offset.y);
    m_canvasScaleValue = scaleValue;
    m_isMove = boat != nullptr;
    PlaceOverBoat();
}

void BoatEmotion::DisplayIcon(std::shared_ptr<const engine::Sprite> sprite) {
    SetEnabled(true);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    m_iconEnable = true;
    m_deltaTimeOff = m_timeScale;
    transform()->SetLocalScale(glm::vec3(1));
    if (engine::Image* icon = m_imgIcon.get()) icon->SetSprite(std::move(sprite));
    if (engine::Image* bg = m_bgIcon.get()) {
        engine::TweenManager& tweens = engine::TweenModule::Get();
        engine::Transform& t = *bg->transform();
        // A punch still running would leave the background off its rest scale, so it is stopped
        // and the scale reset before the new one starts.
        tweens.Kill(&t);
        t.SetLocalScale(glm::vec3(1));
        const float punch = 0.25f * OstrivoConfig::MapScaleValue / m_originRatioIcon;
        engine::PunchOptions options;
        options.vibrato = kPunchVibrato;
        options.elasticity = kPunchElasticity;
        engine::DOPunchScale(tweens, t, glm::vec3(punch), m_timeScale, options).SetEase(m_easeType);
    }
}

void BoatEmotion::PlaceOverBoat() {
    engine::Camera* camera = m_cameraMain ? m_cameraMain.get() : engine::Camera::main();
    engine::Transform* boat = m_boat.get();
    if (!camera || !boat) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(boat->position());
    engine::Canvas* canvas = m_canvasMain.get();
    // A missing canvas or a zero scale factor falls back to 1, which keeps the division below
    // valid. With screen point (400, 200), factor 2, scale value 1 and offset (10, 30), the canvas
    // point is (210, 130) and the icon lands at (420, 260).
    const float factor = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    // Canvas units from the screen's bottom-left corner; below a canvas, world space is pixels.
    const glm::vec2 canvasPoint = glm::vec2(screen) / factor * m_canvasScaleValue + m_offset;
    transform()->SetPosition(glm::vec3(canvasPoint * factor, 0));
}

void BoatEmotion::Update() {
    if (!m_iconEnable) return;
    if (m_deltaTimeOff > 0) {
        const float dt = engine::Time::deltaTime();
        if (m_isMove) {
            if (!m_boat) {
                // The boat is gone: nothing left to point at.
                Hide();
                engine::Engine::Current().pool().Despawn(gameObject());
                return;
            }
            PlaceOverBoat();
            // Time runs at half speed while following: with m_timeScale at 0.5 the icon stays
            // about 1 second over a boat, against 0.5 seconds when it stands still.
            m_deltaTimeOff -= dt / 2;
        } else {
            m_deltaTimeOff -= dt;
        }
        return;
    }
    m_isMove = false;
    m_iconEnable = false;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::DOScale(tweens, *transform(), 0.0f, m_timeScale).SetEase(m_easeType);
    const engine::Ref<engine::GameObject> self(gameObject());
    tweens
        .DelayedCall(m_timeScale * kPoolDelay,
                     [self] {
                         if (engine::GameObject* go = self.get()) engine::Engine::Current().pool().Despawn(go);
                     })
        .SetTarget(gameObject(), [self] { return static_cast<bool>(self); });
}

void BoatEmotion::Hide() {
    m_iconEnable = false;
    m_isMove = false;
    m_deltaTimeOff = 0;
}

void BoatEmotion::OnDespawned() {
    Hide();
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(transform());
    // Drops the pending delayed despawn, which targets the game object; left running, it could
    // take the icon back during its next use.
    tweens.Kill(gameObject());
    if (engine::Image* bg = m_bgIcon.get()) tweens.Kill(bg->transform());
    m_boat.Reset();
}

}  // namespace ostrivo
