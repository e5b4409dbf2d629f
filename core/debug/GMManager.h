#pragma once
#include <string>
#include <vector>

#include "core/debug/GMRow.h"
#include "core/dialogs/UIPopUp.h"

namespace engine {
class RectTransform;
}

namespace ostrivo {

// The debug dialog: every field of the debug settings and of the live remote configuration as an
// editable row, built once when the dialog is first made. Edits act at once; closing the dialog
// stores the debug settings as "debug_data" (the remote edits last until the next fetch).
class GMManager : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_Popup_GMTool";
    static constexpr float kRowHeight = 96;

    // The scrolling list's content, and the row templates (layouts): a section label, a text
    // input with its name label as the first child, a switch with its name label as the second.
    engine::RectTransform* m_contentParent = nullptr;
    std::string m_lable = "UI/GMTool/UI_GMRow_Label";
    std::string m_inputField = "UI/GMTool/UI_GMRow_Input";
    std::string m_toggle = "UI/GMTool/UI_GMRow_Toggle";
    RemoteConfigDataModel* m_remoteConfigData = nullptr;
    KSDebugDataModel* m_gameConfigData = nullptr;

    void Start() override;
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    const std::vector<GMRow>& Rows() const { return m_rows; }
    // The row objects, in the rows' order.
    const std::vector<engine::GameObject*>& RowObjects() const { return m_rowObjects; }

private:
    void BuildRows();
    engine::GameObject* MakeRow(const GMRow& row, float y);

    std::vector<GMRow> m_rows;
    std::vector<engine::GameObject*> m_rowObjects;
    bool m_built = false;
};

}  // namespace ostrivo
