#pragma once
#include <any>
#include <functional>
#include <string>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/anim/Signal.h"
#include "engine/ui/LayoutHooks.h"
#include "level/LevelContext.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ostrivo {

// The time and step limits of a level and their panel: the countdown that starts with the first
// boat move and stands still while the level is not Playing, the move counter, the add-time
// booster, the one-time tips, and the end of the level when the time or the moves run out. A step
// level turns normal once no bomb boat is left on the board. Its panel and tip are the layout
// "UI/UI_LimitPanel", whose root the manager sits on.
class UILimitedTimeManager : public engine::Component, public engine::LayoutHooks, public LevelPart {
public:
    enum class TypePlay { Normal = 0, Time = 1, Step = 2 };
    static constexpr const char* LayoutPath = "UI/UI_LimitPanel";
    static constexpr const char* SlideBarTime = "slide_time";
    static constexpr const char* SlideBarMoves = "slide_moves";

    static constexpr float MinSlideWidth = 80;  // bar width at zero
    static constexpr float SlideRange = 560;    // bar width from zero to full
    static constexpr float OutOfMovesDelay = 2;  // unscaled seconds

    // Settings.
    float m_timeLoadSlide = 1;
    float m_timeToTurnOffTutorial = 60;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The panel's widgets follow what the manager holds.
    void LateUpdate() override;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // The panel's widgets from the in-level screen's layout (each optional). The panel is a child
    // of the manager's object, never the object itself.
    struct Widgets {
        engine::GameObject* parentLimitTime = nullptr;
        engine::Text* txtLimitTime = nullptr;
        engine::RectTransform* imgFillTime = nullptr;
        engine::Image* fillPicture = nullptr;
        engine::Text* textLevelLimitTime = nullptr;
        engine::GameObject* imgBoomIcon = nullptr;
        engine::GameObject* iconClock = nullptr;
        engine::Image* bgLimitTutorial = nullptr;
        engine::Text* textContentTutorial = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    // m_spriteSlideBars: the fill pictures of time (0) and moves (1), by sprite name.
    void SetSlideBarSprites(std::string time, std::string moves);
    // The in-level screen's animators (optional).
    void SetAnimators(engine::Animator* timeLine, engine::Animator* btnTimeBooster);
    // The other tip box of the band under the top badges (the tutorial's): while it shows, this
    // tip waits hidden with its time held, and what hides the tips leaves it waiting, so the two
    // never cover each other and this one is still seen.
    void SetSharedTipBox(engine::GameObject* box) { m_sharedTipBox = box; }
    bool IsTipBandTaken() const;

    // 0 = no limit. Each set tells LimitSet's listeners the kind and the limit.
    void SetLimitTime(float timeLimit);
    void SetLimitStep(int stepLimit);
    // The in-level screen follows the limits from here: (Time, seconds) or (Step, moves).
    engine::Signal<TypePlay, int>& LimitSet() { return m_limitSet; }
    // The countdown stands still until the next boat starts to move.
    void PauseLimitTime(const std::any& sender = {});
    bool IsLimitTime() const { return m_hasLimitTime; }
    bool IsLimitSStep() const { return m_hasLimitStep; }
    void OnButtonTutorial();

    // Listeners.
    void AddTimeToTimeProgress(const std::any& sender);  // "onboosteraddtime"
    void OnBoatMove(const std::any& sender);             // "onboatmove"
    void DisplayStepLeft(const std::any& sender);        // "addstepleft" (an int), or one move
    // "checkendgame" and "onboatstopmove" only: a boat that has left the board is still on its way
    // to the bar, and deciding then would freeze it in the channel.
    void CheckEndGameStep(const std::any& sender);
    void OnNewGameStart(const std::any& sender);
    void HideTutorial(const std::any& sender);

