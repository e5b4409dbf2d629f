#pragma once
#include "engine/runtime/Component.h"

namespace ostrivo {

// A one-shot flash on a picture: each time its object is shown it swells and fades out, then
// hides itself again (the add-slot button's effect when the sixth slot arrives).
class UIFlashEffect : public engine::Component {
public:
    static constexpr float Seconds = 0.5f;
    static constexpr float StartScale = 0.6f;
    static constexpr float EndScale = 1.5f;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(float t);
};

}  // namespace ostrivo
