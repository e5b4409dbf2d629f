/*
 * Runs the tutorial of a level: a text box that fades in and out, and an animated hand that taps
 * or drags over a boat. A countdown in Update posts LoadNextTutorial when it runs out, and
 * SetDelayShowTut arms it again. OnCreateBoatTutorial brings the boat to point at; the hand then
 * repeats its gesture in a coroutine until DisableTutorial clears m_isTutShowing. Box and hand run
 * independently, each with its own coroutines and tweens, and these have to be stopped before new
 * ones start. OnLayoutLoaded must come first, as it fills the widget references.
 */
#include "level/tutorial/UITutorial.h"

#include "engine/ui/LayoutProperties.h"

#include <string_view>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/profile/SaveSetting.h"
#include "core/visuals/UIExtensions.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/GameState.h"
#include "level/MainGameControllerSeams.h"
#include "level/boat/BoatTutorialData.h"
#include "services/TrackingEventName.h"

namespace ostrivo {
namespace {

using Events = EventInGameConfig;

constexpr float kBoxShowDelay = 0.1f;
// A drag pass lasts 0.67 + 0.5 + 0.5 + 0.2 = 1.87 s, a tap pass 0.67 + 0.2 = 0.87 s. kHandDrag and
// kHandBack are both tween length and wait, which keeps the hand's movement and the loop in step.
constexpr float kHandDown = 0.67f;
constexpr float kHandTap = 0.2f;
constexpr float kHandDrag = 0.5f;
constexpr float kHandHold = 0.5f;
constexpr float kHandBack = 0.2f;

RemoteConfigDataModel& Remote() { return GameManager::Instance()->RemoteConfigData(); }

// The search goes on behind the inserted text, so a replacement that contains the searched word is
// not replaced again. An empty search text would match at every position and never finish, hence
// the early return.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The hand's anchored position, as a tween drives it.
engine::Tweener<glm::vec3> MoveHand(engine::RectTransform& hand, const glm::vec3& to, float duration) {
    // The lambdas hold a plain pointer; the check through the captured anchor ends the tween once
    // the hand is gone. The same pointer is the key by which KillHandTweens finds it.
    engine::RectTransform* h = &hand;
    return engine::TweenModule::Get()
        .To<glm::vec3>([h] { return glm::vec3(h->anchoredPosition(), 0); },
                       [h](const glm::vec3& p) { h->SetAnchoredPosition({p.x, p.y}); }, to, duration)
        .SetTarget(h, [anchor = h->anchor()] { return anchor->object != nullptr; });
}

}  // namespace

// Counted from 0, whereas LevelShowTutWay is compared with level + 1.
int UITutorial::LevelIndex() { return ProfileManager::Instance()->Level(); }

void UITutorial::BindHandlers(engine::LayoutBinder& binder) { binder.Bind("ObButtonOK", this, &UITutorial::ObButtonOK); }

void UITutorial::OnLayoutLoaded(engine::Layout& layout) {
    m_bgTutorialBox = layout.Find<engine::Image>("TutorialBox");
    m_textContent = layout.Find<engine::Text>("TxtContent");
    m_tutHand = layout.Find<engine::RectTransform>("Hand");
    m_textMoves = layout.FindOptional<engine::Text>("TxtMoves");
    engine::GameObject* hand = m_tutHand->gameObject();
    engine::SkeletonGraphic* figure = hand->GetComponent<engine::SkeletonGraphic>();
    // A hand that comes from the layout without a figure gets one here, so PlayHand has something
    // to animate.
    if (!figure) {
        figure = hand->AddComponent<engine::SkeletonGraphic>();
        figure->SetSkeletonData("hand");
    }
    m_animHand = figure;
    // The layout's own alphas are the targets of later fade-ins. They must be read before the
    // first ShowBox, which sets both to 0.
    m_boxAlpha = m_bgTutorialBox->color().a;
    m_textAlpha = m_textContent->color().a;
}

void UITutorial::Start() {
    if (!m_mainCanvas) m_mainCanvas = gameObject()->GetComponentInParent<engine::Canvas>();
    if (!m_mainCamera) m_mainCamera = engine::Camera::main();
}

// Each registration needs its twin in OnDisable with the same event and method; change the two
// lists together.
void UITutorial::OnEnable() {
    RegisterListener(this, Events::OnDisableTutorial, &UITutorial::DisableTutorial);
    RegisterListener(this, Events::OnNewGameStart, &UITutorial::OnStartNewLevel);
    RegisterListener(this, Events::ChangeContentTutorial, &UITutorial::ChangeContentTutorial);
    RegisterListener(this, Events::ChangeTutorialPos, &UITutorial::ChangeTutorialPos);
    RegisterListener(this, Events::OnCreateBoatTutorial, &UITutorial::CreateTutorialInThis);
    RegisterListener(this, Events::SetDelayLoadTutorial, &UITutorial::SetDelayShowTut);
}

void UITutorial::OnDisable() {
    RemoveListener(this, Events::OnDisableTutorial, &UITutorial::DisableTutorial);
    RemoveListener(this, Events::OnNewGameStart, &UITutorial::OnStartNewLevel);
    RemoveListener(this, Events::ChangeContentTutorial, &UITutorial::ChangeContentTutorial);
    RemoveListener(this, Events::ChangeTutorialPos, &UITutorial::ChangeTutorialPos);
    RemoveListener(this, Events::OnCreateBoatTutorial, &UITutorial::CreateTutorialInThis);
    RemoveListener(this, Events::SetDelayLoadTutorial, &UITutorial::SetDelayShowTut);
}

void UITutorial::Update() {
    if (m_delayTimeShowTut > 0) m_delayTimeShowTut -= engine::Time::deltaTime();
    if (m_delayTimeShowTut <= 0 && !m_isCalledShowTut) {
        // Set before posting: if a handler calls SetDelayShowTut during the event, its reset of
        // this flag must survive. The flag also limits each countdown to one post, as the timer
        // stays at or below 0 afterwards.
        m_isCalledShowTut = true;
        PostEvent(this, Events::LoadNextTutorial);
    }
    if (m_hasTutorial && engine::Input::GetMouseButtonDown(0)) {
        engine::Preferences* prefs = SaveSetting::Prefs();
        // The stored 1 lets only the first press be logged, across later runs too. Without
        // preferences nothing is logged.
        if (prefs && KSPlayerPrefsDefine::GetInt(*prefs, KSPlayerPrefsDefine::FIRST_TIME_PLAY_GAME_ACTION) == 0) {
            prefs->SetInt(KSPlayerPrefsDefine::FIRST_TIME_PLAY_GAME_ACTION, 1);
            LevelSeams::Services().LogEvent(TrackingEventName::FIRST_GAME_START_ACTION);
        }
    }
}

// any_cast needs the exact type, so each number type is tried in turn. Any other payload leaves 0
// seconds, and the next Update posts straight away.
void UITutorial::SetDelayShowTut(const std::any& sender) {
    float seconds = 0;
    if (const float* f = std::any_cast<float>(&sender)) seconds = *f;
    if (const double* d = std::any_cast<double>(&sender)) seconds = static_cast<float>(*d);
    if (const int* i = std::any_cast<int>(&sender)) seconds = static_cast<float>(*i);
    m_delayTimeShowTut = seconds;
    m_isCalledShowTut = false;
}

void UITutorial::OnStartNewLevel(const std::any&) {
    const int level = LevelIndex();
    m_hasTutorial = level == 0;
    m_isTutOnceShowed = false;
    if (m_hasTutorial) {
        if (m_textContent) m_textContent->SetText(ForTheme(m_textContent->text()));
        ShowBox();
        PostEvent(this, Events::OnDisableButtonInGame);
        if (m_setupButtonTool) m_setupButtonTool();
    }
    const RemoteConfigDataModel& remote = Remote();
    // With MinLevelToShowTutorial 3 and LevelShowTutWay 6, levels 3, 4 and 6 to 9 get the hint
    // timer; level 5 does not, because 5 + 1 is 6.
    if (level >= remote.MinLevelToShowTutorial && level <= 9 && level + 1 != remote.LevelShowTutWay && !m_isTutOnceShowed) {
        m_isTutOnceShowed = true;
        SetDelayShowTut(HintAfterHesitation);
    }
}

std::string UITutorial::ForTheme(std::string text) const {
    if (ProfileManager::Instance()->IsUseSpine2D()) ReplaceAll(text, m_textBoat, m_textDino);
    return text;
}

// The payload must be a std::string; a string literal passed as const char* fails the cast and is
// ignored.
void UITutorial::ChangeContentTutorial(const std::any& sender) {
    const std::string* given = std::any_cast<std::string>(&sender);
    if (!given || !m_textContent) return;
    const std::string text = ForTheme(*given);
    // Compared after ForTheme, because the widget holds the themed text. Comparing the raw text
    // would fade the box in again for content that has not changed.
    if (text == m_textContent->text()) return;
    m_textContent->SetText(text);
    ShowBox();
}

void UITutorial::ReadLayoutProperties(engine::LayoutProperties& properties) {
    m_boxRaise = properties.GetFloat("boxRaise", BoxRaise);
}

void UITutorial::ChangeTutorialPos(const std::any&) {
    if (m_isPosChanged || !m_bgTutorialBox) return;
    // The raise is added to the current position, so without this flag every further event would
    // lift the box higher.
    m_isPosChanged = true;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_bgTutorialBox->transform())) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(0, m_boxRaise));
    }
    if (!Remote().IsUseTollgroveFolow) {
        if (m_hideRoutine) StopCoroutine(m_hideRoutine);
        m_hideRoutine = StartCoroutine(HideBoxAfter(BoxHideAfter));
    }
}

