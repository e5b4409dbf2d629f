/*
 * Holds the state of the achievement screen and serves as the delegate of its list view. The
 * record lists and the counts beside them are rebuilt together on a refresh, and the view then
 * reads them through the GetCell methods. The layout hooks fill the Refs before there is anything
 * to draw into, and the accessors at the end of the public part report what is on show.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Object.h"
#include "engine/ui/ListView.h"
#include "core/events/BusListeners.h"
#include "home/missions/MissionChain.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace ostrivo {

struct HomeContext;
class UIPopupAchievementItem;

// The achievement screen (layout "UI/UI_PopUp_Achievement"): the daily-quest track with the
// current quest on top, and the one-time achievements as a scrolling list, each claimable.
class UIPopUpAchievement : public UIPopUp, public engine::ListViewDelegate {
public:
    std::string m_currentAchievementListID = "none";
    std::string m_missionID = "free_boat";
    bool m_isInit = false;
    // Height of a list row, and also the vertical velocity OnButtonScroll gives the list, so
    // changing it alters both.
    float m_achiSize = 240;
    // Has to match the size of m_listsAchievementData, as GetCellCount returns it.
    int m_countListAchievements = 0;
    int m_indexMissionDaily = 0;
    int m_totalMissionDaily = 0;
    int m_currentTargetIndex = 0;
    // The list's last normalized position, for the life of the process.
    static inline float m_currentPosition = 0;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void TrackingShowPopup() override;
    void TrackingClosePopup() override;

    // Redraws on demand, for instance when the context was set after Start.
    void Setup();
    void OnButtonScroll();
    void Initalize();
    void RefreshListAchivement();
    void MoveBoatToTargetPosition(int targetIndex, float time);

    int GetCellCount(engine::ListView&) override { return m_countListAchievements; }
    float GetCellSize(engine::ListView&, int) override { return m_achiSize; }
    engine::GameObject* GetCellView(engine::ListView& list, int index) override;

    const MissionChain::RecordList& Rows() const { return m_listsAchievementData; }
    UIPopupAchievementItem* DailyRow() const;
    std::string DailyTotalText() const;
    std::string CoinText() const;
    std::string StarText() const;
    int ShownTrackObjects() const;
    engine::ListView* List() const { return m_scroller.get(); }

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void Refresh();

    std::shared_ptr<HomeContext> m_context;
    // Filled in OnEnable and cleared in OnDisable, so a hidden screen does not react to claims.
    BusListeners m_listeners{this};
    engine::Ref<UIPopupAchievementItem> m_itemDailyMissions;
    engine::Ref<engine::Text> m_textMissionDailyTotal;
    engine::Ref<engine::Transform> m_boatTransform;
    std::vector<engine::Ref<engine::Transform>> m_targetPositions;
    // Indexed like m_targetPositions: part i is shown once the boat's target is i or higher.
    std::vector<engine::Ref<engine::GameObject>> m_objectsToToggle;
    engine::Ref<engine::Text> m_textCountStar;
    engine::Ref<engine::Text> m_textCountCoin;
    engine::Ref<engine::ListView> m_scroller;
    // The records are shared with the tracker, so a claim shows in them without a copy back.
    MissionChain::RecordList m_listsAchievementData;
    MissionChain::RecordList m_listMissionDaiy;
    bool m_delegateSet = false;
};

}  // namespace ostrivo
