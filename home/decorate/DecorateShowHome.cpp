/*
 * Plays the home screen's part of a build, driven by bus events, and keeps the upgrade badge up to
 * date. HideUIHome slides the bars away and locks swiping, ActiveOpenFx notes where the item
 * stands, and OnAnimItemComplete brings the bars back and starts the star. The flight ends in
 * EffectArrived, which recounts the badge and unlocks swiping. The item's position must be posted
 * before the completion event, or the star starts from the last one noted. A recount also runs on
 * its own event, and each one with a context may open a dialog.
 */
#include "home/decorate/DecorateShowHome.h"

#include <glm/geometric.hpp>

#include "core/config/OstrivoConfig.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/HomeState.h"
#include "home/ScrollViewMenuHome.h"
#include "home/TutorialHome.h"
#include "home/decorate/DecorateAnimators.h"
#include "home/decorate/DecorateContext.h"
#include "home/decorate/DecorateDialogs.h"
#include "home/decorate/DecorateRules.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;
using Prefs = KSPlayerPrefsDefine;

constexpr float kAsideSeconds = 0.4f;
// The home UI parts that step aside while an item appears.
constexpr const char* kAnimatedParts[] = {"TopBar", "TabBar"};

}  // namespace

DecorateShowHome::DecorateShowHome() = default;
DecorateShowHome::~DecorateShowHome() = default;

// Fills m_arrayAnim and m_animHome in step, so index i means the same part in both. The home
// places are taken here, before a slide has moved anything. TopBar, TabBar and BtnUpgrade must be
// in the layout, as their objects are used at once.
void DecorateShowHome::OnLayoutLoaded(engine::Layout& layout) {
    for (const char* name : kAnimatedParts) {
        engine::GameObject* part = layout.FindObject(name);
        m_arrayAnim.emplace_back(part->AddComponent<engine::Animator>(TriggerStates({OstrivoConfig::Up, OstrivoConfig::Down}, OstrivoConfig::Up)));
        // A part without a RectTransform still stores a place, only to keep the indexes in step;
        // Anim does not slide it.
        auto* rect = dynamic_cast<engine::RectTransform*>(part->transform());
        m_animHome.push_back(rect ? rect->anchoredPosition() : glm::vec2(part->transform()->localPosition()));
    }
    m_twinkleEffect = layout.FindObject("TwinkleEffect");
    m_upgradeButton = layout.FindObject("BtnUpgrade")->transform();
    m_fxItem = layout.FindObject("FxUpgradeItem");
    m_noticeUpgrade = layout.FindObject("NoticeUpgrade");
    m_txtNumberNotice = layout.Find<engine::Text>("TxtNumberNotice");
    m_Swipe = layout.Find<engine::ScrollRect>("Pages");
}

void DecorateShowHome::OnEnable() {
    m_listeners.Add(C::OnHideHomeUI, EventDispatcher::Callback(this, &DecorateShowHome::HideUIHome));
    m_listeners.Add(C::OnSetStartEffectPos, EventDispatcher::Callback(this, &DecorateShowHome::OnAnimItemComplete));
    m_listeners.Add(C::OnOpenDecorateFX, EventDispatcher::Callback(this, &DecorateShowHome::ActiveOpenFx));
    m_listeners.Add(C::OnUpgradeNoticeStatus, EventDispatcher::Callback(this, &DecorateShowHome::LoadStateNotificationUpgrade));
}

void DecorateShowHome::OnDisable() {
    m_listeners.Clear();
    // Otherwise only EffectArrived clears the flag, so it would stay set if the screen went away
    // and the star never arrived.
    m_effectRunning = false;
}

void DecorateShowHome::HideUIHome(const std::any& item) {
    if (const auto* record = std::any_cast<DecorateItemDataModel>(&item)) m_dataItem = *record;
    // Noted before the bars start to move; the flight aims here if the button no longer exists by
    // then.
    if (m_upgradeButton) m_upgradePosition = m_upgradeButton->position();
    Anim(OstrivoConfig::Down);
    ActivateSwipe(false);
}

void DecorateShowHome::ActiveOpenFx(const std::any& position) {
    // The pointer form of any_cast yields null for another payload type, so the last position
    // stays instead of an exception being thrown.
    if (const auto* at = std::any_cast<glm::vec3>(&position)) m_decoratePositon = *at;
}

void DecorateShowHome::OnAnimItemComplete(const std::any&) {
    Anim(OstrivoConfig::Up);
    // Set before the routine starts: should the routine finish within that call, EffectArrived's
    // clearing of the flag must come last.
    m_effectRunning = true;
    StartCoroutine(IEStarEffect());
}

