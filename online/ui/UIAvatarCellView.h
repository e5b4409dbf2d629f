#pragma once
#include <any>
#include <string>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Image;
}

namespace ostrivo {

// One avatar button of the profile editor's grid: the picture and, as its first child, the frame
// shown while it is the chosen one. Every cell hears every choice, so the frame moves at once.
class UIAvatarCellView : public engine::Component, public engine::LayoutHooks {
public:
    engine::Ref<engine::Image> m_avatar;
    engine::Ref<engine::GameObject> m_selectBorder;
    int m_avatarId = -1;
    int m_currentId = -1;

    void Awake() override;

    void SetData(const std::string& picture, int id, int currentId);
    void OnSelectNewAvatar(const std::any& payload);
    void OnClick();

    bool IsFrameShown() const;

    void BindHandlers(engine::LayoutBinder& binder) override;

private:
    BusListeners m_listeners{this};
};

}  // namespace ostrivo
