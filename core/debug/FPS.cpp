/*
 * Shows a smoothed frame time and rate on a text. Start switches the object off outside debug
 * mode; otherwise Update smooths the frame time and Format turns it into the shown line.
 */
#include "core/debug/FPS.h"

#include <charconv>
#include <string>

#include "core/config/KSGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

namespace ostrivo {

void FPS::Start() {
    const KSGameConfig* config = KSGameConfig::TryInstance();
    if (!config || !config->IsDebugMode) {
        gameObject()->SetActive(false);
        return;
    }
    if (!m_showFps) m_showFps = gameObject()->GetComponent<engine::Text>();
}

void FPS::Update() {
    // Moves the average a tenth of the way to the new frame: from 0, frames of 0.02 s give 0.002,
    // then 0.0038. Unscaled time keeps slow motion out of it.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (m_showFps) m_showFps->SetText(Format(deltaTime));
}

namespace {

// Fixed decimals without the locale: a comma never stands in for the point.
std::string Fixed(double value, int decimals) {
    char text[48];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace

std::string FPS::Format(float seconds) {
    // Guards the division while the average is still 0.
    const double fps = seconds > 0 ? 1.0 / seconds : 0.0;
    return Fixed(static_cast<double>(seconds) * 1000.0, 1) + " ms (" + Fixed(fps, 0) + " fps)";
}

}  // namespace ostrivo
