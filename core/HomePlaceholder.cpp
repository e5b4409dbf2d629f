/*
 * Shows the number of the level to be played next and starts the main game scene from the Play
 * button. The layout supplies the text widget and calls the button handler by its bound name;
 * enabling the component refreshes the label.
 */
#include "core/HomePlaceholder.h"

#include "core/GameUtils.h"
#include "core/KSSceneManager.h"
#include "core/OstrivoConfig.h"
#include "core/ProfileManager.h"
#include "core/SceneID.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"

namespace ostrivo {

void HomePlaceholder::OnEnable() {
    // The profile counts levels from 0, so a Level() of 3 is shown as 4.
    LevelText = std::string(OstrivoConfig::TextLevel) + std::to_string(ProfileManager::Instance()->Level() + 1);
    if (m_txtLevel) m_txtLevel->SetText(LevelText);
}

void HomePlaceholder::OnButtonPlay() {
    GameUtils::PlayButtonSound();
    KSSceneManager::Instance()->LoadScene(SceneID::MainGame, {}, true);
}

void HomePlaceholder::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonPlay", this, &HomePlaceholder::OnButtonPlay);
}

void HomePlaceholder::OnLayoutLoaded(engine::Layout& layout) { m_txtLevel = layout.Find<engine::Text>("TxtLevel"); }

}  // namespace ostrivo
