/*
 * Runs the home screen's mission panel: it picks the current step, shows progress and time left,
 * and pays out finished steps. SetDataCurrent chooses m_data, which the deadline and reward
 * methods then read, so it comes first. SetProgressValue calls Complete when the target is
 * reached, and Complete claims the step, queues a reward bag and loads the next step through the
 * same methods. Bags wait in a queue that Update retries until no dialog is open. Taps on the
 * reward box open a bubble that the next press closes.
 */
#include "home/missions/MissionDailyManager.h"

#include <algorithm>

#include "core/achievements/AchievementID.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/visuals/ExcuteRecTranform.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/PendingRewardLedger.h"
#include "home/UIPopupTakeRewardArea.h"
#include "home/UIPopupTakeRewardAreaItem.h"
#include "home/missions/MissionChain.h"
#include "home/missions/MissionServices.h"

namespace ostrivo {
namespace {

using Prefs = KSPlayerPrefsDefine;
constexpr float kBubbleItemScale = 0.45f;

// A target that was not set or no longer exists falls back to the origin.
glm::vec3 Where(const engine::Ref<engine::Transform>& t) { return t ? t->position() : glm::vec3(0); }

}  // namespace

void MissionDailyManager::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonBoxReward", this, &MissionDailyManager::OnButtonBoxReward);
}

void MissionDailyManager::OnLayoutLoaded(engine::Layout& layout) {
    m_objSlide = layout.FindObject("MissionPanel");
    m_slideBar = layout.Find<engine::RectTransform>("BarFill");
    m_txtLeftTime = layout.Find<engine::Text>("TxtLeftTime");
    m_txtTextSlideValue = layout.Find<engine::Text>("TxtSlideValue");
    m_txtTextRewardValue = layout.Find<engine::Text>("TxtRewardValue");
    m_boxChat = layout.Find<engine::RectTransform>("BoxChat");
    m_boxListReward = layout.Find<engine::RectTransform>("BoxListReward");
    m_txtRewardItemCount = layout.Find<engine::Text>("TxtRewardItemCount");
    btn = layout.Find<engine::Button>("BtnBoxReward");
    // The bubble's items are created once and reused; SetDataReward fills and hides them. A layout
    // without a usable reward item fails the load here instead of leaving empty slots.
    for (int i = 0; i < BubbleItems; ++i) {
        std::string error;
        engine::GameObject* go =
            engine::LayoutLoader::Instantiate(UIPopupTakeRewardAreaItem::LayoutPath, m_boxListReward.get(), &error);
        auto* item = go ? go->GetComponent<UIPopupTakeRewardAreaItem>() : nullptr;
        if (!item) throw engine::LayoutError("the mission's reward bubble has no reward item: " + error);
        go->transform()->SetLocalScale(glm::vec3(kBubbleItemScale));
        m_arrayRewardItem[static_cast<std::size_t>(i)] = item;
    }
    m_boxChat->gameObject()->SetActive(false);
}

// Only the transforms are kept. Their positions are read when a bag opens, so the targets may move
// until then.
void MissionDailyManager::SetTargets(engine::Transform* levelButton, engine::Transform* playerCoin) {
    m_buttonLevelPos = levelButton;
    m_playerCoin = playerCoin;
}

// Below the required level the panel is hidden and m_isInit stays false, so a later call can still
// set the mission up once the level is reached.
void MissionDailyManager::Start() {
    if (!m_context || !m_context->Missions) return;
    const bool shown = m_context->Services.Level() >= m_context->Services.Remote().LevelShowMissionHome;
    if (m_objSlide) m_objSlide->SetActive(shown);
    if (!shown || m_isInit) return;
    m_isInit = true;
    SetDataCurrent();
    SetMissionStateByTime();
    SetDataReward();
}

void MissionDailyManager::SetDataCurrent() {
    MissionServices& missions = *m_context->Missions;
    const MissionChain::RecordList steps = MissionChain::ListMission(missions.Achievements(), m_missionID);
    m_data = steps.empty() ? nullptr : steps.front();
    if (!m_data) {
        // A table without the chain: the panel has nothing to show.
        engine::Log::Warning("[Mission] the achievement table lists no step of \"" + m_missionID + "\"");
        if (m_objSlide) m_objSlide->SetActive(false);
        return;
    }
    // A negative stored value counts as 0, which keeps the shown count and the animation's start
    // from going below zero.
    m_currentBoatCount = std::max(0, missions.PropertyValue(MissionChain::ChainId(*m_data)));
    // If the stored count already reaches the target, this call completes the step before it
    // returns, and m_data may then be another step or null. Nothing after it should rely on the
    // old one.
    SetProgressValue(m_currentBoatCount, MissionChain::Target(*m_data), true);
}

