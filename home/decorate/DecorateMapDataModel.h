#pragma once
#include <string>
#include <tuple>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// One entry of the area list, in area order: the pictures of the area finished and empty, and
// the name the list shows.
struct DecorateMapDataModel {
    std::string BackgroundDecorate;
    std::string BackgroundDecorateWithoutItems;
    std::string DecorateName;

    static constexpr auto Fields = std::tuple{
        engine::Field("BackgroundDecorate", &DecorateMapDataModel::BackgroundDecorate),
        engine::Field("BackgroundDecorateWithoutItems", &DecorateMapDataModel::BackgroundDecorateWithoutItems),
        engine::Field("DecorateName", &DecorateMapDataModel::DecorateName)};
};

}  // namespace ostrivo
