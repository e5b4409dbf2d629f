#pragma once
#include <utility>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/LevelContext.h"

namespace engine {
class BoxCollider;
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace engine

namespace ostrivo {

class BarrierFinish;
class MapLoader;
class ExampleScript;
class TriggerBoatOutMap;

// The water lane around the board that leads boats to the exit gate below it: fence trigger strips
// half a tile outside the board (left "FenceRight", top and right "FenceLeft", bottom "FenceBot"
// under both side lanes), the exit barrier at the gate and the leave-board trigger below it.
//
// Everything is laid out in this object's local frame, which must be the board's: its origin on
// the board centre and its scale the board's (the map loader scales the leave-trigger holder as it
// scales the board), x to the right, z up the screen.
class BoardChannel : public engine::Component, public LevelPart {
public:
    static constexpr float kHalfTile = 1.2f;
    static constexpr float kStripThickness = 0.6f;
    static constexpr float kLeaveDepth = 5.0f;   // below the bottom lane's centre line
    static constexpr float kLeaveHeight = 2.0f;
    static constexpr float kBarrierDepth = 2.5f;  // below the bottom lane's centre line
    static constexpr float kBarrierHeight = 1.0f;
    static constexpr float kGateWidth = 2.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // "onnewgamestart": lays the lane around the board just placed.
    void OnNewGameStart();
    // Lays the lane around the map loader's current board; false when there is none.
    bool LayoutFromBoard();

    // Lays the lane around a board of `widthTiles` x `heightTiles` whose exit gate is at
    // `offsetPosOutMap` (the backdrop's OffsetPosOutMap), with the gate range the boats use.
    void Layout(int widthTiles, int heightTiles, float offsetPosOutMap);
    // The gate's x range [left, right] for such a board, as the boats compute it.
    static std::pair<float, float> GateRange(int widthTiles, int heightTiles, float offsetPosOutMap);

    const std::pair<float, float>& gate() const { return m_gate; }
    float laneOffset() const { return kHalfTile; }
    TriggerBoatOutMap* leaveTrigger() const;
    BarrierFinish* barrier() const;
    ExampleScript* placer() const;
    engine::GameObject* fenceTop() const;
    engine::GameObject* fenceRight() const;
    engine::GameObject* fenceLeft() const;
    engine::GameObject* fenceBottom() const;

private:
    BusListeners m_listeners{this};
    engine::GameObject* MakeTrigger(const char* name, const char* tag);
    static void Place(engine::GameObject* go, float x, float z, float width, float length);

    engine::Ref<engine::GameObject> m_top;
    engine::Ref<engine::GameObject> m_right;
    engine::Ref<engine::GameObject> m_left;
    engine::Ref<engine::GameObject> m_bottom;
    engine::Ref<engine::GameObject> m_leave;
    engine::Ref<engine::GameObject> m_barrierObject;
    engine::Ref<TriggerBoatOutMap> m_leaveTrigger;
    engine::Ref<BarrierFinish> m_barrier;
    engine::Ref<engine::ShapeRenderer> m_barrierShape;
    engine::Ref<ExampleScript> m_placer;
    std::pair<float, float> m_gate{0, 0};
};

}  // namespace ostrivo
