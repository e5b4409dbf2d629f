/*
 * Takes one reward icon from setup to its end: it gets its sprite, amount and final position,
 * slides to a slot, then waits, flies off and destroys its game object. SetupRewardItem has to
 * come before FlyAway, since the flight ends at the position stored there. The movement runs in
 * tweens that go on after the methods return, so their callbacks hold engine::Ref handles and test
 * them before use.
 */
#include "home/UIPopupTakeRewardAreaItem.h"

#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "home/HomeEffect.h"

namespace ostrivo {

void UIPopupTakeRewardAreaItem::OnLayoutLoaded(engine::Layout& layout) {
    m_imgItem = layout.Find<engine::Image>("ImgItem");
    m_txtItemValue = layout.Find<engine::Text>("TxtItemValue");
    m_fxStartActive = layout.FindObject("FxStartActive");
}

void UIPopupTakeRewardAreaItem::SetupRewardItem(const DecorateRewardDataModel& reward, glm::vec3 endPosition, bool isDino) {
    m_endRewardPosition = endPosition;
    // The reward type's number doubles as the index into m_arrayRewardSprite, so the two orders
    // must match; only Remove in the dinosaur theme leaves its own entry, for index 6.
    int sprite = static_cast<int>(reward.Type);
    if (reward.Type == TypeBoosterIngame::Remove && isDino) sprite = 6;
    m_spriteName = m_arrayRewardSprite[static_cast<std::size_t>(sprite)];
    if (engine::Image* image = m_imgItem.get()) {
        if (auto s = engine::Sprite::Find(m_spriteName)) image->SetSprite(std::move(s));
        engine::Color c = image->color();
        c.a = 1;
        image->SetColor(c);
    }
    if (m_txtItemValue) {
        // A coin reward of 50 reads "+ 50", a booster reward of 3 reads "x3".
        m_txtItemValue->SetText((reward.Type == TypeBoosterIngame::Coin ? "+ " : "x") + std::to_string(reward.Value));
    }
}

void UIPopupTakeRewardAreaItem::Reveal(glm::vec3 slotPosition) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::DOMove(tweens, *transform(), slotPosition, 0.3f).SetEase(engine::Ease::OutQuint);
    // The swell: up to 1.3 and back to 1 along the way.
    engine::Ref<engine::Transform> t(transform());
    // Two halves of 0.15 seconds fill the 0.3 seconds of the slide, so the icon is back at scale 1
    // as it reaches the slot.
    engine::DOScale(tweens, *transform(), 1.3f, 0.15f).OnComplete([t] {
        if (t) engine::DOScale(engine::TweenModule::Get(), *t, 1.0f, 0.15f);
    });
}

void UIPopupTakeRewardAreaItem::FlyAway(float delay) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Ref<UIPopupTakeRewardAreaItem> self(this);
    tweens
        .DelayedCall(delay,
                     [self] {
                         UIPopupTakeRewardAreaItem* me = self.get();
                         if (!me) return;
                         engine::TweenManager& tw = engine::TweenModule::Get();
                         if (me->m_fxStartActive) PlayHomeEffect(me->m_fxStartActive->transform());
                         engine::Ref<engine::Image> image = me->m_imgItem;
                         engine::DOMove(tw, *me->transform(), me->m_endRewardPosition, 1.0f)
                             .SetEase(engine::Ease::InExpo)
                             .OnComplete([image] {
                                 if (engine::Image* i = image.get()) {
                                     engine::Color c = i->color();
                                     c.a = 0;
                                     i->SetColor(c);
                                 }
                             });
                         // Runs 0.2 seconds longer than the move, so the object is destroyed only
                         // after the icon has arrived and turned transparent.
                         engine::DOScale(tw, *me->transform(), 0.6f, 1.2f)
                             .SetEase(engine::Ease::OutQuint)
                             .OnComplete([self] {
                                 if (UIPopupTakeRewardAreaItem* it = self.get()) engine::Destroy(it->gameObject());
                             });
                     })
        .SetTarget(this, [self] { return self.get() != nullptr; });
}

std::string UIPopupTakeRewardAreaItem::ValueText() const { return m_txtItemValue ? m_txtItemValue->text() : std::string(); }

}  // namespace ostrivo
