/*
 * Checks the dressing laid over a loaded level: sharks read from solution text, boats that float
 * and take a wave, the camera's opening flight, and particles that turn to an object. The shark
 * tests go from text to board-local points, then through a real board, where the map is loaded
 * first and dressed second. The rest build a few bare objects, set public fields by hand, run the
 * fixture's clock by frames or seconds, and read the result back. Saves go to a temporary folder
 * that must stay configured until the engine has shut down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "level/boat/BoatController.h"
#include "level/dressing/BoardDressing.h"
#include "level/dressing/CameraDepthTextureMode.h"
#include "level/dressing/RotateParticlesWithObject.h"
#include "level/board/SharkBehaviours.h"
#include "level/dressing/WaterBob.h"
#include "level/map/LevelBoard.h"
#include "level/map/MapLoader.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

constexpr float kPi = 3.14159265358979f;

// Gives a test a running engine whose saves land in its own temporary folder, so one test's
// profile can't leak into another's.
class DressingTest : public testing_support::EngineTest {
protected:
    void SetUp() override { SaveSetting::Configure(m_data.Path()); }
    // The engine shuts down before the save settings are reset, because shutting down can still
    // write the profile. With the two calls swapped, that write would find no configured folder.
    void TearDown() override {
        m_engine.Shutdown();
        SaveSetting::Reset();
    }
    // As a member, the folder outlives TearDown, so it still exists for writes made during
    // shutdown.
    engine::test::TempDir m_data;
};

TEST_F(DressingTest, SharksReadFromAStoredSolution) {
    // A 3 x 5 map: board-local x = px / 48 * 2.4 - 3.6, z = 6 - py / 48 * 2.4.
    const std::string text = R"({"taps": [1, 2], "sharks": [
        {"waypoints": [[24, 48], [120, 48]]},
        {"waypoints": [[0, 0], [144, 240], [72, 120]]}]})";
    // The size 3 x 5 and the cell size 2.4 fix the offsets. Point (24, 48) gives x = 1.2 - 3.6 =
    // -2.4 and z = 6 - 2.4 = 3.6. Point (144, 240) gives x = 7.2 - 3.6 = 3.6 and z = 6 - 12 = -6,
    // the far corner of the map.
    const std::vector<SharkPath> sharks = BoardDressing::ReadSharks(text, 3, 5, 2.4f, "Pairs.solution.json");
    ASSERT_EQ(sharks.size(), 2u);
    ASSERT_EQ(sharks[0].Waypoints.size(), 2u);
    EXPECT_NEAR(sharks[0].Waypoints[0].x, -2.4f, 1e-5f);
    EXPECT_NEAR(sharks[0].Waypoints[0].z, 3.6f, 1e-5f);
    EXPECT_NEAR(sharks[0].Waypoints[1].x, 2.4f, 1e-5f);
    EXPECT_NEAR(sharks[1].Waypoints[1].x, 3.6f, 1e-5f);
    EXPECT_NEAR(sharks[1].Waypoints[1].z, -6.0f, 1e-5f);
    EXPECT_NEAR(sharks[1].Waypoints[2].z, 0.0f, 1e-5f);

    // One malformed or empty input, with the number of sharks that must survive it and whether it
    // must leave a log line.
    struct Bad {
        const char* text;
        std::size_t sharks;
        bool logged;
    };
    // A missing shark list is normal and stays silent, while a broken one is logged. Damage is
    // contained per shark: in the fourth row the entry without waypoints is dropped and its valid
    // neighbour is kept, so the count is 1 and a line is still logged.
    const Bad cases[] = {
        {R"({"taps": [1]})", 0, false},                                     // no sharks on this map
        {R"({"sharks": {"waypoints": []}})", 0, true},                      // not a list
        {R"({"sharks": [{"waypoints": [[0, 0], [500, 0]]}]})", 0, true},    // off the map
        {R"({"sharks": [{"points": [[0, 0]]}, {"waypoints": [[0, 0]]}]})", 1, true},
        {R"({"sharks": [{"waypoints": [[0, "a"]]}]})", 0, true},
        {"not json", 0, true},
    };
    for (const Bad& c : cases) {
        // A fresh capture for each case keeps a line logged by an earlier row from counting for
        // this one.
        engine::LogCapture log;
        EXPECT_EQ(BoardDressing::ReadSharks(c.text, 3, 5, 2.4f, "x.solution.json").size(), c.sharks) << c.text;
        EXPECT_EQ(!log.Lines().empty(), c.logged) << c.text;
    }
}

TEST_F(DressingTest, ANewBoardGetsItsSharksUnderTheMapAndLosesThemWhenUnloaded) {
    LevelBoard board = LevelBoard::Create();
    const std::string folder = OSTRIVO_LEVEL_TEST_DATA;
    // Replaces only the solution text with a known shark and reads other names from the test data
    // folder, so the map itself is a real file. A file that can't be opened gives nullopt rather
    // than an empty string.
    auto source = [folder](const std::string& maps, const std::string& name) -> std::optional<std::string> {
        if (name == "Pairs.solution.json") return R"({"taps": [], "sharks": [{"waypoints": [[24, 120], [120, 120]]}]})";
        std::ifstream file(std::filesystem::path(folder) / maps / name, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    MapLoader& loader = *board.Loader;
    loader.SetMapSource(source);
    loader.m_allMaps = {"Pairs.tmx"};
    auto* dressing = engine::GameObject::Create("Dressing")->AddComponent<BoardDressing>();
    dressing->m_mapLoader = &loader;
    // The loader and the dressing each take their own source, so both must be given this one for
    // the map and its sharks to match.
    dressing->SetMapSource(source);
    loader.LoadMap({});
    ASSERT_TRUE(loader.LastError().empty()) << loader.LastError();
    // Dressing comes after a successful load, since the sharks hang under the loader's object and
    // the boats to be floated must already be on the board.
    dressing->DressBoard();

    engine::Transform* group = loader.transform()->Find(BoardDressing::SharkGroup);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 1);
    SharkBehaviours* shark = group->GetChild(0)->gameObject()->GetComponent<SharkBehaviours>();
    ASSERT_NE(shark, nullptr);
    // The shark starts on its first waypoint: (24, 120) gives x = 1.2 - 3.6 = -2.4 and z = 6 - 6 =
    // 0.
    EXPECT_NEAR(shark->transform()->localPosition().x, -2.4f, 1e-5f);
    EXPECT_NEAR(shark->transform()->localPosition().z, 0.0f, 1e-5f);
    ASSERT_EQ(shark->m_arrayTarget.size(), 2u);
    // Every boat floats.
    for (const auto& boat : loader.ListBoatStayOnMap()) {
        ASSERT_TRUE(boat);
        EXPECT_NE(boat->Parts().BoatDisplay->GetComponent<WaterBob>(), nullptr);
    }

    loader.UnloadCurrentMap();
    // A frame is run before the lookup, which leaves room for objects that are removed at the end
    // of a frame.
    Frames(1);
    EXPECT_EQ(loader.transform()->Find(BoardDressing::SharkGroup), nullptr);
}

// Samples a flight of two legs. After 1.0 s the camera must be within 0.5 of the first point's z
// of -20, and after 2.1 s it must rest on the end point with that point's 90 degree tilt.
TEST_F(DressingTest, CameraFliesToTheFirstPointThenToTheEnd) {
    engine::Transform* first = engine::GameObject::Create("First")->transform();
    engine::Transform* end = engine::GameObject::Create("End")->transform();
    first->SetPosition({0, 50, -20});
    end->SetPosition({0, 40, 0});
    end->SetEulerAngles({90, 0, 0});
    auto* fly = engine::GameObject::Create("Main Camera")->AddComponent<CameraDepthTextureMode>();
    fly->depthTextureMode = DepthTextureMode::Depth;
    fly->m_targetPosFirst = first;
    fly->m_targetPosEnd = end;
    Seconds(1.0);
    EXPECT_EQ(fly->CameraDepthMode(), DepthTextureMode::Depth);
    EXPECT_NEAR(fly->transform()->position().z, -20, 0.5f);
    Seconds(1.1);
    EXPECT_NEAR(fly->transform()->position().y, 40, 1e-3f);
    EXPECT_NEAR(fly->transform()->position().z, 0, 1e-3f);
    EXPECT_NEAR(fly->transform()->eulerAngles().x, 90, 1e-2f);
}

TEST_F(DressingTest, ParticlesFaceTheObject) {
    engine::GameObject* source = engine::GameObject::Create("Source");
    source->transform()->SetPosition({0, 0, 0});
    auto* system = source->AddComponent<engine::ParticleSystem>();
    system->main().maxParticles = 4;
    // World space lets the particle positions below be compared directly with the object's
    // position.
    system->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // With no emission, the two particles set by hand remain the whole population, which the count
    // of 2 relies on.
    system->emission().rateOverTime = 0;
    auto* facing = engine::GameObject::Create("Facing")->AddComponent<RotateParticlesWithObject>();
    facing->ParticleSystem = system;
    facing->transform()->SetPosition({10, 0, 0});
    std::vector<engine::Particle> live(2);
    live[0].position = {0, 0, 0};   // the object lies to the right: heading 90
    live[1].position = {10, 0, 10};  // the object lies straight down the board: heading 180
    live[0].remainingLifetime = live[1].remainingLifetime = 5;
    system->SetParticles(live);
    Frames(1);
    std::vector<engine::Particle> out;
    ASSERT_EQ(system->GetParticles(out), 2);
    // The heading is measured from +z towards +x. The first particle sees the object at (10, 0), a
    // quarter turn or pi / 2; the second sees it at (0, -10), a half turn or pi.
    EXPECT_NEAR(out[0].rotation3D.y, kPi / 2, 1e-4f);
    EXPECT_NEAR(out[1].rotation3D.y, kPi, 1e-4f);
    EXPECT_NEAR(out[0].rotation3D.x, 0, 1e-4f);
}

TEST_F(DressingTest, TheWaveKeyFadesTheShadowWhileTheWaveRuns) {
    ProfileManager::Instance()->SetIsUseSpine2D(false);
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    engine::GameObject* shadowObject = engine::GameObject::Create("Shadow");
    auto* shadow = shadowObject->AddComponent<engine::ShapeRenderer>();
    // A starting alpha other than 1 shows that the wave brings back the shadow's own value and not
    // full opacity.
    shadow->shape().fill.a = 0.25f;
    auto* bob = boat->AddComponent<WaterBob>();
    bob->m_boatShadow = shadow;
    Frames(2);
    // Without a wave the boat stays within m_height of its rest level. The same bound is checked
    // again once the wave is over.
    EXPECT_LE(std::abs(boat->transform()->localPosition().y), bob->m_height + 1e-5f);

    engine::InputEvent key;
    key.kind = engine::InputEvent::Kind::KeyDown;
    key.key = engine::KeyCode::T;
    m_engine.input().Feed(key);
    // Half a second falls inside the wave, with the shadow fully faded. The next 0.9 s bring the
    // total to 1.4 s, by which time the wave has ended.
    Seconds(0.5);
    EXPECT_TRUE(bob->IsWaveRunning());
    EXPECT_NEAR(shadow->shape().fill.a, 0, 1e-5f);
    EXPECT_GT(std::abs(boat->transform()->localPosition().y), bob->m_height);  // the wave is higher
    Seconds(0.9);
    EXPECT_FALSE(bob->IsWaveRunning());
    EXPECT_NEAR(shadow->shape().fill.a, 0.25f, 1e-5f);
    EXPECT_LE(std::abs(boat->transform()->localPosition().y), bob->m_height + 1e-5f);
}

}  // namespace
}  // namespace ostrivo
