#pragma once
#include <glm/vec2.hpp>

#include "engine/runtime/Component.h"

namespace engine {

// Sets its canvas's scale factor from the screen size. With a reference resolution and "match
// width or height", the factor blends the width and height ratios in log space, so a match of
// 0.5 on a screen twice as wide and equally tall gives sqrt(2), not 1.5.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    bool IsBehaviour() const override { return false; }

    ScaleMode uiScaleMode() const { return m_scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_scaleMode = mode; }
    glm::vec2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(glm::vec2 r) { m_referenceResolution = r; }
    ScreenMatchMode screenMatchMode() const { return m_matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_matchMode = mode; }
    // 0 matches the width, 1 the height; clamped to 0..1 when used.
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match) { m_match = match; }
    // The factor used in constant-pixel-size mode.
    float scaleFactor() const { return m_constantScale; }
    void SetScaleFactor(float s) { m_constantScale = s; }

    // The factor for a screen of this size in pixels.
    float ComputeScaleFactor(glm::vec2 screenSize) const;
    // The factor for the current screen.
    float GetScaleFactor() const;

private:
    ScaleMode m_scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 m_referenceResolution{1080, 1920};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0;
    float m_constantScale = 1;
};

}  // namespace engine
