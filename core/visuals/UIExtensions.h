#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
}  // namespace engine

namespace ostrivo {

// Canvas-coordinate helpers for placing screen markers over board objects.
class UIExtensions {
public:
    // The factor the scaler applies when it matches width or height: 2 ^ (a + (b - a) * m), with
    // a and b the base-2 logs of the screen's width and height over the reference resolution's
    // and m the match value clamped to 0..1.
    static float GetScaleFactor(const engine::CanvasScaler& scaler);
    // The target's viewport position in `camera`, each axis clamped to 0..1, as a position in the
    // canvas relative to its centre.
    static glm::vec2 UIToWorldPosition(engine::Canvas& canvas, const engine::Camera& camera, const glm::vec3& target);
    // A world position seen by the main camera, as the world position of that screen point on
    // the canvas's plane. The position itself when there is no main camera.
    static glm::vec3 WorldToUISpace(engine::Canvas& parentCanvas, const glm::vec3& worldPos);
};

}  // namespace ostrivo
