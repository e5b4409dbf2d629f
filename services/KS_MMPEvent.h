/*
 * Holds attribution event names as compile-time constants, so callers share one spelling and need
 * no object; they are plain names, unlike the event tokens that the manager reads from its
 * settings.
 */
#pragma once

namespace ostrivo {

// Fixed attribution event names.
struct KS_MMPEvent {
    static constexpr const char* INTERS_AD_ELIGIBLE = "aj_inters_ad_eligible";
    static constexpr const char* INTERS_API_CALLED = "aj_inters_api_called";
    static constexpr const char* INTERS_DISPLAYED = "aj_inters_displayed";
    static constexpr const char* REWARDED_AD_ELIGIBLE = "aj_rewarded_ad_eligible";
    static constexpr const char* REWARDED_API_CALLED = "aj_rewarded_api_called";
    static constexpr const char* REWARDED_DISPLAYED = "aj_rewarded_displayed";
    static constexpr const char* TUTORIAL_ID = "aj_tutorial_id";
};

}  // namespace ostrivo
