#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace ostrivo {

// The animations an item's figure can play: the value's name as text.
enum class DecorateAnimationName { none = 0, animation1, animation2, animation3, animation4, animation5, animation6, animation7, animation8, animation9, animation10 };
enum class DecorateAnimationIdleName {
    none = 0, idle_animation1, idle_animation2, idle_animation3, idle_animation4, idle_animation5,
    idle_animation6, idle_animation7, idle_animation8, idle_animation9, idle_animation10
};

// One item of an area layout, drawn built or not, and its build animation: a figure that plays
// (skeletal mode) or pictures that pop in with their effects (image mode).
class ItemDecorateHome : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* playKey = "IsPlay";

    int m_decorateID = 1;
    bool m_useSpineAnim = false;
    bool m_hasFinalAnimation = false;
    float timeStartFinalAnim = 0;
    float TimeStartAnim = 1;
    bool isMultiAnim = false;
    DecorateAnimationName m_decorateAnimation = DecorateAnimationName::none;
    DecorateAnimationIdleName m_decorateAnimationIdle = DecorateAnimationIdleName::none;
    std::string m_soundNameItem;

    // The item's sound goes through this; the area view sets it.
    void SetSoundPlayer(std::function<void(const std::string&)> play) { m_playSound = std::move(play); }

    void Setup(bool isUnlocked);
    void ShowHideItem(bool isShow);
    void AppearShow(bool isCutScene);
    void UpgradeAppear();
    void OnPlayFinalAnim(bool isPlay);
    void ActivateFX(bool isActivate);
    void FadeIn(const std::vector<engine::Ref<engine::Image>>& images, float alpha, float seconds);
    void SetSoundName();

    bool HasFinalAnimators() const { return !m_arrayFinalAnims.empty(); }
    // What a player sees of it: shown and opaque.
    bool IsShownBuilt() const;
    engine::Transform* StartFxPos() const;
    const std::string& SoundName() const { return m_soundNameItem; }

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void Pop(engine::Transform* t);
    std::string AnimationText() const;
    std::string IdleText() const;

    std::vector<engine::Ref<engine::Animator>> m_arrayFinalAnims;
    engine::Ref<engine::SkeletonGraphic> m_animItem;
    engine::Ref<engine::SkeletonGraphic> m_animFx;
    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::GameObject> m_parentContent;
    std::vector<engine::Ref<engine::GameObject>> m_parentContents;
    engine::Ref<engine::Image> m_imageOn;
    std::vector<engine::Ref<engine::GameObject>> m_arrayOpenFx;
    std::vector<engine::Ref<engine::Image>> m_arrayImage;
    engine::Ref<engine::GameObject> m_foam;
    engine::Ref<engine::Transform> m_startFXPos;
    std::function<void(const std::string&)> m_playSound;
    std::vector<std::string> m_paths;  // read from the layout, found once the tree is built
};

}  // namespace ostrivo
