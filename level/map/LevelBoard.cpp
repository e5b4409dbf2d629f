/*
 * Builds the board's scene objects in code and wires them together by reference. Create makes the
 * water, the frame, the trigger holder and the map object as separate roots, hands templates,
 * limits and frame parts to the loader, then builds one switched-off backdrop for each entry of
 * kLooks and settles on a camera. It reads the map lists but loads no map. Connect later passes
 * the parts to a LevelContext; call it before the first LoadMap, since boats spawned there are
 * handed the loader's own context.
 */
#include "level/map/LevelBoard.h"

#include <array>
#include <string>
#include <utility>

#include "engine/platform/ShapeRenderer.h"
#include "engine/platform/SpriteRenderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Templates.h"
#include "engine/ui/Sprite.h"
#include "level/LevelContext.h"
#include "level/board/BoardChannel.h"
#include "level/boat/templates/BoardTemplates.h"
#include "level/map/ABTestBackGround.h"
#include "level/map/BackgroundManager.h"
#include "level/map/MapLoader.h"

namespace ostrivo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::ShapeKind;
using engine::ShapeRenderer;
using engine::Transform;

// Gaps of ten leave room for layers in between, such as the top shore at kOrderLand - 1.
constexpr int kOrderWater = -100;
constexpr int kOrderWaterLimit = -90;
constexpr int kOrderBoardWater = -80;
constexpr int kOrderLand = -70;

