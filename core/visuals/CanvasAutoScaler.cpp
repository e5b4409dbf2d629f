/*
 * Sets the canvas scaler's match once, trying in Awake and again in Start if the first try failed.
 */
#include "core/visuals/CanvasAutoScaler.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace ostrivo {

void CanvasAutoScaler::Awake() {
    if (!m_isManualScale) m_scaled = DoScale();
}

void CanvasAutoScaler::Start() {
    if (!m_isManualScale && !m_scaled) m_scaled = DoScale();
}

bool CanvasAutoScaler::DoScale() {
    engine::CanvasScaler* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
    if (!scaler) return false;
    const int width = engine::Screen::width();
    if (width <= 0) return false;
    // The casts avoid integer division: 1920 high by 1080 wide gives 1.78, a phone; 2048 by 1536
    // gives 1.33, a tablet.
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(width);
    scaler->SetMatchWidthOrHeight(ratio < kPhoneRatio ? m_scaleTablet : m_scaleMobile);
    return true;
}

}  // namespace ostrivo
