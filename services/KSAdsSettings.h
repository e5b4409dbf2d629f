#pragma once
#include <string>

namespace ostrivo {

// The ads settings asset "KSAdsSettings": the account identifiers of the ad networks. They are
// deployment settings, read from the game's resources; none is built in.
struct KSAdsSettings {
    std::string IronsourceAppID;
    std::string AndroidAppOpenID;

    const std::string& AppID() const { return IronsourceAppID; }
    const std::string& AppOpenID() const { return AndroidAppOpenID; }

    // Loaded once, on first use, from the resource "KSAdsSettings" (a JSON object); a missing or
    // unreadable resource gives empty identifiers, with the reason logged.
    static const KSAdsSettings& Instance();
    // Replaces the loaded values (tests, tools); Reset makes the next use load again.
    static void Set(KSAdsSettings settings);
    static void Reset();
};

}  // namespace ostrivo
