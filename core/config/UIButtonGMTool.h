#pragma once
#include <string>

#include "engine/runtime/Component.h"

namespace ostrivo {

// The hidden button that opens the debug panel. It shows only in debug mode (which only builds
// with the debug tools allow) and only once the panel's layout exists.
class UIButtonGMTool : public engine::Component {
public:
    static constexpr const char* DefaultPanelLayout = "UI/UI_Popup_GMTool";

    std::string m_prefabGMTool = DefaultPanelLayout;  // the debug panel's layout

    UIButtonGMTool() = default;
    explicit UIButtonGMTool(std::string panelLayout) : m_prefabGMTool(std::move(panelLayout)) {}

    void OnEnable() override;

    // Whether the button may show: debug mode on and the panel's layout present.
    bool IsAvailable() const;
    void OnButtonGMTool();
};

}  // namespace ostrivo
