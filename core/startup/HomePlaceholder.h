#pragma once
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Text;
}

namespace ostrivo {

// Scene 2 until the home screen is built: the player's level and a Play button into the level.
class HomePlaceholder : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_MenuHomePlaceholder";

    engine::Text* m_txtLevel = nullptr;
    std::string LevelText;  // "LEVEL 4": the level the Play button starts, counted from 1

    void OnEnable() override;
    void OnButtonPlay();

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;
};

}  // namespace ostrivo
