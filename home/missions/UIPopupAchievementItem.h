#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/achievements/BoatAchievementDataModel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ostrivo {

struct HomeContext;

// One row of the achievement screen (layout "UI/UI_PopUp_Achievement_Item"): the description, the
// first reward, the progress and the receive buttons (direct once unlocked, or by a rewarded ad).
class UIPopupAchievementItem : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_Achievement_Item";

    // By reward sprite index: 0 coin, 1 add slot, 2 shuffle, 3 remove, 4 revival, 5 add time,
    // 6 the dinosaur theme's remove.
    std::array<std::string, 7> m_spriteRewards{"icon_coin", "icon_addslot", "icon_shuffle", "icon_remove",
                                               "icon_revival", "icon_addtime", "icon_remove_dino"};
    int m_countStatus = 2;
    int m_countButton = 0;
    bool m_isDino2D = false;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void Setup(const std::shared_ptr<BoatAchievementDataModel>& data);
    void SetMissionStatus(int current, int total, const BoatAchievementDataModel& data);
    void OnbuttonReceive();
    void OnbuttonReceiveADS();
    // The reward sprite index for a BoatRewardType (kept for the layouts; nothing calls it).
    int GetItemIndex(int type) const;

    const std::shared_ptr<BoatAchievementDataModel>& Data() const { return m_data; }
    std::string DescriptionText() const;
    std::string RewardText() const;
    std::string StatusText() const;
    bool IsStatusShown() const;
    std::string RewardSprite() const { return m_rewardSprite; }
    float FillWidth() const;
    bool IsClaimedMarkShown() const;
    // The receive buttons shown: 0 the ad one, 1 the direct one.
    bool IsReceiveButtonShown(int index) const;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void ClaimedLook();
    void ButtonsByState(const BoatAchievementDataModel& data);

    std::shared_ptr<HomeContext> m_context;
    std::shared_ptr<BoatAchievementDataModel> m_data;
    std::vector<engine::Ref<engine::GameObject>> m_arraysReceiveButton;
    engine::Ref<engine::GameObject> m_receiveStatus;
    engine::Ref<engine::RectTransform> m_imgFillValue;
    engine::Ref<engine::Text> m_txtDescription;
    engine::Ref<engine::Image> m_imgReward;
    engine::Ref<engine::Text> m_txtrewardValue;
    engine::Ref<engine::Text> m_txtStatusValue;
    std::string m_rewardSprite;
};

}  // namespace ostrivo
