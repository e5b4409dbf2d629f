/*
 * Switches one child object on or off according to the configured icon type. The layout is read
 * first: properties give the type and the child's path, then OnLayoutLoaded finds the child.
 * OnEnable runs the check for the type and subscribes to its event where it has one, while
 * Achievement is polled from Update instead. The outcomes all pass through Show, which does
 * nothing without a child. Checks that need the context return quietly while it is missing, so it
 * has to be set before OnEnable for the first result to count.
 */
#include "home/decorate/UpdateNotificationStatus.h"

#include <array>

#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutProperties.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/decorate/DecorateContext.h"
#include "home/decorate/NotificationRules.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;
using Prefs = KSPlayerPrefsDefine;

// The position of a name is its IconType value, because the matching index is cast straight to the
// enum: "Shop" sits at 4, which is IconType::Shop. Reordering one side without the other would
// give badges the wrong kind.
constexpr std::array<const char*, 8> kTypeNames{"Achievement", "DailyQuest", "NewLevelChallenge", "Decorate",
                                                "Shop",        "Ranking",    "Theme",             "Avatar"};

}  // namespace

UpdateNotificationStatus::UpdateNotificationStatus() = default;
UpdateNotificationStatus::~UpdateNotificationStatus() = default;

// Accepts the kind as a name or as a number and throws LayoutError on an unknown one. Absent
// properties leave the member defaults in place.
void UpdateNotificationStatus::ReadLayoutProperties(engine::LayoutProperties& p) {
    if (p.Has("m_iconType")) {
        if (p.IsString("m_iconType")) {
            const std::string name = p.GetString("m_iconType");
            bool known = false;
            for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
                if (name == kTypeNames[i]) {
                    m_iconType = static_cast<IconType>(i);
                    known = true;
                }
            }
            if (!known) throw engine::LayoutError("unknown badge kind '" + name + "'");
        } else {
            const int value = p.GetInt("m_iconType", 0);
            // Checked before the cast, since a value outside the enum would match no case in the
            // switches below. With eight names, 7 passes and 8 throws.
            if (value < 0 || value >= static_cast<int>(kTypeNames.size())) throw engine::LayoutError("badge kind " + std::to_string(value) + " outside 0..7");
            m_iconType = static_cast<IconType>(value);
        }
    }
    m_delayTimeCheckNoti = p.GetFloat("m_delayTimeCheckNoti", m_delayTimeCheckNoti);
    m_notificationPath = p.GetString("m_imgNotification", m_notificationPath);
}

void UpdateNotificationStatus::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnClickedButton", this, &UpdateNotificationStatus::OnClickedButton);
    binder.Bind("OndisableIcon", this, &UpdateNotificationStatus::OndisableIcon);
}

// The path is looked up from this object's own transform. A missing child is tolerated for every
// kind except Shop, which fails the load; the others simply have nothing to show.
void UpdateNotificationStatus::OnLayoutLoaded(engine::Layout&) {
    if (engine::Transform* t = transform()->Find(m_notificationPath)) m_imgNotification = t->gameObject();
    if (!m_imgNotification && m_iconType == IconType::Shop) {
        throw engine::LayoutError("the shop badge on '" + gameObject()->name() + "' has no '" + m_notificationPath + "'");
    }
}

// Kinds with a check of their own run it before subscribing, so the mark is right without waiting
// for an event. Achievement only subscribes, as Update does its first check. The last four kinds
// depend on a stored flag and subscribe to nothing.
void UpdateNotificationStatus::OnEnable() {
    switch (m_iconType) {
        case IconType::Achievement:
            m_listeners.Add(C::OnChangeStatusAchievement, EventDispatcher::Callback(this, &UpdateNotificationStatus::IconStatus));
            break;
        case IconType::DailyQuest:
            CheckNotificationDaily();
            m_listeners.Add(C::OnChangeStatusDailyQuest, EventDispatcher::Callback(this, &UpdateNotificationStatus::CheckNotificationDaily));
            break;
        case IconType::NewLevelChallenge:
            CheckNotificationChallenge();
            m_listeners.Add(C::OnChangeStatusChallenge, EventDispatcher::Callback(this, &UpdateNotificationStatus::CheckNotificationChallenge));
            break;
        case IconType::Shop:
            CheckNotificationShop();
            m_listeners.Add(C::OnPlayerClickMoreOffer, EventDispatcher::Callback(this, &UpdateNotificationStatus::CheckNotificationShop));
            break;
        case IconType::Decorate:
        case IconType::Ranking:
        case IconType::Theme:
        case IconType::Avatar:
            CheckSeenKey();
            break;
    }
}

