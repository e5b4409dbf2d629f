#pragma once
#include <string>

namespace ostrivo {

// The calls into the Android runtime that the game makes, over the platform bridge. The package
// name is fetched once and kept. The media-metadata and file-browser helpers are not here:
// nothing in the game calls them.
class AndroidJavaUti {
public:
    // The device's Android API level.
    static int GetSDKInt();
    static const std::string& CurrentPkgName();
    // ISO country code of the current mobile network; empty without one.
    static std::string GetNetworkCountryISO();
};

}  // namespace ostrivo
