/*
 * Walks a canvas's tree depth first and hands its active objects to a visitor, with the matrix,
 * alpha and flags built up on the way down. WalkNode fills a UiNode from the parent's node and the
 * object's own components, calls Enter, recurses into the children, then calls Leave. PaintVisitor
 * uses that pair to draw graphics and keep the painter's clip stack balanced. ScreenToLocal goes
 * the other way, from a screen point to a point on a node's plane.
 */
#include "engine/ui/CanvasWalk.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Painter.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Scale applies to a point first, then rotation, then translation. Zero angles skip the rotation,
// which `rotated` reports to the caller.
glm::mat4 LocalMatrix(const Transform& t, bool& rotated) {
    glm::mat4 m = glm::translate(glm::mat4(1), t.localPosition());
    rotated = t.localEulerAngles() != glm::vec3(0);
    if (rotated) m *= glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

void WalkNode(Transform* t, const UiNode* parent, CanvasWalk::Visitor& visitor) {
    GameObject* go = t->gameObject();
    // Returning here drops the whole subtree, as children are reached only through their parent.
    if (!go || !go->activeSelf() || go->destroying()) return;
    UiNode n;
    n.gameObject = go;
    n.transform = t;
    n.rect = dynamic_cast<RectTransform*>(t);
    bool rotated = false;
    if (parent) {
        n.world = parent->world * LocalMatrix(*t, rotated);
        n.alpha = parent->alpha;
        n.blocksRaycasts = parent->blocksRaycasts;
        n.interactable = parent->interactable;
        n.axisAligned = parent->axisAligned && !rotated;
    } else {
        // The root has no parent node to inherit from, so the ancestors are checked for rotation
        // one by one.
        n.world = t->localToWorldMatrix();
        for (const Transform* p = t; p; p = p->parent()) {
            if (p->localEulerAngles() != glm::vec3(0)) n.axisAligned = false;
        }
    }
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            // A group that ignores its parents replaces the inherited values. Otherwise they
            // combine: alpha 0.5 under 0.5 gives 0.25, and a flag turned off stays off further
            // down until such a group replaces it.
            if (g->ignoreParentGroups()) {
                n.alpha = g->alpha();
                n.blocksRaycasts = g->blocksRaycasts();
                n.interactable = g->interactable();
            } else {
                n.alpha *= g->alpha();
                n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts();
                n.interactable = n.interactable && g->interactable();
            }
        } else if (auto* m = dynamic_cast<Mask*>(comp)) {
            n.mask = m;
        }
    }
    // n stays on this stack frame until Leave returns, so a visitor may keep its address between
    // Enter and Leave, as the raycast visitor does, but no longer.
    if (!visitor.Enter(n)) return;
    const auto& children = t->children();
    for (std::size_t i = 0; i < children.size(); ++i) WalkNode(children[i], &n, visitor);
    visitor.Leave(n);
}

class PaintVisitor : public CanvasWalk::Visitor {
public:
    explicit PaintVisitor(Painter& painter) : m_painter(painter) {
        const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
        m_screenHeight = sh;
        // Painter pixels per screen pixel: a painter 540 wide for a screen 1080 wide gives 0.5. An
        // empty screen gives 1 instead of a division by zero.
        m_toPainter = {sw > 0 ? static_cast<float>(painter.width()) / sw : 1.0f,
                       sh > 0 ? static_cast<float>(painter.height()) / sh : 1.0f};
    }

    bool Enter(const UiNode& n) override {
        if (n.alpha <= 0) return false;
        UiPaint paint{m_painter, n.world, n.alpha, m_screenHeight, m_toPainter, n.axisAligned};
        const bool hideOwn = n.mask && !n.mask->showMaskGraphic();
        if (!hideOwn) {
            for (const auto& c : n.gameObject->components()) {
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->OnPaint(paint);
            }
        }
        // Pushed after the mask's own graphics, so the clip affects only the children. Leave tests
        // the same condition, which keeps pushes and pops paired.
        if (n.mask && n.rect) m_painter.PushClip(paint.Box(n.rect->rect()));
        return true;
    }

    void Leave(const UiNode& n) override {
        if (n.mask && n.rect) m_painter.PopClip();
    }

private:
    Painter& m_painter;
    float m_screenHeight = 0;
    glm::vec2 m_toPainter{1};
};

}  // namespace

void CanvasWalk::Walk(Canvas& canvas, Visitor& visitor) {
    if (!canvas.isActiveAndEnabled()) return;
    WalkNode(canvas.transform(), nullptr, visitor);
}

void CanvasWalk::Paint(Canvas& canvas, Painter& painter) {
    PaintVisitor visitor(painter);
    Walk(canvas, visitor);
}

bool CanvasWalk::ScreenToLocal(const glm::mat4& world, glm::vec2 screen, glm::vec2& local) {
    const glm::mat4 inv = glm::inverse(world);
    // The screen point becomes a ray along z, taken into local space; t is where it crosses the
    // local plane z = 0. A rect seen edge-on has d.z near 0 and gives no point, leaving `local`
    // untouched.
    const glm::vec4 o = inv * glm::vec4(screen.x, screen.y, -1, 1);
    const glm::vec4 d = inv * glm::vec4(0, 0, 1, 0);
    if (std::fabs(d.z) < 1e-9f) return false;
    const float t = -o.z / d.z;
    local = {o.x + d.x * t, o.y + d.y * t};
    return true;
}

}  // namespace engine
