#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Transform;
}

namespace ostrivo {

// What a camera keeps of the scene's depth for effects. The board is drawn flat from above, so
// nothing reads it; the value is kept so the scene's settings survive a round trip.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

// The camera's fly-in when the level scene opens: to the first point in 1 s, then to the end point
// in 1 s while turning to that point's orientation.
class CameraDepthTextureMode : public engine::Component {
public:
    static constexpr float FlyTime = 1.0f;

    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    engine::Ref<engine::Transform> m_targetPosFirst;
    engine::Ref<engine::Transform> m_targetPosEnd;

    // The fly-in starts once, before the camera's first frame, so the scene sets the points first.
    void Start() override;
    // Settings changed by a tool: the camera takes the depth setting again.
    void OnValidate();

    DepthTextureMode CameraDepthMode() const { return m_applied; }
    const engine::Sequence& FlyIn() const { return m_flyIn; }

private:
    void ApplyDepthMode();

    DepthTextureMode m_applied = DepthTextureMode::None;
    engine::Sequence m_flyIn;
};

}  // namespace ostrivo
