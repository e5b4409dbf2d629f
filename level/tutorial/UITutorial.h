#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/BusListeners.h"
#include "core/config/HitDirection.h"
#include "core/config/PosTargetTutorial.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "level/LevelContext.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace ostrivo {

// The tip box and the animated hand over the board. The first level teaches with a hand that
// drags a boat that can move; the levels that bring a feature show its tip; the early levels point
// at a movable boat once the player has hesitated. Everything arrives by events: the map loader
// and the level screen say when and what to show, the boats answer a request for a boat to point
// at, and a boat that starts to drive (or the pause dialog's replay) puts it away.
class UITutorial : public engine::Component, public engine::LayoutHooks, public LevelPart {
public:
    static constexpr const char* LayoutPath = "UI/UI_Tutorial";
    static constexpr float HintAfterHesitation = 10.0f;  // later early levels: no move for this long
    static constexpr float HintAfterMove = 5.0f;
    static constexpr float BoxHideAfter = 6.0f;
    static constexpr float FadeTime = 0.2f;
    static constexpr float HandShift = 10.0f;  // world units along the boat's axis
    static constexpr float BoxRaise = 200.0f;  // by default; the layout may set "boxRaise"
    static constexpr const char* AnimHandDown = "animation4";
    static constexpr const char* AnimHandDrag = "animation3";
    static constexpr const char* AnimHandTap = "animation5";
    static constexpr int TapLevel = 2;

    // Layout references.
    engine::Ref<engine::Image> m_bgTutorialBox;
    engine::Ref<engine::Text> m_textContent;
    engine::Ref<engine::RectTransform> m_tutHand;
    engine::Ref<engine::SkeletonGraphic> m_animHand;
    engine::Ref<engine::Canvas> m_mainCanvas;
    engine::Ref<engine::Text> m_textMoves;

    const std::string m_textBoat = "boats";
    const std::string m_textDino = "dinosaur";

    // How far "changetutorialpos" moves the box up (layout units).
    float m_boxRaise = BoxRaise;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // Listeners.
    void DisableTutorial(const std::any& sender = {});
    void OnStartNewLevel(const std::any& sender = {});
    void ChangeContentTutorial(const std::any& sender);
    void ChangeTutorialPos(const std::any& sender = {});
    void CreateTutorialInThis(const std::any& sender);
    void SetDelayShowTut(const std::any& sender);
    // The box's OK button.
    void ObButtonOK();

    // Where the hand's drag ends, from its start: 10 units along the boat's axis towards its free
    // side, by the boat's yaw; no shift for a yaw between the four.
    static glm::vec3 HandEndOffset(float yaw, HitDirection direction);

    // What it holds.
    bool HasTutorial() const { return m_hasTutorial; }
    bool IsTutShowing() const { return m_isTutShowing; }
    bool IsTutOnceShowed() const { return m_isTutOnceShowed; }
    int IndexShowTutTarget() const { return m_indexShowTutTarget; }
    float DelayTimeShowTut() const { return m_delayTimeShowTut; }
    bool IsCalledShowTut() const { return m_isCalledShowTut; }
    const PosTargetTutorial& HandPath() const { return m_handPath; }
    const std::string& HandAnimation() const { return m_handAnimation; }

private:
    BusListeners m_listeners{this};
    engine::Coroutine IEShowTutorialContent();
    engine::Coroutine HideBoxAfter(float seconds);
    engine::Coroutine TutorialActive();
    void ShowBox();
    void FadeOutBox();
    void HideHand();
    void PlayHand(const char* animation);
    void KillHandTweens();
    glm::vec3 ToCanvas(const glm::vec3& world) const;
    std::string ForTheme(std::string text) const;
    static int LevelIndex();

    bool m_hasTutorial = false;
    bool m_isTutShowing = false;
    bool m_isTutOnceShowed = false;
    bool m_isPosChanged = false;
    int m_indexShowTutTarget = 0;
    float m_delayTimeShowTut = 0;
    bool m_isCalledShowTut = true;

    float m_boxAlpha = 1;  // the layout's own alphas, faded back to
    float m_textAlpha = 1;
    PosTargetTutorial m_handPath;
    std::string m_handAnimation;  // the last one the hand was given
    engine::CoroutineHandle m_showRoutine;
    engine::CoroutineHandle m_hideRoutine;
    engine::CoroutineHandle m_handRoutine;
};

}  // namespace ostrivo
