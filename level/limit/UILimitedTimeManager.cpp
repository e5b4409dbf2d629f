/*
 * Runs a level's time or step limit and keeps the result in plain fields that LateUpdate copies to
 * the widgets. SetLimitTime or SetLimitStep resets the state; after that, events drive it. A boat
 * move starts the clock or takes one move, and Update counts time down only after the bar's
 * opening slide. Running out locks the boats and opens the end popup, at once for time (-1) and
 * after a delay for steps (1). The tip has its own timer and fade, which run whatever the limit
 * is.
 */
#include "level/limit/UILimitedTimeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "level/GameState.h"
#include "level/LevelMapLoader.h"
#include "level/LevelServices.h"

namespace ostrivo {
namespace {

using Config = EventInGameConfig;

constexpr float kSlideSeconds = 1;
constexpr float kStartSlideDelay = 2;
constexpr float kTutorialDelay = 1;
constexpr float kTutorialFade = 0.2f;
constexpr float kTutorialHideAfterMove = 1;
// Seconds left on the tip's timer at which it counts as dismissed: above this the tip button hides
// the tip, at or below it the button shows it.
constexpr float kTutorialHidden = 0.5f;
// Share of the full time that serves twice: as the time the booster adds, and as the mark below
// which the booster is highlighted.
constexpr float kBoosterAddTimeShare = 0.5f;

constexpr const char* kSoundAddTimeLine = "event:/SFXs/AddTimeLine";
constexpr const char* kSoundBoosterTimeAppear = "event:/SFXs/BoosterTimeAppear";
constexpr const char* kSoundTimeOver = "event:/SFXs/TimeOver";
constexpr const char* kClockLoad = "animation2";
constexpr const char* kClockHurry = "animation3";

// Resumes the search behind each inserted text, so a replacement that contains the searched word
// is not replaced again. The searched text must not be empty, since an empty one matches at every
// position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void UILimitedTimeManager::OnEnable() {
    m_listeners.Add(Config::OnBoosterAddTime, this, &UILimitedTimeManager::AddTimeToTimeProgress);
    m_listeners.Add(Config::OnBoatMove, this, &UILimitedTimeManager::OnBoatMove);
    m_listeners.Add(Config::CheckEndGame, this, &UILimitedTimeManager::CheckEndGameStep);
    // Shares its handler with CheckEndGame: the check puts off its decision while a boat is
    // moving, and the stop event runs it again.
    m_listeners.Add(Config::OnBoatStopMove, this, &UILimitedTimeManager::CheckEndGameStep);
    m_listeners.Add(Config::AddStepLeft, this, &UILimitedTimeManager::DisplayStepLeft);
    m_listeners.Add(Config::OnNewGameStart, this, &UILimitedTimeManager::OnNewGameStart);
    m_listeners.Add(Config::OnDisableButtonInGame, this, &UILimitedTimeManager::PauseLimitTime);
    m_listeners.Add(Config::OnDisableTutorial, this, &UILimitedTimeManager::HideTutorial);
}

void UILimitedTimeManager::OnDisable() {
    m_listeners.Clear();
}

void UILimitedTimeManager::BindHandlers(engine::LayoutBinder& binder) {
    binder.Bind("OnButtonTutorial", this, &UILimitedTimeManager::OnButtonTutorial);
}

void UILimitedTimeManager::OnLayoutLoaded(engine::Layout& layout) {
    Widgets w;
    w.parentLimitTime = layout.FindObject("LimitPanel");
    w.txtLimitTime = layout.Find<engine::Text>("TextLimit");
    // "Fill" is looked up twice because its transform takes the bar width and its Image takes the
    // sprite.
    w.imgFillTime = static_cast<engine::RectTransform*>(layout.FindObject("Fill")->transform());
    w.fillPicture = layout.Find<engine::Image>("Fill");
    w.textLevelLimitTime = layout.Find<engine::Text>("TextLevel");
    w.imgBoomIcon = layout.FindObject("IconBomb");
    w.iconClock = layout.FindObject("IconClock");
    w.bgLimitTutorial = layout.Find<engine::Image>("LimitTip");
    w.textContentTutorial = layout.Find<engine::Text>("TextTip");
    SetWidgets(w);
}

void UILimitedTimeManager::SetWidgets(const Widgets& widgets) {
    // LateUpdate switches this object on and off with the panel, so the manager's own object is
    // refused here; otherwise hiding the panel would switch off the manager too.
    m_parentLimitTime = widgets.parentLimitTime == gameObject() ? nullptr : widgets.parentLimitTime;
    m_txtLimitTimeWidget = widgets.txtLimitTime;
    m_imgFillTime = widgets.imgFillTime;
    m_fillPicture = widgets.fillPicture;
    m_textLevelWidget = widgets.textLevelLimitTime;
    m_imgBoomIcon = widgets.imgBoomIcon;
    m_iconClock = widgets.iconClock;
    m_bgLimitTutorial = widgets.bgLimitTutorial;
    m_textTutorialWidget = widgets.textContentTutorial;
}

void UILimitedTimeManager::SetSlideBarSprites(std::string time, std::string moves) {
    m_spriteSlideBars[0] = std::move(time);
    m_spriteSlideBars[1] = std::move(moves);
}

void UILimitedTimeManager::LateUpdate() {
    if (m_parentLimitTime) m_parentLimitTime->SetActive(m_panelShown);
    if (m_txtLimitTimeWidget) m_txtLimitTimeWidget->SetText(m_txtLimitTime);
    if (m_textLevelWidget) m_textLevelWidget->SetText(m_textLevelLimitTime);
    if (m_imgFillTime) m_imgFillTime->SetSizeDelta({m_fillWidth, m_imgFillTime->sizeDelta().y});
    if (m_fillPicture) {
        const std::string& name = m_spriteSlideBars[m_slideBarPicture == 1 ? 1 : 0];
        // Compares names first so that the sprite is looked up only on a change, not every frame.
        if (!m_fillPicture->sprite() || m_fillPicture->sprite()->name() != name) {
            m_fillPicture->SetSprite(engine::Sprite::Find(name));
        }
    }
    if (m_imgBoomIcon) m_imgBoomIcon->SetActive(m_boomIconShown);
    if (m_iconClock) m_iconClock->SetActive(m_clockShown);
    if (m_bgLimitTutorial) {
        m_bgLimitTutorial->gameObject()->SetActive(m_tutorialBackgroundShown && !IsTipBandTaken());
        m_bgLimitTutorial->SetAlpha(m_tutorialAlpha);
    }
    if (m_textTutorialWidget) {
        m_textTutorialWidget->SetText(m_textContentTutorial);
        m_textTutorialWidget->SetAlpha(m_tutorialAlpha);
    }
}

void UILimitedTimeManager::SetAnimators(engine::Animator* timeLine, engine::Animator* btnTimeBooster) {
    m_timeLineAnimator = timeLine;
    m_btnTimeBoosterAnimator = btnTimeBooster;
}

// Swaps the word in both spellings for the dinosaur theme; the match is case-sensitive, hence two
// passes.
std::string UILimitedTimeManager::ThemedText(const char* text) const {
    std::string out = text;
    if (ProfileManager::Instance()->IsUseSpine2D()) {
        out = ReplaceAll(out, "boat", "dinosaur");
        out = ReplaceAll(out, "Boat", "dinosaur");
    }
    return out;
}

// Resets the whole countdown. A limit of 60 puts the booster mark at 30 and shows 01:00; a limit
// of 0 or less hides the panel and turns the countdown off. LimitSet is invoked last, so listeners
// read finished state.
void UILimitedTimeManager::SetLimitTime(float timeLimit) {
    m_textContentTutorial = ThemedText(OstrivoConfig::TextLimitTime);
    // A level has one kind of limit: a time limit (or none) ends any step rule of the last level.
    m_hasLimitStep = false;
    m_outOfMovesPending = false;
    ++m_attempt;
    m_totalTimeLimited = m_deltaLimitTime = timeLimit;
    m_timeToShowBoosterAddTime = timeLimit * kBoosterAddTimeShare;
    m_indexTimeLeft = static_cast<int>(timeLimit);
    m_hasLimitTime = timeLimit > 0;
    m_isBoosterTimeShowed = false;
    m_isStartLimitedTimeMode = false;
    if (m_hasLimitTime) {
        CheckFirstTimeShowTutorial(TypePlay::Time);
        // Must come before LoadTimeSlide, which takes its target width from the fraction stored
        // here.
        SetFill(1);
        DisplayTime();
        LoadTimeSlide(kStartSlideDelay);
        m_boomIconShown = false;
        m_clockShown = true;
        m_slideBarPicture = 0;
    }
    // The profile counts levels from 0, so level 0 is shown as 1.
    m_textLevelLimitTime = std::string(OstrivoConfig::TextLvl) + std::to_string(ProfileManager::Instance()->Level() + 1);
    m_panelShown = m_hasLimitTime;
    m_limitSet.Invoke(TypePlay::Time, static_cast<int>(timeLimit));
}

void UILimitedTimeManager::SetLimitStep(int stepLimit) {
    m_textContentTutorial = ThemedText(OstrivoConfig::TextLimitStep);
    // Makes an out-of-moves coroutine started under the former limit give up when it wakes.
    ++m_attempt;
    m_outOfMovesPending = false;
    m_hasLimitStep = stepLimit > 0;
    m_totalStepLimit = m_detalStepLimit = stepLimit;
    if (m_hasLimitStep) {
        m_hasLimitTime = false;  // a step level ignores any time limit
        CheckFirstTimeShowTutorial(TypePlay::Step);
        SetFill(1);
        // The int takes the adding branch of DisplayStepLeft: for a limit of 20, 20 + 20 is capped
        // at the total of 20, so the counter starts full.
        DisplayStepLeft(stepLimit);
        LoadTimeSlide(kStartSlideDelay);
        m_boomIconShown = true;
        m_clockShown = false;
        m_slideBarPicture = 1;
    }
    m_textLevelLimitTime = std::string(OstrivoConfig::TextLvl) + std::to_string(ProfileManager::Instance()->Level() + 1);
    m_panelShown = m_hasLimitStep;
    m_limitSet.Invoke(TypePlay::Step, stepLimit);
}

void UILimitedTimeManager::PauseLimitTime(const std::any&) { m_isStartLimitedTimeMode = false; }

void UILimitedTimeManager::CheckFirstTimeShowTutorial(TypePlay type) {
    const IntPrefKey key =
        type == TypePlay::Time ? KSPlayerPrefsDefine::IS_SHOW_LIMITED_TIME : KSPlayerPrefsDefine::IS_SHOW_LIMITED_STEP;
    engine::Preferences* prefs = SaveSetting::Prefs();
    if (prefs && KSPlayerPrefsDefine::GetInt(*prefs, key) == 0) {
        // Marked as seen before the delay starts, so each kind of limit schedules its tip once
        // even if the level is left before it appears.
        prefs->SetInt(key, 1);
        StartCoroutine(ShowTutorialAfter(kTutorialDelay));
    } else {
        m_tutorialBackgroundShown = false;
    }
}

engine::Coroutine UILimitedTimeManager::ShowTutorialAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    ShowTutorial();
}

