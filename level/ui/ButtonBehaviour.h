#pragma once
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace ostrivo {

enum class UIDirection { Left = 0, Top = 1, Right = 2, Bot = 3 };

// One button of the level screen that slides or fades in and out. In a layout:
// {"type": "ButtonBehaviour", "direction": "Top", "hideWhenInit": false, "timeMove": 1,
//  "iconDino": "...", "iconBoat": "...", "notification": "Badge"}.
class ButtonBehaviour : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr float HideDistance = 300;
    static constexpr float FadeSeconds = 0.5f;

    UIDirection m_direction = UIDirection::Top;
    bool m_hideWhenInit = false;
    float m_timeMove = 1;
    engine::Ease m_moveTypeIn = engine::Ease::InBack;
    engine::Ease m_moveTypeOut = engine::Ease::OutBack;
    std::array<std::string, 2> m_arraySpriteIcon;  // 0 dinosaur theme, 1 boat theme

    void OnEnable() override;
    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    void MoveIn();
    void MoveOut();
    void FadeIn();
    void FadeOut();
    // Stops its slides and fades where they are.
    void KillTweens();

    bool IsButtonOn() const;
    float ImageAlpha() const;
    glm::vec3 OriginPosition() const { return m_originPosition; }
    glm::vec3 HidePosition() const { return m_hidePosition; }

private:
    void SetButton(bool on);
    void SetNotification(bool on);

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_imgButton;
    engine::Ref<engine::GameObject> m_notification;
    std::string m_notificationName;
    glm::vec3 m_originPosition{0};
    glm::vec3 m_hidePosition{0};
    bool m_hasNotification = false;
    bool m_isGameplayDino = false;
};

}  // namespace ostrivo
