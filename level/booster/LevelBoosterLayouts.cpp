#include "level/booster/LevelBoosterLayouts.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutRegistry.h"
#include "level/tutorial/UITutorial.h"

namespace ostrivo {

void LevelBoosterLayouts::Register() {
    engine::LayoutRegistry::Register<UITutorial>("UITutorial");
}

}  // namespace ostrivo