// World offset from the start to the end of the drag, along the boat's heading on the ground
// plane. Yaw 90 with Back gives (-HandShift, 0, 0). Only exact quarter turns match; any other yaw
// gives no offset, and the hand's end equals its start.
glm::vec3 UITutorial::HandEndOffset(float yaw, HitDirection direction) {
    const float sign = direction == HitDirection::Back ? -1.0f : 1.0f;
    const float y = engine::Transform::NormalizeAngle(yaw);
    if (y == 0) return {0, 0, sign * HandShift};
    if (y == 90) return {sign * HandShift, 0, 0};
    if (y == 180) return {0, 0, -sign * HandShift};
    if (y == 270) return {-sign * HandShift, 0, 0};
    return glm::vec3(0);
}

// Without a canvas or camera the world position is returned unchanged.
glm::vec3 UITutorial::ToCanvas(const glm::vec3& world) const {
    engine::Canvas* canvas = m_mainCanvas.get();
    const engine::Camera* camera = m_mainCamera ? m_mainCamera.get() : engine::Camera::main();
    if (!canvas || !camera) return world;
    const glm::vec2 p = UIExtensions::UIToWorldPosition(*canvas, *camera, world);
    return {p.x, p.y, 0};
}

// Further requests are ignored while a hand is showing. The flag is set only after a target is
// found, so a request without Center and Boat does not block the next one.
void UITutorial::CreateTutorialInThis(const std::any& sender) {
    const BoatTutorialData* data = std::any_cast<BoatTutorialData>(&sender);
    if (!data || m_isTutShowing) return;
    engine::Transform* center = data->Center ? data->Center : data->Boat;
    if (!center) return;
    m_isTutShowing = true;
    const float yaw = data->Boat ? data->Boat->localEulerAngles().y : center->eulerAngles().y;
    m_handPath.FirstTransPos = center->position();
    m_handPath.EndTransPos = m_handPath.FirstTransPos + HandEndOffset(yaw, data->Direction);
    // Both ends are converted once, so the hand keeps this path even if the camera or the boat
    // moves during the loop.
    m_handPath.FirstPos = ToCanvas(m_handPath.FirstTransPos);
    m_handPath.EndPos = ToCanvas(m_handPath.EndTransPos);
    const bool firstLevel = LevelIndex() == 0;
    if (firstLevel) ShowBox();
    KillHandTweens();
    // A loop ended by DisableTutorial may still be inside a pass. With m_isTutShowing true again
    // it would carry on beside the new one, and both would move the hand.
    if (m_handRoutine) StopCoroutine(m_handRoutine);
    m_handRoutine = StartCoroutine(TutorialActive());
    if (firstLevel) ++m_indexShowTutTarget;
}