// OnEnable adds its listener again each time, so the old ones are cleared here to keep one event
// from being handled twice.
void UpdateNotificationStatus::OnDisable() { m_listeners.Clear(); }

// Counts down and polls when the time runs out. With the default delay of 0 the first frame
// already checks, and later checks come at least 3 seconds apart.
void UpdateNotificationStatus::Update() {
    if (m_iconType != IconType::Achievement) return;
    m_delayTimeCheckNoti -= engine::Time::deltaTime();
    if (m_delayTimeCheckNoti > 0) return;
    if (m_context && m_context->Decorate) Show(!m_context->Decorate->Services.IsAchievementCompletedHasClaimed());
    // Restarted even when the context was missing, so the next attempt also waits the full
    // interval.
    m_delayTimeCheckNoti = AchievementCheckSeconds;
}

void UpdateNotificationStatus::Show(bool on) {
    if (m_imgNotification) m_imgNotification->SetActive(on);
}

// Reacts only to a payload that holds exactly a bool. The pointer form of any_cast yields null for
// an empty or differently typed value, so an int 1 leaves the mark as it was.
void UpdateNotificationStatus::IconStatus(const std::any& sender) {
    if (const bool* on = std::any_cast<bool>(&sender)) Show(*on);
}

void UpdateNotificationStatus::CheckNotificationDaily(const std::any&) {
    if (!m_context || !m_context->Decorate) return;
    DecorateServices& decorate = m_context->Decorate->Services;
    Show(NotificationRules::IsDailyRewardDue(decorate.GetPrefString(Prefs::DAILY_REWARD_DAY.key), decorate.Today()));
}

// First shows the mark if the stored flag is 0, then lets new levels reset that flag. Only a call
// with a payload lights the mark in the same pass. The call from OnEnable has none, so with a
// stored 1 and new levels the mark stays off now and the 0 written here takes effect at the next
// check.
void UpdateNotificationStatus::CheckNotificationChallenge(const std::any& sender) {
    if (!m_context || !m_context->Decorate) return;
    HomeServices& services = m_context->Services;
    DecorateServices& decorate = m_context->Decorate->Services;
    const std::string_view key = Prefs::IS_CHALLENGEBUTTON_SEEN.key;
    Show(services.GetPrefInt(key, Prefs::IS_CHALLENGEBUTTON_SEEN.absent) == 0);
    if (NotificationRules::HasNewChallengeLevels(services.Level(), decorate.ChallengeLevelCount(), decorate.ChallengeLevelsPassed())) {
        services.SetPrefInt(key, 0);
        if (sender.has_value()) Show(true);
    }
}

void UpdateNotificationStatus::CheckNotificationShop(const std::any&) {
    if (m_context && m_context->Decorate) Show(!m_context->Decorate->Services.IsTodayShowFreeCoinAuto());
}

// Kinds without a stored flag get an empty key, which CheckSeenKey takes as the signal to leave
// the mark alone.
std::string_view UpdateNotificationStatus::SeenKey() const {
    switch (m_iconType) {
        case IconType::Decorate: return Prefs::IS_DECORATE_SEEN.key;
        case IconType::Ranking: return Prefs::IS_RANK_SEEN.key;
        case IconType::Theme: return Prefs::IS_THEME_SEEN.key;
        case IconType::Avatar: return Prefs::IS_AVATAR_SEEN.key;
        default: return {};
    }
}

// Theme hides its mark only at exactly 1, the other kinds at anything but 0. A stored 5 therefore
// keeps the theme mark on but turns the ranking mark off.
void UpdateNotificationStatus::CheckSeenKey() {
    const std::string_view key = SeenKey();
    if (key.empty() || !m_context) return;
    const int seen = m_context->Services.GetPrefInt(key, 0);
    // The automatic theme offer stores its level there, which still leaves the theme badge on.
    Show(m_iconType == IconType::Theme ? seen != 1 : seen == 0);
}

void UpdateNotificationStatus::OnClickedButton() {
    switch (m_iconType) {
        case IconType::Shop: CheckNotificationShop(); break;
        case IconType::Ranking:
        case IconType::Theme:
        case IconType::Avatar:
            // Writing 1 hides the mark under both rules in CheckSeenKey, so the recheck that
            // follows needs no special case.
            if (m_context) m_context->Services.SetPrefInt(SeenKey(), 1);
            CheckSeenKey();
            break;
        // The remaining kinds, Decorate among them, store nothing on a click and keep their mark.
        default: break;
    }
}

void UpdateNotificationStatus::OndisableIcon() { Show(false); }

bool UpdateNotificationStatus::IsShown() const { return m_imgNotification && m_imgNotification->activeSelf(); }

}  // namespace ostrivo
