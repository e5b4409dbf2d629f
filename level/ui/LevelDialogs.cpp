#include "level/ui/LevelDialogs.h"

#include <string>

#include "core/dialogs/PopUpAppearType.h"
#include "core/dialogs/UIPopUp.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "level/ui/LevelUiServices.h"

namespace ostrivo {

engine::GameObject* LevelDialogs::Open(const char* path, bool hasBlackBG) {
    UIPopUpManager* manager = UIPopUpManager::Instance();
    if (!manager) {
        engine::Log::Warning(std::string("level: no popup manager to open ") + path);
        return nullptr;
    }
    return manager->CreatePopUp(path, PopUpAppearType::None, AppearSeconds, {0, 0, 0}, true, hasBlackBG, false);
}

void LevelDialogs::AddCloseButtonTick(UIPopUp& popUp) {
    if (!popUp.m_btnClosePopUp) return;
    popUp.m_btnClosePopUp->onClick().AddListener([] { LevelUiSeams::Services().OntriggerButton(); });
}

}  // namespace ostrivo
