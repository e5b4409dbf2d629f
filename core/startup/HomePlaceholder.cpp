/*
 * Shows the number of the next level and sends the Play button to the level scene by way of the
 * loading scene.
 */
#include "core/startup/HomePlaceholder.h"

#include "core/startup/GameUtils.h"
#include "core/startup/KSSceneManager.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/startup/SceneID.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Text.h"

namespace ostrivo {

void HomePlaceholder::OnEnable() {
    // Level() counts from 0, so a stored 3 is shown as 4.
    LevelText = std::string(OstrivoConfig::TextLevel) + std::to_string(ProfileManager::Instance()->Level() + 1);
    if (m_txtLevel) m_txtLevel->SetText(LevelText);
}

void HomePlaceholder::OnButtonPlay() {
    GameUtils::PlayButtonSound();
    // The empty action means the loading scene has nothing to wait for except the scene load
    // itself.
    KSSceneManager::Instance()->LoadScene(SceneID::MainGame, {}, true);
}

void HomePlaceholder::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonPlay", this, &HomePlaceholder::OnButtonPlay);
}

void HomePlaceholder::OnLayoutLoaded(engine::Layout& layout) { m_txtLevel = layout.Find<engine::Text>("TxtLevel"); }

}  // namespace ostrivo