// Starts a deadline when none is running, then reads the stored one back and acts on it: an
// unreadable text is replaced, an expired one resets the mission, and otherwise only the time is
// shown.
void MissionDailyManager::SetMissionStateByTime() {
    if (!m_data || !m_context) return;
    HomeServices& s = m_context->Services;
    MissionServices& missions = *m_context->Missions;
    const engine::DateTime now = missions.Now();
    // A stored 0 means no deadline is running. Complete and the expiry branch write 0 so that this
    // block sets a new one from the limits of the step then current.
    if (s.GetPrefInt(Prefs::MISSION_HOME_ID, 0) == 0) {
        s.SetPrefInt(Prefs::MISSION_HOME_ID, 1);
        missions.SetPrefString(Prefs::TIME_START_MISSION, MissionChain::DeadlineText(now, m_data->LimitDay, m_data->LimitHour));
    }
    const std::string stored = missions.GetPrefString(Prefs::TIME_START_MISSION);
    MissionChain::TimeLeft left = MissionChain::Left(stored, now);
    if (left.unreadable) {
        // Due, but the boats freed so far stay: only the deadline is replaced.
        engine::Log::Warning("[Mission] the stored deadline \"" + stored + "\" does not read; a new one starts now");
        const std::string fresh = MissionChain::DeadlineText(now, m_data->LimitDay, m_data->LimitHour);
        missions.SetPrefString(Prefs::TIME_START_MISSION, fresh);
        s.SetPrefInt(Prefs::MISSION_HOME_ID, 1);
        // Read again because the failed result holds 0 days and 0 hours, which would otherwise be
        // displayed.
        left = MissionChain::Left(fresh, now);
    } else if (left.expired) {
        missions.SetPropertyValue(m_missionID, 0);
        // The reset is saved before the deadline is cleared, so a restart cannot bring the
        // expired boats back under a new deadline.
        missions.SaveAchievementData();
        s.FlushProfile();
        s.SetPrefInt(Prefs::LAST_COUNT_BOAT_FREE_VALUE, 0);
        s.SetPrefInt(Prefs::MISSION_HOME_ID, 0);
        // The step is chosen anew now that the count is 0, because the next deadline takes its
        // limits from m_data.
        SetDataCurrent();
        // The nested call finds the 0 written above, stores a new deadline and shows its time, so
        // this call has nothing left to do.
        SetMissionStateByTime();
        return;
    }
    // Parts are whole days and hours, so 59 minutes left reads "0d0h".
    if (m_txtLeftTime) m_txtLeftTime->SetText(left.Text());
}

// Picks the step, credits the boats waiting in the ledger and only then reads the property, so the
// animation runs to a count taken after the credit.
void MissionDailyManager::GetReward() {
    if (!m_context || !m_context->Missions) return;
    MissionServices& missions = *m_context->Missions;
    const MissionChain::RecordList steps = MissionChain::ListMission(missions.Achievements(), m_missionID);
    m_data = steps.empty() ? nullptr : steps.front();
    PendingRewardLedger(m_context->Services).CreditFreeBoats([&](int boats) {
        missions.LogAchievement(AchievementID::FREE_BOAT, boats, true);
    });
    // Comes after the credit, so pending boats are logged even when no step is listed.
    if (!m_data) return;
    SetProgressValue(missions.PropertyValue(MissionChain::ChainId(*m_data)), MissionChain::Target(*m_data), false);
    // If the deadline has expired, this starts a new progress run, and the animation begun one
    // line earlier can no longer complete its step.
    SetMissionStateByTime();
    SetDataReward();
}

int MissionDailyManager::CoverRewardType(int type) { return MissionChain::CoverRewardType(type); }

