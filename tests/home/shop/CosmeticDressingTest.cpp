/*
 * Loads a small map with boats and a shark, dresses it with chosen cosmetic ids, and reads
 * sprites, colours and sizes back from the scene. SetUp ties BoardDressing and CosmeticDressing to
 * the board's one MapLoader. CosmeticDressing gets its ids through a callback that reads
 * m_equipped, so a test changes that field and then dresses again, by an event or by calling
 * Dress. The last test needs no board: it compares the look table with the shop tables and the
 * sprites.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/profile/ProfileManager.h"
#include "core/profile/SaveSetting.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/platform/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "core/data/ListItemDataModel.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Resources.h"
#include "engine/ui/Sprite.h"
#include "level/boat/BoatController.h"
#include "level/dressing/BoardDressing.h"
#include "level/dressing/CosmeticDressing.h"
#include "level/dressing/CosmeticLooks.h"
#include "level/map/ABTestBackGround.h"
#include "level/map/BackgroundManager.h"
#include "level/map/LevelBoard.h"
#include "level/map/MapLoader.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using Equipped = CosmeticDressing::Equipped;

// Empty when the renderer or its sprite is missing, so a comparison fails with a message and
// nothing is dereferenced.
std::string SpriteOf(const engine::SpriteRenderer* picture) {
    return picture && picture->sprite() ? picture->sprite()->name() : std::string();
}

// A level board with a map of boats and a shark, dressed in whatever the test equips.
class CosmeticDressingTest : public testing_support::EngineTest {
protected:
    engine::test::TempDir m_data;
    LevelBoard m_board;
    CosmeticDressing* m_cosmetics = nullptr;
    // In order: boat skin, map, shark, trail. These are the starting ids; the map's is 0, where
    // the other three use 100001.
    Equipped m_equipped{100001, 0, 100001, 100001};

    void SetUp() override {
        // Comes before the profile is first touched, so the tests read and write saves in the
        // temporary folder.
        SaveSetting::Configure(m_data.Path());
        ProfileManager::Instance()->SetIsUseSpine2D(false);
        m_board = LevelBoard::Create();
        const std::string folder = OSTRIVO_LEVEL_TEST_DATA;
        // The folder is captured by value because lookups can come after SetUp has returned and
        // its locals are gone.
        auto source = [folder](const std::string& maps, const std::string& name) -> std::optional<std::string> {
            // The solution is answered from text written here, which gives the board exactly one
            // shark with a known two-point path. Other names are read from the test data folder.
            if (name == "Pairs.solution.json") return R"({"taps": [], "sharks": [{"waypoints": [[24, 120], [120, 120]]}]})";
            std::ifstream file(std::filesystem::path(folder) / maps / name, std::ios::binary);
            // A missing file gives nullopt, which keeps it distinct from a file that is empty.
            if (!file) return std::nullopt;
            std::ostringstream text;
            text << file.rdbuf();
            return text.str();
        };
        MapLoader& loader = *m_board.Loader;
        loader.SetMapSource(source);
        loader.m_allMaps = {"Pairs.tmx"};
        auto* dressing = engine::GameObject::Create("Dressing")->AddComponent<BoardDressing>();
        dressing->m_mapLoader = &loader;
        // Uses the same source as the loader, so the map and its solution belong together.
        dressing->SetMapSource(source);
        m_cosmetics = engine::GameObject::Create("Cosmetics")->AddComponent<CosmeticDressing>();
        m_cosmetics->m_mapLoader = &loader;
        m_cosmetics->m_backdrop = m_board.Backdrop;
        // Reads the field at the time of the call, so ids a test assigns later are seen without
        // setting the callback again.
        m_cosmetics->m_equipped = [this] { return m_equipped; };
        // The map is loaded first because the dressing works on what is loaded. The ASSERT between
        // them ends SetUp with the loader's message if the map fails.
        loader.LoadMap({});
        ASSERT_TRUE(loader.LastError().empty()) << loader.LastError();
        dressing->DressBoard();
        Frames(1);
    }
    void TearDown() override {
        // Scene objects go while the temporary save folder is still configured. The folder itself
        // is removed later, with the fixture's members.
        m_engine.Shutdown();
        SaveSetting::Reset();
    }

    std::vector<BoatController*> Boats() {
        std::vector<BoatController*> out;
        for (const auto& ref : m_board.Loader->ListBoatStayOnMap()) {
            if (ref) out.push_back(ref.get());
        }
        return out;
    }
    // Returns null for a skin that is absent and for one that is hidden, so the tests judge only
    // what shows on the board and do not depend on whether dressing removes the child or switches
    // it off.
    static engine::SpriteRenderer* Skin(BoatController& boat) {
        engine::Transform* t = boat.Parts().BoatDisplay->Find(CosmeticDressing::SkinChild);
        return t && t->gameObject()->activeInHierarchy() ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
    // The first child is enough, since the solution has one shark. Null when the group is missing
    // or empty.
    engine::Transform* Shark() {
        engine::Transform* group = m_board.Loader->transform()->Find(BoardDressing::SharkGroup);
        return group && group->childCount() > 0 ? group->GetChild(0) : nullptr;
    }
};

TEST_F(CosmeticDressingTest, TheStartingCosmeticsLeaveTheBoardAsDrawn) {
    // Without this, an empty board would pass the loop below with nothing checked.
    ASSERT_FALSE(Boats().empty());
    for (BoatController* boat : Boats()) {
        EXPECT_EQ(Skin(*boat), nullptr);
        EXPECT_EQ(SpriteOf(boat->Parts().FxTrail->GetComponent<engine::SpriteRenderer>()), "fx_wake");
    }
    ASSERT_NE(Shark(), nullptr);
    // An alpha of 1 means the drawn shape is visible and no picture has taken its place.
    EXPECT_EQ(Shark()->GetComponent<engine::ShapeRenderer>()->shape().fill.a, 1.0f);
    EXPECT_EQ(m_board.Backdrop->m_bgWater->shape().fill, *CosmeticLooks::ParseColor("#33a4dc"));
}

TEST_F(CosmeticDressingTest, EquippedCosmeticsDressBoatsWakesSharksAndTheHarbour) {
    m_equipped = {100003, 100003, 100002, 100004};
    // The shop tells the running level about a skin or a map; the rest shows from the next load.
    PostEvent(m_cosmetics, EventInGameConfig::OnChangeBoatColor);
    // This one event is expected to redress wakes, shark and harbour along with the skins, and the
    // checks wait a frame for it.
    Frames(1);
    for (BoatController* boat : Boats()) {
        engine::SpriteRenderer* skin = Skin(*boat);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(SpriteOf(skin), "skin_boat_100003");
        EXPECT_EQ(skin->size(), boat->Parts().BoatRenderer->shape().size) << "over the whole hull";
        // The skin has to sort above the hull, or the hull would be drawn over it.
        EXPECT_GT(skin->shape().sortingOrder, boat->Parts().BoatRenderer->shape().sortingOrder);
        EXPECT_EQ(SpriteOf(boat->Parts().FxTrail->GetComponent<engine::SpriteRenderer>()), "trail_100004");
    }
    engine::Transform* shark = Shark();
    ASSERT_NE(shark, nullptr);
    EXPECT_EQ(SpriteOf(shark->Find(CosmeticDressing::SharkChild)->GetComponent<engine::SpriteRenderer>()), "shark_100002");
    // The shape stays in the scene and only turns transparent, which lets the same object show
    // again further down.
    EXPECT_EQ(shark->GetComponent<engine::ShapeRenderer>()->shape().fill.a, 0.0f) << "the drawn shark gives way";
    EXPECT_EQ(m_board.Backdrop->m_bgWater->shape().fill, *CosmeticLooks::ParseColor("#1c3566"));
    BackgroundManager* bg = m_board.Backdrop->GetBGManager();
    ASSERT_NE(bg, nullptr);
    // Shore pictures are named by a prefix and the look's shore name: "night" gives
    // shore_side_night here and island_night below.
    EXPECT_EQ(SpriteOf(bg->m_rectBackground->Find("LandRight")->GetComponent<engine::SpriteRenderer>()), "shore_side_night");
    EXPECT_EQ(SpriteOf(bg->m_rectIslandBot->Find("Sand")->GetComponent<engine::SpriteRenderer>()), "island_night");

    // Back to the starting ones: everything as drawn again.
    m_equipped = {100001, 0, 100001, 100001};
    // The other event this time. It too has to redress everything, boats included.
    PostEvent(m_cosmetics, EventInGameConfig::OnChangeBackgroundColor);
    Frames(1);
    for (BoatController* boat : Boats()) EXPECT_EQ(Skin(*boat), nullptr);
    // Uses the pointer fetched before the second dressing, so the shark must be changed in place
    // and not created anew.
    EXPECT_EQ(shark->GetComponent<engine::ShapeRenderer>()->shape().fill.a, 1.0f);
    EXPECT_EQ(SpriteOf(bg->m_rectBackground->Find("LandRight")->GetComponent<engine::SpriteRenderer>()), "shore_side_harbour");
}

TEST_F(CosmeticDressingTest, AnItemWithoutALookShowsThePlainBoardOnce) {
    m_equipped = {999, 999, 999, 999};
    // Capturing starts before the first dressing. All lines logged until the count below are
    // included, so Dress may log nothing else here.
    engine::LogCapture log;
    m_cosmetics->Dress();
    m_cosmetics->Dress();
    for (BoatController* boat : Boats()) EXPECT_EQ(Skin(*boat), nullptr);
    // Four kinds have an unknown id and the board is dressed twice: one warning each makes 4, and
    // repeating them would make 8.
    EXPECT_EQ(log.Lines().size(), 4u) << "one warning per kind, not per dressing";
}

// Every shipped look names pictures that exist, and every shop item has a look.
TEST(CosmeticLooksFile, NamesOnlyPicturesThatExistForEveryShopItem) {
    const CosmeticLooks& looks = CosmeticLooks::Shipped();
    ASSERT_FALSE(looks.Boats.empty());
    const std::pair<const std::vector<CosmeticLook>*, ShopTabType> kinds[] = {
        {&looks.Boats, ShopTabType::TabBoat}, {&looks.Maps, ShopTabType::TabMap},
        {&looks.Sharks, ShopTabType::TabShark}, {&looks.Trails, ShopTabType::TabTrail}};
    // Indexed by the number of the ShopTabType, so the order here has to follow that enum: boat,
    // map, shark, trail.
    const char* tables[] = {"Database/ShopBoatData", "Database/ShopMapData", "Database/ShopSharkData",
                            "Database/ShopTrailData"};
    for (const auto& [list, kind] : kinds) {
        EXPECT_GE(list->size(), 4u) << "kind " << static_cast<int>(kind);
        ListItemDataModel table;
        const std::optional<std::string> text = engine::Resources::LoadText(tables[static_cast<int>(kind)]);
        // Loading and parsing are tested together, and parsing is tried only when there is text.
        // An ASSERT, since the checks below need the filled table.
        ASSERT_TRUE(text && engine::FromJsonText(*text, table)) << tables[static_cast<int>(kind)];
        EXPECT_GE(table.ListBoats.size(), 4u) << tables[static_cast<int>(kind)];
        for (const ShopItemDataModel& item : table.ListBoats) EXPECT_NE(looks.Find(kind, item.BoatID), nullptr) << item.BoatID;
        for (const CosmeticLook& look : *list) {
            // A look may have no picture, as one that leaves the board as drawn needs none; only a
            // named picture has to exist.
            if (!look.Sprite.empty()) {
                EXPECT_TRUE(engine::Sprite::Exists(look.Sprite)) << look.Sprite;
            }
            // A look that names a shore needs the whole set: three pictures and two readable water
            // colours.
            if (!look.Shore.empty()) {
                for (const char* prefix : {"shore_side_", "shore_top_", "island_"}) {
                    EXPECT_TRUE(engine::Sprite::Exists(prefix + look.Shore)) << prefix << look.Shore;
                }
                EXPECT_TRUE(CosmeticLooks::ParseColor(look.Water)) << look.ID;
                EXPECT_TRUE(CosmeticLooks::ParseColor(look.WaterLimit)) << look.ID;
            }
        }
    }
    // In turn: empty, five digits, no leading #, a letter that is not hexadecimal, and seven
    // digits.
    for (const char* colour : {"", "#12345", "33a4dc", "#33a4dg", "#33a4dc0"}) EXPECT_FALSE(CosmeticLooks::ParseColor(colour)) << colour;
    // With eight digits the last pair is the alpha: 0x80 is 128, and 128 / 255 is about 0.5.
    EXPECT_EQ(CosmeticLooks::ParseColor("#ff000080")->a, 128 / 255.0f);
    // This is valid JSON but a bare list, so parsing must check the shape and not only the syntax;
    // the next text is not JSON at all.
    EXPECT_FALSE(CosmeticLooks::Parse("[1, 2]"));
    EXPECT_FALSE(CosmeticLooks::Parse("not json"));
}

}  // namespace
}  // namespace ostrivo
