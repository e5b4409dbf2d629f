#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "core/events/BusListeners.h"
#include "home/decorate/DecorateMapDataModel.h"

namespace engine {
class RectTransform;
}

namespace ostrivo {

struct HomeContext;
class DecorateMapsManagerItem;

// The list of all areas: finished ones can be watched again, the current one shows its
// progress, later ones are locked, and a last row says more are coming.
class DecorateMapsManager : public engine::Component, public engine::LayoutHooks {
public:
    std::vector<DecorateMapDataModel> m_arrayDecorateMaps;
    std::string m_decorateItem = "UI/Decorate/DecorateMapItem";  // the row template
    float m_decorateSize = 400;
    int m_countDecorate = 0;
    bool m_inited = false;

    DecorateMapsManager();
    ~DecorateMapsManager() override;

    // Handed in by whoever opens the list; the list is built once it has it.
    void SetContext(std::shared_ptr<HomeContext> context);

    void OnEnable() override;
    void OnDisable() override;

    void InitDecorateList();
    void RefreshList(const std::any& sender = {});
    void StartWatchDecorateMap(int index);
    void EndWatchDecorateMap();
    void ButtonFeedback();

    const std::vector<engine::Ref<DecorateMapsManagerItem>>& Rows() const { return m_arrayItem; }
    DecorateMapsManagerItem* ComingSoonRow() const;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void CreateDecorateList();
    int CurrentItemCount() const;

    std::shared_ptr<HomeContext> m_context;
    BusListeners m_listeners{this};
    engine::Ref<engine::RectTransform> m_parentScrollview;
    std::vector<engine::Ref<DecorateMapsManagerItem>> m_arrayItem;
    engine::Ref<DecorateMapsManagerItem> m_comingSoon;
};

}  // namespace ostrivo
