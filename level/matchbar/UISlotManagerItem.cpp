/*
 * Builds and drives one pooled icon of the match bar, from its placement in a slot to its merge
 * with a partner. AddItemToSlot places it, ShowSlot brings it in as a picture or as an animated
 * figure, ChangePosition slides it along, and MergeItemToCouple plays the ending and gives it back
 * to the pool. ShowSlot's choice is kept in m_iconSpineUsed and later picks the merge routine, so
 * showing has to come before merging. Waits run as coroutines and movement as tweens; OnDespawned
 * drops both so that the object can be used again.
 */
#include "level/matchbar/UISlotManagerItem.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/tween/TweenShortcuts.h"
#include "core/config/OstrivoConfig.h"
#include "level/ui/LevelScreenSprites.h"
#include "level/ui/UIFlashEffect.h"

namespace ostrivo {
namespace {

// The icon template's own appear animation, which brings the picture in from scale 0.
constexpr float kPictureAppearSeconds = 0.25f;
constexpr float kFigureDelay = 0.025f;
// Both back-to-pool waits start once timeMerge is over: a picture pair with timeMerge 0.3 goes
// back after 2.3 s. This one must stay longer than kPopSeconds, or the icon would vanish in
// mid-pop.
constexpr float kSpriteBackToPool = 2.0f;
constexpr float kSpineBackToPool = 1.5f;
constexpr float kSpineEffectDelay = 0.2f;
constexpr float kPopSeconds = 0.3f;
constexpr float kIconSize = 130;  // a slot is 150 wide

// Side of the square figure: 0.66 * 130 = 85.8 for Small, 0.83 * 130 = 107.9 for Medium, the full
// 130 for any other value.
float FigureSide(BoatType size) {
    switch (size) {
        case BoatType::Small: return 0.66f * kIconSize;
        case BoatType::Medium: return 0.83f * kIconSize;
        default: return kIconSize;
    }
}

// The particle system is optional: the image bursts built in CreateTemplate have none and are
// shown by the activation alone.
void Play(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

// The picture, the figure and both bursts are children that start inactive, so a new icon shows
// nothing until ShowSlot. No animator is set here; until SetAnimBoatSlot is called, SetAction only
// records its flag.
engine::GameObject* UISlotManagerItem::CreateTemplate(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({kIconSize, kIconSize});
    auto* item = go->AddComponent<UISlotManagerItem>();
    engine::GameObject* icon = engine::GameObject::CreateWith<engine::RectTransform>("IconItem", go->transform());
    static_cast<engine::RectTransform*>(icon->transform())->SetSizeDelta({kIconSize, kIconSize});
    auto* image = icon->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    icon->SetActive(false);
    item->SetImgIconItem(image);
    engine::GameObject* figure = engine::GameObject::CreateWith<engine::RectTransform>("Animation", go->transform());
    static_cast<engine::RectTransform*>(figure->transform())->SetSizeDelta({kIconSize, kIconSize});
    item->SetAnimation(figure->AddComponent<engine::SkeletonGraphic>());
    figure->SetActive(false);
    // Where a pair meets: a burst that flashes once each time it is shown (gold on the sea, green
    // in the dinosaurs' jungle).
    auto effect = [&](const char* effectName, engine::Color tint) {
        engine::GameObject* fx = engine::GameObject::CreateWith<engine::RectTransform>(effectName, go->transform());
        static_cast<engine::RectTransform*>(fx->transform())->SetSizeDelta({kIconSize * 1.3f, kIconSize * 1.3f});
        auto* picture = fx->AddComponent<engine::Image>();
        picture->SetSprite(engine::Sprite::Find(LevelScreenSprites::SlotMerge));
        picture->SetColor(tint);
        picture->SetRaycastTarget(false);
        fx->AddComponent<UIFlashEffect>();
        fx->SetActive(false);
        return fx;
    };
    // C++ leaves the order in which the two arguments are evaluated open, so nothing may rely on
    // which burst is the earlier child.
    item->SetMergeEffects(effect("MergeBoat", {1, 1, 1, 1}), effect("FxMergeDino", {0.6f, 1, 0.5f, 1}));
    return go;
}

void UISlotManagerItem::SetImgIconItem(engine::Image* image) { m_imgIconItem = image; }

void UISlotManagerItem::SetAnimation(engine::SkeletonGraphic* figure) { m_animation = figure; }

void UISlotManagerItem::SetAnimBoatSlot(engine::Animator* animator) { m_animBoatSlot = animator; }

void UISlotManagerItem::SetMergeEffects(engine::GameObject* mergeBoat, engine::GameObject* fxMergeDino) {
    m_mergeBoat = mergeBoat;
    m_fxMergeDino = fxMergeDino;
}

// The bursts, the index and the position are not reset here; AddItemToSlot does that on the next
// use.
void UISlotManagerItem::OnDespawned() {
    // A pooled icon comes back for another boat: nothing of this one may move it later.
    KillTweens();
    // A wait left over from ShowFigureAfter or a merge would otherwise resume on the reused icon
    // and show the old figure or despawn it early.
    StopAllCoroutines();
    m_pictureShown = m_figureShown = m_mergeEffectShown = m_iconSpineUsed = false;
    m_figureAnimation.clear();
    SetAction(false);
    if (m_imgIconItem) m_imgIconItem->gameObject()->SetActive(false);
    if (m_animation) m_animation->gameObject()->SetActive(false);
}

float UISlotManagerItem::PositionX() const { return transform()->localPosition().x; }
float UISlotManagerItem::PositionY() const { return transform()->localPosition().y; }

// A slide still running is killed first, since it would overwrite the position set here. Slot 0
// lies at x = 118, slot 3 at 118 + 3 * 150 = 568.
void UISlotManagerItem::AddItemToSlot(int indexSlot) {
    engine::TweenModule::Get().Kill(transform());
    m_itemIndex = indexSlot;
    transform()->SetLocalPosition({SlotX(static_cast<float>(indexSlot)), SlotPosBaseY, 0});
    m_mergeEffectShown = false;
    if (m_mergeBoat) m_mergeBoat->SetActive(false);
    if (m_fxMergeDino) m_fxMergeDino->SetActive(false);
}

// The index changes at once and the position follows, so during a slide ItemIndex is ahead of
// PositionX.
void UISlotManagerItem::ChangePosition(int direction) {
    m_itemIndex += direction;
    const float target = SlotX(static_cast<float>(m_itemIndex));
    const float speed = m_moveSpeed > 0 ? m_moveSpeed : 1;
    // The time comes from the distance really left, so a call in mid-slide keeps the same average
    // speed. One full slot at the template speed takes 150 / 50 = 3 s; the fallback speed of 1
    // avoids a division by zero.
    SlideTo(target, std::fabs(target - PositionX()) / speed, false);
}

float UISlotManagerItem::ShowSlot(const std::string& sprite, bool figure, const std::string& spineAsset,
                                  const std::string& skinName) {
    m_picture = sprite;
    if (!figure) {
        m_pictureShown = true;
        m_figureShown = false;
        if (m_imgIconItem) {
            m_imgIconItem->gameObject()->SetActive(true);
            m_imgIconItem->SetSprite(engine::Sprite::Find(sprite));
            // The native size comes from the sprite, so without one the rect keeps the size it
            // had.
            if (m_imgIconItem->sprite()) m_imgIconItem->SetNativeSize();
        }
        // Set at once, so that a scale left from an earlier use is not seen before the tween's
        // first step.
        SetPictureScale(0);
        // The tween's callback holds a bare this, so the tween is tied to the component's life
        // through this target.
        engine::TweenTargetInfo target = engine::TweenTargetOf(*this);
        engine::TweenModule::Get()
            .Value<float>(0.0f, 1.0f, kPictureAppearSeconds, [this](const float& s) { SetPictureScale(s); })
            .SetEase(engine::Ease::OutBack)
            .SetTarget(target.key, target.alive);
        return m_timeInsert;
    }
    // The picture branch leaves this flag alone: an icon shown as a figure counts as one until
    // OnDespawned clears it.
    m_iconSpineUsed = true;
    m_pictureShown = false;
    if (m_imgIconItem) m_imgIconItem->gameObject()->SetActive(false);
    if (m_animation) m_animation->gameObject()->SetActive(false);
    // Kept in members because the figure is built only after the wait, when the caller's strings
    // may be gone.
    m_figureAsset = spineAsset;
    m_figureSkin = skinName;
    StartCoroutine(ShowFigureAfter(kFigureDelay));
    return kFigureDelay + m_timeInsert;
}

engine::Coroutine UISlotManagerItem::ShowFigureAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    m_figureShown = true;
    if (engine::SkeletonGraphic* figure = m_animation.get()) {
        // Pairs need the same size: the figure's room in the slot grows with the boat's.
        const float side = FigureSide(SlotData.BoatType);
        static_cast<engine::RectTransform*>(figure->transform())->SetSizeDelta({side, side});
        figure->gameObject()->SetActive(true);
        // Skin, animation and data are handed over before Initialize, so the figure is built with
        // them in place.
        figure->SetInitialSkinName(m_figureSkin);
        figure->SetStartingAnimation(animPopUpString, false);
        figure->SetSkeletonData(m_figureAsset);
        figure->Initialize(true);
    }
    PlayFigure(animPopUpString);  // once, not looping
}

// The name is recorded even without a valid figure, so FigureAnimation still answers.
void UISlotManagerItem::PlayFigure(const char* animation) {
    m_figureAnimation = animation;
    if (engine::SkeletonGraphic* figure = m_animation.get(); figure && figure->valid()) {
        figure->animationState().SetAnimation(0, animation, false);
    }
}

// isDino matters to pictures only; the figure path always shows the dinosaur burst. Without a
// slotBase the icon takes its own position as the base.
void UISlotManagerItem::MergeItemToCouple(bool isBase, float timeMerge, UISlotManagerItem* slotBase, bool isDino) {
    if (m_iconSpineUsed) {
        StartCoroutine(MergeSpine(isBase, timeMerge, slotBase ? slotBase : this));
    } else {
        StartCoroutine(MergeSprite(isBase, timeMerge, isDino));
    }
}

engine::Coroutine UISlotManagerItem::MergeSprite(bool isBase, float timeMerge, bool isDino) {
    // The two meet half-way between their slots.
    const float slot = static_cast<float>(m_itemIndex) + (isBase ? -0.5f : 0.5f);
    // The base is the right-hand icon. For slots 2 and 3 both reach slot 2.5: 3 - 0.5 and 2 + 0.5,
    // which is x = 118 + 2.5 * 150 = 493.
    SlideTo(SlotX(slot), timeMerge, false);
    co_await engine::WaitForSeconds(timeMerge);
    // Only one of the two shows the burst, so a pair flashes once.
    if (!isBase) ShowMergeEffect(isDino);
    SetAction(true);
    // The pair pops away where it met.
    engine::TweenTargetInfo target = engine::TweenTargetOf(*this);
    engine::TweenModule::Get()
        .Value<float>(m_pictureScale, 0.0f, kPopSeconds, [this](const float& s) { SetPictureScale(s); })
        .SetEase(engine::Ease::InBack)
        .SetTarget(target.key, target.alive);
    co_await engine::WaitForSeconds(kSpriteBackToPool);
    ReturnToPool();
}

engine::Coroutine UISlotManagerItem::MergeSpine(bool isBase, float timeMerge, UISlotManagerItem* slotBase) {
    PlayFigure(animPopDownString);
    // Both icons aim at the base's x minus m_offsetXAnim: with the base at 418 that is 398. The
    // partner reads the position here, so its merge must start before the base has moved.
    const float baseX = slotBase->PositionX();
    SlideTo(isBase ? PositionX() - m_offsetXAnim : baseX - m_offsetXAnim, timeMerge, true);
    if (isBase) {
        co_await engine::WaitForSeconds(kSpineEffectDelay);
        ShowMergeEffect(true);
        // Waits out the rest of timeMerge: 0.5 gives 0.2 + 0.3. If timeMerge is below 0.2, the
        // base still waits 0.2 s and so returns later than its partner.
        co_await engine::WaitForSeconds(timeMerge > kSpineEffectDelay ? timeMerge - kSpineEffectDelay : 0);
    } else {
        co_await engine::WaitForSeconds(timeMerge);
    }
    co_await engine::WaitForSeconds(kSpineBackToPool);
    ReturnToPool();
}

void UISlotManagerItem::RemoveSlot(int /*index*/) { SetAction(true); }

void UISlotManagerItem::ReturnToPool() {
    if (engine::GameObject* go = gameObject()) engine::Engine::Current().pool().Despawn(go);
}

// One slide at a time, as two tweens on the same x would fight. InQuart gathers speed towards the
// meeting point, OutQuart brakes into the slot.
void UISlotManagerItem::SlideTo(float x, float duration, bool inQuart) {
    engine::TweenModule::Get().Kill(transform());
    engine::DOLocalMoveX(engine::TweenModule::Get(), *transform(), x, duration)
        .SetEase(inQuart ? engine::Ease::InQuart : engine::Ease::OutQuart);
}

void UISlotManagerItem::SetAction(bool on) {
    m_actionOn = on;
    if (m_animBoatSlot && m_animBoatSlot->HasParameter(OstrivoConfig::Action)) {
        m_animBoatSlot->SetBool(OstrivoConfig::Action, on);
    }
}

void UISlotManagerItem::ShowMergeEffect(bool isDino) {
    m_mergeEffectShown = true;
    Play(isDino ? m_fxMergeDino.get() : m_mergeBoat.get());
}

// The scale is also kept in a member, which gives the pop tween in MergeSprite its starting value
// even without an image widget.
void UISlotManagerItem::SetPictureScale(float scale) {
    m_pictureScale = scale;
    if (m_imgIconItem) m_imgIconItem->transform()->SetLocalScale({scale, scale, 1});
}

void UISlotManagerItem::KillTweens() {
    if (!engine::Engine::TryCurrent()) return;
    // Slides are keyed by the transform and the picture's scaling by the component, so both keys
    // have to be killed.
    engine::TweenModule::Get().Kill(transform());
    engine::TweenModule::Get().Kill(this);
}

}  // namespace ostrivo