// Splits 0xRRGGBB into shares of 255: 0x33a4dc gives 51, 164 and 220, so about 0.2, 0.64 and 0.86.
constexpr Color Rgb(unsigned hex, float a = 1) {
    return Color(((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, a);
}

GameObject* Child(const char* name, Transform* parent, glm::vec3 local = glm::vec3(0)) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

ShapeRenderer* Box(GameObject* go, glm::vec2 size, Color fill, int order) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.size = size;
    s.fill = fill;
    s.sortingOrder = order;
    return go->AddComponent<ShapeRenderer>(std::move(s));
}

engine::SpriteRenderer* Picture(GameObject* go, const std::string& sprite, glm::vec2 size, int order) {
    return go->AddComponent<engine::SpriteRenderer>(engine::Sprite::Find(sprite), size, order);
}

// One entry picks both the pictures and the two water tints, so a backdrop's land and water change
// together.
struct BackdropLook {
    const char* pictures;  // the shore and island pictures: "shore_side_<pictures>" and so on
    unsigned water;
    unsigned waterLimit;
};

// Entries 0 to 2 dress the boat theme (2 is the one in use), 3 and 4 the dinosaur theme.
constexpr std::array<BackdropLook, 5> kLooks{{
    {"harbour", 0x3aa0d8, 0x5ab8e8},
    {"harbour", 0x2f8fc8, 0x4fa8e0},
    {"harbour", 0x33a4dc, 0x52bdf0},
    {"jungle", 0x3a9a8a, 0x58b0a0},
    {"lava", 0x3a8aa0, 0x5aa8b8},
}};

// The picture in canvas units: markers at the corners of a typical board's frame, land beyond
// the channel on both sides and above, a few details on the land.
constexpr float kMarkerX = 1250;  // 22.5 world units: half the board and its channel
constexpr float kMarkerZ = 1500;  // 27 world units

BackgroundManager* BuildBackdrop(Transform* parent, int index) {
    const BackdropLook& look = kLooks[index];
    GameObject* canvas = Child(("Backdrop" + std::to_string(index)).c_str(), parent);
    canvas->transform()->SetLocalScale(glm::vec3(LevelBoard::kCanvasUnit));
    // Switched off before the component is added: BackgroundManager::OnEnable reads
    // m_rectBackground, which is set further down.
    canvas->SetActive(false);
    auto* bg = canvas->AddComponent<BackgroundManager>();
    bg->m_mainCanvas = canvas->transform();

    GameObject* anchors = Child("Anchors", canvas->transform());
    // One anchor unit is 0.018 * 2.5 = 0.045 world units, so an anchor at world x 22.5 reads as
    // 500. That is half the width of 1000 the loader scales a board to.
    anchors->transform()->SetLocalScale(glm::vec3(LevelBoard::kAnchorLayerScale));
    bg->m_leftTopAnchorPos = Child("LeftTopAnchor", anchors->transform())->transform();
    bg->m_rightTopAnchorPos = Child("RightTopAnchor", anchors->transform())->transform();
    bg->m_leftBotAnchorPos = Child("LeftBotAnchor", anchors->transform())->transform();

    GameObject* picture = Child("Picture", canvas->transform());
    bg->m_rectBackground = picture->transform();
    // The left marker has the positive x here, matching the loader's left corner at +w / 2. As
    // children of the picture, the markers follow its moves and its scale.
    bg->m_realMapLeftTopPos = Child("RealMapLeftTop", picture->transform(), {kMarkerX, 0, kMarkerZ})->transform();
    bg->m_realMapRightTopPos = Child("RealMapRightTop", picture->transform(), {-kMarkerX, 0, kMarkerZ})->transform();
    constexpr float kLandWidth = 4000, kLandHeight = 12000;
    const std::string theme = look.pictures;
    // Centred half its width past the marker, so the shore's inner edge falls right on the
    // marker's x of 1250.
    Picture(Child("LandRight", picture->transform(), {kMarkerX + kLandWidth / 2, 0, 0}), "shore_side_" + theme,
            {kLandWidth, kLandHeight}, kOrderLand);
    Picture(Child("LandLeft", picture->transform(), {-kMarkerX - kLandWidth / 2, 0, 0}), "shore_side_" + theme,
            {kLandWidth, kLandHeight}, kOrderLand)
        ->SetFlipX(true);
    // The strip is 2540 wide and reaches 20 units under each side shore. Its order is one lower,
    // so the side shores cover the overlap.
    Picture(Child("LandTop", picture->transform(), {0, 0, kMarkerZ + kLandWidth / 2}), "shore_top_" + theme,
            {2 * kMarkerX + 40, kLandWidth}, kOrderLand - 1);

    GameObject* islandLayer = Child("IslandLayer", canvas->transform());
    islandLayer->transform()->SetLocalScale(glm::vec3(LevelBoard::kIslandLayerScale));
    // One island unit is 0.018 * 10 = 0.18 world units, so the start at z -150 is 27 world units
    // below the centre, as far as the top markers lie above it.
    GameObject* island = Child("Island", islandLayer->transform(), {0, 0, -150});
    bg->m_rectIslandBot = island->transform();
    bg->m_realIslandLeftBotPos = Child("RealIslandLeftBot", island->transform(), {-100, 0, 0})->transform();
    Picture(Child("Sand", island->transform(), {0, 0, -70}), "island_" + theme, {400, 160}, kOrderLand);
    return bg;
}

}  // namespace

