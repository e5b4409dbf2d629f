#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class GameObject;
class Mask;
class Painter;
class RectTransform;
class Transform;

// One object met on a walk down a canvas, with what its parents pass down.
struct UiNode {
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;  // null for a plain transform
    glm::mat4 world{1};             // local point -> screen pixels
    float alpha = 1;                // canvas groups' alpha product
    bool blocksRaycasts = true;
    bool interactable = true;
    bool axisAligned = true;
    const Mask* mask = nullptr;     // an enabled mask on this object
};

// Visits the active objects of a canvas in draw order: a parent before its children, earlier
// siblings before later ones (so what comes later is on top). Drawing and hit-testing share it.
class CanvasWalk {
public:
    class Visitor {
    public:
        virtual ~Visitor() = default;
        // False skips the children (and the matching Leave).
        virtual bool Enter(const UiNode& node) = 0;
        virtual void Leave(const UiNode& /*node*/) {}
    };

    static void Walk(Canvas& canvas, Visitor& visitor);
    static void Paint(Canvas& canvas, Painter& painter);
    // The local point (on the rect's plane) under a screen point.
    static bool ScreenToLocal(const glm::mat4& world, glm::vec2 screen, glm::vec2& local);
};

}  // namespace engine
