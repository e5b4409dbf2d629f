/*
 * Slides and fades one button of the level screen and decides when it can be clicked. The layout's
 * properties are read into plain fields, the button, its image and an optional badge are looked up
 * once the layout is loaded, and OnEnable works out the resting and hidden places that the slides
 * run between. Slides act on the transform and fades on the image, and what must wait for their
 * end is done in completion callbacks.
 */
#include "level/ui/ButtonBehaviour.h"

#include "core/profile/ProfileManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"

namespace ostrivo {
namespace {

// Names must match exactly, capitals included; a mistyped direction stops the layout with an error
// instead of falling back to Top.
UIDirection ParseDirection(const std::string& name) {
    if (name == "Left") return UIDirection::Left;
    if (name == "Top") return UIDirection::Top;
    if (name == "Right") return UIDirection::Right;
    if (name == "Bot") return UIDirection::Bot;
    throw engine::LayoutError("unknown direction '" + name + "'");
}

// The y axis points up, so Top is +1 and Bot is -1.
glm::vec3 Unit(UIDirection direction) {
    switch (direction) {
        case UIDirection::Left: return {-1, 0, 0};
        case UIDirection::Top: return {0, 1, 0};
        case UIDirection::Right: return {1, 0, 0};
        case UIDirection::Bot: return {0, -1, 0};
    }
    return {0, 0, 0};
}

}  // namespace

void ButtonBehaviour::ReadLayoutProperties(engine::LayoutProperties& properties) {
    m_direction = ParseDirection(properties.GetString("direction", "Top"));
    m_hideWhenInit = properties.GetBool("hideWhenInit", false);
    m_timeMove = properties.GetFloat("timeMove", 1);
    // The order matters: OnEnable takes index 0 when the dinosaur theme is in use and index 1
    // otherwise.
    m_arraySpriteIcon[0] = properties.GetString("iconDino");
    m_arraySpriteIcon[1] = properties.GetString("iconBoat");
    m_notificationName = properties.GetString("notification");
}

void ButtonBehaviour::OnLayoutLoaded(engine::Layout& /*layout*/) {
    m_button = GetComponent<engine::Button>();
    m_imgButton = GetComponent<engine::Image>();
    if (!m_button || !m_imgButton) {
        throw engine::LayoutError("'" + gameObject()->name() + "' needs an Image and a Button for its ButtonBehaviour");
    }
    // A badge is optional, but once the layout names one it has to exist below this button.
    if (!m_notificationName.empty()) {
        engine::Transform* badge = transform()->Find(m_notificationName);
        if (!badge) throw engine::LayoutError("'" + gameObject()->name() + "' has no badge '" + m_notificationName + "'");
        m_notification = badge->gameObject();
    }
}

void ButtonBehaviour::OnEnable() {
    m_isGameplayDino = ProfileManager::Instance()->IsUseSpine2D();
    m_hasNotification = static_cast<bool>(m_notification);
    // The position at this moment becomes the resting place, so it has to be read before
    // hideWhenInit moves the button away. With an origin of (100, 50, 0) and direction Left, the
    // hidden place is (100 - 300, 50, 0) = (-200, 50, 0).
    m_originPosition = transform()->localPosition();
    m_hidePosition = m_originPosition + HideDistance * Unit(m_direction);
    if (m_hideWhenInit) transform()->SetLocalPosition(m_hidePosition);
    const std::string& icon = m_arraySpriteIcon[m_isGameplayDino ? 0 : 1];
    // With no icon name for the theme, or a name that finds no sprite, the button keeps the image
    // and size it already has.
    if (!icon.empty() && m_imgButton) {
        if (auto sprite = engine::Sprite::Find(icon)) {
            m_imgButton->SetSprite(sprite);
            m_imgButton->SetNativeSize();
        }
    }
}

void ButtonBehaviour::SetButton(bool on) {
    if (m_button) m_button->SetInteractable(on);
}

void ButtonBehaviour::SetNotification(bool on) {
    if (m_hasNotification && m_notification) m_notification->SetActive(on);
}

bool ButtonBehaviour::IsButtonOn() const { return m_button && m_button->interactable(); }

float ButtonBehaviour::ImageAlpha() const { return m_imgButton ? m_imgButton->alpha() : 0; }

// Slides are started on the transform and fades on the image, so both have to be named to stop
// everything.
void ButtonBehaviour::KillTweens() {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(transform());
    if (m_imgButton) tweens.Kill(m_imgButton.get());
}

void ButtonBehaviour::MoveIn() {
    SetNotification(true);
    // An earlier FadeOut may have left the image at alpha 0, and the button would then slide in
    // unseen.
    if (m_imgButton) m_imgButton->SetAlpha(1);
    transform()->SetLocalPosition(m_hidePosition);
    // Clicks stay off until the slide has arrived; the callback turns them on again.
    SetButton(false);
    engine::Ref<ButtonBehaviour> self(this);
    engine::DOLocalMove(engine::TweenModule::Get(), *transform(), m_originPosition, m_timeMove)
        .SetEase(m_moveTypeIn)
        .OnComplete([self] {
            // The button may be destroyed while the tween runs, so the reference is tested before
            // it is used.
            if (self) self->SetButton(true);
        });
}

void ButtonBehaviour::MoveOut() {
    // The slide starts from the resting place even if the button was elsewhere, for example
    // partway through MoveIn.
    transform()->SetLocalPosition(m_originPosition);
    SetButton(false);
    engine::Ref<ButtonBehaviour> self(this);
    engine::DOLocalMove(engine::TweenModule::Get(), *transform(), m_hidePosition, m_timeMove)
        .SetEase(m_moveTypeOut)
        .OnComplete([self] {
            if (self) self->SetButton(true);
        });
}

// The button takes clicks from the start of the fade, while the badge comes back only when the
// fade has ended, 0.5 seconds later.
void ButtonBehaviour::FadeIn() {
    SetButton(true);
    if (!m_imgButton) return;
    engine::Ref<ButtonBehaviour> self(this);
    engine::DOFade(engine::TweenModule::Get(), *m_imgButton, 1, FadeSeconds)
        .SetEase(m_moveTypeIn)
        .OnComplete([self] {
            if (self) self->SetNotification(true);
        });
}

// Clicks and badge go off at once; only the image takes time to disappear.
void ButtonBehaviour::FadeOut() {
    SetButton(false);
    SetNotification(false);
    if (m_imgButton) engine::DOFade(engine::TweenModule::Get(), *m_imgButton, 0, FadeSeconds).SetEase(m_moveTypeOut);
}

}  // namespace ostrivo
