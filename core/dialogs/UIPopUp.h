#pragma once
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Button;
}

namespace ostrivo {

// Base of every dialog: a component on the root of a dialog layout, shown and hidden by the
// scene's UIPopUpManager. The object lives for the scene, so fields keep their values between
// showings and UpdateView runs on each. Overrides of Start, OnEnable and ClosePopUp call these.
class UIPopUp : public engine::Component, public engine::LayoutHooks {
public:
    engine::Button* m_btnClosePopUp = nullptr;  // optional, the layout's "BtnClose"

    void Start() override;
    void OnEnable() override;
    virtual void UpdateView() {}
    // Hides the dialog through the scene's manager; without a manager it does nothing.
    virtual void ClosePopUp(bool hasSound, bool closeByButtonBack);
    virtual void TrackingShowPopup() {}
    virtual void TrackingClosePopup() {}

    void OnButtonClosePopUp();

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;
};

}  // namespace ostrivo
