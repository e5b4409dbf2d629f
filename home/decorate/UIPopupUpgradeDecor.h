#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/data/ListDecorateItemDataModel.h"
#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"
#include "core/events/BusListeners.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace ostrivo {

struct HomeContext;
class UIPopupTakeRewardAreaItem;
class UIPopupUpgradeDecorItem;

// The build dialog: the next items of the current area in blocks of up to three rows, the star
// balance, the area's rewards in a speech box. Building sends stars from the balance to the row,
// then the dialog closes and hands the item to the area view's build animation.
class UIPopupUpgradeDecor : public UIPopUp {
public:
    static constexpr const char* UPGRADE_ID_KEY = "upgradeidkey";
    static constexpr const char* CURRENT_UPGRADE_KEY = "currentupgradekey";
    static constexpr int RowCount = 3;
    static constexpr int RewardCellCount = 4;
    static constexpr float CloseDelay = 1.5f;
    // How long a star may take to stand at its start before the flight goes on without it.
    static constexpr float StartWaitTimeout = 1.0f;

    int m_maxStarCount = 5;
    int m_maxUpgradeCount = 10;
    int m_currentUpgradeCount = 0;
    int m_currentPriority = -1;
    bool m_boxChatIsOff = true;

    UIPopupUpgradeDecor();
    ~UIPopupUpgradeDecor() override;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup(bool isTrue, int count);
    void SetUptutorial(bool hasTutorial);
    void OnButtonDoit();
    void OnButtonBoxReward();
    bool HasTutorial() const { return m_hasTutorial; }
    int UpgradedId() const { return m_upgradedId; }
    void SetUpgradedId(int id) { m_upgradedId = id; }
    void MoveStar(engine::Transform* endPos, const DecorateItemDataModel& dataItem, UIPopupUpgradeDecorItem* row);
    void LoadText(const std::any& sender = {});

    // For the rows: the context, and the picture of an item by its whole id.
    const std::shared_ptr<HomeContext>& Context() const { return m_context; }
    std::string PictureFor(int avatarID) const;

    // What the dialog shows, for tests and the headless summary.
    UIPopupUpgradeDecorItem* Row(int index) const;
    std::string StarText() const;
    std::string DecorName() const;
    bool IsBoxChatShown() const;
    bool IsFlying() const { return m_flying; }

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void LoadData();
    std::vector<DecorateItemDataModel> CurrentItemBlock(int p);
    void GetItemShow(const std::vector<DecorateItemDataModel>& block, int countShow);
    std::string TutorialId() const;
    engine::Coroutine IEStarFlight(engine::Ref<engine::Transform> endPos, DecorateItemDataModel item);
    void StarArrived(int k, engine::Ref<engine::Transform> endPos);

    std::shared_ptr<HomeContext> m_context;
    BusListeners m_listeners{this};
    engine::Ref<engine::GameObject> m_handTutorial;
    std::vector<std::string> m_arrayArea;  // picture names, indexed by the whole AvatarID
    std::array<engine::Ref<engine::GameObject>, 6> arrayLittleStars;  // 1..5 used
    std::array<engine::Ref<engine::GameObject>, 6> arrayFxImpacts;
    engine::Ref<engine::Transform> iconStar;
    engine::Ref<engine::Text> m_txtStarValue;
    engine::Ref<engine::Text> m_txtDecorName;
    std::vector<engine::Ref<engine::Transform>> m_listPos;
    engine::Ref<engine::GameObject> m_boxChat;
    std::array<engine::Ref<engine::Transform>, RewardCellCount> m_rewardCells;
    std::array<engine::Ref<UIPopupTakeRewardAreaItem>, RewardCellCount> m_arrayRewardItem;
    std::array<engine::Ref<UIPopupUpgradeDecorItem>, RowCount> m_arrayItemUpgrade;
    int m_upgradedId = -1;
    engine::Ref<UIPopupUpgradeDecorItem> m_lastItemUpgradeitem;
    std::vector<DecorateItemDataModel> m_ListDecorateDataModel;
    int m_countListDecorate = 0;
    bool m_hasTutorial = false;
    bool m_flying = false;
};

}  // namespace ostrivo
