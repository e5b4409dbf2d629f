/*
 * Lets the boosters reach ads and the shop through one replaceable object. Services returns the
 * installed object or, while none is set, a default whose methods forward to the game's managers.
 */
#include "level/booster/BoosterSeams.h"

#include <utility>

#include "core/config/OstrivoConfig.h"
#include "core/dialogs/PopUpAppearType.h"
#include "core/dialogs/UIPopUpManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/Log.h"
#include "services/AdsManager.h"

namespace ostrivo {
namespace {

// Returns a reference to the pointer itself, so SetServices can write through it; it starts as
// null.
BoosterServices*& Installed() {
    static BoosterServices* installed = nullptr;
    return installed;
}

}  // namespace

void BoosterServices::ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                        bool showAdsNotAvailable) {
    AdsManager::Instance()->ViewRewardedVideo(std::move(success), std::move(failure), placement, showAdsNotAvailable);
}

void BoosterServices::OpenShopInGame() {
    UIPopUpManager* manager = UIPopUpManager::Instance();
    if (!manager) return;
    // When no popup comes up, the event is not posted either.
    if (!manager->CreatePopUp(OstrivoConfig::UI_POPUP_SHOP, PopUpAppearType::None, 0.4f, glm::vec3(0), true, true, false)) return;
    // The shop hears it is over the buy dialog: its close refreshes that dialog.
    PostEvent(nullptr, EventInGameConfig::OnOpenPopupShop, true);
}

BoosterServices& BoosterSeams::Services() {
    static BoosterServices managers;
    return Installed() ? *Installed() : managers;
}

// Only the pointer is stored, so the object must outlive its use; pass null before destroying it.
void BoosterSeams::SetServices(BoosterServices* services) { Installed() = services; }

}  // namespace ostrivo
