#pragma once
#include <string>
#include <tuple>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// One condition: property `PropertyID` has reached at least `TargetValue`.
struct OperatorModel {
    std::string ID;  // set at registration to PropertyID + TargetValue ("use_cell5")
    std::string PropertyID;
    int TargetValue = 0;
    bool IsSoloUse = false;  // a shared condition tells only the first achievement that registered it

    static constexpr auto Fields = std::tuple{engine::Field("ID", &OperatorModel::ID),
                                              engine::Field("PropertyID", &OperatorModel::PropertyID),
                                              engine::Field("TargetValue", &OperatorModel::TargetValue),
                                              engine::Field("IsSoloUse", &OperatorModel::IsSoloUse)};
};

}  // namespace ostrivo
