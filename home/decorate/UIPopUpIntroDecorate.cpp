/*
 * Offers decoration to the player and logs showing, closing and the answer. Accepting posts the
 * event that asks for the decorate dialog and then closes this one; the base class does the
 * general dialog work.
 */
#include "home/decorate/UIPopUpIntroDecorate.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBinder.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {

void UIPopUpIntroDecorate::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonPlay", this, &UIPopUpIntroDecorate::OnButtonPlay);
    binder.Bind("OnButtonNothanks", this, &UIPopUpIntroDecorate::OnButtonNothanks);
}

void UIPopUpIntroDecorate::Start() {
    if (m_btnClosePopUp) {
        // Held as a Ref, so the listener can tell whether the dialog still exists when clicked.
        engine::Ref<UIPopUpIntroDecorate> self(this);
        m_btnClosePopUp->onClick().AddListener([self] {
            if (self && self->m_context) self->m_context->Services.ButtonHaptic();
        });
    }
    UIPopUp::Start();
}

void UIPopUpIntroDecorate::TrackingShowPopup() {
    if (m_context) m_context->Services.LogEvent(TrackingEventName::POPUP_INTRO_DECORATE_SHOW, {});
    // The base tracking still runs when there is no context to log through.
    UIPopUp::TrackingShowPopup();
}

void UIPopUpIntroDecorate::TrackingClosePopup() {
    if (m_context) m_context->Services.LogEvent(TrackingEventName::POPUP_INTRO_DECORATE_CLOSE, {});
    UIPopUp::TrackingClosePopup();
}

void UIPopUpIntroDecorate::OnButtonPlay() {
    if (m_context) {
        m_context->Services.PlayButtonFeedback();
        m_context->Services.LogEvent(TrackingEventName::POPUP_INTRO_DECORATE_CLICK, {{TrackingEventParameterName::TYPE, TrackingEventParameterValue::YES}});
    }
    // Outside the context check, so accepting works even without services; then feedback and
    // logging are skipped.
    PostEvent(this, EventInGameConfig::OnOpenPopupDecorate);
    ClosePopUp(true, false);
}

void UIPopUpIntroDecorate::OnButtonNothanks() {
    // Feedback and logging are all this handler does, so without a context it can stop here.
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    m_context->Services.LogEvent(TrackingEventName::POPUP_INTRO_DECORATE_CLICK, {{TrackingEventParameterName::TYPE, TrackingEventParameterValue::NO}});
}

}  // namespace ostrivo
