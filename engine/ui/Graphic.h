#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Where and how a widget draws this frame: its local-to-screen matrix and the painter's pixels.
struct UiPaint {
    Painter& painter;
    glm::mat4 world;          // local point -> screen pixels (origin bottom left)
    float alpha = 1;          // product of the canvas groups above
    float screenHeight = 0;   // screen pixels
    glm::vec2 toPainter{1};   // painter pixels per screen pixel
    bool axisAligned = true;  // no rotation on the way: rects stay rects
    RectTransform::Rect rect; // the widget's rect, local

    // A local point in painter pixels (origin top left).
    glm::vec2 ToPainter(glm::vec2 local) const;
    // The painter-pixel box around a local rect.
    PixelRect Box(const RectTransform::Rect& r) const;
    // Painter pixels per local unit (vertically), for text and line sizes.
    float PixelsPerUnit() const;
};

// A widget that draws itself and can be hit by the pointer. The colour's alpha fades it; the
// tint is a second multiplier owned by a Selectable's colour transition, so fades and tints do not
// fight over one value.
class Graphic : public Component {
public:
    bool IsBehaviour() const override { return false; }

    const Color& color() const { return m_color; }
    void SetColor(const Color& c) { m_color = c; }
    float alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    const Color& tint() const { return m_tint; }
    void SetTint(const Color& c) { m_tint = c; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) {
        if (on != m_raycastTarget) Engine::NoteSceneChange();
        m_raycastTarget = on;
    }

    RectTransform* rectTransform() const;
    // Colour times tint times the groups' alpha.
    Color EffectiveColor(float groupAlpha) const;

    virtual void OnPaint(const UiPaint& paint) = 0;
    // Whether a point inside the rect (local coordinates) counts as a hit.
    virtual bool HitTest(glm::vec2 /*local*/) const { return true; }

protected:
    Color m_color{1, 1, 1, 1};
    Color m_tint{1, 1, 1, 1};
    bool m_raycastTarget = true;
};

}  // namespace engine
