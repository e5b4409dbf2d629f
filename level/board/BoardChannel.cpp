/*
 * Builds the trigger strips, exit barrier and leave trigger once in Awake, then sizes and
 * positions them for each new board. The new-game event leads to LayoutFromBoard, which reads the
 * tile counts and gate offset from the map loader and passes them to Layout. Layout works from
 * half extents around the origin, so the results are right only while this object shares the
 * board's frame. The barrier's collider drives BarrierFinish, whose animator bool changes the
 * state and with it the bar's colour.
 */
#include "level/board/BoardChannel.h"

#include <algorithm>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "level/board/BarrierFinish.h"
#include "level/board/ExampleScript.h"
#include "level/boat/DirectionTrigger.h"
#include "level/boat/TriggerBoatOutMap.h"
#include "level/map/BackgroundManager.h"
#include "level/map/MapLoader.h"

namespace ostrivo {
namespace {

constexpr const char* kClosed = "Closed";
constexpr const char* kOpened = "Opened";
constexpr engine::Color kBarrierClosed{0.85f, 0.25f, 0.2f, 1};
constexpr engine::Color kBarrierOpen{0.85f, 0.25f, 0.2f, 0.25f};

engine::AnimatorController BarrierAnimator() {
    using namespace engine;
    AnimatorController c;
    c.parameters.push_back({OstrivoConfig::TriggerFinishOpen, AnimatorParameterType::Bool, 0});
    c.states.push_back({kClosed, 1, true, 1});
    c.states.push_back({kOpened, 1, true, 1});
    c.defaultState = kClosed;
    c.transitions.push_back({kClosed, kOpened, {{OstrivoConfig::TriggerFinishOpen, AnimatorConditionMode::If, 0}}, {}, false});
    c.transitions.push_back({kOpened, kClosed, {{OstrivoConfig::TriggerFinishOpen, AnimatorConditionMode::IfNot, 0}}, {}, false});
    return c;
}

}  // namespace

TriggerBoatOutMap* BoardChannel::leaveTrigger() const { return m_leaveTrigger.get(); }
BarrierFinish* BoardChannel::barrier() const { return m_barrier.get(); }
ExampleScript* BoardChannel::placer() const { return m_placer.get(); }
engine::GameObject* BoardChannel::fenceTop() const { return m_top.get(); }
engine::GameObject* BoardChannel::fenceRight() const { return m_right.get(); }
engine::GameObject* BoardChannel::fenceLeft() const { return m_left.get(); }
engine::GameObject* BoardChannel::fenceBottom() const { return m_bottom.get(); }

std::pair<float, float> BoardChannel::GateRange(int widthTiles, int heightTiles, float offsetPosOutMap) {
    // A tall board shifts the gate left by its height to width ratio, a wide or square one by 1.
    // With offset 0, 10 x 15 tiles give [-1.5, 0.5] and 10 x 5 give [-1, 1]. A zero width counts
    // as ratio 1.
    const float ratio = widthTiles > 0 ? static_cast<float>(heightTiles) / static_cast<float>(widthTiles) : 1.0f;
    const float q = std::max(ratio, 1.0f);
    return {offsetPosOutMap - q, offsetPosOutMap - q + kGateWidth};
}

engine::GameObject* BoardChannel::MakeTrigger(const char* name, const char* tag) {
    engine::GameObject* go = engine::GameObject::Create(name, transform());
    if (tag) go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    return go;
}

void BoardChannel::Place(engine::GameObject* go, float x, float z, float width, float length) {
    if (!go) return;
    // Position, rotation and scale are all reset, so the box size below is in this channel's own
    // units, wherever the object was moved before.
    go->transform()->SetLocalPosition({x, 0, z});
    go->transform()->SetLocalEulerAngles(glm::vec3(0));
    go->transform()->SetLocalScale(glm::vec3(1));
    if (auto* box = go->GetComponent<engine::BoxCollider>()) box->SetSize({width, 1, length});
}

void BoardChannel::Awake() {
    m_top = MakeTrigger("ChannelTop", OstrivoConfig::TagFenceLeft);
    m_right = MakeTrigger("ChannelRight", OstrivoConfig::TagFenceLeft);
    m_left = MakeTrigger("ChannelLeft", OstrivoConfig::TagFenceRight);
    m_bottom = MakeTrigger("ChannelBottom", OstrivoConfig::TagFenceBot);

    engine::GameObject* leave = MakeTrigger("TriggerBoatOutMap", nullptr);
    m_leave = leave;
    m_leaveTrigger = leave->AddComponent<TriggerBoatOutMap>();

    engine::GameObject* barrier = MakeTrigger("BarrierFinish", nullptr);
    m_barrierObject = barrier;
    auto* animator = barrier->AddComponent<engine::Animator>(BarrierAnimator());
    m_barrier = barrier->AddComponent<BarrierFinish>();
    m_barrier->SetAnimator(animator);
    engine::Shape bar;
    bar.fill = kBarrierClosed;
    bar.sortingOrder = 5;
    auto* shape = barrier->AddComponent<engine::ShapeRenderer>(bar);
    m_barrierShape = shape;
    // The handler keeps a Ref instead of the raw pointer, so a state change after the renderer is
    // destroyed finds null and does nothing.
    const engine::Ref<engine::ShapeRenderer> look(shape);
    animator->StateEntered() += [look](const std::string& state) {
        if (engine::ShapeRenderer* s = look.get()) s->SetFill(state == kOpened ? kBarrierOpen : kBarrierClosed);
    };

    m_placer = gameObject()->AddComponent<ExampleScript>();
    // With no slot row the placer returns without moving anything, so the leave trigger stays
    // where Layout put it until SetParts supplies one.
    m_placer->SetParts(leave->transform(), nullptr);
}

void BoardChannel::OnEnable() {
    m_listeners.Add(EventInGameConfig::OnNewGameStart, this, &BoardChannel::OnNewGameStart);
}

void BoardChannel::OnDisable() {
    m_listeners.Clear();
}

void BoardChannel::OnNewGameStart() { LayoutFromBoard(); }

bool BoardChannel::LayoutFromBoard() {
    const MapLoader* loader = Level().Board.get();
    // Zero tiles count as no board; the previous layout is then left untouched.
    if (!loader || loader->TileMapWidth() <= 0 || loader->TileMapHeight() <= 0) return false;
    const BackgroundManager* backdrop = loader->Backdrop();
    Layout(loader->TileMapWidth(), loader->TileMapHeight(), backdrop ? backdrop->OffsetPosOutMap : 0.0f);
    return true;
}

void BoardChannel::Layout(int widthTiles, int heightTiles, float offsetPosOutMap) {
    // A tile is two half tiles wide, so tiles times kHalfTile is already half the board: 10 tiles
    // give 12.
    const float hw = static_cast<float>(widthTiles) * kHalfTile;
    const float hh = static_cast<float>(heightTiles) * kHalfTile;
    m_gate = GateRange(widthTiles, heightTiles, offsetPosOutMap);
    // Each strip's inner face sits a sensor's half size short of the lane's centre line, so a boat
    // turns with its centre on that line.
    const float lane = kHalfTile;
    const float face = lane - DirectionTrigger::kSensorSize / 2;
    const float mid = face + kStripThickness / 2;
    const float reach = 2 * kHalfTile;  // past the board to the side lanes' outer half

    Place(m_top.get(), 0, hh + mid, 2 * (hw + reach), kStripThickness);
    // The side strips stop at the bottom lane's centre line. For 10 x 10 tiles the right one spans
    // -13.2 to 14.4, while the left one ends half a tile lower at the top, at 13.2.
    const float sideBottom = -(hh + lane);
    const float rightTop = hh + reach;
    Place(m_right.get(), hw + mid, (rightTop + sideBottom) / 2, kStripThickness, rightTop - sideBottom);
    const float leftTop = hh + lane;
    Place(m_left.get(), -(hw + mid), (leftTop + sideBottom) / 2, kStripThickness, leftTop - sideBottom);
    Place(m_bottom.get(), 0, -(hh + mid), 2 * (hw + reach + lane), kStripThickness);

    // The barrier reaches 1 past the gate on both sides: a gate of [-1, 1] gets width 4, centred
    // at 0.
    const float gateCentre = (m_gate.first + m_gate.second) / 2;
    const float gateWidth = m_gate.second - m_gate.first;
    Place(m_barrierObject.get(), gateCentre, -(hh + lane + kBarrierDepth), gateWidth + 2, kBarrierHeight);
    if (engine::ShapeRenderer* shape = m_barrierShape.get()) shape->shape().size = {gateWidth + 2, kBarrierHeight};
    // Spans as much as the bottom strip, not just the gate: for 10 x 10 tiles that is 31.2 wide at
    // z = -18.2.
    Place(m_leave.get(), 0, -(hh + lane + kLeaveDepth), 2 * (hw + reach + lane), kLeaveHeight);
}

}  // namespace ostrivo
