#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class GameObject;
class ShapeRenderer;
}  // namespace engine

namespace ostrivo {

// A rope on the water, optionally carrying pontoons at even spacing.
class WaterRope : public engine::Component {
public:
    std::string m_pontoonRope;  // template of one pontoon
    engine::Ref<engine::GameObject> m_pontoonPrototype;  // the pontoon placed in the scene, hidden once copied
    engine::Ref<engine::ShapeRenderer> m_spriteRope;
    float m_chumpDistance = 3.7f;
    float m_ropeLenght = 0;

    bool IsBehaviour() const override { return false; }

    // Sizes the rope to (x, y); with `createPontoons`, a pontoon every m_chumpDistance along it.
    void SetRopeSize(float x, float y, bool createPontoons);
};

}  // namespace ostrivo
