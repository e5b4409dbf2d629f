#pragma once
#include <string>
#include <tuple>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// The debug settings, saved as "debug_data"; read only in builds with the debug tools.
struct KSDebugDataModel {
    bool IsSkipAds = false;
    bool IsAutoPlay = false;
    // Used by the location report instead of the device's country when set.
    std::string CurrentCountry;
    bool DisableUI = false;

    static constexpr auto Fields = std::tuple{engine::Field("IsSkipAds", &KSDebugDataModel::IsSkipAds),
                                              engine::Field("IsAutoPlay", &KSDebugDataModel::IsAutoPlay),
                                              engine::Field("CurrentCountry", &KSDebugDataModel::CurrentCountry),
                                              engine::Field("DisableUI", &KSDebugDataModel::DisableUI)};
};

}  // namespace ostrivo
