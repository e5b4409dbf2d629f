/*
 * Ties layout names to component classes; BuildBoosterParts runs it before instantiating the
 * tutorial's layout, from which it then fetches the UITutorial component.
 */
#include "level/booster/LevelBoosterLayouts.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutRegistry.h"
#include "level/booster/UIPopupBooster.h"
#include "level/booster/UIPopupBuyBooster.h"
#include "level/tutorial/UITutorial.h"

namespace ostrivo {

void LevelBoosterLayouts::Register() {
    engine::LayoutRegistry::Register<UITutorial>("UITutorial");
    engine::LayoutRegistry::Register<UIPopupBooster>("UIPopupBooster");
    engine::LayoutRegistry::Register<UIPopupBuyBooster>("UIPopupBuyBooster");
}

}  // namespace ostrivo
