/*
 * Registers the two dialog classes with the layout registry under their own names, each behind a
 * Has check so that a repeated call registers nothing twice.
 */
#include "home/settings/SettingsLayouts.h"

#include "engine/ui/LayoutRegistry.h"
#include "home/settings/UIPopUpSetting.h"
#include "home/settings/UIPopupSelectTheme.h"

namespace ostrivo {

void RegisterSettingsLayoutComponents() {
    if (!engine::LayoutRegistry::Has("UIPopUpSetting")) engine::LayoutRegistry::Register<UIPopUpSetting>("UIPopUpSetting");
    if (!engine::LayoutRegistry::Has("UIPopupSelectTheme")) {
        engine::LayoutRegistry::Register<UIPopupSelectTheme>("UIPopupSelectTheme");
    }
}

}  // namespace ostrivo
