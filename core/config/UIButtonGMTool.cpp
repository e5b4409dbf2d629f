/*
 * Opens the debug dialog from a button that hides itself when the dialog is unavailable.
 * IsAvailable is asked in OnEnable to switch the object off, and again on the press, since debug
 * mode may have changed in between.
 */
#include "core/config/UIButtonGMTool.h"

#include "core/config/KSGameConfig.h"
#include "core/dialogs/PopUpAppearType.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/ui/LayoutBinder.h"

namespace ostrivo {

bool UIButtonGMTool::IsAvailable() const {
    const KSGameConfig* config = KSGameConfig::TryInstance();
    // The popup path carries no extension but this check needs one: "UI/UI_Popup_GMTool" is looked
    // up as "UI/UI_Popup_GMTool.json".
    return config && config->IsDebugMode && engine::Resources::Exists(m_prefabGMTool + ".json");
}

void UIButtonGMTool::OnEnable() {
    if (!IsAvailable()) gameObject()->SetActive(false);
}

void UIButtonGMTool::OnButtonGMTool() {
    if (!IsAvailable()) {
        engine::Log::Error("[GMTool] \"" + m_prefabGMTool + "\" is not a layout; nothing opened");
        return;
    }
    UIPopUpManager* popUps = UIPopUpManager::Instance();
    if (!popUps) {
        engine::Log::Warning("[GMTool] this scene has no popup manager; the debug dialog opens where there is one");
        return;
    }
    popUps->CreatePopUp(m_prefabGMTool, PopUpAppearType::None, 0.4f, glm::vec3(0.0f), true, true, false);
}

void UIButtonGMTool::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonGMTool", this, &UIButtonGMTool::OnButtonGMTool);
}

}  // namespace ostrivo
