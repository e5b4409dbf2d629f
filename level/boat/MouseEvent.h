#pragma once
#include <functional>

#include "engine/runtime/Component.h"

namespace ostrivo {

// Hands the engine's pointer notices on this object's collider to whatever the template wired:
// seven events, each run (when set) from the pointer callback of the same kind.
class MouseEvent : public engine::Component {
public:
    using Event = std::function<void(const engine::PointerEventData&)>;

    Event On_MouseClick;  // a press released over the same object
    Event On_MouseDown;
    Event On_MouseUp;
    Event On_MouseEnter;
    Event On_MouseOver;
    Event On_MouseExit;
    Event On_MouseDrag;

    void OnPointerClick(const engine::PointerEventData& data) override { Run(On_MouseClick, data); }
    void OnPointerDown(const engine::PointerEventData& data) override { Run(On_MouseDown, data); }
    void OnPointerUp(const engine::PointerEventData& data) override { Run(On_MouseUp, data); }
    void OnPointerEnter(const engine::PointerEventData& data) override { Run(On_MouseEnter, data); }
    void OnPointerOver(const engine::PointerEventData& data) override { Run(On_MouseOver, data); }
    void OnPointerExit(const engine::PointerEventData& data) override { Run(On_MouseExit, data); }
    void OnDrag(const engine::PointerEventData& data) override { Run(On_MouseDrag, data); }

private:
    static void Run(const Event& event, const engine::PointerEventData& data) {
        if (event) event(data);
    }
};

}  // namespace ostrivo
