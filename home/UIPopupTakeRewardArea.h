#pragma once
#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/data/ListDecorateItemDataModel.h"
#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace ostrivo {

struct HomeContext;
class UIPopupTakeRewardAreaItem;

// The reward reveal: a chest (a finished decoration area) or a bag (a free-boat mission step)
// opens, up to four rewards come out, and a tap sends them to their counters; everything is
// credited two seconds after the tap.
class UIPopupTakeRewardArea : public UIPopUp {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_Take_Reward_Area";
    static constexpr int SlotCount = 4;
    static constexpr float CreditDelay = 2.0f;
    // The figure of the chest and the bag, its skins shut and open, and its animations.
    static constexpr const char* Figure = "chest";
    static constexpr const char* SkinChest = "default";
    static constexpr const char* SkinChestOpen = "open";
    static constexpr const char* SkinBag = "bag";
    static constexpr const char* SkinBagOpen = "bag_open";
    static constexpr const char* AnimIdle = "idle";
    static constexpr const char* AnimOpen = "animation";
    static constexpr const char* EventOpen = "open";

    int m_totalRewardCount = 0;
    int m_showRewardIndex = 0;
    bool m_startShowRewardItem = false;
    float m_alphaRewardCountTime = 0;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void Update() override;
    void Start() override;

    void SetAnimBag(bool isAnimBag);
    // Off for a bag whose rewards were already paid by the mission's claim: it only shows them.
    void SetCreditOnTake(bool credit) { m_creditOnTake = credit; }
    void GetRewardData();
    void SetRewardData(std::vector<DecorateRewardDataModel> list);
    void Setup(glm::vec3 firstPosChest, glm::vec3 endPosReward, glm::vec3 endPosCoin);
    void OnButtonTakeReward();
    void ClaimRewardData();

    const std::vector<DecorateRewardDataModel>& Data() const { return m_data; }
    int ItemsMade() const { return static_cast<int>(m_arrayItem.size()); }
    bool IsTakeTextShown() const;
    bool IsCredited() const { return m_credited; }
    bool IsBag() const { return m_isBag; }
    // The figure in use (chest or bag), for tests and the opening.
    engine::SkeletonGraphic* MainFigure() const;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    engine::Coroutine IEOpen();
    engine::Coroutine IETake();
    void RevealStep();
    static engine::SkeletonGraphic* FigureOf(const engine::Ref<engine::GameObject>& go);

    std::shared_ptr<HomeContext> m_context;
    std::array<engine::Ref<engine::Transform>, SlotCount> m_arrayItemReward;
    engine::Ref<engine::GameObject> m_animChest;
    engine::Ref<engine::GameObject> m_fxChestLight;
    engine::Ref<engine::Transform> m_parentItem;
    engine::Ref<engine::GameObject> m_animBag;
    engine::Ref<engine::GameObject> m_fxBagLight;
    engine::Ref<engine::Transform> m_parentItemBag;
    engine::Ref<engine::GameObject> m_animRewardMain;
    engine::Ref<engine::GameObject> m_fxRewardMain;
    engine::Ref<engine::Transform> m_parentItemMain;
    engine::Ref<engine::GameObject> m_fxLogTime;
    engine::Ref<engine::GameObject> m_fxChestExplode;
    engine::Ref<engine::GameObject> m_txtContent;
    engine::Ref<engine::GameObject> m_imgPanel;
    std::vector<DecorateRewardDataModel> m_data;
    std::vector<engine::Ref<UIPopupTakeRewardAreaItem>> m_arrayItem;
    glm::vec3 m_EndPosReward{0};
    glm::vec3 m_EndPosCoin{0};
    bool m_isBag = false;
    bool m_taking = false;
    bool m_credited = false;
    bool m_creditOnTake = true;
};

}  // namespace ostrivo
