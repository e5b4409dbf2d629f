#pragma once
#include <any>
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "core/events/BusListeners.h"

namespace engine {
class Transform;
}

namespace ostrivo {

struct HomeContext;
class DecorateManager;

// Puts the current area's layout on the home screen and swaps it when the next area unlocks.
// It also offers the area list's button beside it.
class DecorateViewManager : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* AreaListLayout = "UI/Decorate/UI_PopUp_DecorateMaps";

    // The area whose layout is shown, for the whole run.
    static inline int m_decorViewIndex = 0;

    DecorateViewManager();
    ~DecorateViewManager() override;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void OnEnable() override;
    void OnDisable() override;

    void LoadPrefabsDecorateView(const std::any& sender = {});
    void OnButtonAreaList();

    DecorateManager* CurrentView() const;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    std::shared_ptr<HomeContext> m_context;
    BusListeners m_listeners{this};
    engine::Ref<engine::Transform> m_parentDecorViews;
};

}  // namespace ostrivo