// On a tip already showing this only restarts the timer; the fade from 0 is for a hidden one,
// which would otherwise blink.
void UILimitedTimeManager::ShowTutorial() {
    m_tutorialBackgroundShown = true;
    m_deltaTimeTurnOffTutorial = m_timeToTurnOffTutorial;
    if (m_isTutShowing) return;
    m_isTutShowing = true;
    m_tutorialAlpha = 0;
    FadeTutorial(1);
}

void UILimitedTimeManager::HideTutorialNow() {
    m_isTutShowing = false;
    FadeTutorial(0);
    // Leaves the timer at the threshold, so the next press of the tip button shows the tip again.
    m_deltaTimeTurnOffTutorial = kTutorialHidden;
}

void UILimitedTimeManager::HideTutorial(const std::any&) {
    // A tip still waiting behind the band's other tip has not been seen: it shows once the band is free.
    if (m_isTutShowing && !IsTipBandTaken()) HideTutorialNow();
}

void UILimitedTimeManager::FadeTutorial(float alpha) {
    engine::TweenManager& tweens = engine::TweenModule::Get();
    // The address of the alpha field serves as the tween's key, so a new fade ends the previous
    // one and continues from the alpha it had reached.
    tweens.Kill(&m_tutorialAlpha);
    engine::TweenTargetInfo life = engine::TweenTargetOf(*this);
    tweens.Value<float>(m_tutorialAlpha, alpha, kTutorialFade, [this](const float& a) { m_tutorialAlpha = a; })
        .SetTarget(&m_tutorialAlpha, life.alive);
}

