/*
 * Finds which daily reward is due, grants it and closes the dialog. UpdateView settles the day
 * first and then fills the day views, and a press of either take button, directly or through the
 * ad's callback, ends in TakeReward. That method grants, writes the profile, stores the day and
 * starts a delayed close. The day views and the table are parallel lists under one index, as are
 * the pooled coins and their show times. Services come from the registered factory, and without
 * them the dialog neither grants nor fills anything.
 */
#include "home/daily/UIPopupDailyReward.h"

#include <cmath>

#include "core/achievements/AchievementID.h"
#include "core/config/OstrivoConfig.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/Text.h"
#include "home/daily/DailyRewardDay.h"
#include "home/daily/DailyRewardServices.h"
#include "home/daily/UIPopupDailyRewardItem.h"
#include "services/TrackingEventName.h"

namespace ostrivo {
namespace {

using E = TrackingEventName;
// Seconds a coin stays visible. At normal game speed it waits up to 0.2 s and then flies 0.45 s,
// so it has landed after about 0.65 s and is hidden well after that. It is also below ReloadDelay,
// so the coins are gone before the dialog closes.
constexpr float kCoinLife = 1.35f;
constexpr int kMaxDays = 31;

// Days are counted from 0 in the code and from 1 in tracking: DayText(0, "claimed") gives
// "day_1_claimed".
std::string DayText(int dayIndex, const char* what) { return "day_" + std::to_string(dayIndex + 1) + "_" + what; }

}  // namespace

// Must run before the dialog's layout is loaded, since the layout creates both components by their
// registered names. The factory is copied into the creator and called once per dialog; an empty
// one leaves the dialog without services.
void UIPopupDailyReward::Register(ServicesFactory factory) {
    engine::LayoutRegistry::RegisterComponent(ComponentName, [factory](engine::GameObject& go) -> engine::Component* {
        auto* dialog = go.AddComponent<UIPopupDailyReward>();
        if (factory) dialog->SetServices(factory());
        return dialog;
    });
    engine::LayoutRegistry::Register<UIPopupDailyRewardItem>("UIPopupDailyRewardItem");
}

// The strings are the handler names the layout refers to, so renaming one here means renaming it
// there too.
void UIPopupDailyReward::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonTake", this, &UIPopupDailyReward::OnButtonTake);
    binder.Bind("OnButtonTakeAds", this, &UIPopupDailyReward::OnButtonTakeAds);
    binder.Bind("OnButtonClose", this, &UIPopupDailyReward::OnButtonClose);
}

void UIPopupDailyReward::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_buttonClaim = layout.FindObject("BtnClaim");
    m_buttonX2 = layout.FindObject("BtnClaimX2");
    m_textCoin = layout.Find<engine::Text>("TxtCoin");
    // Day nodes are named from Day0 without gaps: the first missing number ends the search, so
    // with Day0, Day1 and Day3 only two days are used. At most Day0 to Day30 are read.
    for (int i = 0; i < kMaxDays; ++i) {
        engine::GameObject* day = layout.FindObjectOptional("Day" + std::to_string(i));
        if (!day) break;
        auto* item = day->GetComponent<UIPopupDailyRewardItem>();
        // A day node without its component stops the load here; skipping it would shift the later
        // days against their indices.
        if (!item) throw engine::LayoutError("'Day" + std::to_string(i) + "' has no UIPopupDailyRewardItem");
        // Both lists grow together, so index i means the same day in each.
        m_listItemReward.emplace_back(item);
        m_dailyRewardData.push_back(item->TableEntry());
    }
    // The pool is optional. Without it the coin list stays empty and a coin reward is granted
    // without the flying coins.
    if (engine::GameObject* pool = layout.FindObjectOptional("CoinPool")) {
        for (engine::Transform* child : pool->transform()->children()) {
            child->gameObject()->SetActive(false);
            m_listImageCoin.emplace_back(child->gameObject());
        }
    }
    m_coinShownAt.assign(m_listImageCoin.size(), 0.0f);
}

