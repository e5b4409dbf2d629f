#pragma once
#include <memory>

#include "engine/runtime/Object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace ostrivo {

class ABTestBackGround;
class BoardChannel;
class MapLoader;
struct LevelContext;

// The board part of the level scene, built by code: the water, the board's frame (its water, the
// four edge objects and the corner markers), the leave-trigger holder, the map object with its
// loader wired to the board templates and the map lists, the five backdrops, and the camera.
struct LevelBoard {
    engine::Ref<MapLoader> Loader;
    engine::Ref<ABTestBackGround> Backdrop;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> TriggerLimit;  // the leave-board trigger goes under it
    engine::Ref<BoardChannel> Channel;            // the lane to the exit, on the trigger holder

    // Registers the board templates when missing and reads the map lists; uses `camera` (else the
    // main camera, else a new one).
    static LevelBoard Create(engine::Camera* camera = nullptr);

    // Puts the board's parts into the level's context (the loader, also as the board the
    // controller and the limits ask, the channel, the camera) and hands the context to them.
    void Connect(const std::shared_ptr<LevelContext>& context) const;

    // World units per backdrop canvas unit, and the anchor layer's scale within the canvas: the
    // board and its channel come out 1000 anchor units wide, 45 world units.
    static constexpr float kCanvasUnit = 0.018f;
    static constexpr float kAnchorLayerScale = 2.5f;
    static constexpr float kIslandLayerScale = 10.0f;
};

}  // namespace ostrivo