// The flag is read only at the end of a pass, so after DisableTutorial the rest of the pass still
// runs on the hidden hand. The hand is made visible only at the start of a pass.
engine::Coroutine UITutorial::TutorialActive() {
    do {
        engine::RectTransform* hand = m_tutHand.get();
        if (!hand) co_return;
        hand->SetAnchoredPosition({m_handPath.FirstPos.x, m_handPath.FirstPos.y});
        hand->gameObject()->SetActive(true);
        PlayHand(AnimHandDown);
        co_await engine::WaitForSeconds(kHandDown);
        if (LevelIndex() == TapLevel) {
            PlayHand(AnimHandTap);
            co_await engine::WaitForSeconds(kHandTap);
        } else {
            PlayHand(AnimHandDrag);
            // The reference is tested again after each wait, since the hand may have been
            // destroyed in the meantime.
            if (m_tutHand) MoveHand(*m_tutHand, m_handPath.EndPos, kHandDrag);
            co_await engine::WaitForSeconds(kHandDrag);
            PlayHand(AnimHandTap);
            co_await engine::WaitForSeconds(kHandHold);
            if (m_tutHand) MoveHand(*m_tutHand, m_handPath.FirstPos, kHandBack);
            co_await engine::WaitForSeconds(kHandBack);
        }
    } while (m_isTutShowing);
}

