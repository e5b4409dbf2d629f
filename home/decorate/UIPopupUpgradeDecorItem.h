/*
 * Declares a layout component that keeps its own DecorateItemDataModel next to references to its
 * widgets and to the popup it belongs to. SetOwner stores that popup, and the const accessors let
 * other code read the row without changing it.
 */
#pragma once
#include "core/data/ListDecorateItemDataModel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace ostrivo {

class UIPopupUpgradeDecor;

// One row of the build dialog: the item's picture, name and star price, and its build button.
class UIPopupUpgradeDecorItem : public engine::Component, public engine::LayoutHooks {
public:
    void Setup(const DecorateItemDataModel& data, const std::string& picture, int index);
    void SetUnlocked();
    void OnButtonUpgrade();
    void SetOwner(UIPopupUpgradeDecor* owner) { m_popupUpgdareDecor = owner; }

    // Returns a reference into the row itself, so it must not outlive the row, and a later change
    // to m_itemUpgradeData shows through it.
    const DecorateItemDataModel& Data() const { return m_itemUpgradeData; }
    int AvatarIndex() const { return m_avatarID; }
    std::string NameText() const;
    std::string PriceText() const;
    bool IsBuildButtonShown() const;
    engine::Transform* PriceBadge() const;

    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    engine::Ref<engine::Image> m_imgItem;
    engine::Ref<engine::Text> m_txtItemName;
    engine::Ref<engine::Text> m_txtItemValueUpgrade;
    engine::Ref<engine::GameObject> m_buttonUnlock;
    engine::Ref<engine::Animator> m_animIconTick;
    engine::Ref<engine::GameObject> m_fxTick;
    engine::Ref<UIPopupUpgradeDecor> m_popupUpgdareDecor;
    DecorateItemDataModel m_itemUpgradeData;
    // Starts at -1, so AvatarIndex() gives -1 until an index is assigned.
    int m_avatarID = -1;
};

}  // namespace ostrivo
