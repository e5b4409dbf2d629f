#include "level/booster/BoosterSeams.h"

#include <utility>

#include "engine/runtime/Log.h"
#include "services/AdsManager.h"

namespace ostrivo {
namespace {

BoosterServices*& Installed() {
    static BoosterServices* installed = nullptr;
    return installed;
}

}  // namespace

void BoosterServices::ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                        bool showAdsNotAvailable) {
    AdsManager::Instance()->ViewRewardedVideo(std::move(success), std::move(failure), placement, showAdsNotAvailable);
}

void BoosterServices::OpenShopInGame() { engine::Log::Info("buy booster: too few coins; the shop is not in the game yet"); }

BoosterServices& BoosterSeams::Services() {
    static BoosterServices managers;
    return Installed() ? *Installed() : managers;
}

void BoosterSeams::SetServices(BoosterServices* services) { Installed() = services; }

}  // namespace ostrivo