// Puts the twinkle at the item, waits until it really stands there, then sends it to the button.
// The early exits call EffectArrived too, because that is what ends the swipe lock.
engine::Coroutine DecorateShowHome::IEStarEffect() {
    engine::GameObject* twinkle = m_twinkleEffect.get();
    if (!twinkle) {
        EffectArrived();
        co_return;
    }
    // A copy, so a position posted during the wait does not shift the point being compared.
    const glm::vec3 start = m_decoratePositon;
    twinkle->SetActive(true);
    twinkle->transform()->SetPosition(start);
    // The twinkle is part of the home screen, as this widget is: the raw pointer lives as long
    // as the routine (and nothing with a destructor goes into the wait).
    engine::Transform* moving = twinkle->transform();
    const float since = engine::Time::time();
    // The limit is on the squared distance, so 1e-10 means within 0.00001 units. The timeout keeps
    // a twinkle that something else holds in place from blocking the rest of the build.
    co_await engine::WaitUntil([moving, start, since] {
        const glm::vec3 d = moving->position() - start;
        return glm::dot(d, d) < 1e-10f || engine::Time::time() - since > StartWaitTimeout;
    });
    engine::Ref<engine::GameObject> ref(twinkle);
    if (!ref) {
        EffectArrived();
        co_return;
    }
    const glm::vec3 d = ref->transform()->position() - start;
    if (glm::dot(d, d) >= 1e-10f) engine::Log::Warning("[Decorate] the upgrade star never stood at the item; it flies from where it is");
    if (m_context) m_context->Services.PlaySound("event:/SFXs/StarFlyUpgrade");
    const glm::vec3 end = m_upgradeButton ? m_upgradeButton->position() : m_upgradePosition;
    // The flight goes on for FlySeconds after this routine has returned, so the callback holds a
    // reference it can test rather than a bare this.
    engine::Ref<DecorateShowHome> self(this);
    engine::DOPath(engine::TweenModule::Get(), *twinkle->transform(), {end}, FlySeconds, engine::PathOptions{})
        .SetEase(engine::Ease::InQuint)
        .OnComplete([self] {
            if (self) self->EffectArrived();
        });
}

// The common end of the effect, with or without a flight. The running flag is cleared before the
// state event and the recount, so whatever they trigger already sees the effect as over.
void DecorateShowHome::EffectArrived() {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    if (m_context && m_context->Decorate) m_context->Decorate->Services.LightHaptic();
    PostEvent(this, C::OnGetProgressValue);
    if (engine::GameObject* fx = m_fxItem.get()) {
        fx->SetActive(true);
        engine::Ref<engine::GameObject> ref(fx);
        tweens.DelayedCall(2.0f, [ref] {
            if (ref) ref->SetActive(false);
        }, false).SetTarget(this);
    }
    if (engine::GameObject* twinkle = m_twinkleEffect.get()) {
        // Covers any shift of the button since the flight's end point was read.
        if (m_upgradeButton) engine::DOMove(tweens, *twinkle->transform(), m_upgradeButton->position(), 0.2f);
        engine::Ref<engine::GameObject> ref(twinkle);
        tweens.DelayedCall(2.0f, [ref] {
            if (ref) ref->SetActive(false);
        }, false).SetTarget(this);
    }
    if (engine::Transform* button = m_upgradeButton.get()) {
        engine::Ref<engine::Transform> ref(button);
        // Grows to 1.2 in 0.3 s and returns in 0.2 s. The second tween is made only when the first
        // completes, and it assumes a resting scale of 1.
        engine::DOScale(tweens, *button, 1.2f, 0.3f).OnComplete([ref] {
            if (ref) engine::DOScale(engine::TweenModule::Get(), *ref, 1.0f, 0.2f);
        });
    }
    m_effectRunning = false;
    PostEvent(this, C::OnChangeStateMenuHome, static_cast<int>(HomeState::None));
    LoadStateNotificationUpgrade();
    ActivateSwipe(true);
}

void DecorateShowHome::LoadStateNotificationUpgrade(const std::any&) {
    if (!m_context || !m_context->Decorate) return;
    HomeServices& services = m_context->Services;
    m_ListDecorateDataModel.clear();
    const auto& areas = services.DecorateData().ListDecorate;
    const int area = services.CurrentDecorateMapLevel();
    // An area index outside the data leaves the list empty, which counts as 0 and keeps the badge
    // hidden.
    if (area >= 0 && area < static_cast<int>(areas.size())) m_ListDecorateDataModel = areas[static_cast<std::size_t>(area)].ListItemInDecorate;
    m_countListDecorate = static_cast<int>(m_ListDecorateDataModel.size());
    // Hidden first and shown again only for a count above 0. The old number stays in the text,
    // which is why BadgeNumber looks at the active flag before it reads it.
    if (m_noticeUpgrade) m_noticeUpgrade->SetActive(false);
    const int count = DecorateRules::BadgeCount(m_ListDecorateDataModel, m_context->Decorate->Services.BuiltItems(), services.Star());
    if (count > 0) {
        if (m_noticeUpgrade) m_noticeUpgrade->SetActive(true);
        if (m_txtNumberNotice) m_txtNumberNotice->SetText(std::to_string(count));
    }
    CheckOpenPopupByTutorial();
}

