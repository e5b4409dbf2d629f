/*
 * Plays the overlay as one timed coroutine that OnEnable starts: fade in, hold, fade out, switch
 * off. CoupleBoatRemoved can cut it short at any point before the fade-out. Both ways end in
 * BeginFadeOut, where m_fadingOut makes sure that only the first one counts.
 */
#include "level/booster/UIPopupBooster.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "level/LevelServices.h"

namespace ostrivo {

void UIPopupBooster::OnLayoutLoaded(engine::Layout& layout) {
    background = layout.Find<engine::Image>("Background");
    blackPanel = layout.Find<engine::Image>("BlackPanel");
    // These pictures are optional: a layout without one of them simply shows fewer.
    for (const char* name : {"Content1", "Content2", "Content3"}) {
        if (engine::Image* image = layout.FindOptional<engine::Image>(name)) listShowContents.emplace_back(image);
    }
    engine::GameObject* octopus = layout.FindObject("Octopus");
    engine::SkeletonGraphic* figure = octopus->GetComponent<engine::SkeletonGraphic>();
    if (!figure) {
        figure = octopus->AddComponent<engine::SkeletonGraphic>();
        figure->SetSkeletonData("octopus");
    }
    m_animOctopus = figure;
}

void UIPopupBooster::OnEnable() {
    m_listeners.Add(EventInGameConfig::CoupleBoatRemoved, this, &UIPopupBooster::FadeOut);
    // Cleared for each showing, or an overlay that had faded out once would ignore every later
    // request to do so.
    m_fadingOut = false;
    m_routine = StartCoroutine(ShowRoutine());
}

void UIPopupBooster::OnDisable() {
    m_listeners.Clear();
    engine::TweenManager& tweens = engine::TweenModule::Get();
    if (background) tweens.Kill(background.get());
    if (blackPanel) tweens.Kill(blackPanel.get());
}

engine::Coroutine UIPopupBooster::ShowRoutine() {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    co_await engine::NextFrame();
    Services().PlaySound(SoundAppear);
    // Without a usable skeleton only the animation is left out; sounds, fades and timing go on as
    // usual.
    if (engine::SkeletonGraphic* figure = m_animOctopus.get(); figure && figure->valid()) {
        figure->animationState().ClearTracks();
        figure->animationState().SetAnimation(0, m_animationKey, false);
    }
    for (const auto& ref : listShowContents) {
        engine::Image* picture = ref.get();
        if (!picture) continue;
        picture->gameObject()->SetActive(true);
        tweens.Kill(picture);
        // Set after the old tween is killed, so that each showing fades in from nothing.
        picture->SetAlpha(0);
        engine::DOFade(tweens, *picture, 1, FadeTime);
    }
    if (blackPanel) {
        tweens.Kill(blackPanel.get());
        engine::DOFade(tweens, *blackPanel, BlackPanelAlpha, FadeTime);
    }
    if (background) {
        tweens.Kill(background.get());
        engine::DOFade(tweens, *background, 1, FadeTime);
    }
    co_await engine::WaitForSeconds(FadeTime);
    Services().PlaySound(SoundActive);
    // m_octopusTime counts from the start of the fade-in, so 1.9 - 0.4 leaves 1.5 s here. Keep it
    // at or above FadeTime, or this wait turns negative.
    co_await engine::WaitForSeconds(m_octopusTime - FadeTime);
    if (blackPanel) engine::DOFade(tweens, *blackPanel, 0, FadeTime);
    BeginFadeOut();
}

// Stops the coroutine first, since it would otherwise go on with its sound and its own fade-out.
void UIPopupBooster::FadeOut(const std::any&) {
    if (m_fadingOut) return;
    if (m_routine) StopCoroutine(m_routine);
    BeginFadeOut();
}

void UIPopupBooster::BeginFadeOut() {
    if (m_fadingOut) return;
    m_fadingOut = true;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Ref<UIPopupBooster> self(this);
    // With nothing to fade there is no tween whose end could switch the overlay off, so it happens
    // at once.
    if (!background) {
        SwitchOff();
        return;
    }
    // The fade-in may still be running if the removal ends within the first 0.4 s; the fade-out
    // then starts from the alpha reached so far.
    tweens.Kill(background.get());
    engine::DOFade(tweens, *background, 0, FadeTime).OnComplete([self] {
        if (UIPopupBooster* overlay = self.get()) overlay->SwitchOff();
    });
}

void UIPopupBooster::SwitchOff() {
    if (UIPopUpManager* manager = UIPopUpManager::Instance()) {
        manager->DisablePopUp(gameObject());
        // Falls through to switching itself off if the manager left the object active, so the
        // overlay goes away with or without a manager.
        if (!gameObject()->activeSelf()) return;
    }
    gameObject()->SetActive(false);
}

}  // namespace ostrivo
