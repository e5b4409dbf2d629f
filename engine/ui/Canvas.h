#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Engine.h"

namespace engine {

class RectTransform;

// The root of a UI tree drawn over the world in screen space. Its rect covers the screen in canvas
// units (screen pixels divided by the scale factor, which its CanvasScaler sets when it has one);
// world space below it is screen pixels with the origin at the bottom left. Canvases draw and take
// pointer events by sorting order (higher on top), then by the order they were enabled. A canvas
// inside another canvas's tree draws as part of that one.
class Canvas : public Component {
public:
    ~Canvas() override;

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) {
        if (order != m_sortingOrder) Engine::NoteSceneChange();
        m_sortingOrder = order;
    }
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Used when the canvas has no enabled CanvasScaler.
    void SetScaleFactor(float s) { m_scaleFactor = s; }

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    // Sizes the rect to the screen; the UI does this before input and before drawing.
    void UpdateCanvasRect();
    // Lays out every canvas now (for code that reads positions right after changing rects).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Internal: enable sequence, for stable ordering of equal sorting orders.
    unsigned long enableSequence() const { return m_enableSequence; }

private:
    int m_sortingOrder = 0;
    float m_scaleFactor = 1;
    unsigned long m_enableSequence = 0;
};

}  // namespace engine
