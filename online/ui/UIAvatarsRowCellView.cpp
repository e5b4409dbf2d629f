/*
 * Spreads a run of consecutive avatar ids over the cells found among its children. Awake must have
 * collected the slots before SetData can fill them.
 */
#include "online/ui/UIAvatarsRowCellView.h"

#include "engine/runtime/GameObject.h"
#include "online/ui/UIAvatarCellView.h"

namespace ostrivo {

void UIAvatarsRowCellView::Awake() {
    m_slots.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        // Children without a cell component take no slot, so they do not shift the ids.
        if (auto* cell = transform()->GetChild(i)->gameObject()->GetComponent<UIAvatarCellView>()) m_slots.emplace_back(cell);
    }
}

void UIAvatarsRowCellView::SetData(const std::vector<std::string>& pictures, int startIndex, int currentId) {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        UIAvatarCellView* slot = m_slots[i].get();
        if (!slot) continue;
        const bool shown = i < pictures.size();
        slot->gameObject()->SetActive(shown);
        // With startIndex 6 the slots get ids 6, 7 and 8.
        if (shown) slot->SetData(pictures[i], startIndex + static_cast<int>(i), currentId);
    }
}

}  // namespace ostrivo
