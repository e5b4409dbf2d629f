/*
 * Turns each frame's pointer input into hook calls on UI objects. OnInputRead updates the layouts,
 * finds the topmost object under the pointer with RaycastAll or reuses the last answer, runs
 * Press, Move and Release as the input asks, then Hover and Scroll. Press stores the pressed and
 * the draggable object, which Move and Release act on and Release clears. Hooks may destroy
 * objects or change this state, so objects are held in Ref and fetched again after calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

using Hook = void (Component::*)(const PointerEventData&);

// Calls the hook on every enabled behaviour of the object; a hook may disable or add others.
void Send(GameObject* go, Hook hook, const PointerEventData& data) {
    if (!go) return;
    Ref<GameObject> keep(go);
    // Targets are gathered before any hook runs, since a hook that adds or removes components
    // would upset a loop over components().
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components()) {
        if (c->IsBehaviour() && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (!c || !keep || !c->isActiveAndEnabled()) continue;
        Engine::Guarded(keep.get(), [&] { (c->*hook)(data); });
    }
}

// Like Send, but selects components by the events they handle, where one shared bit is enough, and
// gives fn the PointerEventTarget so that it can call hooks with other signatures.
template <class F>
void ForTargets(GameObject* go, unsigned events, F&& fn) {
    if (!go) return;
    Ref<GameObject> keep(go);
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components()) {
        auto* t = dynamic_cast<PointerEventTarget*>(c.get());
        if (t && c->isActiveAndEnabled() && (t->HandledPointerEvents() & events)) targets.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (!c || !keep) continue;
        Engine::Guarded(keep.get(), [&] { fn(*dynamic_cast<PointerEventTarget*>(c)); });
    }
}

// The nearest active selectable at or above the object, so a press on a button's label counts as a
// press on the button.
GameObject* FindSelectable(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (auto* s = t->gameObject()->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) return t->gameObject();
    }
    return nullptr;
}

// Appends hits in draw order, so the topmost comes last. m_masks holds the masks around the node
// being visited, as pointers to nodes that WalkNode keeps alive until Leave.
class RaycastVisitor : public CanvasWalk::Visitor {
public:
    RaycastVisitor(glm::vec2 point, Canvas* canvas, std::vector<RaycastResult>& out)
        : m_point(point), m_canvas(canvas), m_out(out) {}

    bool Enter(const UiNode& n) override {
        // An object without a rect takes no hits itself, but its children still can. It pushes no
        // mask either, which is why Leave tests n.rect too.
        if (!n.rect) return true;
        glm::vec2 local;
        const bool onPlane = CanvasWalk::ScreenToLocal(n.world, m_point, local);
        const bool inside = onPlane && n.local.Contains(local);
        if (n.blocksRaycasts && inside && InsideMasks()) {
            n.ForEachGraphic([&](Graphic* g) {
                if (g->raycastTarget() && g->HitTest(local)) m_out.push_back({n.gameObject, g, m_canvas, local});
            });
        }
        if (n.mask) {
            // False also skips Leave, so the push has to come after this test or the stack would
            // keep a stale node.
            if (!inside) return false;  // nothing below can be hit
            m_masks.push_back(&n);
        }
        return true;
    }

    void Leave(const UiNode& n) override {
        if (n.mask && n.rect) m_masks.pop_back();
    }

private:
    bool InsideMasks() const {
        for (const UiNode* m : m_masks) {
            glm::vec2 local;
            if (!CanvasWalk::ScreenToLocal(m->world, m_point, local) || !m->local.Contains(local)) return false;
        }
        return true;
    }

    glm::vec2 m_point;
    Canvas* m_canvas;
    std::vector<RaycastResult>& m_out;
    std::vector<const UiNode*> m_masks;
};

}  // namespace

EventSystem* EventSystem::current() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindModule<EventSystem>() : nullptr;
}

void EventSystem::SetEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    if (!on) Reset();
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<RaycastResult> hits;
    auto* renderer = Engine::Current().FindModule<UiRenderer>();
    if (!renderer) return hits;
    // Canvases come bottom first and each walk appends in draw order, so a single reversal at the
    // end sorts hits across all canvases.
    for (Canvas* canvas : renderer->CanvasesInDrawOrder()) {
        RaycastVisitor visitor(screenPoint, canvas, hits);
        CanvasWalk::Walk(*canvas, visitor);
    }
    // Drawn last is on top.
    return {hits.rbegin(), hits.rend()};
}

bool EventSystem::IsPointerOverGameObject() const { return !RaycastAll(Input::mousePosition()).empty(); }

// Climbs from the object to the nearest one with an active component that handles at least one of
// the events, so a click on a label reaches the button around it. Null when nothing up to the root
// does.
GameObject* EventSystem::FindHandler(GameObject* go, unsigned events) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* target = dynamic_cast<PointerEventTarget*>(c.get());
            if (target && c->isActiveAndEnabled() && (target->HandledPointerEvents() & events)) return t->gameObject();
        }
    }
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = m_selected.get();
    if (go == old) return;
    // Set before the hooks run, so a hook that asks sees the new selection, and one that selects
    // the same object again returns at once instead of recursing.
    m_selected = go;
    if (old) {
        for (Selectable* s : old->GetComponents<Selectable>()) Engine::Guarded(old, [s] { s->OnDeselect(); });
    }
    if (go) {
        for (Selectable* s : go->GetComponents<Selectable>()) Engine::Guarded(go, [s] { s->OnSelect(); });
    }
}

void EventSystem::OnInputRead() {
    if (!m_enabled) return;
    Engine& engine = Engine::Current();
    auto* renderer = engine.FindModule<UiRenderer>();
    // Comes before the raycast, which tests the pointer against the rects laid out here.
    if (renderer) renderer->UpdateLayouts();
    const Input& input = engine.input();
    const glm::vec2 pos = input.pointerPosition();
    const bool pressed = input.pointerPressedThisFrame();
    const bool released = input.pointerReleasedThisFrame();
    const float scroll = Input::mouseScrollDelta();
    // The pointer's hit only changes with the pointer or with the scene: the same question to
    // an unchanged UI is not asked again.
    const std::uint64_t layoutEpoch = renderer ? renderer->layoutEpoch() : 0;
    if (!m_lastRay || pressed || released || scroll != 0 || pos != m_lastRay->position ||
        layoutEpoch != m_lastRay->layoutEpoch || engine.sceneEpoch() != m_lastRay->sceneEpoch) {
        const auto hits = RaycastAll(pos);
        // A miss is stored as well, as null, so a still pointer over empty space causes no new
        // raycast.
        m_lastRay = LastRay{pos, layoutEpoch, engine.sceneEpoch(), hits.empty() ? nullptr : hits.front().gameObject};
    }
    // Held in a Ref because hooks run by Press, Move or Release may destroy the object before
    // Hover and Scroll use it.
    Ref<GameObject> hit = m_lastRay->hit;
    if (pressed && released && input.pointerDown()) {
        // Lifted and put down again within the frame.
        if (m_pointerDown) Release(pos, hit.get());
        Press(pos, hit.get());
    } else {
        // Pressed and released with the pointer now up is a tap within one frame: Press, Move and
        // Release then run in that order.
        if (pressed) Press(pos, hit.get());
        if (m_pointerDown) Move(pos);
        if (released && m_pointerDown) Release(pos, hit.get());
    }
    Hover(hit.get());
    if (scroll != 0) Scroll(hit.get(), scroll);
}

void EventSystem::Press(glm::vec2 position, GameObject* hit) {
    m_pointerDown = true;
    m_eligibleForClick = true;
    m_data.position = position;
    m_data.pressPosition = position;
    m_data.delta = {0, 0};
    m_data.dragging = false;
    // The deselect below runs OnDeselect hooks, which may destroy the hit object.
    Ref<GameObject> hitRef(hit);
    // A press away from the selected widget deselects it (ending a text entry).
    if (FindSelectable(hit) != m_selected.get()) SetSelectedGameObject(nullptr);
    // A handler of the down event is preferred. Failing that, the click handler is remembered, so
    // that Release has something to match.
    GameObject* press = FindHandler(hitRef.get(), PointerEventTarget::kDown);
    if (!press) press = FindHandler(hitRef.get(), PointerEventTarget::kClick);
    m_press = press;
    m_data.pointerPress = press;
    Send(press, &Component::OnPointerDown, m_data);
    GameObject* drag = FindHandler(hitRef.get(), PointerEventTarget::kDragAll);
    m_drag = drag;
    // Sent on the press itself, whereas OnBeginDrag waits until Move has seen the pointer pass the
    // threshold.
    ForTargets(drag, PointerEventTarget::kDragAll, [&](PointerEventTarget& t) { t.OnInitializePotentialDrag(m_data); });
}

void EventSystem::Move(glm::vec2 position) {
    // Taken before position is overwritten, as that still holds the previous point.
    m_data.delta = position - m_data.position;
    m_data.position = position;
    GameObject* drag = m_drag.get();
    if (!drag) return;
    if (!m_data.dragging) {
        const glm::vec2 d = position - m_data.pressPosition;
        const float t = static_cast<float>(m_dragThreshold);
        // Compares squared lengths, measured from the press point so that slow movement adds up.
        // With a threshold of 10, an offset of (6, 8) gives 100 and starts the drag, while (6, 7)
        // gives 85 and does not.
        if (d.x * d.x + d.y * d.y < t * t) return;
        Send(drag, &Component::OnBeginDrag, m_data);
        m_data.dragging = true;
        // The drag takes over: what was pressed hears the pointer go up and gets no click.
        if (GameObject* press = m_press.get(); press != m_drag.get()) {
            Send(press, &Component::OnPointerUp, m_data);
            m_eligibleForClick = false;
            m_press = nullptr;
            m_data.pointerPress = nullptr;
        }
    }
    // The frame that begins a drag also sends OnDrag if the pointer moved in it; a pointer held
    // still sends none. m_drag is fetched again because the hooks above may have destroyed the
    // object or cleared it.
    if (m_data.delta != glm::vec2(0)) Send(m_drag.get(), &Component::OnDrag, m_data);
}

void EventSystem::Release(glm::vec2 position, GameObject* hit) {
    m_data.delta = position - m_data.position;
    m_data.position = position;
    Ref<GameObject> hitRef(hit);
    GameObject* press = m_press.get();
    Send(press, &Component::OnPointerUp, m_data);
    // A click needs the release to lead to the object that was pressed: pressing A and letting go
    // over B sends OnPointerUp to A and no click. m_press is read again because OnPointerUp may
    // have destroyed the object.
    if (press && m_eligibleForClick && m_press.get() == FindHandler(hitRef.get(), PointerEventTarget::kClick)) {
        Send(m_press.get(), &Component::OnPointerClick, m_data);
    }
    if (m_data.dragging) Send(m_drag.get(), &Component::OnEndDrag, m_data);
    // Cleared after the hooks, which still find the pressed object and the drag state in m_data.
    m_pointerDown = false;
    m_eligibleForClick = false;
    m_press = nullptr;
    m_drag = nullptr;
    m_data.pointerPress = nullptr;
    m_data.dragging = false;
}

void EventSystem::Hover(GameObject* hit) {
    GameObject* target = FindHandler(hit, PointerEventTarget::kEnter | PointerEventTarget::kExit);
    // Compares handlers rather than hits, so moving between two children of the same handler sends
    // neither exit nor enter.
    if (target == m_hover.get()) return;
    // OnPointerExit may destroy the new target; m_hover then becomes null and the enter call does
    // nothing.
    Ref<GameObject> targetRef(target);
    Send(m_hover.get(), &Component::OnPointerExit, m_data);
    m_hover = targetRef.get();
    Send(m_hover.get(), &Component::OnPointerEnter, m_data);
}

void EventSystem::Scroll(GameObject* hit, float delta) {
    // The nearest scroll handler above the hit gets the wheel, so a list still scrolls with the
    // pointer over one of its buttons. With no handler, ForTargets returns at once.
    ForTargets(FindHandler(hit, PointerEventTarget::kScroll), PointerEventTarget::kScroll,
               [&](PointerEventTarget& t) { t.OnScroll(m_data, delta); });
}

// Forgets all pointer state without sending any hook: no up, end of drag, exit or deselect.
// Dropping m_lastRay forces a new raycast on the next input.
void EventSystem::Reset() {
    m_lastRay.reset();
    m_press = nullptr;
    m_drag = nullptr;
    m_hover = nullptr;
    m_selected = nullptr;
    m_pointerDown = false;
    m_eligibleForClick = false;
    m_data = {};
}

// Whichever scene goes, everything is reset, since the stored press, drag, hover or selection may
// belong to it.
void EventSystem::OnSceneUnloaded(int) { Reset(); }

}  // namespace engine
