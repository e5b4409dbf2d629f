#pragma once
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace ostrivo {

// A small pooled icon that pops over a boat (a bump, a boat leaving the board), follows it for a
// while, shrinks and goes back to the pool.
class BoatEmotion : public engine::Component {
public:
    void SetParts(engine::Image* background, engine::Image* icon);
    void SetTiming(float timeScale, engine::Ease easeType) {
        m_timeScale = timeScale;
        m_easeType = easeType;
    }

    // Follows `boat` at `offset` (canvas units) on `canvas`, seen through `camera`.
    void SetPosIcon(engine::Camera* camera, engine::Canvas* canvas, engine::Transform* boat, glm::vec3 offset,
                    float scaleValue);
    void DisplayIcon(std::shared_ptr<const engine::Sprite> sprite);

    void Update() override;
    void OnDespawned() override;

    bool IsShowing() const { return m_iconEnable; }
    float TimeLeft() const { return m_deltaTimeOff; }

private:
    void PlaceOverBoat();
    void Hide();

    engine::Ref<engine::Image> m_bgIcon;
    engine::Ref<engine::Image> m_imgIcon;
    float m_timeScale = 0.5f;
    engine::Ease m_easeType = engine::Ease::OutBack;
    float m_deltaTimeOff = 0;
    bool m_iconEnable = false;
    float m_originRatioIcon = 20;
    bool m_isMove = false;
    engine::Ref<engine::Camera> m_cameraMain;
    engine::Ref<engine::Canvas> m_canvasMain;
    engine::Ref<engine::Transform> m_boat;
    glm::vec2 m_offset{0};
    float m_canvasScaleValue = 1;
};

}  // namespace ostrivo