void UIPopupDailyReward::UpdateView() {
    // A dialog that is shown again must be able to take and close again; both are refused while
    // this flag is set.
    m_closing = false;
    // The order matters: SetupRewardData marks today's view by the m_countDay that CheckDay sets.
    CheckDay();
    SetupRewardData();
}

// Compares the stored preference, the current time and the profile's last taken index to get the
// day on offer and whether it was already taken.
void UIPopupDailyReward::CheckDay() {
    if (!m_services) return;
    DailyRewardServices& s = *m_services;
    const std::string stored = s.GetPrefString(KSPlayerPrefsDefine::DAILY_REWARD_DAY);
    const DailyRewardDay::Result day = DailyRewardDay::Check(stored, s.Now(), s.IndexDailyReward());
    if (day.unreadable) {
        engine::Log::Warning("[DailyReward] the stored day \"" + stored + "\" does not read; day " +
                             std::to_string(day.dayIndex) + " is offered");
    }
    // The profile says this day was taken: the preference missed that write, so mend it.
    if (day.repair) s.SetPrefString(KSPlayerPrefsDefine::DAILY_REWARD_DAY, day.valueToStore);
    m_countDay = day.dayIndex;
    m_isTakeToday = day.takenToday;
    // Kept in memory until TakeReward stores it, so merely showing the dialog does not use up the
    // day.
    m_indexAndDay = day.valueToStore;
    // A day index past the end of the table gives 0 instead of reading outside it.
    m_currentSharkId = m_countDay < static_cast<int>(m_dailyRewardData.size())
                           ? m_dailyRewardData[static_cast<std::size_t>(m_countDay)].ItemID
                           : 0;
}

void UIPopupDailyReward::SetupRewardData() {
    if (!m_services) return;
    if (m_textCoin) m_textCoin->SetText(std::to_string(m_services->Coin()));
    // Index of the last day taken, so every view up to it is ticked: with 2, days 0, 1 and 2 are
    // ticked and day 3 is not.
    const int taken = m_services->IndexDailyReward();
    for (std::size_t i = 0; i < m_listItemReward.size(); ++i) {
        UIPopupDailyRewardItem* item = m_listItemReward[i].get();
        if (!item) continue;
        const int index = static_cast<int>(i);
        item->Setup(*m_services, m_dailyRewardData[i], taken >= index, index == m_countDay);
        // The views share the table's records: a substituted map stays substituted.
        m_dailyRewardData[i] = item->ItemDailyData;
    }
}

// The tracking event comes after the take; TakeReward leaves m_countDay alone, so it still names
// the day that was pressed.
void UIPopupDailyReward::OnButtonTake() {
    if (!m_services) return;
    m_services->PlaySound("event:/SFXs/Coin");
    TakeReward(false);
    m_services->LogEvent(E::POPUP_DAILY_REWARD_CLICK, {{"type", DayText(m_countDay, "claimed")}});
}

// Grants nothing itself: the doubled take happens in the first callback. The second callback is
// empty, so the buttons stay as they were and the day can still be taken.
void UIPopupDailyReward::OnButtonTakeAds() {
    if (!m_services) return;
    // Copied before the ad starts, so the events sent before and after it carry the same day even
    // if the dialog is updated in between.
    const int day = m_countDay;
    m_services->LogEvent(E::POPUP_DAILY_REWARD_CLICK, {{"type", DayText(day, "ads")}});
    // The callback may run after the dialog is gone, so it holds a Ref and checks it rather than
    // using a bare this.
    engine::Ref<UIPopupDailyReward> self(this);
    m_services->ViewRewardedVideo(
        [self, day] {
            UIPopupDailyReward* me = self.get();
            if (!me || !me->m_services) return;
            me->TakeReward(true);
            me->m_services->LogEvent(E::VIEW_ADS_TO_DAILYREWARD, {{"id", std::to_string(day)}});
            me->m_services->LogEventAccumulated(E::ADS_REWARDED_TO_X2_DAILY, {});
        },
        [] {}, "view_ads_to_dailyreward", true);
}

void UIPopupDailyReward::OnButtonClose() {
    if (m_services) m_services->LogEvent(E::POPUP_DAILY_REWARD_CLICK, {{"type", "close"}});
}

