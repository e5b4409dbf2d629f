/*
 * Turns the frame's pointer state into enter, exit, over, down, drag, up and click calls on the
 * components of game objects. Process picks the object under the pointer, settles hover first,
 * then hands presses and releases to Press and Release. m_press carries a press from one frame to
 * the next, so drag and release events go to it and not to what lies under the pointer by then.
 */
#include "engine/physics/PointerPicker.h"

#include <glm/geometric.hpp>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/PointerEventData.h"

namespace engine {
namespace {

using Hook = void (Component::*)(const PointerEventData&);

// To the object's enabled behaviours, as they stand when the event starts.
void Send(GameObject* target, Hook hook, const PointerEventData& data) {
    if (!target || target->destroying() || !target->activeInHierarchy()) return;
    const Ref<GameObject> go(target);
    // Copied first, because a hook may add or remove components while the list is being walked.
    // Each entry is tested again just before its call, since an earlier hook may have disabled it.
    std::vector<Ref<Component>> targets;
    for (const auto& c : target->components()) {
        if (c->IsBehaviour()) targets.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (!c || !go || go->destroying() || !c->isActiveAndEnabled()) continue;
        Engine::Guarded(go.get(), [&] { (c->*hook)(data); });
    }
}

}  // namespace

PointerEventData PointerPicker::EventData() const {
    PointerEventData d;
    d.position = m_position;
    d.pressPosition = m_pressPosition;
    d.delta = m_delta;
    d.dragging = m_dragging;
    d.pointerPress = m_press.get();
    return d;
}

GameObject* PointerPicker::Pick(PhysicsWorld& world, glm::vec2 screen) const {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    Collider* hit = world.TopmostSolidAt(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
    return hit ? hit->gameObject() : nullptr;
}

void PointerPicker::Process(PhysicsWorld& world, const Input& input) {
    const glm::vec2 position = input.pointerPosition();
    const bool pressed = input.pointerPressedThisFrame();
    const bool released = input.pointerReleasedThisFrame();
    if (!m_seen) {
        // m_position starts at (0, 0), so nothing is sent until a button edge, a held button or
        // another position shows up.
        if (!pressed && !released && !input.pointerDown() && position == m_position) return;
        m_seen = true;
    }
    m_delta = position - m_position;
    m_position = position;
    // A callback may destroy what the pointer is over: hold it by reference.
    const Ref<GameObject> over(Pick(world, position));

    if (over.get() != m_hovered.get()) {
        const Ref<GameObject> left = m_hovered;
        m_hovered = over;
        Send(left.get(), &Component::OnPointerExit, EventData());
        Send(over.get(), &Component::OnPointerEnter, EventData());
    }
    Send(over.get(), &Component::OnPointerOver, EventData());

    // Both edges in one frame: held at the end means the release ended the earlier press.
    if (pressed && released && input.pointerDown()) {
        Release(over.get());
        Press(over.get(), position);
        return;
    }
    // A tap that starts and ends within one frame runs both calls here: down, then up and click.
    if (pressed) Press(over.get(), position);
    if (released) {
        Release(over.get());
    } else if (input.pointerDown() && m_press && !pressed) {
        // Pressed at (100, 100), a pointer at (106, 108) is exactly 10 away and starts nothing;
        // (107, 108) is about 10.6 away and starts the drag.
        if (!m_dragging && glm::distance(position, m_pressPosition) > kDragThreshold) {
            m_dragging = true;
            Send(m_press.get(), &Component::OnBeginDrag, EventData());
        }
        if (m_dragging) Send(m_press.get(), &Component::OnDrag, EventData());
    }
}

void PointerPicker::Press(GameObject* over, glm::vec2 position) {
    if (over && m_uiTakesPress && m_uiTakesPress(position)) over = nullptr;
    m_press = over;
    m_pressPosition = position;
    m_dragging = false;
    Send(over, &Component::OnPointerDown, EventData());
}

void PointerPicker::Release(GameObject* over) {
    if (GameObject* press = m_press.get()) {
        // Settled before any handler runs. A drag that ends over its own object still gets the
        // click, with dragging set in the data.
        const bool click = over == press;
        Send(press, &Component::OnPointerUp, EventData());
        if (click && m_press) Send(press, &Component::OnPointerClick, EventData());
        if (m_dragging && m_press) Send(press, &Component::OnEndDrag, EventData());
    }
    m_press.Reset();
    m_dragging = false;
}

}  // namespace engine
