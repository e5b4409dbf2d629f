/*
 * Gives level dialogs their shared open and close behaviour: loading looks up the close button,
 * the start handler hooks it, and showing refreshes the view. The button closes through the
 * virtual ClosePopUp, so a subclass's override applies to it as well.
 */
#include "level/ui/LevelPopUp.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "level/ui/LevelDialogStack.h"
#include "level/ui/LevelUiServices.h"

namespace ostrivo {

void LevelPopUp::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonClosePopUp", this, &LevelPopUp::OnButtonClosePopUp);
}

void LevelPopUp::OnLayoutLoaded(engine::Layout& layout) {
    m_btnClosePopUp = layout.FindOptional<engine::Button>("BtnClosePopUp");
}

void LevelPopUp::Start() {
    engine::Button* close = m_btnClosePopUp.get();
    // The flag keeps a repeated Start from adding a second listener, which would close and tick
    // twice for one click.
    if (!close || m_closeHooked) return;
    m_closeHooked = true;
    engine::Ref<LevelPopUp> self(this);
    close->onClick().AddListener([self] {
        if (!self) return;
        LevelUiSeams::Services().OntriggerButton();
        self->OnButtonClosePopUp();
    });
}

void LevelPopUp::OnEnable() {
    UpdateView();
    TrackingShowPopup();
}

void LevelPopUp::ClosePopUp(bool hasSound, bool /*closeByButtonBack*/) {
    if (hasSound) LevelUiSeams::Services().PlayButtonSound();
    if (LevelDialogStack* stack = LevelDialogStack::Current()) {
        stack->DisablePopUp(gameObject());
    } else {
        // A scene without a dialog stack still gets its dialog hidden.
        gameObject()->SetActive(false);
    }
    TrackingClosePopup();
}

}  // namespace ostrivo
