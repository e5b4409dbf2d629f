#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A coloured rectangle or a sprite tinted by the colour, optionally filled part way (progress
// bars, radial timers) and greyed out (locked items).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
    // 2 top, 3 left.

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    Type type() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) { m_fillMethod = m; }
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float f);
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool cw) { m_fillClockwise = cw; }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on) { m_preserveAspect = on; }
    // 0 draws the colours as they are, 1 fully grey.
    float greyscale() const { return m_greyscale; }
    void SetGreyscale(float amount);

    // Sizes the rect to the sprite's native size.
    void SetNativeSize();

    void OnPaint(const UiPaint& paint) override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
    float m_greyscale = 0;
};

}  // namespace engine