// Shared by the direct and the doubled take. It does nothing once closing has begun, and hides
// both buttons before anything is granted.
void UIPopupDailyReward::TakeReward(bool isDouble) {
    if (!m_services || m_closing) return;
    DailyRewardServices& s = *m_services;
    s.PlayButtonFeedback();
    if (m_buttonClaim) m_buttonClaim->SetActive(false);
    if (m_buttonX2) m_buttonX2->SetActive(false);
    // An already taken day only closes the dialog. The flag is set right below, before the grant,
    // so a second call during the closing delay cannot grant twice.
    if (m_isTakeToday) {
        ClosePopUp(true, false);
        return;
    }
    m_isTakeToday = true;
    UIPopupDailyRewardItem* item =
        m_countDay < static_cast<int>(m_listItemReward.size()) ? m_listItemReward[static_cast<std::size_t>(m_countDay)].get()
                                                               : nullptr;
    // False when the day lies beyond the day views. The index and the day are still stored, but
    // nothing is granted and the dialog closes at once.
    const bool granted = item != nullptr;
    ItemRewardDataModel reward;
    if (granted) {
        // Read from the view, not the layout's table entry, because Setup may have put another
        // cosmetic in its place.
        reward = item->ItemDailyData;
        // Must be set before GetValueOfReward, which takes the cosmetic's id from this member and
        // not from its argument.
        m_currentMapId = reward.ItemID;
        GetValueOfReward(reward, isDouble);
    }
    // The grant and its day index reach the disk in one write before the day is stored: a crash
    // in between leaves the profile's index, which the next showing reads as taken.
    s.SetIndexDailyReward(m_countDay);
    if (!s.FlushProfile()) engine::Log::Error("[DailyReward] the profile could not be written");
    s.SetPrefString(KSPlayerPrefsDefine::DAILY_REWARD_DAY, m_indexAndDay);
    if (!granted) {
        ClosePopUp(true, false);
        return;
    }
    s.LogAchievement(AchievementID::COLLECT_DAILY_REWARD, 1, true);
    item->Getted();
    // The new total appears at once; the coins that fly to it are decoration and do not change the
    // balance.
    if (m_textCoin) m_textCoin->SetText(std::to_string(s.Coin()));
    if (reward.Type == DailyItemType::Coin && m_textCoin) {
        Show(item->transform()->position(), m_textCoin->transform()->position(), BurstCoins);
    }
    // Only cosmetics reload the level; coins just wait out the delay and close.
    StartCoroutine(IEAfterTake(reward.Type != DailyItemType::Coin));
}

// Needs services to be set, which TakeReward has checked. Doubling affects coins alone: a
// CoinValue of 100 earns 200, while a cosmetic is granted the same way with or without it.
void UIPopupDailyReward::GetValueOfReward(const ItemRewardDataModel& data, bool isDouble) {
    DailyRewardServices& s = *m_services;
    switch (data.Type) {
        case DailyItemType::Shark:
        case DailyItemType::Map:
        case DailyItemType::Trail:
            // The id of the day view's record: the cosmetic it shows.
            if (!s.IsOwned(data.Type, m_currentMapId)) s.Own(data.Type, m_currentMapId);
            // Equipped even when it was owned before, so the day still has a visible effect.
            s.Equip(data.Type, m_currentMapId);
            if (data.Type == DailyItemType::Map) PostEvent(this, EventInGameConfig::OnChangeBackgroundColor);
            break;
        case DailyItemType::Coin:
            s.CurrencyCoinEarn(isDouble ? data.CoinValue * 2 : data.CoinValue, OstrivoConfig::DAILY_REWARD, s.Level());
            break;
    }
}

engine::Coroutine UIPopupDailyReward::IEAfterTake(bool reload) {
    // Waits in real time, so a changed game time scale does not stretch the delay.
    co_await engine::WaitForSecondsRealtime(ReloadDelay);
    if (reload && m_services) {
        // Tweens are stopped first so that none goes on moving objects of the scene being
        // reloaded.
        engine::TweenModule::Get().KillAll();
        m_services->ReloadLevelScene();
    }
    ClosePopUp(true, false);
}

