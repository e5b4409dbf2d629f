/*
 * Turns the tracker's records into the achievement screen and redraws it after claims. Start,
 * Setup and the AchievementDisplayStatus event lead to Refresh, which first rebuilds lists and
 * counts in Initalize and then draws them in RefreshListAchivement. The list view pulls its rows
 * through GetCellView from the list stored there. The context has to be set before Start for the
 * first drawing, because Refresh returns early without it.
 */
#include "home/missions/UIPopUpAchievement.h"

#include "core/events/EventInGameConfig.h"
#include "core/events/KSEventID.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/missions/MissionServices.h"
#include "home/missions/UIPopupAchievementItem.h"
#include "services/TrackingEventName.h"

namespace ostrivo {
namespace {

// Upper bound of the numbered layout objects looked up, so indices 0 to 15 are tried for both the
// positions and the parts.
constexpr int kMaxTrackParts = 16;

}  // namespace

void UIPopUpAchievement::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonScroll", this, &UIPopUpAchievement::OnButtonScroll);
}

void UIPopUpAchievement::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_textMissionDailyTotal = layout.Find<engine::Text>("TxtDailyTotal");
    m_boatTransform = layout.FindObject("TrackBoat")->transform();
    // Both lookups are optional, so a layout may have fewer objects than the bound. A missing
    // number is skipped rather than stored as null, which means the vector index equals the number
    // in the name only while the numbering has no gaps: with TrackPos0 and TrackPos2 alone,
    // TrackPos2 would land at index 1.
    for (int i = 0; i < kMaxTrackParts; ++i) {
        if (engine::GameObject* target = layout.FindObjectOptional("TrackPos" + std::to_string(i))) {
            m_targetPositions.emplace_back(target->transform());
        }
        if (engine::GameObject* part = layout.FindObjectOptional("TrackPart" + std::to_string(i))) {
            m_objectsToToggle.emplace_back(part);
        }
    }
    m_textCountStar = layout.Find<engine::Text>("TxtStar");
    m_textCountCoin = layout.Find<engine::Text>("TxtCoin");
    m_scroller = layout.Find<engine::ListView>("Scroller");
    // The daily row is the row layout made once, in its place on the track.
    std::string error;
    engine::GameObject* daily = engine::LayoutLoader::Instantiate(UIPopupAchievementItem::LayoutPath,
                                                                  layout.FindObject("DailyRow")->transform(), &error);
    m_itemDailyMissions = daily ? daily->GetComponent<UIPopupAchievementItem>() : nullptr;
    // A missing daily row stops the loading with the loader's message, while a list row that fails
    // to load is merely logged in GetCellView.
    if (!m_itemDailyMissions) throw engine::LayoutError("the achievement screen's daily row did not load: " + error);
}

void UIPopUpAchievement::Start() {
    if (m_btnClosePopUp) {
        // The click handler holds a Ref and tests it on use, so a click that outlives the screen
        // does nothing.
        engine::Ref<UIPopUpAchievement> self(this);
        m_btnClosePopUp->onClick().AddListener([self] {
            if (UIPopUpAchievement* me = self.get(); me && me->m_context) me->m_context->Services.ButtonHaptic();
        });
    }
    UIPopUp::Start();
    Refresh();
}

void UIPopUpAchievement::OnEnable() {
    UIPopUp::OnEnable();
    // Claiming through MissionServices posts this event, so a claim made in any row comes back
    // here as a full Refresh. The rows rely on it, as their receive handlers do not redraw
    // themselves.
    m_listeners.Add(KSEventID::AchievementDisplayStatus, EventDispatcher::Callback(this, &UIPopUpAchievement::Refresh));
}

void UIPopUpAchievement::OnDisable() {
    m_listeners.Clear();
    // True when the tracker reports that a completed achievement still waits to be claimed.
    // Without a context the answer is false, and the event is posted either way.
    const bool owed = m_context && m_context->Missions && !m_context->Missions->IsAchievementCompletedHasClaimed();
    PostEvent(this, EventInGameConfig::OnChangeStatusAchievement, owed);
}

