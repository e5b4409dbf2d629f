/*
 * Sets up a level scene for the booster tests and gives them short calls to drive it. A test hands
 * its objects to Load, which turns them into map text, lets the board's loader read that text
 * through a map source and posts the start of the game. The booster controller and the shuffle
 * work on that same loader, and the shuffle and the level controller share one bar. Tests then
 * post events or call components, let game time pass and read the outcome from the boats, the bar
 * and the event counts. Load relies on the board that SetUp creates, so SetUp has to run first.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/startup/GameManager.h"
#include "core/startup/GameUtils.h"
#include "core/profile/ProfileManager.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/dialogs/UIPopUpManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutLoader.h"
#include "level/MainGameController.h"
#include "level/boat/BoatController.h"
#include "level/booster/BoardShuffle.h"
#include "level/booster/BoosterInGameController.h"
#include "level/booster/BoosterSeams.h"
#include "level/booster/LevelBoosterLayouts.h"
#include "level/booster/ShuffleStorm.h"
#include "level/map/LevelBoard.h"
#include "level/map/MapLoader.h"
#include "level/matchbar/UISlotManager.h"
#include "level/matchbar/UISlotManagerItem.h"
#include "tests/level/LevelCoreFakes.h"

namespace ostrivo::testing_booster {

using namespace testing_level;

// One object of a test map: a layer and a position in map pixels (48 to a tile).
struct MapObject {
    std::string layer;
    // Tile centres lie at 24 + 48 * n, so x = 24, 72 and 120 are the three columns of a map 3
    // tiles wide.
    int x = 0;
    int y = 0;
    // In degrees; the shuffle test turns a boat to point down with 180.
    int rotation = 0;
};

// A map `width` x `height` tiles holding the objects, layers in the order first given.
inline std::string MapText(int width, int height, const std::vector<MapObject>& objects) {
    // Collected by linear search rather than in a sorted set, because the order of first
    // appearance decides the order of the groups in the text and with it the object ids.
    std::vector<std::string> layers;
    for (const MapObject& o : objects) {
        if (std::find(layers.begin(), layers.end(), o.layer) == layers.end()) layers.push_back(o.layer);
    }
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
                       "renderorder=\"right-down\" width=\"" + std::to_string(width) + "\" height=\"" +
                       std::to_string(height) + "\" tilewidth=\"48\" tileheight=\"48\" infinite=\"0\">\n";
    // Ids run on across the groups, so they follow the layers and not the list. Objects given as
    // A, B, A come out as A = 1, A = 2, B = 3. Keep the objects of one layer together in a test's
    // list if its order is to match the order in the file.
    int id = 1;
    int layerId = 1;
    for (const std::string& layer : layers) {
        text += " <objectgroup id=\"" + std::to_string(layerId++) + "\" name=\"" + layer + "\">\n";
        for (const MapObject& o : objects) {
            if (o.layer != layer) continue;
            text += "  <object id=\"" + std::to_string(id++) + "\" x=\"" + std::to_string(o.x) + "\" y=\"" +
                    std::to_string(o.y) + "\" width=\"0\" height=\"0\" rotation=\"" + std::to_string(o.rotation) +
                    "\">\n   <point/>\n  </object>\n";
        }
        text += " </objectgroup>\n";
    }
    return text + "</map>\n";
}

// Ads as a test scripts them.
class ScriptedBoosterServices final : public BoosterServices {
public:
    // May be changed between two views: the value is read at the moment an ad is asked for.
    bool adPays = true;
    std::vector<std::string> placements;
    int shopOpened = 0;

    // Records the placement first, then runs one of the two callbacks before returning. There is
    // no waiting for an ad, so a test can check the outcome on the next line. An empty callback is
    // skipped.
    void ViewRewardedVideo(Action success, Action failure, const std::string& placement, bool) override {
        placements.push_back(placement);
        if (adPays) {
            if (success) success();
        } else if (failure) {
            failure();
        }
    }
    void OpenShopInGame() override { ++shopOpened; }
};

// The level scene's board with the boosters' parts: the real map loader, boats and bar, the
// storm, the board's booster side, the remove booster with its balloons, a level controller
// over a fake map (it only keeps the removed list and the count), and the dialog layer.
class BoosterTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        m_engine.Module<engine::PhysicsWorld>();
        RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
        remote.TenLevelFirstType = 0;
        remote.IsUseTollgroveFolow = true;
        ProfileManager::Instance()->SetLevel(30);
        // The boat theme is the default here. RemoveSequenceTest changes this flag and then calls
        // the booster controller's Start again to switch themes.
        ProfileManager::Instance()->SetIsUseSpine2D(false);
        BoosterSeams::SetServices(&m_ads);
        // Both registrations come before the dialog layer is instantiated from its layout on the
        // next step.
        GameUtils::RegisterLayoutComponents();
        LevelBoosterLayouts::Register();
        m_dialogs = engine::LayoutLoader::Instantiate(UIPopUpManager::LayoutPath);

        m_board = LevelBoard::Create();
        // The text is read from m_mapText when the loader asks, not when the source is set, so one
        // test can load several maps under the same name. Any other name gets nullopt.
        Loader().SetMapSource([this](const std::string&, const std::string& name) -> std::optional<std::string> {
            if (name == "Test.tmx") return m_mapText;
            return std::nullopt;
        });
        m_bar = engine::GameObject::Create("Bar")->AddComponent<UISlotManager>();
        // Plenty of boats still to free: no removal here decides the level.
        for (int order = 1; order <= 20; ++order) m_map.layout.push_back(FakeBoat{order, BoatType::Small, 0});
        engine::GameObject* go = engine::GameObject::Create("MainGameController");
        // The object is inactive while the controller receives its loader and bar and the fake map
        // its pointer back, so the controller does not become active half wired.
        go->SetActive(false);
        m_controller = go->AddComponent<MainGameController>();
        m_controller->SetMapLoader(&m_map);
        m_controller->SetSlotManager(m_bar);
        m_map.controller = m_controller;
        go->SetActive(true);

        m_storm = ShuffleStorm::Create();
        m_booster = BoosterInGameController::Create();
        // The booster controller and the shuffle must look at the same loader: one starts a
        // removal and the other picks the boats for it.
        m_booster->m_mapLoader = &Loader();
        m_shuffle = engine::GameObject::Create("BoardShuffle")->AddComponent<BoardShuffle>();
        m_shuffle->m_mapLoader = &Loader();
        m_shuffle->m_mainGameController = m_controller;
        m_shuffle->m_slotManager = m_bar;
        m_shuffle->m_storm = m_storm;
        m_shuffle->m_boosterInGame = m_booster;
        // The events whose posts and payloads the tests check. They are registered after the
        // wiring and before the first frame.
        for (auto id : {EventInGameConfig::OnDisableButtonInGame, EventInGameConfig::OnEnableButtonInGame,
                        EventInGameConfig::FindAndRemoveCoupleBoat, EventInGameConfig::RemoveRandomCoupleBoat,
                        EventInGameConfig::MixAllBoatInmap, EventInGameConfig::ExtendSlotIngame,
                        EventInGameConfig::CoupleBoatRemoved}) {
            m_bus.Listen(id);
        }
        Frames(1);
    }
    void TearDown() override {
        // The seam holds a plain pointer to m_ads, a member of this fixture, so it is cleared
        // before the fixture goes away. The engine is shut down here too, while the map text and
        // the fake map that its objects refer to still exist.
        BoosterSeams::SetServices(nullptr);
        m_engine.Shutdown();
        LevelTest::TearDown();
    }

    MapLoader& Loader() { return *m_board.Loader; }

    // Places the map and starts its game, as the level controller does; the boats then idle on
    // the board inside their lane.
    void Load(int width, int height, const std::vector<MapObject>& objects) {
        // Has to be set before LoadMap, which gets its text from this member through the map
        // source.
        m_mapText = MapText(width, height, objects);
        Loader().m_allMaps = {"Test.tmx"};
        Loader().LoadMap({});
        // A failed ASSERT leaves Load but not the calling test, which then runs on without the
        // start event.
        ASSERT_TRUE(Loader().LastError().empty()) << Loader().LastError();
        Post(EventInGameConfig::OnNewGameStart);
        Frames(2);
    }
    // Finds a boat by its order number in the loader's current list, skipping empty entries. The
    // result is null when no such boat is listed, so a test that expects boats to disappear has to
    // check it before use.
    BoatController* Boat(int order) {
        for (const auto& boat : Loader().ListBoatStayOnMap()) {
            if (boat && boat->BoatOder == order) return boat.get();
        }
        return nullptr;
    }
    // Icons straight into the bar, as boats that left the board would send them.
    void FillBar(const std::vector<BoatTargetDataModel>& icons) {
        for (const BoatTargetDataModel& icon : icons) {
            BoatFlyToTarget record;
            record.BoatData = icon;
            m_bar->AddSlotToList(record);
        }
        // One second plus 1.5 for each icon, so four icons wait 7 s. The size check after it wants
        // every icon still in the bar, which means that icons able to pair with each other do not
        // belong in one call.
        Seconds(1.0 + 1.5 * static_cast<double>(icons.size()));
        ASSERT_EQ(m_bar->CurrentSlotData().size(), icons.size());
    }
    // Colours in the order of the bar's slot list, so a test can check both which icons are left
    // and how they are arranged.
    std::vector<int> BarColours() const {
        std::vector<int> out;
        for (const UISlotManagerItem* item : m_bar->CurrentSlotData()) out.push_back(item->SlotData.BoatColor);
        return out;
    }
    // The count runs on through the whole test; a test that repeats an action compares against the
    // earlier total.
    int Posts(std::string_view id) const { return m_bus.Count(std::string(id)); }

    // Registered by address in SetUp, so it has to outlive every use of the booster services.
    ScriptedBoosterServices m_ads;
    engine::GameObject* m_dialogs = nullptr;
    LevelBoard m_board;
    // Written by Load and read by the map source.
    std::string m_mapText;
    FakeMapLoader m_map;
    // This and the component pointers below are set in SetUp and do not own anything; the fixture
    // deletes none of them.
    UISlotManager* m_bar = nullptr;
    MainGameController* m_controller = nullptr;
    ShuffleStorm* m_storm = nullptr;
    BoosterInGameController* m_booster = nullptr;
    BoardShuffle* m_shuffle = nullptr;
};

}  // namespace ostrivo::testing_booster