// Sends up to `number` idle coins from the pool. Active coins are still in use and are skipped, so
// asking for 8 with 5 idle sends 5.
void UIPopupDailyReward::Show(glm::vec3 start, glm::vec3 destination, int number) {
    int used = 0;
    for (std::size_t i = 0; i < m_listImageCoin.size() && used < number; ++i) {
        engine::GameObject* coin = m_listImageCoin[i].get();
        if (!coin || coin->activeSelf()) continue;
        ++used;
        coin->transform()->SetPosition(start);
        coin->SetActive(true);
        // LateUpdate measures the coin's life from this moment; without it a reused coin would
        // keep its old time and vanish at once.
        m_coinShownAt[i] = engine::Time::time();
        StartCoroutine(IECoin(coin, start, destination));
    }
}

engine::Coroutine UIPopupDailyReward::IECoin(engine::Ref<engine::GameObject> coin, glm::vec3 start, glm::vec3 destination) {
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    // The square root spreads the coins evenly over the disc instead of crowding its centre. With
    // 0.7 the radius reaches 70; a random 0.25 gives 0.5 * 70 = 35.
    const float radius = std::sqrt(engine::Random::value()) * m_distanceSquareSpawn * 100.0f;
    const glm::vec3 spread = start + glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    if (coin) engine::DOMove(tweens, *coin->transform(), spread, engine::Random::Range(0.15f, 0.3f));
    co_await engine::WaitForSeconds(engine::Random::Range(0.1f, 0.2f));
    // The coin may have been destroyed during the wait, so it is checked again before its second
    // move.
    if (!coin) co_return;
    engine::Ref<UIPopupDailyReward> self(this);
    engine::DOMove(tweens, *coin->transform(), destination, 0.45f).OnComplete([self] {
        if (UIPopupDailyReward* me = self.get(); me && me->m_services) me->m_services->PlaySound("event:/SFXs/Coin");
    });
}

// Hiding a coin is also what returns it to the pool, since Show picks inactive ones.
void UIPopupDailyReward::LateUpdate() {
    const float now = engine::Time::time();
    for (std::size_t i = 0; i < m_listImageCoin.size(); ++i) {
        engine::GameObject* coin = m_listImageCoin[i].get();
        if (coin && coin->activeSelf() && now - m_coinShownAt[i] >= kCoinLife) coin->SetActive(false);
    }
}

// The flag is set before anything else is called, so the level is resumed and the base close run
// once per showing, however many paths ask for it.
void UIPopupDailyReward::ClosePopUp(bool hasSound, bool closeByButtonBack) {
    if (m_closing) return;
    m_closing = true;
    if (m_services) m_services->ResumeLevel();
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
}

void UIPopupDailyReward::TrackingShowPopup() {
    UIPopUp::TrackingShowPopup();
    if (m_services) m_services->LogEvent(E::POPUP_DAILY_REWARD_SHOW, {});
}

void UIPopupDailyReward::TrackingClosePopup() {
    UIPopUp::TrackingClosePopup();
    PostEvent(this, EventInGameConfig::OnChangeStatusDailyQuest);
    if (m_services) m_services->LogEvent(E::POPUP_DAILY_REWARD_CLOSE, {});
}

// Null for an index outside 0 to DayCount() - 1, so callers may probe past the end.
UIPopupDailyRewardItem* UIPopupDailyReward::Day(int index) const {
    return index >= 0 && index < DayCount() ? m_listItemReward[static_cast<std::size_t>(index)].get() : nullptr;
}

std::string UIPopupDailyReward::CoinText() const { return m_textCoin ? m_textCoin->text() : std::string(); }

bool UIPopupDailyReward::AreTakeButtonsShown() const {
    return (m_buttonClaim && m_buttonClaim->activeSelf()) || (m_buttonX2 && m_buttonX2->activeSelf());
}

// Counts active coins, including those that have landed but are not hidden yet.
int UIPopupDailyReward::CoinsInFlight() const {
    int n = 0;
    for (const auto& coin : m_listImageCoin) n += coin && coin->activeSelf() ? 1 : 0;
    return n;
}

}  // namespace ostrivo
