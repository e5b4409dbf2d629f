/*
 * Presents the area that follows the current one and unlocks it on request. Loading the layout
 * collects the widgets and gives the foreground and background layers an animator each; Setup then
 * plays both intros, schedules their loops and fills in the name and picture. The unlock button
 * asks the decorate services for the next area and, when that succeeds, posts two events and
 * resets the reward flag. Both outcomes of an unlock, like the close button, end by closing the
 * dialog.
 */
#include "home/decorate/UIPopupUpgradeArea.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "home/HomeServices.h"
#include "home/decorate/DecorateContext.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

constexpr const char* kForeground = "popup_newArea2";
constexpr const char* kForegroundIdle = "popup_newArea_idle2";
constexpr const char* kBackground = "popup_newArea";
constexpr const char* kBackgroundIdle = "popup_newArea_idle";

// A layer's animations: the intro once, then its loop.
engine::AnimatorController PopupLayer(const char* intro, const char* idle) {
    engine::AnimatorController c;
    // The intro state carries IdleDelay, the same constant Setup waits before it plays the loop,
    // so both follow one value.
    c.states = {{"Hidden", 1, true}, {intro, UIPopupUpgradeArea::IdleDelay, false}, {idle, 1, true}};
    c.defaultState = "Hidden";
    return c;
}

}  // namespace

void UIPopupUpgradeArea::ReadLayoutProperties(engine::LayoutProperties& properties) {
    m_arrayBG = properties.GetStrings("m_arrayBG");
}

void UIPopupUpgradeArea::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonUnlock", this, &UIPopupUpgradeArea::OnButtonUnlock);
    binder.Bind("OnButtonClosePopup", this, &UIPopupUpgradeArea::OnButtonClosePopup);
}

void UIPopupUpgradeArea::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_imgAreaUnlock = layout.Find<engine::Image>("ImgAreaUnlock");
    m_txtAreaName = layout.Find<engine::Text>("TxtAreaName");
    // The order matters: Setup and AnimationPlaying take index 0 as the foreground and index 1 as
    // the background.
    m_arrayAnimPopup[0] = layout.FindObject("AnimForeground")->AddComponent<engine::Animator>(PopupLayer(kForeground, kForegroundIdle));
    m_arrayAnimPopup[1] = layout.FindObject("AnimBackground")->AddComponent<engine::Animator>(PopupLayer(kBackground, kBackgroundIdle));
}

void UIPopupUpgradeArea::Start() {
    if (m_btnClosePopUp) {
        // The listener holds a Ref and tests it on each click, so it does nothing once the dialog
        // is gone. It is added before UIPopUp::Start, ahead of whatever the base wires to the
        // button.
        engine::Ref<UIPopupUpgradeArea> self(this);
        m_btnClosePopUp->onClick().AddListener([self] {
            if (self && self->m_context) self->m_context->Services.ButtonHaptic();
        });
    }
    UIPopUp::Start();
}

void UIPopupUpgradeArea::Setup(const std::string& name) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    const std::array<std::pair<const char*, const char*>, 2> names{{{kForeground, kForegroundIdle}, {kBackground, kBackgroundIdle}}};
    for (std::size_t i = 0; i < m_arrayAnimPopup.size(); ++i) {
        engine::Animator* layer = m_arrayAnimPopup[i].get();
        if (!layer) continue;
        layer->Play(names[i].first);
        engine::Ref<engine::Animator> ref(layer);
        const char* idle = names[i].second;
        // Starts the loop when the intro's 1.167 seconds are over. The lambda tests its Ref
        // because the layer may be gone by then, and the dialog is set as the target so that the
        // call can be found and killed through it.
        tweens.DelayedCall(IdleDelay, [ref, idle] {
            if (ref) ref->Play(idle);
        }).SetTarget(this);
        // What the intro looks like: the foreground pops in, the background's rays turn.
        engine::Transform* t = layer->transform();
        if (i == 0) {
            t->SetLocalScale(glm::vec3(0));
            engine::DOScale(tweens, *t, 1.0f, 0.6f).SetEase(engine::Ease::OutBack);
        } else {
            // One turn takes 12 seconds and -1 repeats it without end; linear easing keeps the
            // speed even where one turn meets the next.
            engine::DOLocalRotate(tweens, *t, glm::vec3(0, 0, 360), 12.0f, engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1);
        }
    }
    if (m_txtAreaName) m_txtAreaName->SetText(name);
    // At level 2 this picks picture 3. With four pictures, level 3 gives 4, which fails the range
    // check, so the image and m_shownPicture stay as they were. Without a context the first
    // picture is used.
    const int next = m_context ? m_context->Services.CurrentDecorateMapLevel() + 1 : 0;
    if (next >= 0 && next < static_cast<int>(m_arrayBG.size())) {
        m_shownPicture = m_arrayBG[static_cast<std::size_t>(next)];
        if (m_imgAreaUnlock) {
            if (auto sprite = engine::Sprite::Find(m_shownPicture)) m_imgAreaUnlock->SetSprite(std::move(sprite));
        }
    }
}

void UIPopupUpgradeArea::OnButtonUnlock() {
    if (!m_context) return;
    m_context->Services.PlayButtonFeedback();
    // The null check on Decorate comes first, so UnlockNextArea is not called through a null
    // pointer. A refusal closes the dialog here, before the events and the reward flag are
    // touched.
    if (!m_context->Decorate || !m_context->Decorate->Services.UnlockNextArea()) {
        engine::Log::Warning("[Decorate] there is no area after the current one; nothing to unlock");
        ClosePopUp(true, false);
        return;
    }
    PostEvent(this, C::OnUpgradeNewArea);
    PostEvent(this, C::OnUpgradeNoticeStatus);
    // The new area's reward is not taken yet.
    m_context->Services.SetPrefInt(KSPlayerPrefsDefine::IS_REWARD_DECORATE_GETTED.key, 0);
    ClosePopUp(true, false);
}

void UIPopupUpgradeArea::OnButtonClosePopup() {
    if (m_context) m_context->Services.PlayButtonFeedback();
    ClosePopUp(true, false);
}

std::string UIPopupUpgradeArea::AreaName() const { return m_txtAreaName ? m_txtAreaName->text() : std::string(); }

std::string UIPopupUpgradeArea::AnimationPlaying(int layer) const {
    // The range is checked before the cast and the array access; a layer without an animator also
    // gives an empty string.
    if (layer < 0 || layer > 1 || !m_arrayAnimPopup[static_cast<std::size_t>(layer)]) return {};
    return m_arrayAnimPopup[static_cast<std::size_t>(layer)]->currentStateName();
}

}  // namespace ostrivo
