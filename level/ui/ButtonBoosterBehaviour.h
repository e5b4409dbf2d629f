#pragma once
#include <any>
#include <array>
#include <string>

#include "core/events/BusListeners.h"
#include "core/config/TypeBoosterIngame.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "level/LevelContext.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ostrivo {

// One booster button of the level screen: the owned count on a badge (badge 0 with the count
// while some are owned, badge 1 otherwise), and its use, its purchase or, for more time, a
// rewarded ad. In a layout: {"type": "ButtonBoosterBehaviour", "booster": "AddSlot"}, with the
// children "BadgeCount" (holding the text "Count") and "BadgeAdd".
class ButtonBoosterBehaviour : public engine::Component, public engine::LayoutHooks, public LevelPart {
public:
    TypeBoosterIngame m_typeOfBosster = TypeBoosterIngame::AddSlot;
    int m_countBooster = 0;  // the owned count as last read
    bool m_useDino2D = false;

    void OnEnable() override;
    void OnDisable() override;

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

    // Reads the owned count again ("onupdateboostertime" too).
    void RefreshView(const std::any& sender = {});

    void OnButtonAddSlot();
    void OnButtonMix();
    void OnButtonRemoveCouple();
    void OnButtonAddTime();

    // The owned count of a booster kind; 0 for coins.
    static int OwnedCount(TypeBoosterIngame type);
    // "addslot", "shuffle", "remove", "revival", "addtime", "coin".
    static std::string LowerName(TypeBoosterIngame type);

    // What the button shows.
    std::string CountText() const;
    bool IsCountBadgeShown() const;

private:
    BusListeners m_listeners{this};
    engine::Ref<engine::Text> m_txtBoosterValue;
    std::array<engine::Ref<engine::GameObject>, 2> m_objectTypeUnlock;
};

}  // namespace ostrivo
