/*
 * Draws one decoration item as built or unbuilt and plays its build animation, either as a
 * skeletal figure or as pictures that pop in. ReadLayoutProperties stores settings and node paths,
 * and OnLayoutLoaded turns the paths into references, so it has to run before the display methods.
 * Setup applies a resting state, AppearShow plays the build, and UpgradeAppear adds a later step
 * with effects and the final animation. Delayed steps hold a Ref to the item and test it when they
 * fire, because the item may be gone by then.
 */
#include "home/decorate/ItemDecorateHome.h"

#include <array>

#include "core/sound/SoundsNameConfig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutProperties.h"
#include "core/events/EventInGameConfig.h"
#include "core/events/EventDispatcherExtension.h"
#include "home/HomeEffect.h"
#include "home/decorate/DecorateAnimators.h"

namespace ostrivo {
namespace {

using C = EventInGameConfig;

// Seconds between the parts of a multi-part build: three parts appear at 0.4, 0.8 and 1.2 s.
constexpr float kPartStep = 0.4f;

// Changes the alpha alone and keeps the picture's tint; a missing picture is skipped.
void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

// Tolerates an empty reference, because nodes such as the foam are optional in a layout.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// Each scalar passes its member's present value as the fallback, so the defaults in the class
// apply where the layout is silent.
void ItemDecorateHome::ReadLayoutProperties(engine::LayoutProperties& p) {
    m_decorateID = p.GetInt("m_decorateID", m_decorateID);
    m_useSpineAnim = p.GetBool("m_useSpineAnim", m_useSpineAnim);
    m_hasFinalAnimation = p.GetBool("m_hasFinalAnimation", m_hasFinalAnimation);
    timeStartFinalAnim = p.GetFloat("timeStartFinalAnim", timeStartFinalAnim);
    TimeStartAnim = p.GetFloat("TimeStartAnim", TimeStartAnim);
    isMultiAnim = p.GetBool("isMultiAnim", isMultiAnim);
    m_decorateAnimation = static_cast<DecorateAnimationName>(p.GetInt("m_decorateAnimation", static_cast<int>(m_decorateAnimation)));
    m_decorateAnimationIdle =
        static_cast<DecorateAnimationIdleName>(p.GetInt("m_decorateAnimationIdle", static_cast<int>(m_decorateAnimationIdle)));
    m_soundNameItem = p.GetString("m_soundNameItem", m_soundNameItem);
    // Node paths from the item itself, found once the tree is built.
    for (const char* key : {"m_arrayImage", "m_arrayOpenFx", "m_parentContents", "m_arrayFinalAnims"}) {
        // Stored as key=path, in the order listed. That order matters later: open effect i is
        // played for part i.
        for (const std::string& path : p.GetStrings(key)) m_paths.push_back(std::string(key) + "=" + path);
    }
    for (const char* key : {"m_imageOn", "m_foam", "m_startFXPos"}) {
        if (p.Has(key)) m_paths.push_back(std::string(key) + "=" + p.GetString(key));
    }
}

void ItemDecorateHome::OnLayoutLoaded(engine::Layout&) {
    engine::Transform* self = transform();
    // A listed path that does not resolve throws, so a mistyped node name stops the load instead
    // of leaving an empty reference.
    const auto find = [&](const std::string& path) {
        engine::Transform* t = self->Find(path);
        if (!t) throw engine::LayoutError("item view '" + gameObject()->name() + "' has no '" + path + "'");
        return t->gameObject();
    };
    const auto image = [&](const std::string& path) {
        auto* img = find(path)->GetComponent<engine::Image>();
        if (!img) throw engine::LayoutError("item view '" + gameObject()->name() + "': '" + path + "' is not an image");
        return img;
    };
    for (const std::string& entry : m_paths) {
        // Splits at the first equals sign; the keys contain none, so a path may hold one itself.
        const std::size_t eq = entry.find('=');
        const std::string key = entry.substr(0, eq);
        const std::string path = entry.substr(eq + 1);
        if (key == "m_arrayImage") m_arrayImage.emplace_back(image(path));
        if (key == "m_arrayOpenFx") m_arrayOpenFx.emplace_back(find(path));
        if (key == "m_parentContents") m_parentContents.emplace_back(find(path));
        if (key == "m_arrayFinalAnims") m_arrayFinalAnims.emplace_back(find(path)->AddComponent<engine::Animator>(TriggerStates({}, "Idle")));
        if (key == "m_imageOn") m_imageOn = image(path);
        if (key == "m_foam") m_foam = find(path);
        if (key == "m_startFXPos") m_startFXPos = find(path)->transform();
    }
    // The paths have served their purpose, and clearing them keeps a repeated call from adding the
    // same nodes to the arrays again.
    m_paths.clear();
    // Content, Skeleton and FxSkeleton are looked up by fixed name and may be absent. Image mode
    // alone insists on Content, since that is the node it shows and hides.
    if (engine::Transform* content = self->Find("Content")) {
        m_parentContent = content->gameObject();
        m_anim = content->gameObject()->AddComponent<engine::Animator>(TriggerStates({"Open"}));
    }
    if (engine::Transform* skeleton = self->Find("Skeleton")) m_animItem = skeleton->gameObject()->GetComponent<engine::SkeletonGraphic>();
    if (engine::Transform* fx = self->Find("FxSkeleton")) m_animFx = fx->gameObject()->GetComponent<engine::SkeletonGraphic>();
    if (!m_useSpineAnim && !m_parentContent) throw engine::LayoutError("item view '" + gameObject()->name() + "' has no 'Content'");
    // The final animators know the flag that plays them.
    for (auto& anim : m_arrayFinalAnims) {
        // Works on a copy of the controller and hands it back at the end. Setting the flag leads
        // from Idle to Play, clearing it leads back.
        engine::AnimatorController c = anim->controller();
        c.parameters.push_back({playKey, engine::AnimatorParameterType::Bool, 0});
        c.states.push_back({"Play", 1, true});
        c.transitions.push_back({"Idle", "Play", {{playKey, engine::AnimatorConditionMode::If, 0}}, std::nullopt});
        c.transitions.push_back({"Play", "Idle", {{playKey, engine::AnimatorConditionMode::IfNot, 0}}, std::nullopt});
        anim->SetController(c);
    }
}

// The text is built from the enum's number, so the enumerators must stay in sequence: 3 gives
// "animation3", 0 gives "none".
std::string ItemDecorateHome::AnimationText() const {
    const int n = static_cast<int>(m_decorateAnimation);
    return n <= 0 ? std::string("none") : "animation" + std::to_string(n);
}
// Same scheme as AnimationText: 2 gives "idle_animation2".
std::string ItemDecorateHome::IdleText() const {
    const int n = static_cast<int>(m_decorateAnimationIdle);
    return n <= 0 ? std::string("none") : "idle_animation" + std::to_string(n);
}

// Applies the built or unbuilt look without the build animation, sound or open effects.
void ItemDecorateHome::Setup(bool isUnlocked) {
    if (m_useSpineAnim) {
        if (!m_arrayFinalAnims.empty()) m_arrayFinalAnims.front()->gameObject()->SetActive(isUnlocked);
        if (isUnlocked) {
            if (engine::SkeletonGraphic* skeleton = m_animItem.get()) skeleton->animationState().SetAnimation(0, IdleText(), true);
            if (!m_arrayImage.empty()) {
                engine::Ref<ItemDecorateHome> self(this);
                // The pictures wait TimeStartAnim, then take one second to appear. SetTarget ties
                // the pending call to this item.
                engine::TweenModule::Get().DelayedCall(TimeStartAnim, [self] {
                    if (self) self->FadeIn(self->m_arrayImage, 1, 1);
                }, false).SetTarget(this);
            }
        } else {
            for (auto& img : m_arrayImage) SetAlpha(img.get(), 0);
        }
        SetActive(m_foam, isUnlocked);
        return;
    }
    SetActive(m_parentContent, isUnlocked);
    for (auto& part : m_parentContents) SetActive(part, isUnlocked);
    if (!isUnlocked) {
        SetAlpha(m_imageOn.get(), 0);
        for (auto& img : m_arrayImage) SetAlpha(img.get(), 0);
    } else if (m_parentContent && m_parentContent->transform()->childCount() > 0) {
        // The picture is made opaque just when Content has children; with an empty Content its
        // alpha stays as it was.
        SetAlpha(m_imageOn.get(), 1);
    }
    SetActive(m_foam, isUnlocked);
}

void ItemDecorateHome::ShowHideItem(bool isShow) {
    if (m_useSpineAnim) {
        if (engine::SkeletonGraphic* skeleton = m_animItem.get()) {
            // Drops what the figure was playing, so it does not carry on with an old animation
            // when it is shown again.
            skeleton->animationState().ClearTracks();
            skeleton->gameObject()->SetActive(isShow);
        }
        SetActive(m_foam, isShow);
        if (!m_arrayFinalAnims.empty()) m_arrayFinalAnims.front()->gameObject()->SetActive(isShow);
    } else {
        ActivateFX(false);
        for (auto& img : m_arrayImage) SetAlpha(img.get(), 0);
        SetAlpha(m_imageOn.get(), 0);
        for (auto& part : m_parentContents) SetActive(part, false);
        SetActive(m_parentContent, false);
        SetActive(m_foam, false);
    }
    // The pictures end transparent in both modes, ready for a later FadeIn.
    for (auto& img : m_arrayImage) SetAlpha(img.get(), 0);
}

// Grows the node from nothing to full size in 0.6 s, overshooting a little through OutBack.
// Earlier tweens on it are killed first, or two of them would set the scale at once.
void ItemDecorateHome::Pop(engine::Transform* t) {
    if (!t) return;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(t);
    t->SetLocalScale(glm::vec3(0));
    engine::DOScale(tweens, *t, 1.0f, 0.6f).SetEase(engine::Ease::OutBack);
}

// Takes one of three paths: parts popping in one after another, a skeletal figure, or a single
// picture group. The isCutScene flag matters for the skeletal figure alone.
void ItemDecorateHome::AppearShow(bool isCutScene) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    engine::Ref<ItemDecorateHome> self(this);
    // Taken once at the start and copied into the delayed call, so the event reports this position
    // even if the item moves meanwhile.
    const glm::vec3 fxAt = StartFxPos() ? StartFxPos()->position() : transform()->position();
    if (!m_useSpineAnim) {
        if (m_anim) m_anim->SetEnabled(true);
        SetActive(m_parentContent, true);
    }
    if (!m_useSpineAnim && isMultiAnim) {
        if (m_anim) m_anim->SetTrigger("Open");
        for (std::size_t i = 0; i < m_parentContents.size(); ++i) {
            // Captures the index, not the part, and looks it up again when the call fires, since
            // the part may have been destroyed during the wait.
            tweens.DelayedCall(kPartStep * static_cast<float>(i + 1), [self, i, fxAt] {
                ItemDecorateHome* me = self.get();
                if (!me || i >= me->m_parentContents.size()) return;
                engine::GameObject* part = me->m_parentContents[i].get();
                if (!part) return;
                part->SetActive(true);
                auto* anim = part->GetComponent<engine::Animator>();
                // The animator is added the first time a part is opened and found again on later
                // runs.
                if (!anim) anim = part->AddComponent<engine::Animator>(TriggerStates({"Open"}));
                anim->SetEnabled(true);
                anim->SetTrigger("Open");
                me->Pop(part->transform());
                // There may be fewer effects than parts; parts beyond the last effect open without
                // one.
                if (i < me->m_arrayOpenFx.size() && me->m_arrayOpenFx[i]) {
                    me->m_arrayOpenFx[i]->transform()->SetPosition(part->transform()->position());
                    PlayHomeEffect(me->m_arrayOpenFx[i]->transform());
                }
                // Sent with the first part alone, so a multi-part build announces itself once, 0.4
                // s in.
                if (i == 0) PostEvent(me, C::OnOpenDecorateFX, fxAt);
            }, false).SetTarget(this);
        }
        // Half a second after the last part starts: three parts give 1.2 + 0.5 = 1.7 s, when the
        // last 0.6 s pop is nearly done.
        const float after = kPartStep * static_cast<float>(m_parentContents.size()) + 0.5f;
        tweens.DelayedCall(after, [self] {
            ItemDecorateHome* me = self.get();
            if (!me) return;
            if (me->m_imageOn) engine::DOFade(engine::TweenModule::Get(), *me->m_imageOn, 1.0f, 0.5f);
            me->FadeIn(me->m_arrayImage, 1, 0.5f);
        }, false).SetTarget(this);
        // Leaves before the shared PostEvent at the end, which would announce this build a second
        // time.
        return;
    }
    if (m_useSpineAnim) {
        // Has to come before the sound is played below, because it may replace the name read from
        // the layout.
        SetSoundName();
        if (engine::SkeletonGraphic* skeleton = m_animItem.get()) {
            skeleton->gameObject()->SetActive(true);
            if (isCutScene) {
                // Clearing the tracks stops the animation but not the pose it left behind, so the
                // setup pose is restored too.
                skeleton->animationState().ClearTracks();
                skeleton->SetToSetupPose();
            }
            skeleton->animationState().SetAnimation(0, AnimationText(), false);
            // Queued behind the build animation on the same track, so the figure goes on to its
            // idle loop without another call.
            skeleton->animationState().AddAnimation(0, IdleText(), true, TimeStartAnim);
        }
        // Silent unless a player was handed over through SetSoundPlayer and a name is known.
        if (m_playSound && !m_soundNameItem.empty()) m_playSound(m_soundNameItem);
        tweens.DelayedCall(TimeStartAnim, [self] {
            ItemDecorateHome* me = self.get();
            if (!me) return;
            SetActive(me->m_foam, true);
            me->FadeIn(me->m_arrayImage, 1, 1);
            // This flag guards the final animation here; UpgradeAppear starts it without asking.
            if (me->m_hasFinalAnimation) {
                if (engine::SkeletonGraphic* fx = me->m_animFx.get()) {
                    fx->gameObject()->SetActive(true);
                    fx->animationState().ClearTracks();
                    fx->animationState().SetAnimation(0, "vfx_dog", false);
                }
                me->OnPlayFinalAnim(true);
            }
        }, false).SetTarget(this);
    } else {
        if (m_anim) m_anim->SetTrigger("Open");
        Pop(m_parentContent ? m_parentContent->transform() : nullptr);
        if (!m_arrayOpenFx.empty() && m_arrayOpenFx.front()) {
            // The first effect alone is used on this path, moved to the item's own position.
            m_arrayOpenFx.front()->transform()->SetPosition(transform()->position());
            PlayHomeEffect(m_arrayOpenFx.front()->transform());
        }
        FadeIn(m_arrayImage, 1, 1);
        // Parts that carry a picture fade out during the same second in which m_arrayImage fades
        // in, so one set gives way to the other.
        for (auto& part : m_parentContents) {
            if (!part) continue;
            if (auto* img = part->GetComponent<engine::Image>()) engine::DOFade(tweens, *img, 0.0f, 1.0f);
        }
    }
    PostEvent(this, C::OnOpenDecorateFX, fxAt);
}

// Plays the normal build first, then the finishing step after both delays together: with the
// defaults, 1 + 0 = 1 s.
void ItemDecorateHome::UpgradeAppear() {
    AppearShow(false);
    engine::Ref<ItemDecorateHome> self(this);
    engine::TweenModule::Get().DelayedCall(TimeStartAnim + timeStartFinalAnim, [self] {
        ItemDecorateHome* me = self.get();
        if (!me) return;
        if (me->m_useSpineAnim) {
            // Sets the idle loop directly, replacing whatever the figure is still playing on track
            // 0.
            if (engine::SkeletonGraphic* skeleton = me->m_animItem.get()) skeleton->animationState().SetAnimation(0, me->IdleText(), true);
            engine::TweenModule::Get().DelayedCall(me->TimeStartAnim, [self] {
                if (self) SetActive(self->m_foam, true);
            }, false).SetTarget(me);
        }
        me->ActivateFX(true);
        PostEvent(me, C::OnSetStartEffectPos);
        me->OnPlayFinalAnim(true);
    }, false).SetTarget(this);
}

// Drives the first final animator. Its object is activated before the flag is set; stopping clears
// the flag but leaves the object active.
void ItemDecorateHome::OnPlayFinalAnim(bool isPlay) {
    if (m_arrayFinalAnims.empty() || !m_arrayFinalAnims.front()) return;
    engine::Animator* anim = m_arrayFinalAnims.front().get();
    if (isPlay) anim->gameObject()->SetActive(true);
    anim->SetBool(playKey, isPlay);
}

// Switching on goes through PlayHomeEffect, as in AppearShow; switching off just deactivates the
// objects.
void ItemDecorateHome::ActivateFX(bool isActivate) {
    for (auto& fx : m_arrayOpenFx) {
        if (!fx) continue;
        if (isActivate) {
            PlayHomeEffect(fx->transform());
        } else {
            fx->SetActive(false);
        }
    }
}

// Fades start from the alpha a picture has now, so one already at the target shows no change.
void ItemDecorateHome::FadeIn(const std::vector<engine::Ref<engine::Image>>& images, float alpha, float seconds) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    for (const auto& img : images) {
        if (img) engine::DOFade(tweens, *img, alpha, seconds);
    }
}