// Closes the bubble and refills it for the current step. The count text and the widths follow the
// number of rewards, while at most BubbleItems of them get an item.
void MissionDailyManager::SetDataReward() {
    if (!m_data || !m_context) return;
    if (m_boxChat) m_boxChat->gameObject()->SetActive(false);
    m_boxChatIsOff = false;
    if (btn) btn->SetInteractable(true);
    const std::vector<DecorateRewardDataModel> rewards = MissionChain::Rewards(*m_data);
    const int n = static_cast<int>(rewards.size());
    if (m_txtRewardItemCount) m_txtRewardItemCount->SetText("x" + std::to_string(n));
    // Each reward takes 80 units plus a fixed margin: three rewards make this box 360 wide and the
    // list inside it 310.
    if (m_boxChat) ExcuteRecTranform::SetWidth(*m_boxChat, 80.0f * static_cast<float>(n) + 120.0f);
    if (m_boxListReward) ExcuteRecTranform::SetWidth(*m_boxListReward, 80.0f * static_cast<float>(n) + 70.0f);
    const bool isDino = m_context->Missions->IsDinoTheme();
    // Centres the row around 0. Three visible items start at -80 and stand at -80, 0 and 80.
    const float start = -40.0f * static_cast<float>(std::min(n, BubbleItems) - 1);
    for (int i = 0; i < BubbleItems; ++i) {
        UIPopupTakeRewardAreaItem* item = m_arrayRewardItem[static_cast<std::size_t>(i)].get();
        if (!item) continue;
        item->gameObject()->SetActive(i < n);
        if (i >= n) continue;
        item->SetupRewardItem(rewards[static_cast<std::size_t>(i)], glm::vec3(0), isDino);
        item->transform()->SetLocalPosition({start + 80.0f * static_cast<float>(i), 0, 0});
    }
}

void MissionDailyManager::SetBarWidth(float width) {
    if (m_slideBar) ExcuteRecTranform::SetWidth(*m_slideBar, width);
}

void MissionDailyManager::ShowCount(int count, int target) {
    if (m_txtTextSlideValue) m_txtTextSlideValue->SetText(std::to_string(count) + "/" + std::to_string(target));
}

// Moves the bar and the count text to the new value and completes the step on arrival. What
// exceeds the target is split off and handed to Complete: a count of 12 with target 5 shows 5/5
// and passes on 7.
void MissionDailyManager::SetProgressValue(int count, int target, bool noAnimation) {
    int excess = 0;
    if (count > target) {
        excess = count - target;
        count = target;
    }
    // Every call takes a new number, and finish compares it with the latest one. An animation
    // overtaken by newer progress thus ends without completing a step.
    const int run = ++m_progressRun;
    const float to = MissionChain::FillWidth(count, target, m_firstFillWidth, m_endFillWidth);
    ShowCount(m_currentBoatCount, target);
    // The callbacks can outlive this object, so they hold a reference that they test instead of
    // using this directly.
    engine::Ref<MissionDailyManager> self(this);
    auto finish = [self, run, count, target, excess] {
        MissionDailyManager* me = self.get();
        if (!me || run != me->m_progressRun) return;
        me->ShowCount(count, target);
        // A target of 0, as a step without conditions has, never counts as complete, which keeps
        // such a step from being claimed on sight.
        me->m_isMissionConmplete = target > 0 && count >= target;
        if (me->m_isMissionConmplete) me->Complete(excess);
    };
    if (noAnimation || m_durationTween <= 0) {
        SetBarWidth(to);
        // Runs Complete inside this call when the target is reached, unlike the animated path,
        // where it happens on a later frame.
        finish();
        return;
    }
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // Starts from the bar's present width, so a new animation continues from wherever the last one
    // left it.
    const float from = m_slideBar ? m_slideBar->sizeDelta().x : 0.0f;
    auto alive = [self] { return self.get() != nullptr; };
    tweens
        .Value<float>(from, to, m_durationTween,
                      [self](const float& w) {
                          if (MissionDailyManager* me = self.get()) me->SetBarWidth(w);
                      })
        .SetTarget(this, alive);
    // The value is cut to a whole number, so 7.9 still shows 7. Only this tween carries finish;
    // putting it on the bar's tween as well would run it twice.
    tweens
        .Value<float>(static_cast<float>(m_currentBoatCount), static_cast<float>(count), m_durationTween,
                      [self, target](const float& v) {
                          if (MissionDailyManager* me = self.get()) me->ShowCount(static_cast<int>(v), target);
                      })
        .OnComplete(finish)
        .SetTarget(this, alive);
}

// Settles the finished step and loads the next. The excess becomes the new count, so 7 boats left
// over from 12 of 5 go toward the next step. If they fill that one too, SetDataCurrent leads back
// here and its bag joins the queue.
void MissionDailyManager::Complete(int excess) {
    if (!m_data || !m_context) return;
    MissionServices& missions = *m_context->Missions;
    HomeServices& s = m_context->Services;
    missions.SetPropertyValue(m_missionID, excess);
    // Paid once: by the claim, or by the bag when the step was claimed before (the chain's
    // last step, shown again once the chain is done).
    m_bagQueue.push_back({MissionChain::Rewards(*m_data), m_data->IsClaimed});
    // Must follow the queued bag, which records IsClaimed as it was before this claim. Afterwards
    // the step could look as if it had been claimed earlier, and the bag would pay as well.
    OnbuttonReceive();
    s.FlushProfile();
    // Cleared so that SetMissionStateByTime below sets a deadline from the next step's limits
    // instead of keeping the old one.
    s.SetPrefInt(Prefs::MISSION_HOME_ID, 0);
    CreatePopupTakeReward();
    SetBarWidth(0);
    SetDataCurrent();
    SetMissionStateByTime();
    SetDataReward();
}

