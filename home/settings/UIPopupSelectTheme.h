#pragma once
#include <array>
#include <string>

#include "core/dialogs/UIPopUp.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ostrivo {

// One theme's button: index 0 its unselected look, 1 its selected look.
struct ButtonThemeState {
    std::array<engine::GameObject*, 2> ArrayButtons{};

    void SetSelected(bool selected);
};

// The theme choice of the home screen: the dinosaur theme always, the boat theme once
// CountAdsUnlockTheme rewarded ads were watched (or at once for players whose first game was on
// or before 12 January 2024). Its layout is "UI/UI_POPUP_THEME".
class UIPopupSelectTheme : public UIPopUp {
public:
    static constexpr int CutoffYear = 2024, CutoffMonth = 1, CutoffDay = 12;

    engine::GameObject* m_buttonUnlockAds = nullptr;
    engine::Text* m_textAdsCount = nullptr;
    std::array<ButtonThemeState, 2> m_arrayTheme;  // 0 boats, 1 dinosaurs
    int countAdsUnlock = 3;

    void Start() override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // Refused for the boat theme while it is locked: the lock holds in code, not only in the
    // layout that covers the button.
    void OnButtonChangeTheme(int id);
    void OnButtonViewAdsToUnlockTheme();
    bool IsThemeBoatUnlocked();

    // The first game's date-time text (ISO 8601 or the older general text) falls on or before
    // the cutoff date; unreadable text does not.
    static bool IsFirstGameBeforeCutoff(const std::string& firstTimePlayGame);

private:
    void ShowSelected(int id);
};

}  // namespace ostrivo
