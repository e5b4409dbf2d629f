/*
 * Fits a backdrop picture to the board by repeated small steps. SetPositiopnBackground resets the
 * picture and sets the two top anchors, then SetPositiopnIsland sets the bottom one and runs
 * FitBackground, so they belong in that order. Each pass measures the gaps between markers and
 * anchors in world units, then moves the picture, scales it and moves the island. MinusBgSize and
 * AddBGSize change the starting scale and share m_originBGScale with the fitting as their lock.
 */
#include "level/map/BackgroundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace ostrivo {
namespace {

// Tolerances in world units, steps in the picture's and the island's own units.
constexpr float kLeftTopX = 0.15f;
constexpr float kLeftTopY = 0.05f;
constexpr float kRightTopX = 0.5f;
constexpr float kIslandY = 0.15f;
constexpr float kPictureStep = 5.0f;
constexpr float kScaleStep = 0.01f;
constexpr float kIslandStep = 1.0f;
constexpr float kScaleChange = 0.45f;
// Behind the board once fitted.
constexpr float kPictureDepth = 700.0f;

float Sign(float v) { return v > 0 ? 1.0f : -1.0f; }

}  // namespace

void BackgroundManager::OnEnable() {
    // Zero stands for no start position held yet, so a nonzero one is read once and kept over
    // later enables.
    if (m_original == glm::vec2(0) && m_rectBackground) {
        const glm::vec3 p = m_rectBackground->localPosition();
        m_original = {p.x, p.z};
    }
}

glm::vec3 BackgroundManager::CanvasPosition(const engine::Transform& anchor, const glm::vec3& world) const {
    const engine::Transform* parent = anchor.parent();
    glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    // Dropping the height keeps the anchor in its layer's plane; the fitting compares x and z
    // alone.
    local.y = 0;
    return local;
}

float BackgroundManager::SetPositiopnBackground(const glm::vec3& worldPosition) {
    if (m_rectBackground) m_rectBackground->SetLocalPosition({m_original.x, 0, m_original.y});
    if (m_leftTopAnchorPos) m_leftTopAnchorPos->SetLocalPosition(CanvasPosition(*m_leftTopAnchorPos, worldPosition));
    if (m_rightTopAnchorPos) {
        // Negating world x puts the right anchor opposite the left one for a board centred on
        // world x 0.
        const glm::vec3 mirrored(-worldPosition.x, worldPosition.y, worldPosition.z);
        m_rightTopAnchorPos->SetLocalPosition(CanvasPosition(*m_rightTopAnchorPos, mirrored));
    }
    return m_leftTopAnchorPos ? m_leftTopAnchorPos->localPosition().x : 0;
}

float BackgroundManager::SetPositiopnIsland(const glm::vec3& worldPosition) {
    if (m_leftBotAnchorPos) m_leftBotAnchorPos->SetLocalPosition(CanvasPosition(*m_leftBotAnchorPos, worldPosition));
    FitBackground();
    return m_leftBotAnchorPos ? m_leftBotAnchorPos->localPosition().x : 0;
}

void BackgroundManager::FitBackground() {
    engine::Transform* picture = m_rectBackground.get();
    engine::Transform* leftTop = m_realMapLeftTopPos.get();
    engine::Transform* rightTop = m_realMapRightTopPos.get();
    if (!picture || !leftTop || !rightTop || !m_leftTopAnchorPos || !m_rightTopAnchorPos) return;
    engine::Transform* island = m_rectIslandBot.get();
    const bool fitIsland = island && m_realIslandLeftBotPos && m_leftBotAnchorPos;

    int pass = 0;
    for (;; ++pass) {
        const glm::vec3 lt = leftTop->position() - m_leftTopAnchorPos->position();
        const float rt = rightTop->position().x - m_rightTopAnchorPos->position().x;
        const float gi = fitIsland ? m_realIslandLeftBotPos->position().z - m_leftBotAnchorPos->position().z : 0;
        const bool fitted = std::abs(lt.x) <= kLeftTopX && std::abs(lt.z) <= kLeftTopY && std::abs(rt) <= kRightTopX &&
                            std::abs(gi) <= kIslandY;
        if (fitted) break;
        if (pass == kMaxFitPasses) {
            engine::Log::Warning("backdrop '" + gameObject()->name() + "': the picture did not fit the board in " +
                                 std::to_string(kMaxFitPasses) + " passes; its last placement is kept");
            ++pass;
            break;
        }
        // In LevelBoard's layout one step is 5 * 0.018 = 0.09 world units, less than the 0.1 wide
        // window of kLeftTopY, so a step cannot jump over it.
        m_deltaPosBG = {std::abs(lt.x) > kLeftTopX ? -Sign(lt.x) * kPictureStep : 0.0f,
                        std::abs(lt.z) > kLeftTopY ? -Sign(lt.z) * kPictureStep : 0.0f};
        picture->SetLocalPosition(picture->localPosition() + glm::vec3(m_deltaPosBG.x, 0, m_deltaPosBG.y));
        // The left marker is met by moving, the right one by scaling. The right marker lies at
        // negative x, so rt < 0 means it sits too far out and the picture shrinks by 1%. Scaling
        // shifts the left marker as well, which the next pass corrects.
        if (std::abs(rt) > kRightTopX) {
            const glm::vec3 scale = picture->localScale();
            // A nonzero value here also stops later MinusBgSize and AddBGSize calls.
            m_originBGScale = scale;
            picture->SetLocalScale(scale * (rt < 0 ? 1 - kScaleStep : 1 + kScaleStep));
        }
        if (fitIsland && std::abs(gi) > kIslandY) {
            island->SetLocalPosition(island->localPosition() - glm::vec3(0, 0, Sign(gi) * kIslandStep));
        }
    }
    m_lastFitPasses = pass;
    glm::vec3 p = picture->localPosition();
    p.y = -kPictureDepth;
    picture->SetLocalPosition(p);
}

void BackgroundManager::MinusBgSize(float value) {
    if (m_originBGScale != glm::vec3(0) || !m_rectBackground) return;
    m_originBGScale = m_rectBackground->localScale();
    // A value of 0.5 takes 0.5 * 0.45 = 0.225 off the scale, so 1 becomes 0.775 on all three axes.
    m_rectBackground->SetLocalScale(glm::vec3(m_originBGScale.x - std::clamp(value, 0.0f, 1.0f) * kScaleChange));
}

void BackgroundManager::AddBGSize(float value) {
    if (m_originBGScale != glm::vec3(0) || !m_rectBackground) return;
    m_originBGScale = m_rectBackground->localScale();
    m_rectBackground->SetLocalScale(glm::vec3(m_originBGScale.x + std::clamp(value, 0.0f, 1.0f) * kScaleChange));
}

}  // namespace ostrivo
