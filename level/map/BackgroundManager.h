#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Transform;
}

namespace ostrivo {

// One backdrop: a picture with the board's harbour cut out of it and an island below. The picture
// is moved and scaled until its markers meet anchors placed on the board's corners.
//
// Layout: the component's object is the canvas; the anchors lie in an anchor layer whose units
// make the board's reference width come out as the map loader wants it, the picture moves in
// units fine enough for the fitting tolerances, and the island in coarser ones.
class BackgroundManager : public engine::Component {
public:
    static constexpr int kMaxFitPasses = 200;

    float OffsetPosOutMap = 1.0f;  // the exit gate's x, board-local

    engine::Ref<engine::Transform> m_rectBackground;  // the picture
    engine::Ref<engine::Transform> m_rectIslandBot;   // the island below the board
    engine::Ref<engine::Transform> m_mainCanvas;
    // Markers inside the picture and the island.
    engine::Ref<engine::Transform> m_realMapLeftTopPos, m_realMapRightTopPos, m_realIslandLeftBotPos;
    // Anchors placed on the board.
    engine::Ref<engine::Transform> m_leftTopAnchorPos, m_rightTopAnchorPos, m_leftBotAnchorPos;

    void OnEnable() override;

    // Puts the picture back where it started and the top anchors at p and at p mirrored in x;
    // returns the left-top anchor's local x.
    float SetPositiopnBackground(const glm::vec3& worldPosition);
    // Puts the bottom anchor at p and fits the picture; returns the bottom anchor's local x.
    float SetPositiopnIsland(const glm::vec3& worldPosition);
    // Shrink or grow the picture for very tall or very wide boards; only before its first scaling.
    void MinusBgSize(float value);
    void AddBGSize(float value);

    // Passes the last fitting took; kMaxFitPasses + 1 when it stopped at the bound.
    int LastFitPasses() const { return m_lastFitPasses; }
    const glm::vec2& Original() const { return m_original; }
    const glm::vec3& OriginBGScale() const { return m_originBGScale; }

private:
    glm::vec3 CanvasPosition(const engine::Transform& anchor, const glm::vec3& world) const;
    void FitBackground();

    glm::vec2 m_original{0};
    glm::vec2 m_deltaPosBG{0};
    glm::vec3 m_originBGScale{0};
    int m_lastFitPasses = 0;
};

}  // namespace ostrivo
