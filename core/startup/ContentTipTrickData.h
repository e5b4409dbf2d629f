#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace ostrivo {

// One tip of the loading scene.
struct ContentTipTrickData {
    std::string Sprite;  // the picture's name
    std::string Title;
    std::string Content;

    static constexpr auto Fields = std::tuple{engine::Field("Sprite", &ContentTipTrickData::Sprite),
                                              engine::Field("Title", &ContentTipTrickData::Title),
                                              engine::Field("Content", &ContentTipTrickData::Content)};
};

// The tips file: the boat theme's tips and the dinosaur theme's.
struct LoadingTipsDataModel {
    std::vector<ContentTipTrickData> ListContent;
    std::vector<ContentTipTrickData> ListContentDino;

    static constexpr auto Fields = std::tuple{engine::Field("ListContent", &LoadingTipsDataModel::ListContent),
                                              engine::Field("ListContentDino", &LoadingTipsDataModel::ListContentDino)};
};

}  // namespace ostrivo