void UIPopUpAchievement::Setup() { Refresh(); }

void UIPopUpAchievement::Refresh() {
    // Initalize and RefreshListAchivement dereference the context without a test of their own, so
    // this check is their precondition. Their order matters too: drawing first would show the
    // previous lists and counts.
    if (!m_context || !m_context->Missions) return;
    Initalize();
    RefreshListAchivement();
}

void UIPopUpAchievement::Initalize() {
    const MissionChain::RecordList all = m_context->Missions->Achievements();
    m_listsAchievementData = MissionChain::ListOnceChains(all, m_missionID);
    const MissionChain::DailyList daily = MissionChain::ListDaily(all);
    m_listMissionDaiy = daily.list;
    // The pair behind the total text: 2 claimed of 5 is drawn as "2/5".
    m_indexMissionDaily = daily.claimed;
    m_totalMissionDaily = daily.total;
    m_currentTargetIndex = static_cast<int>(m_listMissionDaiy.size()) - 3;
    if (!m_listMissionDaiy.empty() && m_listMissionDaiy.front()->IsClaimed) m_currentTargetIndex = -3;
    // Runs on each Refresh, so a claim that changes the position sends the boat on its way over
    // two seconds.
    MoveBoatToTargetPosition(MissionChain::DailyBoatPosition(daily), 2.0f);
    // GetCellCount answers with this number, so it has to follow the list before the scroller
    // reloads, or the view would ask for rows by an outdated count.
    m_countListAchievements = static_cast<int>(m_listsAchievementData.size());
    // Refresh runs many times in the life of the screen; the flag keeps it from adding another
    // scroll listener each time. The listener captures nothing because the position it writes is
    // static.
    if (!m_delegateSet && m_scroller) {
        m_delegateSet = true;
        m_scroller->SetDelegate(this);
        m_scroller->onScrolled().AddListener([](float position) { m_currentPosition = position; });
    }
}

// Shows the track parts up to and including targetIndex and moves the boat there. With targetIndex
// 2, parts 0, 1 and 2 are on and the rest off; with -1 every part is off and the boat stays where
// it is. An index past the last position also leaves the boat still, but the parts are switched
// before that check.
void UIPopUpAchievement::MoveBoatToTargetPosition(int targetIndex, float time) {
    const auto toggle = [this, targetIndex] {
        for (std::size_t i = 0; i < m_objectsToToggle.size(); ++i) {
            if (m_objectsToToggle[i]) m_objectsToToggle[i]->SetActive(static_cast<int>(i) < targetIndex + 1);
        }
    };
    toggle();
    if (targetIndex < 0 || targetIndex >= static_cast<int>(m_targetPositions.size()) || !m_boatTransform) return;
    engine::Transform* target = m_targetPositions[static_cast<std::size_t>(targetIndex)].get();
    if (!target) return;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // An earlier move may still be running when Refresh comes again, and two tweens on one
    // transform would pull the boat towards different targets.
    tweens.Kill(m_boatTransform.get());
    engine::Ref<UIPopUpAchievement> self(this);
    // The parts are set once more on arrival, for the index of this move. The callback goes
    // through a Ref because the screen may be gone before the tween ends.
    engine::DOMove(tweens, *m_boatTransform, target->position(), time).OnComplete([self, targetIndex] {
        UIPopUpAchievement* me = self.get();
        if (!me) return;
        for (std::size_t i = 0; i < me->m_objectsToToggle.size(); ++i) {
            if (me->m_objectsToToggle[i]) me->m_objectsToToggle[i]->SetActive(static_cast<int>(i) < targetIndex + 1);
        }
    });
}

