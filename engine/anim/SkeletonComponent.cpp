/*
 * Connects a figure's data, skin and animation tracks, and keeps the last played pose for when no
 * track runs. Setting new data rebuilds everything through Initialize; after that LateUpdate
 * advances the tracks and pose() reports the result.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace engine {

void SkeletonComponent::Awake() { Initialize(false); }

void SkeletonComponent::LateUpdate() {
    m_state.Update(Time::deltaTime() * m_timeScale);
    // Saved on every playing frame, so the copy is already there when the last track ends and
    // pose() falls back to it.
    if (FigurePainter::AnyPlaying(m_state)) m_heldPose = FigurePainter::PoseOf(m_state);
}

std::string SkeletonComponent::OwnerName() const {
    return std::string(KindName()) + " '" + (gameObject() ? gameObject()->name() : std::string("?")) + "'";
}

bool SkeletonComponent::SetSkeletonData(const std::string& figure) {
    auto data = SkeletonData::Load(figure);
    if (!data) {
        Log::Warning(OwnerName() + ": figure '" + figure + "' could not be loaded");
        return false;
    }
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    m_built = false;
    Initialize(true);
}

// Without data m_built stays false, so a later call with overwrite false tries again instead of
// returning early.
void SkeletonComponent::Initialize(bool overwrite) {
    if (m_built && !overwrite) return;
    m_state.SetOwnerName(OwnerName());
    m_state.SetData(m_data);
    m_heldPose = {};
    if (!m_data) {
        m_skin.clear();
        m_built = false;
        return;
    }
    m_built = true;
    m_skin = m_data->defaultSkin();
    // Must follow the default skin: an unknown initial name is only logged, and the default then
    // stays in place.
    if (!m_initialSkinName.empty()) SetSkin(m_initialSkinName);
    if (!m_startingAnimation.empty()) m_state.SetAnimation(0, m_startingAnimation, m_startingLoop);
}

bool SkeletonComponent::SetSkin(const std::string& skin) {
    if (!m_data) {
        Log::Warning(OwnerName() + ": SetSkin('" + skin + "') without a figure, ignored");
        return false;
    }
    if (!m_data->FindSkin(skin)) {
        Log::Warning(OwnerName() + ": skin '" + skin + "' not found in figure '" + m_data->name() + "', ignored");
        return false;
    }
    m_skin = skin;
    return true;
}

glm::vec4 SkeletonComponent::skinColor() const {
    // White leaves tinted parts unchanged when there is no figure or skin.
    const FigureSkin* skin = m_data ? m_data->FindSkin(m_skin) : nullptr;
    return skin ? skin->color : glm::vec4{1, 1, 1, 1};
}

FigurePose SkeletonComponent::pose() const {
    return FigurePainter::AnyPlaying(m_state) ? FigurePainter::PoseOf(m_state) : m_heldPose;
}

}  // namespace engine
