#pragma once

namespace engine {

struct PointerEventData;

// Which pointer events a component takes. The event system sends an event to the nearest object,
// from the one hit upwards, that has a component taking that kind (so a label inside a button
// clicks the button, and a drag on a list cell drags its scroll view); it then calls the matching
// Component hook on every component of that object. A game component opts in by deriving from
// this beside Component.
class PointerEventTarget {
public:
    enum : unsigned {
        kDown = 1u << 0,
        kUp = 1u << 1,
        kClick = 1u << 2,
        kBeginDrag = 1u << 3,
        kDrag = 1u << 4,
        kEndDrag = 1u << 5,
        kEnter = 1u << 6,
        kExit = 1u << 7,
        kScroll = 1u << 8,
        kDragAll = kBeginDrag | kDrag | kEndDrag,
    };

    virtual ~PointerEventTarget() = default;
    virtual unsigned HandledPointerEvents() const = 0;
    // A press landed where this object may be dragged from (stop any coasting).
    virtual void OnInitializePotentialDrag(const PointerEventData& /*data*/) {}
    // The mouse wheel turned over it (notches, positive away from the player).
    virtual void OnScroll(const PointerEventData& /*data*/, float /*delta*/) {}
};

}  // namespace engine
