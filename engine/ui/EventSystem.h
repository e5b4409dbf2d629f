#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/runtime/EngineModule.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/PointerEventData.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 localPoint{0};  // in the graphic's rect
};

// Sends the pointer's events to the UI, right after the frame has read input: down, up, click
// (released over what was pressed), begin-drag once the pointer has moved the drag threshold,
// drag, end-drag, enter and exit. The target is the topmost raycast-target graphic under the
// pointer: canvases by sorting order, then draw order inside a canvas (later siblings on top).
// Graphics under a canvas group that does not block raycasts, on inactive objects or outside a
// mask are passed through. Made by the first canvas.
class EventSystem : public EngineModule {
public:
    // The running engine's event system, if any canvas made one.
    static EventSystem* current();

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    // Pixels the pointer must move, pressed, before a drag begins.
    int pixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels; }

    // Whether the pointer is over a UI raycast target now.
    bool IsPointerOverGameObject() const;
    // Everything under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    void SetSelectedGameObject(GameObject* go);
    // The objects taking the current press, drag and hover (null when none).
    GameObject* pointerPress() const { return m_press.get(); }
    GameObject* pointerDrag() const { return m_drag.get(); }
    GameObject* pointerEnter() const { return m_hover.get(); }
    bool dragging() const { return m_data.dragging; }

    void OnInputRead() override;
    void OnSceneUnloaded(int buildIndex) override;

    // The nearest object from `go` upwards with an enabled component taking `events`.
    static GameObject* FindHandler(GameObject* go, unsigned events);

private:
    void Press(glm::vec2 position, GameObject* hit);
    void Move(glm::vec2 position);
    void Release(glm::vec2 position, GameObject* hit);
    void Hover(GameObject* hit);
    void Scroll(GameObject* hit, float delta);
    void Reset();

    struct LastRay {
        glm::vec2 position;
        std::uint64_t layoutEpoch;
        std::uint64_t sceneEpoch;
        Ref<GameObject> hit;
    };
    std::optional<LastRay> m_lastRay;
    PointerEventData m_data;
    Ref<GameObject> m_press, m_drag, m_hover, m_selected;
    bool m_pointerDown = false;
    bool m_eligibleForClick = false;
    bool m_enabled = true;
    int m_dragThreshold = 10;
};

}  // namespace engine