void UIPopUpAchievement::RefreshListAchivement() {
    if (UIPopupAchievementItem* row = m_itemDailyMissions.get()) {
        row->SetContext(m_context);
        // The front of the daily list is the quest on show. With an empty list the row keeps its
        // old record and is hidden by the next line.
        if (!m_listMissionDaiy.empty()) row->Setup(m_listMissionDaiy.front());
        row->gameObject()->SetActive(!m_listMissionDaiy.empty());
    }
    if (m_textMissionDailyTotal) {
        m_textMissionDailyTotal->SetText(std::to_string(m_indexMissionDaily) + "/" + std::to_string(m_totalMissionDaily));
    }
    // Passing the remembered position keeps the list where the player left it, both after a claim
    // and when the screen is opened again in the same process.
    if (m_scroller) m_scroller->ReloadData(m_currentPosition);
    if (m_textCountCoin) m_textCountCoin->SetText(std::to_string(m_context->Services.Coin()));
    if (m_textCountStar) m_textCountStar->SetText(std::to_string(m_context->Services.Star()));
}

engine::GameObject* UIPopUpAchievement::GetCellView(engine::ListView& list, int index) {
    // A null return means there is no such row; the check also keeps the vector access below in
    // range.
    if (index < 0 || index >= static_cast<int>(m_listsAchievementData.size())) return nullptr;
    // The lambda builds a new row when the list needs one. A dequeued cell may have shown another
    // achievement, so context and record are set again on every request.
    engine::GameObject* cell = list.DequeueCell(UIPopupAchievementItem::LayoutPath, [](engine::Transform* parent) {
        std::string error;
        engine::GameObject* go = engine::LayoutLoader::Instantiate(UIPopupAchievementItem::LayoutPath, parent, &error);
        if (!go) engine::Log::Error("achievement screen: a row did not load: " + error);
        return go;
    });
    auto* row = cell ? cell->GetComponent<UIPopupAchievementItem>() : nullptr;
    if (!row) return cell;
    row->SetContext(m_context);
    row->Setup(m_listsAchievementData[static_cast<std::size_t>(index)]);
    return cell;
}

void UIPopUpAchievement::OnButtonScroll() {
    if (m_context) m_context->Services.PlayButtonFeedback();
    engine::ScrollRect* scroll = m_scroller ? m_scroller->scrollRect() : nullptr;
    if (!scroll) return;
    // At the very start of the list the position is first moved to 10, and then the velocity
    // carries on from there. From any other position the velocity alone is applied.
    if (m_scroller->scrollPosition() == 0) m_scroller->SetScrollPosition(10);
    scroll->SetVelocity({0, m_achiSize});
}

void UIPopUpAchievement::TrackingShowPopup() {
    if (m_context) m_context->Services.LogEvent(TrackingEventName::POPUP_ACHIEVEMENT_SHOW, {});
}

void UIPopUpAchievement::TrackingClosePopup() {
    if (m_context) m_context->Services.LogEvent(TrackingEventName::POPUP_ACHIEVEMENT_CLOSE, {});
}

UIPopupAchievementItem* UIPopUpAchievement::DailyRow() const { return m_itemDailyMissions.get(); }
std::string UIPopUpAchievement::DailyTotalText() const {
    return m_textMissionDailyTotal ? m_textMissionDailyTotal->text() : std::string();
}
std::string UIPopUpAchievement::CoinText() const { return m_textCountCoin ? m_textCountCoin->text() : std::string(); }
std::string UIPopUpAchievement::StarText() const { return m_textCountStar ? m_textCountStar->text() : std::string(); }
// Counts the parts switched on by MoveBoatToTargetPosition, so target 2 on a track of five parts
// gives 3. A part whose Ref is empty counts as hidden.
int UIPopUpAchievement::ShownTrackObjects() const {
    int n = 0;
    for (const auto& part : m_objectsToToggle) n += part && part->activeSelf() ? 1 : 0;
    return n;
}

}  // namespace ostrivo
