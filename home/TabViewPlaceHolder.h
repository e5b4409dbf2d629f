#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace ostrivo {

// One tab of the home screen's bottom bar: it grows and rises as the sliding highlight nears it.
class TabViewPlaceHolder : public engine::Component, public engine::LayoutHooks {
public:
    glm::vec3 m_selectingPos{0, 80, 0};
    bool m_isTabSelected = false;

    void SetHighlight(engine::Transform* highlight) { m_bgItemSelecting = highlight; }

    void Awake() override;
    void Update() override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    float LabelScale() const;
    float IconScale() const;

private:
    engine::Ref<engine::Transform> m_bgItemSelecting;
    engine::Ref<engine::GameObject> m_txtTabContent;
    engine::Ref<engine::GameObject> m_iconTabContent;
    glm::vec3 m_ogirinPos{0};
};

}  // namespace ostrivo
