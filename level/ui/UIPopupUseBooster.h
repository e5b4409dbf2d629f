#pragma once
#include <array>
#include <string>

#include "engine/runtime/Object.h"
#include "core/dialogs/UIPopUp.h"
#include "level/LevelServices.h"
#include "level/LevelContext.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace ostrivo {

// The booster offer at the fresh start of a level from index 23 on, after losses: an extra slot
// (first offer) or an extra slot and a pair removal (third attempt). Until the remove booster is
// in the game, every offer is the extra-slot one.
class UIPopupUseBooster : public UIPopUp, public LevelUseBoosterDialog, public LevelPart {
public:
    std::array<std::string, 2> m_arrayRemoveSprite{"icon_remove_dino", "icon_remove"};  // 0 dinosaur, 1 boat
    bool m_isFirstShow = false;

    void Start() override;
    void BindHandlers(engine::LayoutBinder& binder) override;
    void OnLayoutLoaded(engine::Layout& layout) override;
    void ClosePopUp(bool hasSound, bool closeByButtonBack) override;

    void ShowPopupByPlayCount(int count) override;

    void OnButtonUseSlot();
    void OnButtonUseSlotAds();
    void OnButtonUseSlotRemove();
    void OnButtonUseSlotRemoveAds();

    // The offer shown: 1 extra slot, 3 extra slot and removal.
    int Offer() const { return m_offer; }

private:
    void RefundRemoveIfNothingTaken();
    void ShowButtons(std::array<engine::Ref<engine::GameObject>, 2>& buttons, bool useOwned);

    engine::Ref<engine::Image> m_imgIconRemove;
    std::array<engine::Ref<engine::GameObject>, 2> m_arrayContentTips;
    std::array<engine::Ref<engine::GameObject>, 2> m_arrayButtonUseFirst;
    std::array<engine::Ref<engine::GameObject>, 2> m_arrayButtonUseSecond;
    int m_offer = 1;
};

}  // namespace ostrivo
