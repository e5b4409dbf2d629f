/*
 * Fills two static ratios when the component awakes, so they can be read without an instance.
 */
#include "core/visuals/UICameraManager.h"

#include "engine/runtime/Screen.h"

namespace ostrivo {

void UICameraManager::Awake() {
    TargetRatio = 1920.0f / 1080.0f;
    const int width = engine::Screen::width();
    CurrentRatio = width > 0 ? static_cast<float>(engine::Screen::height() / width) : 0.0f;
}

}  // namespace ostrivo