    // What the panel shows (the widgets draw from these).
    bool IsPanelShown() const { return m_panelShown; }
    const std::string& Text() const { return m_txtLimitTime; }
    const std::string& LevelText() const { return m_textLevelLimitTime; }
    float FillWidth() const { return m_fillWidth; }
    float Fill() const { return m_deltaValueSlide; }
    int SlideBarPicture() const { return m_slideBarPicture; }
    bool IsBoomIconShown() const { return m_boomIconShown; }
    bool IsClockShown() const { return m_clockShown; }
    const std::string& ClockAnimation() const { return m_clockAnimation; }
    bool IsTutorialShowing() const { return m_isTutShowing; }
    float TutorialAlpha() const { return m_tutorialAlpha; }
    const std::string& TutorialText() const { return m_textContentTutorial; }
    bool IsTimeLineActionOn() const { return m_timeLineAction; }
    bool IsBoosterTimeActionOn() const { return m_boosterTimeAction; }
    float TimeLeft() const { return m_deltaLimitTime; }
    float TotalTime() const { return m_totalTimeLimited; }
    bool IsCountdownStarted() const { return m_isStartLimitedTimeMode; }
    int StepLeft() const { return m_detalStepLimit; }
    int TotalStep() const { return m_totalStepLimit; }

private:
    BusListeners m_listeners{this};
    void CheckFirstTimeShowTutorial(TypePlay type);
    engine::Coroutine ShowTutorialAfter(float seconds);
    void ShowTutorial();
    void HideTutorialNow();
    void FadeTutorial(float alpha);
    void LoadTimeSlide(float delay);
    engine::Coroutine PlayAfter(float seconds, std::string sound);
    engine::Coroutine OutOfMovesAfter(float seconds, int attempt);
    void DisplayTime();
    void SetFill(float fraction);
    void SetTimeLineAction(bool on);
    void SetBoosterTimeAction(bool on);
    std::string ThemedText(const char* text) const;
    void SwitchGamplayToNormal();

    engine::Ref<engine::GameObject> m_parentLimitTime;
    engine::Ref<engine::Text> m_txtLimitTimeWidget;
    engine::Ref<engine::RectTransform> m_imgFillTime;
    engine::Ref<engine::Image> m_fillPicture;
    engine::Ref<engine::Text> m_textLevelWidget;
    engine::Ref<engine::GameObject> m_imgBoomIcon;
    engine::Ref<engine::GameObject> m_iconClock;
    engine::Ref<engine::Image> m_bgLimitTutorial;
    engine::Ref<engine::Text> m_textTutorialWidget;
    engine::Ref<engine::GameObject> m_sharedTipBox;
    std::string m_spriteSlideBars[2]{SlideBarTime, SlideBarMoves};
    engine::Ref<engine::Animator> m_timeLineAnimator;
    engine::Ref<engine::Animator> m_btnTimeBoosterAnimator;
    engine::Signal<TypePlay, int> m_limitSet;

    // Time.
    bool m_hasLimitTime = false;
    bool m_isStartLimitedTimeMode = false;
    float m_totalTimeLimited = 0;
    float m_deltaLimitTime = 0;
    float m_timeToShowBoosterAddTime = 0;
    bool m_isBoosterTimeShowed = false;
    int m_indexTimeLeft = 0;
    bool m_isDisplayTime = false;  // a redraw is pending
    float m_deltaTimeLoadSlide = 0;

    // Steps.
    bool m_hasLimitStep = false;
    int m_totalStepLimit = 0;
    int m_detalStepLimit = 0;
    int m_attempt = 0;  // a scheduled out-of-moves of an earlier limit gives up
    bool m_outOfMovesPending = false;

    // Panel.
    float m_deltaValueSlide = 0;
    float m_fillWidth = MinSlideWidth;
    bool m_panelShown = false;
    std::string m_txtLimitTime;
    std::string m_textLevelLimitTime;
    int m_slideBarPicture = 0;
    bool m_boomIconShown = false;
    bool m_clockShown = false;
    std::string m_clockAnimation;
    bool m_timeLineAction = false;
    bool m_boosterTimeAction = false;

    // The tip.
    std::string m_textContentTutorial;
    float m_deltaTimeTurnOffTutorial = 0;
    bool m_isTutShowing = false;
    bool m_tutorialBackgroundShown = false;
    float m_tutorialAlpha = 0;
};

}  // namespace ostrivo
