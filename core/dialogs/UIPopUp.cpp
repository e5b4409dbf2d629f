/*
 * Gives dialogs their shared life cycle: loading the layout finds the close button, Start hooks
 * its click, and each enabling refreshes the view before the showing is tracked. Closing goes
 * through the scene's manager, with the tracking hook called after it.
 */
#include "core/dialogs/UIPopUp.h"

#include "core/startup/GameUtils.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"

namespace ostrivo {

void UIPopUp::Start() {
    if (!m_btnClosePopUp) return;
    // The listener keeps a Ref and tests it on each click instead of capturing a bare this.
    engine::Ref<UIPopUp> self(this);
    m_btnClosePopUp->onClick().AddListener([self] {
        if (UIPopUp* popUp = self.get()) popUp->OnButtonClosePopUp();
    });
}

void UIPopUp::OnEnable() {
    UpdateView();
    TrackingShowPopup();
}

void UIPopUp::ClosePopUp(bool hasSound, bool /*closeByButtonBack*/) {
    UIPopUpManager* manager = UIPopUpManager::Instance();
    if (!manager) return;
    if (hasSound) GameUtils::PlayButtonSound();
    manager->DisablePopUp(gameObject());
    TrackingClosePopup();
}

void UIPopUp::OnButtonClosePopUp() { ClosePopUp(true, false); }

void UIPopUp::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonClosePopUp", this, &UIPopUp::OnButtonClosePopUp);
}

void UIPopUp::OnLayoutLoaded(engine::Layout& layout) { m_btnClosePopUp = layout.FindOptional<engine::Button>("BtnClose"); }

}  // namespace ostrivo
