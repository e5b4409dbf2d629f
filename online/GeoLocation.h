/*
 * Holds one geolocation reply together with the table that ties each JSON key to its member;
 * GeoPlugin fills it through engine::FromJsonText.
 */
#pragma once
#include <string>
#include <tuple>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// The IP-geolocation service's answer; only the country code is used.
struct GeoLocation {
    std::string geoplugin_request;
    int geoplugin_status = 0;
    std::string geoplugin_city;
    std::string geoplugin_region;
    std::string geoplugin_regionCode;
    std::string geoplugin_regionName;
    // GeoPlugin::GetCountryCode accepts this only as two capital letters and otherwise returns its
    // default country.
    std::string geoplugin_countryCode;
    std::string geoplugin_countryName;

    // A member is tied to its JSON key only through its entry here, so a new member needs one too,
    // with the key spelled as the service sends it.
    static constexpr auto Fields = std::tuple{
        engine::Field("geoplugin_request", &GeoLocation::geoplugin_request),
        engine::Field("geoplugin_status", &GeoLocation::geoplugin_status),
        engine::Field("geoplugin_city", &GeoLocation::geoplugin_city),
        engine::Field("geoplugin_region", &GeoLocation::geoplugin_region),
        engine::Field("geoplugin_regionCode", &GeoLocation::geoplugin_regionCode),
        engine::Field("geoplugin_regionName", &GeoLocation::geoplugin_regionName),
        engine::Field("geoplugin_countryCode", &GeoLocation::geoplugin_countryCode),
        engine::Field("geoplugin_countryName", &GeoLocation::geoplugin_countryName)};
};

}  // namespace ostrivo
