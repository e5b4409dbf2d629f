#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/ui/LayoutHooks.h"

namespace ostrivo {

// The button that opens the debug dialog. It shows only in debug mode (which only builds with the
// debug tools allow) and only when the dialog's layout exists.
class UIButtonGMTool : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* DefaultPanelLayout = "UI/UI_Popup_GMTool";

    std::string m_prefabGMTool = DefaultPanelLayout;  // the debug dialog's layout

    UIButtonGMTool() = default;
    explicit UIButtonGMTool(std::string panelLayout) : m_prefabGMTool(std::move(panelLayout)) {}

    void OnEnable() override;

    // Whether the button may show: debug mode on and the dialog's layout present.
    bool IsAvailable() const;
    // Opens the dialog through the scene's popup manager.
    void OnButtonGMTool();

    void BindHandlers(engine::LayoutBinder& binder) override;
};

}  // namespace ostrivo
