#pragma once
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace ostrivo {

// A tab button with a highlight shown while it is the selected tab.
class UIButtonDisplay : public engine::Component {
public:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_bgSeleting;
    bool m_isSelected = false;

    bool IsBehaviour() const override { return false; }

    void Setup(bool isSelecting);
    void AddActionButton(std::function<void()> action);
};

}  // namespace ostrivo
