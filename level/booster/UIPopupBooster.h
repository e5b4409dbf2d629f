#pragma once
#include <any>
#include <string>
#include <vector>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "level/LevelContext.h"

namespace engine {
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace ostrivo {

// The octopus overlay that introduces the remove booster in the boat theme: it fades in with the
// octopus's grab, stays a moment and fades out, at once when the removal is over.
class UIPopupBooster : public engine::Component, public engine::LayoutHooks, public LevelPart {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_OctopusBooster";
    static constexpr float FadeTime = 0.4f;
    static constexpr float BlackPanelAlpha = 0.36f;
    static constexpr const char* SoundAppear = "event:/SFXs/OctopusAppear";
    static constexpr const char* SoundActive = "event:/SFXs/OctopusActive";

    std::vector<engine::Ref<engine::Image>> listShowContents;
    engine::Ref<engine::SkeletonGraphic> m_animOctopus;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> blackPanel;
    std::string m_animationKey = "animation";
    std::string m_animationEmptyKey = "animation";
    float m_octopusTime = 1.9f;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // "coupleboatremoved", or the time is up.
    void FadeOut(const std::any& sender = {});

    bool IsFadingOut() const { return m_fadingOut; }

private:
    BusListeners m_listeners{this};
    engine::Coroutine ShowRoutine();
    void BeginFadeOut();
    void SwitchOff();

    engine::CoroutineHandle m_routine;
    bool m_fadingOut = false;
};

}  // namespace ostrivo
