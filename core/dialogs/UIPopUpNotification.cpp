#include "core/dialogs/UIPopUpNotification.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace ostrivo {

void UIPopUpNotification::SetUp(const std::string& title, const std::string& description, std::function<void()> action) {
    m_txtTitle->SetText(title);
    m_txtDescription->SetText(description);
    OnButtonConfirmed = std::move(action);
}

void UIPopUpNotification::ClosePopUp(bool hasSound, bool /*closeByButtonBack*/) {
    UIPopUp::ClosePopUp(hasSound, false);
    // Taken first: the action may open this dialog again with an action of its own.
    std::function<void()> action = std::move(OnButtonConfirmed);
    OnButtonConfirmed = nullptr;
    if (action) action();
}

void UIPopUpNotification::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_txtTitle = layout.Find<engine::Text>("TxtTitle");
    m_txtDescription = layout.Find<engine::Text>("TxtDescription");
}

}  // namespace ostrivo
