#pragma once
#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

namespace ostrivo {

// Rectangle helpers: corners placed in local coordinates, sizes changed about the pivot. The
// corner setters keep z.
class ExcuteRecTranform {
public:
    static void SetDefaultScale(engine::RectTransform& t);
    static void SetPivotAndAnchors(engine::RectTransform& t, glm::vec2 v);

    static glm::vec2 GetSize(const engine::RectTransform& t);
    static float GetWidth(const engine::RectTransform& t);
    static float GetHeight(const engine::RectTransform& t);

    static void SetPositionOfPivot(engine::RectTransform& t, glm::vec2 p);
    static void SetLeftBottomPosition(engine::RectTransform& t, glm::vec2 p);
    static void SetLeftTopPosition(engine::RectTransform& t, glm::vec2 p);
    static void SetRightBottomPosition(engine::RectTransform& t, glm::vec2 p);
    static void SetRightTopPosition(engine::RectTransform& t, glm::vec2 p);

    // The pivot stays where it is: the rect grows by the difference on each side in proportion.
    static void SetSize(engine::RectTransform& t, glm::vec2 s);
    static void SetWidth(engine::RectTransform& t, float w);
    static void SetHeight(engine::RectTransform& t, float h);
    static void SetLeft(engine::RectTransform& t, float l);
    static void SetRight(engine::RectTransform& t, float r);
};

}  // namespace ostrivo
