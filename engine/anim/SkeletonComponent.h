#pragma once
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/FigurePainter.h"
#include "engine/runtime/Component.h"

namespace engine {

// What SkeletonAnimation (on the board) and SkeletonGraphic (in the UI) share: a figure, its
// skin and the AnimationState that plays it, advanced in LateUpdate by the scaled frame time.
// A template sets the starting skin and animation, then the figure; the figure is built with
// them at once, and built again by Initialize(true) (after changing the skin settings, say).
class SkeletonComponent : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

    // Settings used each time the figure is built.
    const std::string& initialSkinName() const { return m_initialSkinName; }
    void SetInitialSkinName(std::string skin) { m_initialSkinName = std::move(skin); }
    const std::string& startingAnimation() const { return m_startingAnimation; }
    bool startingLoop() const { return m_startingLoop; }
    void SetStartingAnimation(std::string animation, bool loop) {
        m_startingAnimation = std::move(animation);
        m_startingLoop = loop;
    }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    // The figure "Figures/<figure>"; false (and logged) when it cannot be read.
    bool SetSkeletonData(const std::string& figure);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return m_data; }
    bool valid() const { return m_data != nullptr; }
    // Builds the figure: clears its tracks, puts on the initial skin, starts the starting
    // animation. Without `overwrite` only a figure not yet built is built.
    void Initialize(bool overwrite);

    AnimationState& animationState() { return m_state; }
    const AnimationState& animationState() const { return m_state; }

    // An unknown skin is logged and the current one kept.
    bool SetSkin(const std::string& skin);
    const std::string& skinName() const { return m_skin; }
    glm::vec4 skinColor() const;
    // With no track playing the figure holds its last pose; this puts it back in its setup pose.
    void SetToSetupPose() { m_heldPose = {}; }
    FigurePose pose() const;

protected:
    virtual const char* KindName() const = 0;

private:
    std::string OwnerName() const;

    AnimationState m_state;
    std::shared_ptr<const SkeletonData> m_data;
    std::string m_initialSkinName;
    std::string m_startingAnimation;
    bool m_startingLoop = true;
    float m_timeScale = 1;
    std::string m_skin;
    FigurePose m_heldPose;
    bool m_built = false;
};

}  // namespace engine
