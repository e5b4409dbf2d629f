/*
 * Opens level dialogs through the scene's popup manager, passes them the level context and adds a
 * haptic tick to their close buttons.
 */
#include "level/ui/LevelDialogs.h"

#include <string>

#include "core/dialogs/UIPopUp.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "level/LevelContext.h"
#include "level/LevelServices.h"

namespace ostrivo {

engine::GameObject* LevelDialogs::Open(const std::shared_ptr<LevelContext>& context, const char* path, bool hasBlackBG,
                                       PopUpAppearType appear) {
    UIPopUpManager* manager = UIPopUpManager::Instance();
    if (!manager) {
        engine::Log::Warning(std::string("level: no popup manager to open ") + path);
        return nullptr;
    }
    engine::GameObject* go = manager->CreatePopUp(path, appear, AppearSeconds, {0, 0, 0}, true, hasBlackBG, false);
    // With a null context the dialog still opens, but its level parts receive nothing here.
    if (go && context) LevelPart::HandContext(*go, context);
    return go;
}

void LevelDialogs::AddCloseButtonTick(UIPopUp& popUp, const LevelPart& part) {
    if (!popUp.m_btnClosePopUp) return;
    engine::Ref<UIPopUp> alive(&popUp);
    const LevelPart* owner = &part;
    // The part must live at least as long as the popup, since the click tests only the popup's
    // reference before it reads the part's context.
    popUp.m_btnClosePopUp->onClick().AddListener([alive, owner] {
        if (alive) owner->Context()->Services.OntriggerButton();
    });
}

}  // namespace ostrivo
