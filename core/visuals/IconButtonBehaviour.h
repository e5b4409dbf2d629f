#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace engine {
class SkeletonComponent;
}

namespace ostrivo {

// An idle icon that plays its animation once every 3 to 6 seconds.
class IconButtonBehaviour : public engine::Component {
public:
    static constexpr const char* kAnimation = "animation";

    engine::Ref<engine::SkeletonComponent> m_skeleton;  // its own figure when not set

    void Start() override;
};

}  // namespace ostrivo
