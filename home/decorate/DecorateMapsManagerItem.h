/*
 * Declares the row component that DecorateMapsManager creates from a layout template. Area rows
 * get SetupRef once and Setup on every refresh, while the last row gets only SetupComingSoon. The
 * row keeps just a reference to the list and its own index, and sends clicks back with that index.
 */
#pragma once
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Painter.h"
#include "engine/ui/LayoutHooks.h"
#include "home/decorate/DecorateMapState.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ostrivo {

class DecorateMapsManager;
struct DecorateMapDataModel;

// One row of the area list.
class DecorateMapsManagerItem : public engine::Component, public engine::LayoutHooks {
public:
    // Both colours and the locked sprite are defaults that the layout's properties can replace.
    engine::Color m_colorMapIndex{1, 1, 1, 1};
    engine::Color m_colorMapLocked{0.6f, 0.6f, 0.6f, 1};
    std::string m_spriteMapLocked = "decor_map_locked";
    int m_currentDecorateCount = 0;

    // zoneLevel is used only in the Playing state. itemCount is also kept in
    // m_currentDecorateCount, whatever the state.
    void Setup(const DecorateMapDataModel& dataModel, DecorateMapState state, int index, int zoneLevel, int itemCount);
    void SetupComingSoon(const DecorateMapDataModel* dataModel, DecorateMapState state, int index);
    void SetupRef(DecorateMapsManager* manager) { m_listDecorateManager = manager; }
    void OnButtonView();

    int MapId() const { return m_mapId; }
    DecorateMapState State() const { return m_state; }
    bool IsWatchShown() const;
    bool IsProgressShown() const;
    bool IsLockShown() const;
    float ProgressFill() const;
    std::string ProgressText() const;
    std::string NameText() const;
    std::string LockedNameText() const;
    std::string IndexText() const;
    // The name last asked for, even if no such sprite was found.
    std::string BackgroundShown() const { return m_background; }

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    void ShowState(DecorateMapState state);
    void SetBackground(const std::string& sprite, float grey);

    // Filled by OnLayoutLoaded from the layout's nodes, so setting up a row before that draws
    // nothing.
    engine::Ref<engine::Image> m_backgroundMap;
    engine::Ref<engine::Text> m_txtMapName;
    engine::Ref<engine::Text> m_txtMapNameLocked;
    engine::Ref<engine::Text> m_txtMapIndex;
    engine::Ref<engine::Text> m_txtMapIndexLocked;
    engine::Ref<engine::Text> m_txtComingMapContent;
    engine::Ref<engine::GameObject> m_parentScrollrect;
    engine::Ref<engine::Image> m_slideBarMapSellecting;
    engine::Ref<engine::Text> m_txtMapProgressValue;
    engine::Ref<engine::GameObject> m_backgroundHolderLocked;
    engine::Ref<engine::GameObject> m_backgroundTitleLocked;
    engine::Ref<engine::GameObject> m_buttonBlock;
    engine::Ref<engine::GameObject> m_buttonWatch;
    engine::Ref<engine::GameObject> m_iconTickUnlocked;
    // The list that owns the row; empty until SetupRef, and the reason a click can be ignored.
    engine::Ref<DecorateMapsManager> m_listDecorateManager;
    DecorateMapState m_state = DecorateMapState::Block;
    std::string m_background;
    // Stays -1 until one of the setup methods gives the row its index.
    int m_mapId = -1;
};

}  // namespace ostrivo