LevelBoard LevelBoard::Create(engine::Camera* camera) {
    engine::Templates& templates = engine::Engine::Current().templates();
    // One template stands for the whole set: when BoatSmall1 is known, the set is taken as
    // registered, so a second Create does not register it again.
    if (!templates.Has(BoardTemplates::BoatSmall1)) BoardTemplates::Register(templates);

    LevelBoard board;
    GameObject* water = GameObject::Create("Water");
    ShapeRenderer* waterShape = Box(water, {2000, 2000}, Rgb(0x33a4dc), kOrderWater);

    // Kept outside the map object, whose children are all removed by MapLoader::UnloadCurrentMap;
    // the frame has to outlive each board.
    GameObject* frame = GameObject::Create("MapBG");
    ShapeRenderer* waterLimit = Box(Child("WaterLimit", frame->transform()), {22, 32}, Rgb(0x52bdf0), kOrderWaterLimit);
    GameObject* staying = Child("BoatStaying", frame->transform());
    // The loader sets half the board's size on this picture, and this scale doubles it to the full
    // board.
    staying->transform()->SetLocalScale({2, 1, 2});
    ShapeRenderer* boardWater = Picture(staying, "water_board", {1, 1}, kOrderBoardWater);

    GameObject* trigger = GameObject::Create("TriggerLimit");
    board.TriggerLimit = trigger->transform();

    GameObject* mapObject = GameObject::Create("Map");
    auto* loader = mapObject->AddComponent<MapLoader>();
    // Order matters: the loader takes index 1 for layers marked SecondFamily and index 0 for the
    // others.
    loader->m_arayShips = {BoardTemplates::FirstFamily(), BoardTemplates::SecondFamily()};
    loader->m_pirateShipPrefabs = BoardTemplates::PirateShip;
    loader->m_JeepCarPrefabs = BoardTemplates::JeepCar;
    loader->m_boomShipPrefabs = BoardTemplates::BoomShip;
    loader->m_fencePrefabs = BoardTemplates::FencePost;
    loader->m_buoyPrefabs = BoardTemplates::Buoy;
    for (std::size_t i = 0; i < BoardTemplates::HornFences.size(); ++i) loader->m_prefabsHornFences[i] = BoardTemplates::HornFences[i];
    loader->m_vinesPrefabs = BoardTemplates::IcePost;
    loader->m_ropeVinesPrefabs = BoardTemplates::IceRope;
    loader->m_dataPrefabsProps = BoardTemplates::PropList();
    loader->m_bgMapBG = frame->transform();
    loader->m_bgMapBoatStaying = boardWater;
    // The edges and corners hang under the frame, so the one scale the loader sets on the frame
    // carries them along.
    loader->m_leftMapLimit = Child("LeftMapLimit", frame->transform())->transform();
    loader->m_rightMapLimit = Child("RightMapLimit", frame->transform())->transform();
    loader->m_topMapLimit = Child("TopMapLimit", frame->transform())->transform();
    loader->m_botMapLimit = Child("BotMapLimit", frame->transform())->transform();
    loader->m_limitLeftTopPos = Child("LimitLeftTopPos", frame->transform())->transform();
    loader->m_limitLeftBotPos = Child("LimitLeftBotPos", frame->transform())->transform();
    loader->m_parentTriggerLimit = trigger->transform();

    GameObject* backdropRoot = GameObject::Create("Backdrop");
    auto* backdrop = backdropRoot->AddComponent<ABTestBackGround>();
    backdrop->m_bgWater = waterShape;
    backdrop->m_bgWaterLimit = waterLimit;
    // The four lists grow in step, so one index means the same backdrop in each of them.
    for (int i = 0; i < static_cast<int>(kLooks.size()); ++i) {
        backdrop->m_arrayBGManager.emplace_back(BuildBackdrop(backdropRoot->transform(), i));
        backdrop->m_arrayMapWaterColor.push_back(Rgb(kLooks[i].water));
        backdrop->m_arrayLimitWaterMap.push_back(Rgb(kLooks[i].waterLimit));
        backdrop->m_arrayOffsetPosOutMap.push_back(1.0f);
    }
    loader->m_abTestBackGround = backdrop;

    if (!camera) camera = engine::Camera::main();
    if (!camera) {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        // BoardCamera::Frame keeps the camera's height and sets x and z, so the 100 given here
        // stays.
        cameraObject->transform()->SetPosition({0, 100, 0});
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    loader->m_camera = camera;
    loader->LoadMapLists();

    auto* channel = trigger->AddComponent<BoardChannel>();

    board.Loader = loader;
    board.Channel = channel;
    board.Backdrop = backdrop;
    board.Camera = camera;
    return board;
}

}  // namespace ostrivo

namespace ostrivo {

// Does nothing for a null context. HandContext is called for the map object and the trigger
// holder; boats get the context one by one in MapLoader::SpawnBoat.
void LevelBoard::Connect(const std::shared_ptr<LevelContext>& context) const {
    if (!context) return;
    context->Board = Loader;
    context->Maps = Loader.get();
    context->Channel = Channel;
    context->Camera = Camera;
    if (MapLoader* loader = Loader.get()) LevelPart::HandContext(*loader->gameObject(), context);
    if (engine::Transform* trigger = TriggerLimit.get()) LevelPart::HandContext(*trigger->gameObject(), context);
}

}  // namespace ostrivo
