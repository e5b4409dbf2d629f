/*
 * Sizes the rope's shape and lays copies of a pontoon template from one end along its longer side.
 */
#include "core/visuals/WaterRope.h"

#include <algorithm>

#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Templates.h"

namespace ostrivo {

void WaterRope::SetRopeSize(float x, float y, bool createPontoons) {
    if (engine::ShapeRenderer* rope = m_spriteRope.get()) rope->shape().size = {x, y};
    m_ropeLenght = std::max(x, y);
    // A spacing of zero or less would keep the loop below from ever reaching the rope's length.
    if (!createPontoons || m_chumpDistance <= 0) return;
    const bool horizontal = x >= y;
    engine::Templates& templates = engine::Engine::Current().templates();
    // A rope 10 long with spacing 3.7 gets pontoons at 0, 3.7 and 7.4; the far end gets one only
    // if a step lands short of it.
    for (float covered = 0; covered < m_ropeLenght; covered += m_chumpDistance) {
        engine::GameObject* pontoon = templates.Instantiate(m_pontoonRope, transform());
        if (!pontoon) break;
        // The board plane: x to the right, z up the screen.
        if (horizontal) {
            pontoon->transform()->SetLocalPosition({-x / 2 + covered, 0, 0});
            pontoon->transform()->SetLocalEulerAngles({0, 90, 0});
        } else {
            pontoon->transform()->SetLocalPosition({0, 0, y / 2 - covered});
        }
    }
    if (engine::GameObject* prototype = m_pontoonPrototype.get()) prototype->SetActive(false);
}

}  // namespace ostrivo