// Picks the sound by area and animation: m_decorateID 2 with animation3 reads entry 2 of the
// second table. An ID outside 1 to 5, or no animation, keeps the name from the layout.
void ItemDecorateHome::SetSoundName() {
    const int animation = static_cast<int>(m_decorateAnimation);
    if (m_decorateID < 1 || m_decorateID > 5 || animation < 1) return;
    const std::array<const std::array<const char*, 10>*, 5> areas{
        &SoundsNameConfig::ARRAY_SOUND_DECORATE1, &SoundsNameConfig::ARRAY_SOUND_DECORATE2, &SoundsNameConfig::ARRAY_SOUND_DECORATE3,
        &SoundsNameConfig::ARRAY_SOUND_DECORATE4, &SoundsNameConfig::ARRAY_SOUND_DECORATE5};
    const auto& sounds = *areas[static_cast<std::size_t>(m_decorateID - 1)];
    // Enum values start at 1 and table entries at 0, so animation10 reads entry 9, the last of the
    // ten.
    if (animation - 1 < static_cast<int>(sounds.size())) m_soundNameItem = sounds[static_cast<std::size_t>(animation - 1)];
}

// Goes by activity in the hierarchy, so an inactive ancestor also gives false.
bool ItemDecorateHome::IsShownBuilt() const {
    if (m_useSpineAnim) return m_animItem && m_animItem->gameObject()->activeInHierarchy();
    return m_parentContent && m_parentContent->activeInHierarchy();
}

// Items without a marked start position use their own transform.
engine::Transform* ItemDecorateHome::StartFxPos() const { return m_startFXPos ? m_startFXPos.get() : transform(); }

}  // namespace ostrivo
