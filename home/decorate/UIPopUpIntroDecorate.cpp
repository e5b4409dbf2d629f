#include "home/decorate/UIPopUpIntroDecorate.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBinder.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"

namespace ostrivo {

void UIPopUpIntroDecorate::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonPlay", this, &UIPopUpIntroDecorate::OnButtonPlay);
    binder.Bind("OnButtonNothanks", this, &UIPopUpIntroDecorate::OnButtonNothanks);
}

void UIPopUpIntroDecorate::Start() {
    if (m_btnClosePopUp) {
        engine::Ref<UIPopUpIntroDecorate> self(this);
        m_btnClosePopUp->onClick().AddListener([self] {
            if (self && self->m_context) self->m_context->Services.ButtonHaptic();
        });
    }
    UIPopUp::Start();
}

void UIPopUpIntroDecorate::TrackingShowPopup() {
    if (m_context) m_context->Services.LogEvent("popup_intro_decorate_show", {});
    UIPopUp::TrackingShowPopup();
}

void UIPopUpIntroDecorate::TrackingClosePopup() {
    if (m_context) m_context->Services.LogEvent("popup_intro_decorate_close", {});
    UIPopUp::TrackingClosePopup();
}

void UIPopUpIntroDecorate::OnButtonPlay() {
    if (m_context) {
        m_context->Services.PlayButtonFeedback();
        m_context->Services.LogEvent("popup_intro_decorate_click", {{"type", "yes"}});
    }
    PostEvent(this, EventInGameConfig::OnOpenPopupDecorate);
    ClosePopUp(true, false);
}

void UIPopUpIntroDecorate::OnButtonNothanks() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    m_context->Services.LogEvent("popup_intro_decorate_click", {{"type", "no"}});
}

}  // namespace ostrivo
