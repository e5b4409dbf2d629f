#pragma once
#include "core/dialogs/UIPopUp.h"

namespace ostrivo {

// The update prompt: its button opens the remote configuration's URLNewGame.
class UIPopUpUpdateGame : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_UpdateGame";

    void TrackingShowPopup() override;
    void TrackingClosePopup() override;
    // Only a web link (http or https) is opened; anything else is logged and skipped.
    void OnButtonUpdate();

    void BindHandlers(engine::LayoutBinder& binder) override;
};

}  // namespace ostrivo
