/*
 * Plays whole levels against the real MainGameController and UISlotManager with the map, popups
 * and services faked, and checks when a level is won or lost, what dialog follows and what a
 * continue puts back. Enter builds the bar and the controller and loads the map; a test then sends
 * boats out through the map fake or posts events, lets time run with Seconds, and reads the logs,
 * preferences and counters. The profile, the preferences and the fakes' logs outlast a Leave, so a
 * test that enters several times clears or compares them itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/profile/ProfileManager.h"
#include "engine/runtime/GameObject.h"
#include "level/MainGameController.h"
#include "level/matchbar/UISlotManager.h"
#include "level/matchbar/UISlotManagerItem.h"
#include "tests/level/LevelCoreFakes.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;
using Prefs = KSPlayerPrefsDefine;

FakeBoat Boat(int order, int colour, BoatType type = BoatType::Small) { return FakeBoat{order, type, colour}; }
FakeBoat Pirate(int order) { return FakeBoat{order, BoatType::Medium, 0, true}; }

// The end-of-level dialog raises the level on a win; the fake does the same, so that what the
// controller reads afterwards is what the game would read.
class RaisingPopups final : public LevelPopups {
public:
    explicit RaisingPopups(FakePopups& inner) : m_inner(inner) {}
    void CloseNewestPopUp() override { m_inner.CloseNewestPopUp(); }
    LevelEndGameDialog* OpenEndGame(bool grow) override {
        m_inner.OpenEndGame(grow);
        return &m_dialog;
    }
    void OpenTimeUp() override { m_inner.OpenTimeUp(); }
    void OpenRateUs() override { m_inner.OpenRateUs(); }
    void OpenUseBooster(int count) override { m_inner.OpenUseBooster(count); }

private:
    class Dialog final : public LevelEndGameDialog {
    public:
        explicit Dialog(FakePopups& p) : m_p(p) {}
        void Setup() override { m_p.endGame.Setup(); }
        void SetStateContinue(StateContinue s, int c) override { m_p.endGame.SetStateContinue(s, c); }
        void DisPlayEndGame(UISlotManager* bar, bool win, UILimitedTimeManager* limits) override {
            // The log entry comes first, then the level goes up by one, before control returns to
            // the controller; a loss leaves the level alone.
            m_p.endGame.DisPlayEndGame(bar, win, limits);
            if (win) ProfileManager::Instance()->SetLevel(ProfileManager::Instance()->Level() + 1);
        }
        void DisplayContentRevival(int reason) override { m_p.endGame.DisplayContentRevival(reason); }

    private:
        FakePopups& m_p;
    };
    FakePopups& m_inner;
    Dialog m_dialog{m_inner};
};

class MainGameControllerTest : public LevelTest {
public:
    // Public because the lambdas of the board countdown test reach these members through a
    // MainGameControllerTest&, which protected access would not allow from the class TEST_F
    // derives.
    FakeMapLoader m_map;
    UISlotManager* m_bar = nullptr;
    MainGameController* m_controller = nullptr;
    engine::GameObject* m_controllerObject = nullptr;

    void SetUp() override {
        LevelTest::SetUp();
        for (auto id : {Config::OnDisableButtonInGame, Config::OnPopupEndGameOpen, Config::LockAllBoatMove,
                        Config::CheckEndGame, Config::OnNewGameStart}) {
            // Listening starts before Enter, so posts made during the first load are recorded too,
            // such as the onnewgamestart a fresh start sends.
            m_bus.Listen(id);
        }
    }

    // The level scene at level index `level` with this map; the first level loads at creation.
    void Enter(int level, std::vector<FakeBoat> layout) {
        ProfileManager::Instance()->SetLevel(level);
        m_map.layout = std::move(layout);
        m_bar = engine::GameObject::Create("Bar")->AddComponent<UISlotManager>();
        m_controllerObject = engine::GameObject::Create("MainGameController");
        // Kept inactive until it has its loader and bar; otherwise AddComponent could start the
        // first load without them. m_map.controller is set in the same gap, as LoadMap reports the
        // boat count through it.
        m_controllerObject->SetActive(false);
        m_controller = m_controllerObject->AddComponent<MainGameController>();
        m_map.controller = m_controller;
        m_controller->SetMapLoader(&m_map);
        m_controller->SetSlotManager(m_bar);
        m_controllerObject->SetActive(true);
    }
    void Leave() {
        // Removes the two objects only. Popup calls, logged events, loads and the profile stay for
        // the next Enter of the same test.
        engine::Destroy(m_controllerObject);
        engine::Destroy(m_bar->gameObject());
        Frames(1);
    }
    std::vector<int> BarOrders() const {
        std::vector<int> out;
        for (const BoatFlyToTarget& r : m_bar->GetListQueueSlot()) out.push_back(r.BoatData.BoatID);
        return out;
    }
    std::vector<int> BarColours() const {
        std::vector<int> out;
        for (const UISlotManagerItem* item : m_bar->CurrentSlotData()) out.push_back(item->SlotData.BoatColor);
        return out;
    }
    void ExitAll(std::initializer_list<int> orders) {
        for (int order : orders) m_map.Exit(order);
    }
    bool Calls(std::initializer_list<const char*> expected) const {
        // `expected` appears in this order (not necessarily next to each other).
        std::size_t at = 0;
        for (const std::string& call : m_popups.calls) {
            // Walks the log once: for expected {A, B} and calls A, X, B, at goes 1, 1, 2. The size
            // test comes first, so nothing is read past the list once all are found.
            if (at < expected.size() && call == expected.begin()[at]) ++at;
        }
        return at == expected.size();
    }
};

TEST_F(MainGameControllerTest, AWinIsDecidedOnceAndHandsTheBarToTheEndDialog) {
    RaisingPopups popups(m_popups);
    LevelSeams::SetPopups(&popups);
    Enter(6, {Boat(1, 0), Boat(2, 0), Pirate(3)});
    ASSERT_EQ(m_controller->LevelBoatCount(), 2);
    // Entering already logs a CloseNewestPopUp, which would otherwise count as the first of the
    // expected calls below.
    m_popups.calls.clear();

    // Both boats have colour 0, so their icons merge in the bar, and pirate 3, still on the board,
    // does not hold up the win.
    ExitAll({1, 2});
    Seconds(2.4);  // first icon shown, the twin shown and merging: the bar still waits
    EXPECT_EQ(m_popups.Count("OpenEndGame grow"), 0);
    Seconds(3);

    EXPECT_TRUE(Calls({"CloseNewestPopUp", "OpenEndGame grow", "Setup", "DisPlayEndGame win"}));
    EXPECT_EQ(m_popups.Count("OpenEndGame grow"), 1);
    EXPECT_EQ(m_services.CountSound("event:/SFXs/SoundGameWin"), 1);
    EXPECT_EQ(m_map.unloads, 1);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Ended);
    EXPECT_EQ(Pref(Prefs::FREE_BOAT_COUNT), 2);  // from level index 5 on, the boats freed
    // "level_end" names the level just won (1-based), read after the dialog raised it.
    ASSERT_EQ(m_services.CountEvent("level_end"), 1);
    for (const auto& [name, params] : m_services.events) {
        if (name == "level_end") {
            EXPECT_EQ(params.front(), (std::pair<std::string, std::string>{"level", "7"}));
        }
    }

    // Later triggers find the level decided.
    m_controller->SetLevelBoatCount(0);
    Post(Config::CheckEndGame);
    Post(Config::OnPopupEndGameOpen, 0);
    Seconds(2);
    EXPECT_EQ(m_popups.Count("OpenEndGame grow"), 1);
    EXPECT_EQ(m_popups.Count("OpenEndGame"), 0);
    EXPECT_EQ(Pref(Prefs::FREE_BOAT_COUNT), 2);
}

TEST_F(MainGameControllerTest, WithoutAPopupManagerTheLevelStillEnds) {
    LevelSeams::SetPopups(nullptr);  // the scene's popup manager, and there is none
    Enter(2, {Boat(1, 0)});
    // Puts the count at zero without any boat leaving, so the posted check finds the level won at
    // once and the bar has nothing to merge.
    m_controller->SetLevelBoatCount(0);
    Post(Config::CheckEndGame);
    Seconds(2);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Ended);
    EXPECT_EQ(m_map.unloads, 1);
    EXPECT_EQ(m_services.CountSound("event:/SFXs/SoundGameWin"), 1);
}

TEST_F(MainGameControllerTest, PiratesTakeTheirOwnNumbersInTheBarAndNeverCountAsFreed) {
    Enter(2, {Boat(1, 4), Boat(2, 4), Pirate(3), Pirate(4), Pirate(5)});
    ASSERT_EQ(m_controller->LevelBoatCount(), 2);
    ASSERT_EQ(m_controller->TotalBoatInMap(), 2);

    ExitAll({3, 4});
    Seconds(2.5);
    // Both pirates are reported with colour -1, but they stand in the bar as -1 and -2, so the two
    // never form a pair.
    EXPECT_EQ(BarColours(), (std::vector<int>{-1, -2}));
    EXPECT_EQ(m_controller->LevelBoatCount(), 2);
    EXPECT_EQ(m_controller->TotalBoatInMap(), 2);
    EXPECT_EQ(m_bus.Count("ondisablebuttoningame"), 0);

    // The last non-pirate leaves while pirate 5 is still on the board: won once the bar drains.
    ExitAll({1, 2});
    // Read before any time passes: the post comes with the exit of the last non-pirate, not when
    // the bar has drained.
    EXPECT_EQ(m_bus.Count("ondisablebuttoningame"), 1);
    Seconds(5);
    EXPECT_EQ(m_popups.Count("OpenEndGame grow"), 1);
    EXPECT_EQ(BarColours(), (std::vector<int>{-1, -2}));
    EXPECT_EQ(m_controller->RemovedBoats(), (std::vector<int>{3, 4, 1, 2}));
}

TEST_F(MainGameControllerTest, TheFirstLossOfARunOffersAContinueAndTheSecondOnlyAReplay) {
    struct Step {
        const char* act;  // "lose", "continue", "fresh", "resume", "reenter"
        int value;
        std::optional<StateContinue> offer;
        int replayCount;
        // Checked only on rows that expect OpenEndGame; on the others the number has no effect.
        int playCount;
        const char* popup;
    };
    // The replay count rises with the first loss of a run only: 1 after the first row, still 1
    // after the second loss, 2 once a fresh start has been lost. It outlasts a re-entry, while the
    // offer goes back to ContinueRevival.
    const std::vector<Step> steps{
        {"lose", 0, StateContinue::ContinueRevival, 1, 1, "OpenEndGame"},
        {"continue", 3, std::nullopt, 1, 0, nullptr},
        {"lose", 1, StateContinue::Replay, 1, 0, "OpenEndGame"},
        {"fresh", 0, std::nullopt, 1, 0, nullptr},
        {"lose", -1, StateContinue::MoreTime, 2, 1, "OpenTimeUp"},
        {"resume", 0, std::nullopt, 2, 0, nullptr},
        {"lose", 0, StateContinue::Replay, 2, 0, "OpenEndGame"},
        {"reenter", 0, std::nullopt, 2, 0, nullptr},  // the counters of the run start again
        {"lose", 0, StateContinue::ContinueRevival, 3, 1, "OpenEndGame"},
    };
    const std::vector<FakeBoat> map{Boat(1, 0), Boat(2, 1), Boat(3, 2)};
    Enter(4, map);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.act) + " " + std::to_string(step.value));
        m_popups.calls.clear();
        const std::string act = step.act;
        if (act == "lose") Post(Config::OnPopupEndGameOpen, step.value);
        if (act == "continue") Post(Config::OnLoadCurrentLevel, step.value);
        if (act == "fresh") Post(Config::OnLoadCurrentLevel);
        // Goes straight to the level state and posts no load event, so the same run goes on and
        // the next loss gets only a Replay offer.
        if (act == "resume") LevelGameState::StartAttempt();
        if (act == "reenter") {
            Leave();
            Enter(4, map);
        }
        if (step.offer) {
            EXPECT_EQ(m_controller->ContinueState(), *step.offer);
            EXPECT_EQ(m_popups.Count(step.popup), 1);
            if (std::string(step.popup) == "OpenEndGame") {
                EXPECT_EQ(m_popups.endGame.state, *step.offer);
                EXPECT_EQ(m_popups.endGame.playCount, step.playCount);
                EXPECT_EQ(m_popups.endGame.revivalReason, step.value);
                EXPECT_EQ(MainGameController::MainGameState(), GameState::Ended);
            } else {
                // A time-up pauses the level and does not end it, which lets the resume row carry
                // on the same attempt.
                EXPECT_EQ(MainGameController::MainGameState(), GameState::Paused);
            }
        }
        EXPECT_EQ(ProfileManager::Instance()->CurrentReplayCount(), step.replayCount);
    }
    EXPECT_EQ(Pref(Prefs::LEVEL_PLAY_COUNT), 4);
}

TEST_F(MainGameControllerTest, AContinueRebuildsTheBoardWithoutTheRemovedBoatsUnderTheirOwnNumbers) {
    struct Case {
        const char* name;
        std::vector<FakeBoat> map;
        std::vector<int> exits;
        int lossReason;  // posted when the bar did not fill
        // A positive number is how many of the last removed boats come back at most; a negative
        // one brings none back.
        int cont;
        std::vector<int> removedAfter;
        int boatsLeft;
        std::vector<int> barAfter;  // after the dialog's "extendslotingame"
    };
    const std::vector<FakeBoat> six{Boat(1, 0), Boat(2, 1), Boat(3, 2), Boat(4, 3), Boat(5, 4), Boat(6, 5)};
    // In the first row five of six boats have left; a continue of 3 drops 3, 4 and 5 from the
    // removed list, leaving {1, 2} and 6 - 2 = 4 boats to free. In the last row the pirate is
    // among the five removed, so the six non-pirates lose only four, giving 2 and not 6 - 5 = 1.
    const std::vector<Case> cases{
        {"revival after a full bar puts the last three back", six, {1, 2, 3, 4, 5}, 0, 3, {1, 2}, 4, {1, 2}},
        {"revival with one icon puts only that one back", six, {1}, 1, 3, {}, 6, {}},
        {"extra-slot continue puts nothing back", six, {1, 2, 3, 4, 5}, 0, -1, {1, 2, 3, 4, 5}, 1, {1, 2, 3, 4, 5}},
        {"extra-slot continue after a pirate left counts only the boats placed",
         {Boat(1, 0), Boat(2, 1), Boat(3, 2), Boat(4, 3), Boat(5, 4), Boat(6, 5), Pirate(7)},
         {7, 1, 2, 3, 4},
         0,
         -1,
         {7, 1, 2, 3, 4},
         2,
         {7, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(3, c.map);
        for (int order : c.exits) m_map.Exit(order);
        Seconds(static_cast<double>(c.exits.size()) + 0.5);
        // Five icons fill the bar and the controller ends the level itself; the row with one exit
        // needs the loss posted.
        if (m_popups.Count("OpenEndGame") == 0) Post(Config::OnPopupEndGameOpen, c.lossReason);
        ASSERT_EQ(MainGameController::MainGameState(), GameState::Ended);

        Post(Config::OnLoadCurrentLevel, c.cont);
        Post(Config::ExtendSlotIngame, c.cont < 0 ? 1 : -3);
        EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);
        EXPECT_EQ(m_map.loads.back(), c.removedAfter);
        EXPECT_EQ(m_controller->RemovedBoats(), c.removedAfter);
        EXPECT_EQ(m_controller->LevelBoatCount(), c.boatsLeft);
        EXPECT_EQ(m_controller->TotalBoatInMap(), c.boatsLeft);
        // Every boat keeps the number the map gave it; only the removed ones stay off the board.
        for (const FakeBoat& b : m_map.boats) {
            const bool removed = std::find(c.removedAfter.begin(), c.removedAfter.end(), b.order) != c.removedAfter.end();
            EXPECT_EQ(b.active, !removed) << "boat " << b.order;
        }
        Frames(1);
        EXPECT_EQ(BarOrders(), c.barAfter);
        Leave();
        // Without this the next case would find this one's OpenEndGame and skip posting its loss.
        m_popups.calls.clear();
    }
}

TEST_F(MainGameControllerTest, ALevelIsDecidedOnce) {
    Enter(2, {Boat(1, 0), Boat(2, 1), Boat(3, 2)});

    // A full bar, then the time runs out: one dialog.
    Post(Config::OnPopupEndGameOpen, 0);
    Post(Config::OnPopupEndGameOpen, -1);
    EXPECT_EQ(m_popups.Count("OpenEndGame"), 1);
    EXPECT_EQ(m_popups.Count("OpenTimeUp"), 0);
    EXPECT_EQ(ProfileManager::Instance()->CurrentReplayCount(), 1);

    // No writer but a load or a continue leaves Ended.
    for (GameState s : {GameState::Playing, GameState::Paused, GameState::IsMoving}) {
        EXPECT_FALSE(MainGameController::SetMainGameState(s));
        EXPECT_EQ(MainGameController::MainGameState(), GameState::Ended);
    }
    // Nor does a win test.
    m_controller->SetLevelBoatCount(0);
    Post(Config::CheckEndGame);
    Seconds(2);
    EXPECT_EQ(m_popups.Count("OpenEndGame grow"), 0);

    // A continue does.
    MainGameController::ContinueMainGameState();
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);

    // In the next visit, a time-up while a dialog holds the level paused opens nothing but is logged.
    Leave();
    Enter(2, {Boat(1, 0), Boat(2, 1), Boat(3, 2)});
    ASSERT_TRUE(MainGameController::SetMainGameState(GameState::Paused));
    const int logged = m_services.CountEvent("level_end");
    m_controller->SetLevelBoatCount(3);
    Post(Config::OnPopupEndGameOpen, -1);
    EXPECT_EQ(m_popups.Count("OpenTimeUp"), 0);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Paused);
    EXPECT_EQ(m_services.CountEvent("level_end"), logged + 1);
}

TEST_F(MainGameControllerTest, AWinWaitingForItsDialogGivesUpWhenANewAttemptStarts) {
    Enter(2, {Boat(1, 0)});
    m_controller->SetLevelBoatCount(0);
    Post(Config::CheckEndGame);
    // The level is Ended as soon as the win is decided, though its dialog comes a second later;
    // the fresh start below falls in that gap.
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Ended);
    Post(Config::OnLoadCurrentLevel);  // a fresh start before the win's 1 s wait ran out
    Seconds(2);
    EXPECT_EQ(m_popups.Count("OpenEndGame grow"), 0);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);
}

TEST_F(MainGameControllerTest, ABoatStandsInTheRemovedListAndTheBarOnce) {
    Enter(2, {Boat(1, 0), Boat(2, 1), Boat(3, 2), Boat(4, 3)});
    // The remove booster takes boat 2 and sends its icon to the bar 2 s later.
    m_controller->AddRemoveBoat(2);
    Post(Config::FindAndRemoveCoupleBoat, 0);
    m_controller->OnBoatOutParking(BoatType::Small, 1, {}, 2);
    // Boat 1 reported twice at the exit.
    m_map.Exit(1);
    // Exit has already passed boat 1 to the controller; this second report must not add to the
    // list or lower the count again.
    m_controller->OnBoatOutParking(BoatType::Small, 0, {}, 1);
    Seconds(3);
    EXPECT_EQ(m_controller->RemovedBoats(), (std::vector<int>{2, 1}));
    EXPECT_EQ(BarOrders(), (std::vector<int>{2, 1}));
    EXPECT_EQ(m_controller->LevelBoatCount(), 2);
}

TEST_F(MainGameControllerTest, TheBoardCountdownCountsEachNonPirateBoatOnce) {
    struct Case {
        const char* name;
        std::function<void(MainGameControllerTest&)> act;
        // Falls when a boat crosses the edge, sinks or is taken by the booster, whichever comes
        // first.
        int totalLeft;      // of 4 non-pirate boats
        // Does not fall at the edge: after boats 1 and 2 have crossed, the total is 2 but this is
        // still 4, as neither has reached the exit.
        int boatsLeft;      // LevelBoatCount
    };
    const std::vector<Case> cases{
        {"edge crossings", [](MainGameControllerTest& t) { t.m_map.LeaveBoard(1); t.m_map.LeaveBoard(2); }, 2, 4},
        {"a pirate's edge crossing", [](MainGameControllerTest& t) { t.m_map.LeaveBoard(5); }, 4, 4},
        {"a boat crossing the edge, then taken to the bar by the booster",
         [](MainGameControllerTest& t) {
             // The crossing takes the total from 4 to 3, and the booster event for the same boat
             // must not take it to 2. The payload is 0 and LevelBoatCount stays 4.
             t.m_map.LeaveBoard(1);
             t.m_controller->AddRemoveBoat(1);
             Post(Config::FindAndRemoveCoupleBoat, 0);
         },
         3, 4},
        {"a pair taken straight off the board",
         [](MainGameControllerTest& t) {
             t.m_controller->AddRemoveBoat(3);
             t.m_controller->AddRemoveBoat(4);
             Post(Config::FindAndRemoveCoupleBoat, 2);
         },
         2, 2},
        {"two pirates taken as a pair",
         [](MainGameControllerTest& t) {
             // The payload is 2, as for the plain pair, but the listed boats are pirates, so
             // neither count may fall.
             t.m_controller->AddRemoveBoat(5);
             t.m_controller->AddRemoveBoat(6);
             Post(Config::FindAndRemoveCoupleBoat, 2);
         },
         4, 4},
        {"a boat sunk by a shark, reported twice",
         [](MainGameControllerTest& t) {
             t.m_controller->OnBoatSunk(2, false);
             t.m_controller->OnBoatSunk(2, false);
         },
         3, 3},
        {"a boat reported by edge crossing and by shark", [](MainGameControllerTest& t) {
             // The crossing lowers only the total, the sinking then only LevelBoatCount, so both
             // end at 3.
             t.m_map.LeaveBoard(2);
             t.m_controller->OnBoatSunk(2, false);
         },
         3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(2, {Boat(1, 0), Boat(2, 1), Boat(3, 2), Boat(4, 2), Pirate(5), Pirate(6)});
        c.act(*this);
        EXPECT_EQ(m_controller->TotalBoatInMap(), c.totalLeft);
        EXPECT_EQ(m_controller->LevelBoatCount(), c.boatsLeft);
        Leave();
    }
}

TEST_F(MainGameControllerTest, ATimeUpAfterEveryBoatLeftTheBoardIsNoLoss) {
    Enter(2, {Boat(1, 0), Boat(2, 1)});
    // LeaveBoard without Exit: both boats are off the board but not yet in the bar when the time
    // runs out.
    m_map.LeaveBoard(1);
    m_map.LeaveBoard(2);
    Post(Config::OnPopupEndGameOpen, -1);
    EXPECT_EQ(m_popups.Count("OpenTimeUp"), 0);
    EXPECT_EQ(m_popups.Count("OpenEndGame"), 0);
    EXPECT_EQ(ProfileManager::Instance()->CurrentReplayCount(), 0);
    EXPECT_EQ(m_services.CountEvent("level_end"), 0);
    EXPECT_EQ(MainGameController::MainGameState(), GameState::Playing);
}

TEST_F(MainGameControllerTest, FreedBoatsCountFromTheMissionLevelOnAtEveryWinAndLoss) {
    // LevelShowMissionHome is 6 by default: from level index 5 on.
    struct Case {
        int level;
        bool win;
        int added;
    };
    for (const Case& c : std::vector<Case>{{4, true, 0}, {5, true, 3}, {5, false, 3}, {12, false, 3}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.win ? " win" : " loss"));
        // Starting from 10 shows that the freed boats are added to the saved number: three exits
        // give 13, and level index 4 leaves it at 10.
        SetPref(Prefs::FREE_BOAT_COUNT, 10);
        Enter(c.level, {Boat(1, 0), Boat(2, 1), Boat(3, 2), Boat(4, 3)});
        ExitAll({1, 2, 3});
        if (c.win) {
            // Boat 4 never left, yet the level counts as won; the three added come from the boats
            // that went out, not from the size of the map.
            m_controller->SetLevelBoatCount(0);
            Post(Config::CheckEndGame);
        } else {
            Post(Config::OnPopupEndGameOpen, 1);
        }
        // No time has passed since the level was decided, so the number is saved at that moment
        // and not when the win's dialog opens.
        EXPECT_EQ(Pref(Prefs::FREE_BOAT_COUNT), 10 + c.added);
        Leave();
    }
}

TEST_F(MainGameControllerTest, ABoatStartingToMovePlaysTheStartSoundOfTheTheme) {
    Enter(2, {Boat(1, 0)});
    for (bool dino : {false, true}) {
        // Switched without entering again, so the theme has to be read at each OnBoatMove.
        ProfileManager::Instance()->SetIsUseSpine2D(dino);
        m_services.sounds.clear();
        Post(Config::OnBoatMove);
        EXPECT_EQ(m_services.sounds,
                  std::vector<std::string>{dino ? "event:/SFXs/FXDino/sound_MoveDino" : "event:/SFXs/BoatStartUp"});
    }
}

TEST_F(MainGameControllerTest, TheUseBoosterOfferShowsOncePerAttemptCountFromLevel23) {
    struct Step {
        int replayCount;
        bool opens;
    };
    Enter(23, {Boat(1, 0)});
    // Counts 1 and 3 are offered, 0 and 2 are not, and a count repeated straight away is offered
    // once. The final 1 opens again, after 3 and 0 have gone by.
    for (const Step& step : std::vector<Step>{{1, true}, {1, false}, {2, false}, {3, true}, {3, false}, {0, false}, {1, true}}) {
        SCOPED_TRACE(step.replayCount);
        ProfileManager::Instance()->SetCurrentReplayCount(step.replayCount);
        m_popups.calls.clear();
        Post(Config::OnLoadCurrentLevel);
        EXPECT_EQ(m_popups.Count("OpenUseBooster " + std::to_string(step.replayCount)), step.opens ? 1 : 0);
    }
    // A continue never offers it.
    ProfileManager::Instance()->SetCurrentReplayCount(3);
    // Count 3 with nothing recorded as shown would open the offer on a fresh start, so only the
    // continue payload can hold it back.
    SetPref(Prefs::POPUP_BOOSTER_SHOW_COUNT, 0);
    m_popups.calls.clear();
    Post(Config::OnLoadCurrentLevel, -1);
    EXPECT_EQ(m_popups.Count("OpenUseBooster 3"), 0);
}

TEST_F(MainGameControllerTest, AFreshStartClosesTheDialogReadsThePlayTypeAndAsksForARatingOnce) {
    // Has to be set before Enter, since the play type is read during the first load.
    SetPref(Prefs::IS_REPLAY_LEVEL, 1);
    Enter(5, {Boat(1, 0)});  // AppReviewLevelShow is 6: level index 5 is the sixth level
    EXPECT_EQ(m_controller->LevelPlayType(), "replay");
    EXPECT_EQ(m_popups.Count("CloseNewestPopUp"), 1);
    EXPECT_EQ(m_popups.Count("OpenRateUs"), 1);
    EXPECT_TRUE(ProfileManager::Instance()->IsRated());
    EXPECT_EQ(m_bus.Count("onnewgamestart"), 1);
    EXPECT_EQ(Pref(Prefs::FIRST_TIME_PLAY_GAME), 1);
    EXPECT_EQ(m_services.CountEvent("first_game_start"), 1);

    // The preference changes before the continue, so a play type still at replay proves the
    // continue did not read it.
    SetPref(Prefs::IS_REPLAY_LEVEL, 0);
    Post(Config::OnLoadCurrentLevel, -1);  // a continue keeps the play type and closes nothing
    EXPECT_EQ(m_controller->LevelPlayType(), "replay");
    EXPECT_EQ(m_popups.Count("CloseNewestPopUp"), 1);
    Post(Config::OnLoadCurrentLevel);
    EXPECT_EQ(m_controller->LevelPlayType(), "home");
    // Still the one from Enter: the calls are not cleared here, and once IsRated is true a fresh
    // start no longer asks.
    EXPECT_EQ(m_popups.Count("OpenRateUs"), 1);
    EXPECT_EQ(m_services.CountEvent("first_game_start"), 1);
}

}  // namespace
}  // namespace ostrivo
