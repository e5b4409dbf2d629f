#pragma once
#include "core/dialogs/UIPopUp.h"
#include "level/LevelContext.h"

namespace ostrivo {

// The pause dialog: home, replay, or back to the board. One press per showing counts.
class UIPopupPause : public UIPopUp, public LevelPart {
public:
    bool m_isButtonClicked = false;

    void OnEnable() override;
    void Start() override;
    void BindHandlers(engine::LayoutBinder& binder) override;

    void OnButtonHome();
    void OnButtonReplay();
    void OnButtonBack();
};

}  // namespace ostrivo
