#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/achievements/BoatAchievementDataModel.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace ostrivo {

struct HomeContext;
class UIPopupTakeRewardAreaItem;

// The free-boat mission panel of the home screen (layout "UI/UI_MissionHome"), shown from level
// LevelShowMissionHome on: the current step of the "free_boat" chain with its bar, its deadline
// and a bubble of its rewards. Boats freed in levels arrive with the home reward wave; a
// completed step opens the bag, is claimed and the chain moves on.
class MissionDailyManager : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_MissionHome";
    static constexpr int BubbleItems = 4;

    std::string m_currentAchievementListID = "none";
    std::string m_missionID = "free_boat";
    bool m_isInit = false;
    float m_durationTween = 1.0f;
    int m_currentBoatCount = 0;
    float m_firstFillWidth = 65;
    float m_endFillWidth = 800;
    bool m_isMissionConmplete = false;
    bool m_boxChatIsOff = false;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }
    // End points of the bag's rewards: the level button and the coin counter.
    void SetTargets(engine::Transform* levelButton, engine::Transform* playerCoin);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The home reward wave's boat arrived.
    void GetReward();
    void OnButtonBoxReward();
    void CreatePopupTakeReward();
    void OnbuttonReceive();
    static int CoverRewardType(int type);

    void SetDataCurrent();
    void SetMissionStateByTime();
    void SetDataReward();
    void SetProgressValue(int count, int target, bool noAnimation);

    // What the panel shows, for tests and the headless summary.
    const std::shared_ptr<BoatAchievementDataModel>& Data() const { return m_data; }
    bool IsPanelShown() const;
    std::string LeftTimeText() const;
    std::string SlideValueText() const;
    std::string RewardCountText() const;
    float BarWidth() const;
    bool IsBubbleShown() const;
    int BagsWaiting() const { return static_cast<int>(m_bagQueue.size()); }

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    struct Bag {
        std::vector<DecorateRewardDataModel> rewards;
        bool credits = false;  // the claim paid nothing, so the bag does
    };
    void Complete(int excess);
    void OpenBag(const Bag& bag);
    bool IsRevealOpen() const;
    void SetBarWidth(float width);
    void ShowCount(int count, int target);

    std::shared_ptr<HomeContext> m_context;
    std::shared_ptr<BoatAchievementDataModel> m_data;
    engine::Ref<engine::GameObject> m_objSlide;
    engine::Ref<engine::RectTransform> m_slideBar;
    engine::Ref<engine::Text> m_txtLeftTime;
    engine::Ref<engine::Text> m_txtTextSlideValue;
    engine::Ref<engine::Transform> m_buttonLevelPos;
    engine::Ref<engine::Transform> m_playerCoin;
    engine::Ref<engine::Text> m_txtTextRewardValue;
    engine::Ref<engine::RectTransform> m_boxChat;
    engine::Ref<engine::RectTransform> m_boxListReward;
    engine::Ref<engine::Text> m_txtRewardItemCount;
    std::array<engine::Ref<UIPopupTakeRewardAreaItem>, BubbleItems> m_arrayRewardItem;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> m_reveal;
    std::deque<Bag> m_bagQueue;
    int m_progressRun = 0;  // a newer bar run cancels the finish of an older one
    long long m_bubbleOpenedFrame = -1;
};

}  // namespace ostrivo