void UILimitedTimeManager::OnButtonTutorial() {
    Services().PlayButtonSoundEx();
    if (m_deltaTimeTurnOffTutorial > kTutorialHidden) {
        // A press on a showing tip cuts its time to half a second; Update then does the hiding
        // when that runs out.
        m_deltaTimeTurnOffTutorial = kTutorialHidden;
    } else {
        ShowTutorial();
    }
}

// Slides the bar to the fraction last given to SetFill and holds the countdown meanwhile. With the
// default settings a start delay of 2 holds it for 3 seconds: the delay plus the one-second slide.
void UILimitedTimeManager::LoadTimeSlide(float delay) {
    m_deltaTimeLoadSlide = m_timeLoadSlide + delay;
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(&m_fillWidth);
    float from = m_fillWidth;
    // A full bar is emptied during the delay and then grows from 80 to 640. A partly filled one
    // starts from its present width.
    if (m_deltaValueSlide >= 1) {
        m_fillWidth = 0;
        from = MinSlideWidth;
    }
    const float to = MinSlideWidth + m_deltaValueSlide * SlideRange;
    engine::TweenTargetInfo life = engine::TweenTargetOf(*this);
    tweens.Value<float>(from, to, kSlideSeconds, [this](const float& w) { m_fillWidth = w; })
        .SetDelay(delay)
        .SetTarget(&m_fillWidth, life.alive);
    m_clockAnimation = kClockLoad;
    StartCoroutine(PlayAfter(delay, kSoundAddTimeLine));
}

