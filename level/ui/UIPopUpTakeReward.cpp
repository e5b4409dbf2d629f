/*
 * Presents a won booster and, once "get" is pressed, flies its picture to a target point and
 * closes. A caller picks the target through one of the SetupReward overloads, which both end in
 * Prepare; OnButtonGet then starts the flight and a separate timer that runs OnOpenItem and
 * closes. ClosePopUp puts back the parts that the flight hid, moved or scaled, so the same dialog
 * can be set up again. The holder's layout scale and position are recorded once, by whichever of
 * Start and Prepare comes first.
 */
#include "level/ui/UIPopUpTakeReward.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/sound/SoundsNameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/Sprite.h"
#include "level/LevelServices.h"
#include "level/ui/ButtonBoosterBehaviour.h"
#include "level/ui/LevelDialogs.h"

namespace ostrivo {
namespace {

constexpr float kBlackAlpha = 0.7f;

}  // namespace

void UIPopUpTakeReward::BindHandlers(engine::LayoutBinder& binder) {
    UIPopUp::BindHandlers(binder);
    binder.Bind("OnButtonGet", this, &UIPopUpTakeReward::OnButtonGet);
}

void UIPopUpTakeReward::OnLayoutLoaded(engine::Layout& layout) {
    UIPopUp::OnLayoutLoaded(layout);
    m_imgBlack = layout.Find<engine::Image>("ImgBlack");
    m_parentReward = layout.FindObject("RewardHolder")->transform();
    m_imgReward = layout.Find<engine::Image>("ImgReward");
    m_fxGetRewardStart = layout.FindObject("FxStart");
    m_fxGetRewardEnd = layout.FindObject("FxEnd");
    m_arrayUI.clear();
    for (const char* name : {"Panel", "Title", "BtnGet"}) m_arrayUI.emplace_back(layout.FindObject(name));
}

void UIPopUpTakeReward::Start() {
    LevelDialogs::AddCloseButtonTick(*this, *this);
    UIPopUp::Start();
    // Prepare may have recorded these already. Recording again here would store the scale of 1
    // that Prepare gives the holder instead of the one from the layout.
    if (!m_originalRecorded && m_parentReward) {
        m_originalRecorded = true;
        m_ogirinalRewardScale = m_parentReward->localScale();
        m_ogirinalRewardPosition = m_parentReward->localPosition();
    }
}

const std::string& UIPopUpTakeReward::RewardPicture() const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    if (!m_imgReward || !m_imgReward->sprite()) return none;
    return m_imgReward->sprite()->name();
}

void UIPopUpTakeReward::Prepare(TypeBoosterIngame type, bool isEndGame) {
    // The holder's resting place, for a dialog set up before its first frame.
    if (!m_originalRecorded && m_parentReward) {
        m_originalRecorded = true;
        m_ogirinalRewardScale = m_parentReward->localScale();
        m_ogirinalRewardPosition = m_parentReward->localPosition();
    }
    m_isRewardEndgame = isEndGame;
    Services().PlaySound(SoundsNameConfig::SOUND_STAR_APPEAR);
    int index = static_cast<int>(type);
    // The picture index is the enum value except here: Remove takes the last entry,
    // "icon_remove_dino", when the profile uses Spine2D. A type outside the array leaves the
    // picture as it was.
    if (type == TypeBoosterIngame::Remove && ProfileManager::Instance()->IsUseSpine2D()) index = 5;
    if (index >= 0 && index < static_cast<int>(m_arraytReward.size()) && m_imgReward) {
        m_imgReward->SetSprite(engine::Sprite::Find(m_arraytReward[static_cast<std::size_t>(index)]));
    }
    PlayEffect(m_fxGetRewardStart.get());
    if (m_imgReward) {
        engine::ShakeOptions shake;
        shake.vibrato = 6;
        shake.randomness = 90;
        shake.fadeOut = true;
        // The shake moves the picture's own transform, while the flight in OnButtonGet moves the
        // holder, so the two tweens do not write the same position.
        engine::DOShakePosition(engine::TweenModule::Get(), *m_imgReward->transform(), 1.0f, glm::vec3(10, 10, 0), shake)
            .SetEase(engine::Ease::InBounce);
    }
    if (m_parentReward) m_parentReward->SetLocalScale(glm::vec3(1));
}

