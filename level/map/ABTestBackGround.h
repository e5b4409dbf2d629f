#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Painter.h"

namespace engine {
class ShapeRenderer;
}

namespace ostrivo {

class BackgroundManager;

// Chooses the board's backdrop by theme: entry 2 in the boat theme, 3 or 4 (by the remote
// `TypeOfBackgroundDino`) in the dinosaur theme, with its water colours and exit gate.
class ABTestBackGround : public engine::Component {
public:
    std::vector<engine::Ref<BackgroundManager>> m_arrayBGManager;  // 0 to 4; 3 and 4 are dinosaur backdrops
    engine::Ref<engine::ShapeRenderer> m_bgWater;
    engine::Ref<engine::ShapeRenderer> m_bgWaterLimit;
    std::vector<engine::Color> m_arrayMapWaterColor;
    std::vector<engine::Color> m_arrayLimitWaterMap;
    std::vector<float> m_arrayOffsetPosOutMap;

    // The chosen backdrop (choosing first); null when the list lacks the entry.
    BackgroundManager* GetBGManager();
    bool IsUseDino() const { return m_isDinoTheme; }
    int ChosenIndex() const { return m_index; }

    void Init();

private:
    engine::Ref<BackgroundManager> m_bgManager;
    bool m_inited = false;
    bool m_isDinoTheme = false;
    int m_index = -1;
};

}  // namespace ostrivo