engine::Coroutine UILimitedTimeManager::PlayAfter(float seconds, std::string sound) {
    if (seconds > 0) co_await engine::WaitForSeconds(seconds);
    Services().PlaySound(sound);
}

// Sets the bar directly: 0.5 gives 80 + 0.5 * 560 = 360. A running slide is ended first, as it
// would overwrite the width; without a current engine there is no tween to end.
void UILimitedTimeManager::SetFill(float fraction) {
    m_deltaValueSlide = fraction;
    if (engine::Engine::TryCurrent()) engine::TweenModule::Get().Kill(&m_fillWidth);
    m_fillWidth = MinSlideWidth + fraction * SlideRange;
}

// Shows whole seconds as minutes and seconds, so 125 reads 02:05. Negative values read as 00:00.
void UILimitedTimeManager::DisplayTime() {
    const int seconds = std::max(0, m_indexTimeLeft);
    m_txtLimitTime = TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

void UILimitedTimeManager::SetTimeLineAction(bool on) {
    m_timeLineAction = on;
    if (m_timeLineAnimator) m_timeLineAnimator->SetBool(OstrivoConfig::Action, on);
}

void UILimitedTimeManager::SetBoosterTimeAction(bool on) {
    m_boosterTimeAction = on;
    if (m_btnTimeBoosterAnimator) m_btnTimeBoosterAnimator->SetBool(OstrivoConfig::Action, on);
}

bool UILimitedTimeManager::IsTipBandTaken() const { return m_sharedTipBox && m_sharedTipBox->activeInHierarchy(); }

void UILimitedTimeManager::Update() {
    const float dt = engine::Time::deltaTime();
    // Handled before the limit checks below, so the tip also times out in step levels and in
    // levels without a limit.
    if (m_isTutShowing && !IsTipBandTaken()) {
        m_deltaTimeTurnOffTutorial -= dt;
        if (m_deltaTimeTurnOffTutorial <= 0) HideTutorialNow();
    }

    if (!m_hasLimitTime || m_hasLimitStep) return;
    if (m_deltaTimeLoadSlide > 0) {
        m_deltaTimeLoadSlide -= dt;
        return;
    }
    // Time passes only once a boat has moved and while the level is Playing; a pause clears the
    // flag until the next boat move.
    if (!m_isStartLimitedTimeMode || LevelGameState::Get() != GameState::Playing) return;
    if (m_deltaLimitTime > 0) {
        m_deltaLimitTime -= dt;
        // Clamping to exactly 0 keeps the fill from going negative and makes the outer test fail
        // on the next frame, so the end of time is announced once.
        if (m_deltaLimitTime <= 0) m_deltaLimitTime = 0;
        SetFill(m_totalTimeLimited > 0 ? m_deltaLimitTime / m_totalTimeLimited : 0);
        if (m_deltaLimitTime <= 0) {
            // Every boat already off the board: they are driving out to win, nothing is lost.
            if (!Level().Maps || !Level().Maps->IsAllBoatOutParking()) {
                PostEvent(this, Config::LockAllBoatMove);
                PostEvent(this, Config::OnPopupEndGameOpen, -1);
            }
        }
    }
    // Goes on only when the whole second changes. At 10.98 left the stored 11 becomes 10, and
    // nothing below runs again until the time drops under 10.
    if (m_deltaLimitTime < static_cast<float>(m_indexTimeLeft)) {
        m_indexTimeLeft = static_cast<int>(m_deltaLimitTime);
    } else if (!m_isDisplayTime) {
        return;
    }
    m_isDisplayTime = false;
    DisplayTime();
    // The flag limits this to one highlight per countdown; adding time clears it, so the booster
    // can be offered again.
    if (!m_isBoosterTimeShowed && m_deltaLimitTime < m_timeToShowBoosterAddTime) {
        m_isBoosterTimeShowed = true;
        SetTimeLineAction(true);
        SetBoosterTimeAction(true);
    }
    // Reached once per pass through this second, so the sound and vibration do not repeat each
    // frame.
    if (m_indexTimeLeft == 10) {
        SetTimeLineAction(true);
        Services().PlaySound(kSoundBoosterTimeAppear);
        Services().OnTriggerVibration();
    }
    if (m_indexTimeLeft <= 3) {
        m_clockAnimation = kClockHurry;
        if (m_indexTimeLeft == 3) Services().PlaySound(kSoundTimeOver);
    }
}

// Adds half of the full time, never going above the full time, and stops the clock until the next
// boat move. Does nothing if no time limit was set.
void UILimitedTimeManager::AddTimeToTimeProgress(const std::any&) {
    if (m_totalTimeLimited <= 0) return;
    m_isStartLimitedTimeMode = false;
    m_isBoosterTimeShowed = false;
    // With a total of 60, 20 left becomes 50, while 40 left becomes 60 and not 70.
    m_deltaLimitTime = std::min(m_totalTimeLimited, m_deltaLimitTime + m_totalTimeLimited * kBoosterAddTimeShare);
    m_indexTimeLeft = static_cast<int>(m_deltaLimitTime);
    SetBoosterTimeAction(false);
    SetFill(m_deltaLimitTime / m_totalTimeLimited);
    DisplayTime();
    LoadTimeSlide(0);
}

void UILimitedTimeManager::OnBoatMove(const std::any&) {
    if (m_hasLimitTime) m_isStartLimitedTimeMode = true;
    // An empty argument means one move used. In a time level the call returns at once.
    DisplayStepLeft({});
    if (m_isTutShowing && m_deltaTimeTurnOffTutorial > kTutorialHideAfterMove) {
        m_deltaTimeTurnOffTutorial = kTutorialHideAfterMove;
    }
}

// An int in the argument adds that many moves, capped at the total; anything else takes one move,
// never below 0. The bar and the text are then redrawn from the new count.
void UILimitedTimeManager::DisplayStepLeft(const std::any& sender) {
    if (!m_hasLimitStep) return;
    if (const int* steps = std::any_cast<int>(&sender)) {
        m_detalStepLimit = std::min(m_totalStepLimit, m_detalStepLimit + *steps);
    } else if (m_detalStepLimit > 0) {
        m_detalStepLimit -= 1;
    }
    SetFill(m_totalStepLimit > 0 ? static_cast<float>(m_detalStepLimit) / static_cast<float>(m_totalStepLimit) : 0);
    m_txtLimitTime = std::to_string(m_detalStepLimit) + OstrivoConfig::TextPer + std::to_string(m_totalStepLimit);
}

void UILimitedTimeManager::CheckEndGameStep(const std::any&) {
    if (!m_hasLimitStep || !Level().Maps) return;
    // Tested before the move count, so a last move that meets the goal ends the step rule instead
    // of losing the level.
    if (Level().Maps->IsFinishLevelLimitStep()) {
        SwitchGamplayToNormal();
        return;
    }
    if (m_detalStepLimit > 0) return;
    // A boat still driving may free the last bomb boat: decide once the board is still.
    if (Level().Maps->IsAnyBoatMovingOnBoard()) return;
    // Several boats may stop during the delay; the flag keeps the lock and the popup from being
    // scheduled more than once.
    if (m_outOfMovesPending) return;
    m_outOfMovesPending = true;
    PostEvent(this, Config::LockAllBoatMove);
    StartCoroutine(OutOfMovesAfter(OutOfMovesDelay, m_attempt));
}

engine::Coroutine UILimitedTimeManager::OutOfMovesAfter(float seconds, int attempt) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // Must precede clearing the flag: a stale coroutine would otherwise clear the flag of a newer
    // wait.
    if (attempt != m_attempt) co_return;
    m_outOfMovesPending = false;
    PostEvent(this, Config::OnPopupEndGameOpen, 1);
}

void UILimitedTimeManager::SwitchGamplayToNormal() {
    // The screen hears of it as a step limit of 0 and shows the plain level label again.
    SetLimitStep(0);
}

void UILimitedTimeManager::OnNewGameStart(const std::any&) {
    SetBoosterTimeAction(false);
    // Cancels a popup still waiting from the game before, as the coroutine's stored number no
    // longer matches.
    ++m_attempt;
    m_outOfMovesPending = false;
}

}  // namespace ostrivo
