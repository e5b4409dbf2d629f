/*
 * Handles the rating prompt's buttons and logs what the player did. Star, never and cancel close
 * the dialog at once, while submit does so only when a review has been typed. OnReviewChanged
 * stores the text that OnButtonSubmit later reads. Closing runs through the base class, which
 * calls TrackingClosePopup, so the close event comes on top of a button's own event.
 */
#include "core/dialogs/UIPopUpRateUs.h"

#include "core/startup/GameUtils.h"
#include "core/profile/ProfileManager.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/ui/LayoutBinder.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"

namespace ostrivo {
namespace {

// The localized text of a term, or the English one when there is no translation.
std::string Text(std::string_view term, const char* english) {
    std::string text = GameUtils::Localize(term);
    return text.empty() ? std::string(english) : text;
}

void Notify(std::string_view titleTerm, const char* title, std::string_view bodyTerm, const char* body) {
    // Without a manager the message is dropped. The empty function means nothing further runs when
    // the notification closes.
    if (UIPopUpManager* manager = UIPopUpManager::Instance()) {
        manager->CreateNotificationPopUp(Text(titleTerm, title), Text(bodyTerm, body), {});
    }
}

}  // namespace

void UIPopUpRateUs::TrackingShowPopup() { GameUtils::LogEvent(TrackingEventName::POPUP_RATE_SHOW); }

void UIPopUpRateUs::TrackingClosePopup() { GameUtils::LogEvent(TrackingEventName::POPUP_RATE_CLOSE); }

void UIPopUpRateUs::OnButtonStar(int index) {
    starRate = index;
    GameUtils::LogEvent(TrackingEventName::POPUP_RATE_RATING, {{TrackingEventParameterName::ID, std::to_string(starRate)}});
    // The rating was logged above whatever its value. An index of 3 skips this block and 4 enters
    // it.
    if (starRate > 3) {
        ProfileManager::Instance()->SetIsRated(true);
        // The hook is optional; the rated flag is set before it, so it is recorded even when no
        // review can be requested.
        if (auto& review = GameUtils::Hooks().StartRequestReview) review();
    }
    ClosePopUp(true, false);
}

void UIPopUpRateUs::OnButtonNever() {
    // Sets the same flag as a high rating, but logs no rating and requests no review.
    ProfileManager::Instance()->SetIsRated(true);
    ClosePopUp(true, false);
}

void UIPopUpRateUs::OnButtonCancel() {
    // The rated flag stays as it was, unlike in OnButtonNever.
    GameUtils::LogEvent(TrackingEventName::POPUP_RATE_CLOSE_REVIEW);
    ClosePopUp(true, false);
}

void UIPopUpRateUs::OnReviewChanged(const std::string& str) { m_contentReview = str; }

void UIPopUpRateUs::OnButtonSubmit() {
    if (m_contentReview.empty()) {
        Notify("FAILED", "Failed", "WRITE_YOUR_FEEDBACK", "Please write your feedback first.");
        return;
    }
    // Closing first may hide the background; the notification then turns it on again and takes the
    // front of the pool.
    ClosePopUp(true, false);
    Notify("SUCCESS", "Success", "THANKS_FOR_REVIEW", "Thank you for your review!");
    GameUtils::LogEvent(TrackingEventName::POPUP_RATE_REVIEW);
}

void UIPopUpRateUs::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonStar", this, &UIPopUpRateUs::OnButtonStar);
    binder.Bind("OnButtonNever", this, &UIPopUpRateUs::OnButtonNever);
    binder.Bind("OnButtonCancel", this, &UIPopUpRateUs::OnButtonCancel);
    binder.Bind("OnReviewChanged", this, &UIPopUpRateUs::OnReviewChanged);
    binder.Bind("OnButtonSubmit", this, &UIPopUpRateUs::OnButtonSubmit);
}

}  // namespace ostrivo
