#pragma once
#include <string>

#include "core/dialogs/UIPopUp.h"

namespace ostrivo {

// The rating prompt: four or five stars mark the player as having rated and ask for the store's
// in-app review; a written review only gets a thank-you (it is sent nowhere).
class UIPopUpRateUs : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_RateUs";

    int starRate = -1;
    std::string m_contentReview;

    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

    void OnButtonStar(int index);
    void OnButtonNever();
    void OnButtonCancel();
    void OnReviewChanged(const std::string& str);
    void OnButtonSubmit();

    void BindHandlers(engine::LayoutBinder& binder) override;
};

}  // namespace ostrivo
