#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// A group of countries that share a location-specific catalogue.
struct RegionDataModel {
    std::string ID;
    std::vector<std::string> ListCountry;

    static constexpr auto Fields = std::tuple{engine::Field("ID", &RegionDataModel::ID),
                                              engine::Field("ListCountry", &RegionDataModel::ListCountry)};
};

// The countries and regions the location report names on their own; parsed from the remote
// configuration's LocalizeSupport text.
struct LocalizeSupport {
    std::vector<std::string> ListCountry;
    std::vector<RegionDataModel> ListRegion;

    static constexpr auto Fields = std::tuple{engine::Field("ListCountry", &LocalizeSupport::ListCountry),
                                              engine::Field("ListRegion", &LocalizeSupport::ListRegion)};
};

}  // namespace ostrivo