// The button's position is read once, here, and its z is dropped; a button that moves later is not
// followed. With a null button the target point keeps its last value, {0, 0} at first.
void UIPopUpTakeReward::SetupReward(TypeBoosterIngame type, ButtonBoosterBehaviour* targetPos, bool isEndGame) {
    m_buttonBehaviour = targetPos;
    if (targetPos) {
        const glm::vec3 p = targetPos->transform()->position();
        m_targetPosFly = {p.x, p.y};
    }
    Prepare(type, isEndGame);
}

void UIPopUpTakeReward::SetupReward(TypeBoosterIngame type, glm::vec3 targetPos, bool isEndGame) {
    // Forgets the button of an earlier reward, so that the landing does not refresh it.
    m_buttonBehaviour.Reset();
    m_targetPosFly = {targetPos.x, targetPos.y};
    Prepare(type, isEndGame);
}

// Replays a one-shot burst: scale 0.3 to 1.6 while the image fades out, both in 0.6 s, then the
// object is switched off. Scale and alpha are set first because an earlier run leaves them at
// their end values.
void UIPopUpTakeReward::PlayEffect(engine::GameObject* fx) {
    if (!fx) return;
    fx->SetActive(true);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Transform& t = *fx->transform();
    t.SetLocalScale(glm::vec3(0.3f));
    if (auto* image = fx->GetComponent<engine::Image>()) {
        image->SetAlpha(1);
        engine::DOFade(tweens, *image, 0, 0.6f);
    }
    engine::Ref<engine::GameObject> life(fx);
    engine::DOScale(tweens, t, 1.6f, 0.6f).SetEase(engine::Ease::OutQuad).OnComplete([life] {
        if (life) life->SetActive(false);
    });
}

void UIPopUpTakeReward::OnButtonGet() {
    // A second press during the flight would start another timer and run OnOpenItem twice.
    // ClosePopUp clears the flag again.
    if (m_isRewardTaked) return;
    m_isRewardTaked = true;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    if (m_imgBlack) m_imgBlack->SetAlpha(0);
    for (auto& element : m_arrayUI) {
        if (element) element->SetActive(false);
    }
    PostEvent(this, EventInGameConfig::OnEnableButtonInGame);
    Services().PlaySound(SoundsNameConfig::SOUND_STAR_FLY);
    engine::Ref<UIPopUpTakeReward> self(this);
    if (m_parentReward) {
        engine::Transform& holder = *m_parentReward;
        engine::DOScale(tweens, holder, 0.5f, 0.2f);
        // The flight takes 1 s, so it lands half a second before the CloseAfterGet timer ends. The
        // button's view is refreshed only on landing.
        engine::DOMove(tweens, holder, glm::vec3(m_targetPosFly.x, m_targetPosFly.y, 0), 1.0f).OnComplete([self] {
            if (!self) return;
            if (ButtonBoosterBehaviour* button = self->m_buttonBehaviour.get()) button->RefreshView();
            if (self->m_imgReward) engine::DOScale(engine::TweenModule::Get(), *self->m_imgReward->transform(), 0.0f, 0.1f);
            self->PlayEffect(self->m_fxGetRewardEnd.get());
            if (self->m_isRewardEndgame && self->m_imgBlack) self->m_imgBlack->gameObject()->SetActive(false);
        });
    }
    // The close hangs on this timer and not on the flight, so it also comes when there is no
    // holder to move.
    tweens.DelayedCall(CloseAfterGet, [self] {
        if (!self) return;
        if (self->OnOpenItem) {
            auto action = self->OnOpenItem;  // the close clears it
            action();
        }
        self->ClosePopUp(true, false);
    }, false).SetTarget(this, [self] { return static_cast<bool>(self); });
}

void UIPopUpTakeReward::ClosePopUp(bool hasSound, bool closeByButtonBack) {
    OnOpenItem = nullptr;
    m_isRewardTaked = false;
    if (m_imgBlack) {
        m_imgBlack->gameObject()->SetActive(true);
        m_imgBlack->SetAlpha(kBlackAlpha);
    }
    for (auto& element : m_arrayUI) {
        if (element) element->SetActive(true);
    }
    if (m_parentReward) {
        // The tweens are killed before the values are restored; a flight still running would
        // otherwise overwrite them on its next step.
        engine::TweenModule::Get().Kill(m_parentReward.get());
        m_parentReward->SetLocalPosition(m_ogirinalRewardPosition);
        m_parentReward->SetLocalScale(m_ogirinalRewardScale);
    }
    if (m_imgReward) {
        engine::TweenModule::Get().Kill(m_imgReward->transform());
        m_imgReward->transform()->SetLocalScale(glm::vec3(1));
    }
    UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
}

}  // namespace ostrivo
