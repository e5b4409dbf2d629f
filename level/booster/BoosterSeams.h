#pragma once
#include <functional>
#include <string>

namespace ostrivo {

// What the boosters ask of managers outside level play. The bodies here go to the game's
// managers (the ad front end, the shop); tests put their own in.
class BoosterServices {
public:
    using Action = std::function<void()>;

    virtual ~BoosterServices() = default;

    // AdsManager.ViewRewardedVideo: `success` once the reward is earned, `failure` when there is no
    // ad or it was skipped.
    virtual void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool showAdsNotAvailable);
    // The cosmetic shop over the buy dialog, in its in-level form.
    virtual void OpenShopInGame();
};

class BoosterSeams {
public:
    static BoosterServices& Services();
    // Null puts the game's managers back. The caller keeps ownership.
    static void SetServices(BoosterServices* services);
};

}  // namespace ostrivo
