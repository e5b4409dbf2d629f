#pragma once
#include <string>

#include "engine/runtime/Component.h"

namespace engine {
class Text;
}

namespace ostrivo {

// The smoothed frame time and frame rate, on a text of its own object; hidden unless debug mode
// is on.
class FPS : public engine::Component {
public:
    float deltaTime = 0;  // seconds, smoothed
    engine::Text* m_showFps = nullptr;

    void Start() override;
    void Update() override;

    // "16.7 ms (60 fps)" for a smoothed frame time in seconds.
    static std::string Format(float deltaTime);
};

}  // namespace ostrivo
