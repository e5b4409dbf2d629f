#pragma once
#include <functional>
#include <string>

#include "core/dialogs/UIPopUp.h"

namespace engine {
class Text;
}

namespace ostrivo {

// A title, a message and a confirm button; the stored action runs when it closes.
class UIPopUpNotification : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_Notification";

    engine::Text* m_txtTitle = nullptr;
    engine::Text* m_txtDescription = nullptr;
    std::function<void()> OnButtonConfirmed;

    void SetUp(const std::string& title, const std::string& description, std::function<void()> action);
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;

    void OnLayoutLoaded(engine::Layout& layout) override;
};

}  // namespace ostrivo