void UITutorial::PlayHand(const char* animation) {
    engine::SkeletonGraphic* figure = m_animHand.get();
    if (figure && figure->valid()) figure->animationState().SetAnimation(0, animation, true);
    m_handAnimation = animation;
}

void UITutorial::DisableTutorial(const std::any&) {
    m_isTutOnceShowed = true;
    // Silences a countdown still running. SetDelayShowTut further down clears this flag again, so
    // it has to be called after this line.
    m_isCalledShowTut = true;
    const RemoteConfigDataModel& remote = Remote();
    const int level = LevelIndex();
    const bool makeWay = level + 1 == remote.LevelShowTutWay;
    const bool boxShown = m_bgTutorialBox && m_bgTutorialBox->gameObject()->activeSelf();
    // With IsUseTollgroveFolow the box has no hide timer of its own, so it is closed here: always
    // below level 7, later only if it is visible. The level that shows the way closes it in either
    // mode.
    if ((remote.IsUseTollgroveFolow && level < 7) || makeWay || (remote.IsUseTollgroveFolow && boxShown)) FadeOutBox();
    KillHandTweens();
    HideHand();
    // With MinLevelToShowTutorial 5, levels 0, 1, 2 and 4 get another hint after the move; level 3
    // gets one only if it is the level that shows the way.
    if ((level < remote.MinLevelToShowTutorial && level != 3) || makeWay) SetDelayShowTut(HintAfterMove);
    if (level == 0) FadeOutBox();
    m_isTutShowing = false;
}

void UITutorial::ObButtonOK() {
    HideHand();
    if (m_bgTutorialBox) m_bgTutorialBox->gameObject()->SetActive(false);
    LevelGameState::Set(GameState::Playing);
}

// Both older routines are stopped because each ends in FadeOutBox and would close the newly opened
// box too early.
void UITutorial::ShowBox() {
    if (m_showRoutine) StopCoroutine(m_showRoutine);
    if (m_hideRoutine) StopCoroutine(m_hideRoutine);
    m_showRoutine = StartCoroutine(IEShowTutorialContent());
}

engine::Coroutine UITutorial::IEShowTutorialContent() {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    if (!m_bgTutorialBox || !m_textContent) co_return;
    // A fade-out still running would go on lowering the alpha and switch the box off at its end.
    tweens.Kill(m_bgTutorialBox.get());
    tweens.Kill(m_textContent.get());
    m_bgTutorialBox->SetAlpha(0);
    m_textContent->SetAlpha(0);
    co_await engine::WaitForSeconds(kBoxShowDelay);
    // The widgets may have gone during the wait, so they are tested a second time.
    if (!m_bgTutorialBox || !m_textContent) co_return;
    m_bgTutorialBox->gameObject()->SetActive(true);
    engine::DOFade(tweens, *m_bgTutorialBox, m_boxAlpha, FadeTime);
    // The text starts when the box has finished fading in, so everything is visible 0.1 s plus
    // twice FadeTime after ShowBox.
    engine::DOFade(tweens, *m_textContent, m_textAlpha, FadeTime).SetDelay(FadeTime);
    if (Remote().IsUseTollgroveFolow) co_return;
    // Counted from the start of the fade-in, so the time in full view is shorter than
    // BoxHideAfter.
    co_await engine::WaitForSeconds(BoxHideAfter);
    FadeOutBox();
}

engine::Coroutine UITutorial::HideBoxAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    FadeOutBox();
}

// DisableTutorial can call this twice in a row; the second call kills the first fades and starts
// them again from the current alpha.
void UITutorial::FadeOutBox() {
    if (!m_bgTutorialBox || !m_textContent) return;
    // A box still waiting out its show delay must not open after this.
    if (m_showRoutine) StopCoroutine(m_showRoutine);
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(m_bgTutorialBox.get());
    tweens.Kill(m_textContent.get());
    engine::DOFade(tweens, *m_textContent, 0, FadeTime);
    // The callback keeps a Ref instead of a raw pointer, so it can tell whether the box still
    // exists when the fade ends. The box is switched off only then, or the fade would not be seen.
    engine::Ref<engine::Image> box = m_bgTutorialBox;
    engine::DOFade(tweens, *m_bgTutorialBox, 0, FadeTime).OnComplete([box] {
        if (engine::Image* b = box.get()) b->gameObject()->SetActive(false);
    });
}

void UITutorial::HideHand() {
    if (m_tutHand) m_tutHand->gameObject()->SetActive(false);
}

// Stops the movement only. The loop in m_handRoutine goes on and would start new tweens, so
// CreateTutorialInThis stops it separately.
void UITutorial::KillHandTweens() {
    if (m_tutHand) engine::TweenModule::Get().Kill(m_tutHand.get());
}

}  // namespace ostrivo
