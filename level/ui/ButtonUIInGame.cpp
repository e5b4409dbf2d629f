/*
 * Fades the level screen's buttons out and in together when the matching events arrive. Awake
 * gathers the buttons once, and the listeners live only while this component is enabled.
 */
#include "level/ui/ButtonUIInGame.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "level/ui/ButtonBehaviour.h"

namespace ostrivo {

void ButtonUIInGame::Awake() {
    m_arrayButtonUI.clear();
    // The true argument asks for inactive children as well; buttons added after Awake are not part
    // of the group.
    for (ButtonBehaviour* button : gameObject()->GetComponentsInChildren<ButtonBehaviour>(true)) {
        m_arrayButtonUI.emplace_back(button);
    }
    m_buttonCount = static_cast<int>(m_arrayButtonUI.size());
}

void ButtonUIInGame::OnEnable() {
    m_listeners.Add(EventInGameConfig::OnDisableButtonInGame, this, &ButtonUIInGame::OnDisableButton);
    m_listeners.Add(EventInGameConfig::OnEnableButtonInGame, this, &ButtonUIInGame::OnEnableButton);
}

void ButtonUIInGame::OnDisable() {
    m_listeners.Clear();
}

void ButtonUIInGame::OnDisableButton(const std::any& /*sender*/) {
    for (auto& button : m_arrayButtonUI) {
        // A button may have been destroyed since Awake.
        if (!button) continue;
        // This has to come before FadeOut: an unfinished slide or fade-in would otherwise complete
        // later and turn the clicks or the badge back on, and killing afterwards would stop the
        // new fade too.
        button->KillTweens();
        button->FadeOut();
    }
}

void ButtonUIInGame::OnEnableButton(const std::any& /*sender*/) {
    for (auto& button : m_arrayButtonUI) {
        if (button) button->FadeIn();
    }
}

}  // namespace ostrivo
