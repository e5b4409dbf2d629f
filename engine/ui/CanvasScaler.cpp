/*
 * Works out how many screen pixels make one canvas unit: a fixed factor in constant mode,
 * otherwise a pick or blend of the width and height ratios. Sizes or factors that are not positive
 * give 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(glm::vec2 screen) const {
    if (m_scaleMode == ScaleMode::ConstantPixelSize) return m_constantScale > 0 ? m_constantScale : 1.0f;
    if (screen.x <= 0 || screen.y <= 0 || m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0) return 1.0f;
    const float rx = screen.x / m_referenceResolution.x;
    const float ry = screen.y / m_referenceResolution.y;
    switch (m_matchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area on screen: ratios of 2 and 1 give 1
            // here and 2 for Shrink.
            return std::min(rx, ry);
        case ScreenMatchMode::Shrink:
            return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float m = std::clamp(m_match, 0.0f, 1.0f);
    // Both ratios are positive by now, so the logs are defined; 2 and 0.5 at a match of 0.5 cancel
    // out to 1.
    const float a = std::log2(rx), b = std::log2(ry);
    return std::exp2(a + (b - a) * m);
}

float CanvasScaler::GetScaleFactor() const {
    return ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

}  // namespace engine
