#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"
#include "home/daily/ItemRewardDataModel.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace ostrivo {

class DailyRewardServices;
class UIPopupDailyRewardItem;

// The daily reward (layout "UI/UI_PopUp_DailyReward"), a dialog of the level scene: one reward a
// calendar day from the table of day views, taken directly or doubled after a rewarded ad; a
// cosmetic is owned and equipped at once and the level reloads. The level is paused by its opener
// and resumed when this closes.
class UIPopupDailyReward : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_DailyReward";
    static constexpr const char* ComponentName = "UIPopupDailyReward";
    static constexpr float ReloadDelay = 1.5f;
    static constexpr int BurstCoins = 8;

    using ServicesFactory = std::function<std::shared_ptr<DailyRewardServices>()>;
    // Registers the layout component; each dialog made gets its services from `factory`.
    static void Register(ServicesFactory factory);

    float m_distanceSquareSpawn = 0.7f;
    int m_countDay = 0;
    std::string m_indexAndDay;
    bool m_isTakeToday = false;
    int m_currentMapId = 0;
    int m_currentSharkId = 0;

    void SetServices(std::shared_ptr<DailyRewardServices> services) { m_services = std::move(services); }

    void UpdateView() override;
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;
    void LateUpdate() override;

    void OnButtonTake();
    void OnButtonTakeAds();
    void OnButtonClose();
    void TakeReward(bool isDouble);
    void GetValueOfReward(const ItemRewardDataModel& data, bool isDouble);
    void Show(glm::vec3 start, glm::vec3 destination, int number);

    const std::vector<ItemRewardDataModel>& Table() const { return m_dailyRewardData; }
    UIPopupDailyRewardItem* Day(int index) const;
    int DayCount() const { return static_cast<int>(m_listItemReward.size()); }
    std::string CoinText() const;
    bool AreTakeButtonsShown() const;
    int CoinsInFlight() const;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void CheckDay();
    void SetupRewardData();
    engine::Coroutine IEAfterTake(bool reload);
    engine::Coroutine IECoin(engine::Ref<engine::GameObject> coin, glm::vec3 start, glm::vec3 destination);

    std::shared_ptr<DailyRewardServices> m_services;
    std::vector<engine::Ref<UIPopupDailyRewardItem>> m_listItemReward;
    std::vector<ItemRewardDataModel> m_dailyRewardData;
    engine::Ref<engine::GameObject> m_buttonClaim;
    engine::Ref<engine::GameObject> m_buttonX2;
    engine::Ref<engine::Text> m_textCoin;
    std::vector<engine::Ref<engine::GameObject>> m_listImageCoin;
    std::vector<float> m_coinShownAt;
    bool m_closing = false;
};

}  // namespace ostrivo
