#pragma once
#include <string>

#include "engine/runtime/GameObject.h"

namespace ostrivo {

// Scene 2 until the home screen is built: the player's level and a Play button into the level.
class HomePlaceholder : public engine::Component {
public:
    std::string LevelText;  // "LEVEL 4": the level the Play button starts, counted from 1

    void OnEnable() override;
    void OnButtonPlay();
};

}  // namespace ostrivo
