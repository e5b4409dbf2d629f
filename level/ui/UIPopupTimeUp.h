#pragma once
#include <array>

#include "engine/runtime/Object.h"
#include "core/dialogs/UIPopUp.h"
#include "level/MainGameControllerSeams.h"
#include "services/TrackingEventParameterValue.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ostrivo {

// The one continue offer of a timed level that ran out of time: an owned add-time booster, coins,
// or a rewarded ad; or home.
class UIPopupTimeUp : public UIPopUp, public LevelTimeUpDialog {
public:
    static constexpr const char* CurrencyName = TrackingEventParameterValue::BOOSTERADD_TIME;

    int m_coinUseMoreTime = 1500;

    void Start() override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // After the level controller opened it: which of the three offers shows.
    void Setup() override;

    void OnButtonOutTimeCount();
    void OnButtonOutTimeCoin();
    void OnButtonOutTimeAds();
    void OnButtonNoThanks();

    // 0 use owned, 1 pay coins, 2 watch an ad; -1 when none shows.
    int ShownButton() const;

private:
    std::array<engine::Ref<engine::GameObject>, 3> m_arrayButton;
    engine::Ref<engine::Text> m_txtTimeUpCount;
    engine::Ref<engine::Text> m_txtCoinCount;
};

}  // namespace ostrivo
