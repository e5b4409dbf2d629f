#include "core/HomePlaceholder.h"

#include "core/GameUtils.h"
#include "core/KSSceneManager.h"
#include "core/OstrivoConfig.h"
#include "core/ProfileManager.h"
#include "core/SceneID.h"

namespace ostrivo {

void HomePlaceholder::OnEnable() {
    LevelText = std::string(OstrivoConfig::TextLevel) + std::to_string(ProfileManager::Instance()->Level() + 1);
}

void HomePlaceholder::OnButtonPlay() {
    GameUtils::PlayButtonSound();
    KSSceneManager::Instance()->LoadScene(SceneID::MainGame, {}, true);
}

}  // namespace ostrivo
