#pragma once
#include <memory>

#include "core/dialogs/UIPopUp.h"

namespace ostrivo {

struct HomeContext;

// An invitation to decorate; nothing in the game opens it.
class UIPopUpIntroDecorate : public UIPopUp {
public:
    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void Start() override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;
    void OnButtonPlay();
    // Logs the refusal; the dialog stays open, as it always has.
    void OnButtonNothanks();

    void BindHandlers(engine::LayoutBinder& binder) override;

private:
    std::shared_ptr<HomeContext> m_context;
};

}  // namespace ostrivo
