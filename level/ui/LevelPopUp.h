#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Button;
}

namespace ostrivo {

// Base of the level dialogs until the game's shared dialog base takes them over: the start
// handler hooks the optional close button ("BtnClosePopUp"), the enable handler refreshes the view
// on every showing, and closing hides the dialog through the scene's dialog stack. Subclasses
// that override Start, OnEnable or ClosePopUp call the base.
class LevelPopUp : public engine::Component, public engine::LayoutHooks {
public:
    void Start() override;
    void OnEnable() override;

    virtual void UpdateView() {}
    virtual void ClosePopUp(bool hasSound = true, bool closeByButtonBack = false);
    virtual void TrackingShowPopup() {}
    virtual void TrackingClosePopup() {}
    void OnButtonClosePopUp() { ClosePopUp(true, false); }

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

protected:
    engine::Ref<engine::Button> m_btnClosePopUp;

private:
    bool m_closeHooked = false;
};

}  // namespace ostrivo