void MissionDailyManager::OnbuttonReceive() {
    if (m_data && m_context) m_context->Missions->ClaimAchievement(*m_data, false);
}

// The mission's own reveal and any other open dialog both count, so a bag never opens on top of
// something else.
bool MissionDailyManager::IsRevealOpen() const {
    if (m_reveal && m_reveal->activeInHierarchy()) return true;
    return m_context && m_context->Services.IsAnyDialogOpen();
}

void MissionDailyManager::CreatePopupTakeReward() {
    // A second bag waits until the first is taken.
    if (m_bagQueue.empty() || IsRevealOpen()) return;
    // Moved out before the pop, since pop_front destroys the element that front() refers to.
    const Bag bag = std::move(m_bagQueue.front());
    m_bagQueue.pop_front();
    OpenBag(bag);
}

// Relies on m_context without testing it: bags are queued by Complete, which returns early when
// there is no context.
void MissionDailyManager::OpenBag(const Bag& bag) {
    engine::GameObject* popup = m_context->Services.OpenDialog(OstrivoConfig::UI_POPUP_TEKE_REWARD_AREA, false);
    auto* reveal = popup ? popup->GetComponent<UIPopupTakeRewardArea>() : nullptr;
    if (!reveal) return;
    m_reveal = popup;
    reveal->SetContext(m_context);
    // True only for a step that was already claimed when it completed; otherwise the claim has
    // paid and the reveal just shows the rewards.
    reveal->SetCreditOnTake(bag.credits);
    reveal->SetAnimBag(true);
    reveal->SetRewardData(bag.rewards);
    const glm::vec3 opensAt = m_txtTextRewardValue ? m_txtTextRewardValue->transform()->position() : glm::vec3(0);
    reveal->Setup(opensAt, Where(m_buttonLevelPos), Where(m_playerCoin));
}

// Tries again each frame while bags are waiting, so the next one opens once the previous reveal
// has closed.
void MissionDailyManager::Update() {
    if (!m_bagQueue.empty()) CreatePopupTakeReward();
}

// The feedback plays on every press, even when the bubble is already open and nothing else
// happens.
void MissionDailyManager::OnButtonBoxReward() {
    if (m_context) m_context->Services.PlayButtonFeedback();
    if (!m_boxChat || m_boxChat->gameObject()->activeSelf()) return;
    m_boxChat->gameObject()->SetActive(true);
    // Is true while the bubble is open; LateUpdate watches for a closing press only then.
    m_boxChatIsOff = true;
    // Remembered so that LateUpdate can ignore a press from this same frame, which would close the
    // bubble at once.
    m_bubbleOpenedFrame = engine::Time::frameCount();
    if (btn) btn->SetInteractable(false);
}

void MissionDailyManager::LateUpdate() {
    // Not the press of the tap that opened it (a quick tap is down and up in one frame).
    if (!m_boxChatIsOff || !engine::Input::GetMouseButtonDown(0) || engine::Time::frameCount() == m_bubbleOpenedFrame) return;
    // Any press closes the bubble, wherever it lands, and the box button becomes usable again.
    if (m_boxChat) m_boxChat->gameObject()->SetActive(false);
    m_boxChatIsOff = false;
    if (btn) btn->SetInteractable(true);
}

// Also false when a parent is inactive, whereas IsBubbleShown reads only the bubble's own flag and
// can be true under a hidden panel.
bool MissionDailyManager::IsPanelShown() const { return m_objSlide && m_objSlide->activeInHierarchy(); }
// This and the other text readers return an empty string when the widget is missing.
std::string MissionDailyManager::LeftTimeText() const { return m_txtLeftTime ? m_txtLeftTime->text() : std::string(); }
std::string MissionDailyManager::SlideValueText() const {
    return m_txtTextSlideValue ? m_txtTextSlideValue->text() : std::string();
}
std::string MissionDailyManager::RewardCountText() const {
    return m_txtRewardItemCount ? m_txtRewardItemCount->text() : std::string();
}
float MissionDailyManager::BarWidth() const { return m_slideBar ? m_slideBar->sizeDelta().x : 0.0f; }
bool MissionDailyManager::IsBubbleShown() const { return m_boxChat && m_boxChat->gameObject()->activeSelf(); }

}  // namespace ostrivo
