#pragma once
#include <any>
#include <memory>
#include <vector>

#include "core/data/ListDecorateItemDataModel.h"
#include "core/dialogs/UIPopUp.h"
#include "engine/runtime/Object.h"
#include "core/events/BusListeners.h"

namespace engine {
class GameObject;
}

namespace ostrivo {

struct HomeContext;
class ItemDecorateHome;

// The controller of an area layout ("UI/Decorate/DecorateHome" + area number): draws the built
// items, plays a freshly built item's appear animation, and replays every item in build order
// when the area list shows the layout as a dialog.
class DecorateManager : public UIPopUp {
public:
    static constexpr float AppearDelay = 1.0f;

    int m_decorID = 0;  // the 0-based area this layout shows

    DecorateManager();
    ~DecorateManager() override;

    void SetContext(std::shared_ptr<HomeContext> context);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitCutScene();
    void RefreshDisplay();
    void StartCutScene();
    void UpgradeDecorInMap(const std::any& item);
    void OnButtonBack();

    ItemDecorateHome* View(int index) const;
    int ViewCount() const { return static_cast<int>(m_arrayItemsDecorate.size()); }
    bool IsViewingCutscene() const { return m_isViewingCutscene; }
    int CutSceneIndex() const { return m_indexCutSceneViewing; }
    bool IsBackShown() const;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void LoadNextItemDecor();

    std::shared_ptr<HomeContext> m_context;
    BusListeners m_listeners{this};
    std::vector<engine::Ref<ItemDecorateHome>> m_arrayItemsDecorate;
    engine::Ref<engine::GameObject> m_btnBack;
    std::vector<DecorateItemDataModel> m_ListDecorateDataModel;
    int m_decorateItemCount = 0;
    int m_indexCutSceneViewing = 0;
    float m_deltaTimeView = 0;
    bool m_isViewingCutscene = false;
    bool m_started = false;
};

}  // namespace ostrivo
