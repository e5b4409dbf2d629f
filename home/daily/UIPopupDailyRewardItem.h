#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Painter.h"
#include "engine/ui/LayoutHooks.h"
#include "home/daily/ItemRewardDataModel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ostrivo {

class DailyRewardServices;

// One day of the daily reward dialog. Its table entry is set in the layout on the day's node:
// {"type": "UIPopupDailyRewardItem", "DailyItemType": 2, "CoinValue": 100, ...}.
class UIPopupDailyRewardItem : public engine::Component, public engine::LayoutHooks {
public:
    ItemRewardDataModel ItemDailyData;
    std::array<std::string, 2> m_arrayBGImage{"ui_rounded", "ui_rounded"};  // other day, today
    std::vector<std::string> m_arrayCoins;
    std::vector<std::string> m_arrayMap;
    std::vector<std::string> m_arrayShark;
    std::vector<std::string> m_arrayTrail;
    engine::Color m_coutLineColorCurrentDay{1, 0.55f, 0.1f, 1};

    // The record the layout set, before any showing changed it.
    const ItemRewardDataModel& TableEntry() const { return m_tableEntry; }

    void Setup(DailyRewardServices& services, const ItemRewardDataModel& data, bool isChecked, bool isToday);
    void Setup(bool isChecked);
    void SetupCharacter(const std::string&) {}
    void Getted();

    bool IsChecked() const;
    bool IsToday() const { return m_isToday; }
    std::string RewardSprite() const { return m_rewardSprite; }
    std::string ValueText() const;
    engine::GameObject* RewardImage() const;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void ShowSprite(const std::vector<std::string>& sprites, int position, float scale);

    ItemRewardDataModel m_tableEntry;
    engine::Ref<engine::Image> m_bgImage;
    engine::Ref<engine::Image> m_imgRewardItem;
    engine::Ref<engine::Text> m_txtRewardValue;
    engine::Ref<engine::Text> m_txtDay;
    engine::Ref<engine::GameObject> m_iconChecked;
    std::string m_rewardSprite;
    engine::Color m_bgColors[2] = {{0.87f, 0.94f, 1, 1}, {1, 0.9f, 0.55f, 1}};
    bool m_isToday = false;
};

}  // namespace ostrivo
