/*
 * Names the ad formats for reporting and sizes banners in pixels from the screen's dimensions and
 * density.
 */
#include "engine/services/AdMediationService.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* AdUnitName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded_video";
        case AdFormat::Banner: return "banner";
    }
    return "interstitial";
}

int SmartBannerHeight(int width, int height, float dpi) {
    // Without a usable density, one unit counts as one pixel. At 420 dpi, 50 units give 131.25,
    // rounded to 131.
    const float d = dpi > 0 ? dpi : 160.0f;
    const float w = static_cast<float>(width) / d, h = static_cast<float>(height) / d;
    const float longSide = static_cast<float>(std::max(width, height));
    const float shortSide = static_cast<float>(std::max(1, std::min(width, height)));
    const float units = (std::sqrt(w * w + h * h) > 6.5f && longSide / shortSide < 2.0f) ? 90.0f : 50.0f;
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(d * units / 160.0f));
}

}  // namespace engine
