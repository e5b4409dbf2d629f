#include "engine/services/AdMediationService.h"

namespace engine {

const char* AdUnitName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded_video";
        case AdFormat::Banner: return "banner";
    }
    return "interstitial";
}

}  // namespace engine