// Level 3 opens nothing, and level 4 with exactly 2 stars shows only the button tutorial. Other
// cases check the theme dialog, and levels below 3 may then open the upgrade dialog as well.
void DecorateShowHome::CheckOpenPopupByTutorial() {
    if (!m_context) return;
    HomeServices& services = m_context->Services;
    const int level = services.Level();
    const bool withTutorial = level == 2 && services.ZoneLevel() == 1 && services.GetPrefInt(Prefs::IS_UPGRADE_FIRST_ITEM.key, 0) == 1;
    if (level == 3) return;
    if (level == 4 && services.Star() == 2) {
        if (TutorialHome* tutorial = m_context->Tutorial.get()) tutorial->ShowTutUpgradeButton();
        return;
    }
    CheckOpenPopupTheme();
    const int armed = services.GetPrefInt(Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED.key, Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED.absent);
    if (level > 3 || armed != 0) return;
    // Stored before the dialog opens, so a recount set off by the opening finds 1 and stops. At
    // level 2 with ZoneLevel 1 and the first-item flag at 1, the dialog opens with its tutorial,
    // once.
    services.SetPrefInt(Prefs::IS_SHOW_UPGRADE_BY_STASR_EARNED.key, 1);
    DecorateDialogs::OpenUpgradeDecorate(m_context, withTutorial);
}

void DecorateShowHome::CheckOpenPopupTheme() {
    if (!m_context || !m_context->Decorate) return;
    HomeServices& services = m_context->Services;
    const int levelShow = m_context->Decorate->Services.LevelShowPopupTheme();
    // Needs the exact level, so a player already past it does not get the dialog; a stored value
    // other than 0 means it was shown.
    if (services.Level() != levelShow || services.GetPrefInt(Prefs::IS_THEME_SEEN.key, 0) != 0) return;
    services.SetPrefInt(Prefs::IS_THEME_SEEN.key, levelShow);
    services.OpenDialog(OstrivoConfig::UI_POPUP_THEME, true);
}

void DecorateShowHome::Anim(const std::string& trigger) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    const bool aside = trigger == OstrivoConfig::Down;
    for (std::size_t i = 0; i < m_arrayAnim.size(); ++i) {
        engine::Animator* anim = m_arrayAnim[i].get();
        if (!anim) continue;
        anim->SetTrigger(trigger);
        auto* rect = dynamic_cast<engine::RectTransform*>(anim->transform());
        if (!rect) continue;
        // Parts above the middle leave upward, the others downward, by their own height.
        glm::vec2 to = m_animHome[i];
        // Measured from the home place, not the current one, so a second Down does not push a part
        // further. A part 140 high anchored at the top goes up by 200.
        if (aside) to.y += (rect->anchorMin().y >= 0.5f ? 1.0f : -1.0f) * (rect->size().y + 60.0f);
        engine::Ref<engine::RectTransform> ref(rect);
        // Ends a slide still under way, which would otherwise write the same position as the new
        // one. It finds it by the target set below.
        tweens.Kill(rect);
        tweens
            .To<glm::vec2>([ref] { return ref ? ref->anchoredPosition() : glm::vec2(0); },
                           [ref](const glm::vec2& at) {
                               if (ref) ref->SetAnchoredPosition(at);
                           },
                           to, kAsideSeconds)
            .SetEase(engine::Ease::OutCubic)
            .SetTarget(rect, [ref] { return ref.get() != nullptr; });
    }
}

// Both the page scroller and the home menu's view are switched, so the two stay in step.
void DecorateShowHome::ActivateSwipe(bool isOn) {
    if (m_Swipe) m_Swipe->SetEnabled(isOn);
    if (m_context) {
        if (ScrollViewMenuHome* view = m_context->ScrollView.get()) view->SetEnabled(isOn);
    }
}

void DecorateShowHome::TranslateUI() { OnAnimItemComplete(); }

int DecorateShowHome::BadgeNumber() const {
    if (!m_noticeUpgrade || !m_noticeUpgrade->activeSelf() || !m_txtNumberNotice) return 0;
    // The leading 0 makes an empty text read as 0, where stoi would throw; "12" becomes "012" and
    // still gives 12.
    return std::stoi("0" + m_txtNumberNotice->text());
}

bool DecorateShowHome::IsSwipeOn() const { return !m_Swipe || m_Swipe->enabled(); }

}  // namespace ostrivo
