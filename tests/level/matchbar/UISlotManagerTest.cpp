/*
 * Runs the match bar as a live component on simulated time, with a fake bus that records its
 * events. Arrivals go through AddSlotToList into a queue, and the bar works them off one insertion
 * at a time, merging twins as it goes. Tests let time run with Seconds or Settle, then compare
 * icons, positions, the running flag and the recorded posts. ExtendSlotIngame is the way in for
 * outside changes: 1 adds a slot, -3 is a revival and no payload is a fresh start. Checks made
 * halfway through an animation depend on the exact waits before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/events/EventInGameConfig.h"
#include "core/config/OstrivoConfig.h"
#include "core/profile/ProfileManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "level/matchbar/UISlotManager.h"
#include "level/matchbar/UISlotManagerItem.h"
#include "tests/level/LevelCoreFakes.h"

namespace ostrivo {
namespace {

using namespace testing_level;
using Config = EventInGameConfig;

// Just the two values that decide a pairing, so a whole bar can be compared with a literal list.
// Order numbers are left out and checked separately.
struct Icon {
    BoatType type;
    int colour;
    bool operator==(const Icon&) const = default;
};
// Lets a failed comparison print icons as {type,colour} numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Icon& i) {
    return out << "{" << static_cast<int>(i.type) << "," << i.colour << "}";
}

constexpr BoatType S = BoatType::Small;
constexpr BoatType M = BoatType::Medium;
constexpr BoatType B = BoatType::BoomBoat;

class UISlotManagerTest : public LevelTest {
protected:
    UISlotManager* m_bar = nullptr;
    engine::GameObject* m_addButton = nullptr;
    // Runs on across bars within one test, so no two arrivals share an order number even when a
    // table builds several bars.
    int m_nextOrder = 1;

    void SetUp() override {
        LevelTest::SetUp();
        // Set up before a bar exists, so posts from the first arrival on can be counted. The tests
        // look them up by lower-case name, CheckEndGame as checkendgame.
        for (auto id : {Config::CheckEndGame, Config::LockAllBoatMove, Config::OnPopupEndGameOpen,
                        Config::ChangeContentTutorial, Config::ChangeTutorialPos}) {
            m_bus.Listen(id);
        }
    }
    void MakeBar(int level = 2) {
        // The level is in the profile before the component is created, so the bar can't start out
        // with the level of an earlier case.
        ProfileManager::Instance()->SetLevel(level);
        m_bar = engine::GameObject::Create("Bar")->AddComponent<UISlotManager>();
        m_addButton = engine::GameObject::Create("AddSlot");
        m_bar->SetButtonSlot(m_addButton, nullptr, nullptr);
    }
    // Hands over the record and returns without waiting for the animation. Time has to run before
    // the icon has settled.
    void Arrive(BoatType type, int colour) {
        BoatFlyToTarget record;
        record.BoatData = {type, colour, 0, m_nextOrder++};
        m_bar->AddSlotToList(record);
    }
    void ArriveAll(const std::vector<Icon>& icons) {
        for (const Icon& i : icons) Arrive(i.type, i.colour);
    }
    std::vector<Icon> Bar() const {
        std::vector<Icon> out;
        for (const UISlotManagerItem* item : m_bar->CurrentSlotData()) out.push_back({item->SlotData.BoatType, item->SlotData.BoatColor});
        return out;
    }
    std::vector<float> Xs() const {
        std::vector<float> out;
        for (const UISlotManagerItem* item : m_bar->CurrentSlotData()) out.push_back(item->PositionX());
        return out;
    }
    // Each item stores its own index, which must match its place in the list again after an
    // insertion or a removal.
    std::vector<int> Indexes() const {
        std::vector<int> out;
        for (const UISlotManagerItem* item : m_bar->CurrentSlotData()) out.push_back(item->ItemIndex());
        return out;
    }
    // Long enough for every insertion, merge and two-slot slide to finish.
    void Settle(std::size_t arrivals) { Seconds(1.6 * static_cast<double>(arrivals) + 7); }
};

// The resting places from the left, 150 apart: three icons sit at 118, 268 and 418.
std::vector<float> SlotXs(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) out.push_back(118.0f + 150.0f * static_cast<float>(i));
    return out;
}

TEST_F(UISlotManagerTest, IconsTakeFreeSlotsAndTwinsMergeAway) {
    struct Case {
        const char* name;
        std::vector<Icon> arrivals;
        std::vector<Icon> bar;
        int winTests;  // "checkendgame" posts
        int losses;
    };
    // A drained queue accounts for one win test; the bomb pair adds a second of its own. In the
    // last row the two {S, 2} icons must be gone before {S, 3} comes in, so the bar ends with four
    // icons and never counts as full.
    const std::vector<Case> cases{
        {"different icons fill the slots from the left", {{S, 0}, {S, 1}, {M, 0}}, {{S, 0}, {S, 1}, {M, 0}}, 1, 0},
        {"same colour of another size does not pair", {{S, 3}, {M, 3}}, {{S, 3}, {M, 3}}, 1, 0},
        {"a twin pairs and both leave", {{S, 0}, {M, 2}, {S, 0}}, {{M, 2}}, 1, 0},
        {"a third twin waits for a fourth", {{S, 7}, {S, 7}, {S, 7}}, {{S, 7}}, 1, 0},
        {"negative numbers never pair, equal or not", {{M, -1}, {M, -1}, {M, -2}}, {{M, -1}, {M, -1}, {M, -2}}, 1, 0},
        {"two bomb boats pair and ask for the win test at once", {{B, 0}, {B, 0}}, {}, 2, 0},
        {"five different icons lose at the fifth",
         {{S, 0}, {S, 1}, {S, 2}, {S, 3}, {S, 4}},
         {{S, 0}, {S, 1}, {S, 2}, {S, 3}, {S, 4}},
         1,
         1},
        {"a pair made on the fourth slot frees room before the fifth",
         {{S, 0}, {S, 1}, {S, 2}, {S, 2}, {S, 3}, {S, 4}},
         {{S, 0}, {S, 1}, {S, 3}, {S, 4}},
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bus outlives the bar of one case, so its record is emptied before the next counts.
        m_bus.posts.clear();
        MakeBar();
        ArriveAll(c.arrivals);
        Settle(c.arrivals.size());
        EXPECT_EQ(Bar(), c.bar);
        EXPECT_EQ(Xs(), SlotXs(static_cast<int>(c.bar.size())));
        EXPECT_EQ(m_bar->CountSlotShowing(), static_cast<int>(c.bar.size()));
        EXPECT_FALSE(m_bar->IsSlotExcuting());
        EXPECT_EQ(m_bus.Count("checkendgame"), c.winTests);
        EXPECT_EQ(m_bus.Count("lockallboatmove"), c.losses);
        // Round brackets matter: they give one 0 per loss and an empty list for none, so each
        // popup post must carry the payload 0. Braces would make a two-element list.
        EXPECT_EQ(m_bus.IntPayloads("onpopupendgameopen"), std::vector<int>(c.losses, 0));
        engine::Destroy(m_bar->gameObject());
        // One frame after Destroy, so the old bar is not still around when the next case builds
        // its own.
        Frames(1);
    }
}

TEST_F(UISlotManagerTest, ATwinSlidesInNextToItsPartnerAndThePairLeavesTwoSlotsBehind) {
    MakeBar();
    ArriveAll({{S, 0}, {S, 1}, {S, 2}, {S, 3}});
    Settle(4);
    Arrive(S, 1);  // twin of slot 1
    // Stops after the twin has been put in place and before the merge, so both twins are still in
    // the list.
    Seconds(0.5);
    EXPECT_EQ(Bar(), (std::vector<Icon>{{S, 0}, {S, 1}, {S, 1}, {S, 2}, {S, 3}}));
    EXPECT_EQ(Indexes(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Index 2 rests at 118 + 2 * 150 = 418. The last icon moves from index 3 to 4, from 568
    // towards 718, and is still on its way.
    EXPECT_FLOAT_EQ(m_bar->CurrentSlotData()[2]->PositionX(), 418.0f);  // placed at once
    EXPECT_LT(m_bar->CurrentSlotData()[4]->PositionX(), 718.0f);         // still sliding right
    // Five icons but four slots: the twins share one until they merge.
    EXPECT_EQ(m_bar->CountSlotShowing(), 4);
    Seconds(1.2);  // shown, then merged: the two left the bar
    EXPECT_EQ(Bar(), (std::vector<Icon>{{S, 0}, {S, 2}, {S, 3}}));
    // The list and the indexes close up as soon as the pair goes. The positions are compared only
    // after Settle, when the slide has ended.
    EXPECT_EQ(Indexes(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_bar->CountSlotShowing(), 3);
    Settle(0);
    EXPECT_EQ(Xs(), SlotXs(3));
    EXPECT_EQ(m_bus.Count("lockallboatmove"), 0);
}

TEST_F(UISlotManagerTest, SizeChanges) {
    struct Case {
        const char* name;
        std::vector<Icon> icons;
        // Payloads for ExtendSlotIngame, posted in this order with no time between them. An empty
        // any stands for the post without a payload.
        std::vector<std::any> changes;
        int maxSlots;
        std::vector<Icon> bar;
        bool buttonShown;
    };
    // The add button follows the slot count, not the icons: with {1, -3} four icons shrink to one,
    // yet the size stays six and the button stays hidden. A fresh start brings back both the five
    // slots and the button.
    const std::vector<Case> cases{
        {"one more slot", {}, {1}, 6, {}, false},
        {"a second request leaves six", {}, {1, 1}, 6, {}, false},
        {"six slots hold five different icons", {{S, 0}, {S, 1}, {S, 2}, {S, 3}}, {1}, 6, {{S, 0}, {S, 1}, {S, 2}, {S, 3}}, false},
        {"a revival with one icon drops only that one", {{S, 0}}, {-3}, 5, {}, true},
        {"a revival drops the last three", {{S, 0}, {S, 1}, {S, 2}, {S, 3}, {S, 4}}, {-3}, 5, {{S, 0}, {S, 1}}, true},
        {"a revival with six slots hides the add button", {{S, 0}, {S, 1}, {S, 2}, {S, 3}}, {1, -3}, 6, {{S, 0}}, false},
        {"a fresh start: five slots, an empty bar, the add button back", {{S, 0}, {M, 1}}, {1, std::any{}}, 5, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBar();
        ArriveAll(c.icons);
        Settle(c.icons.size());
        for (const std::any& change : c.changes) Post(Config::ExtendSlotIngame, change);
        Settle(0);
        EXPECT_EQ(m_bar->MaxSlotValue(), c.maxSlots);
        EXPECT_EQ(Bar(), c.bar);
        EXPECT_EQ(Xs(), SlotXs(static_cast<int>(c.bar.size())));
        EXPECT_EQ(m_bar->CountSlotShowing(), static_cast<int>(c.bar.size()));
        EXPECT_EQ(m_bar->GetFreeSlot(), c.maxSlots - static_cast<int>(c.bar.size()));
        EXPECT_EQ(m_addButton->activeSelf(), c.buttonShown);
        engine::Destroy(m_bar->gameObject());
        // The button is an object of its own, not a child of the bar, so it has to be destroyed as
        // well.
        engine::Destroy(m_addButton);
        Frames(1);
    }
}

TEST_F(UISlotManagerTest, AFreshStartCancelsTheRunningInsertionAndEmptiesTheQueue) {
    MakeBar();
    ArriveAll({{S, 0}, {S, 1}, {S, 2}});
    // Half a second in, the first insertion is still running and the queue has not been worked
    // off.
    Seconds(0.5);
    ASSERT_TRUE(m_bar->IsSlotExcuting());
    Post(Config::ExtendSlotIngame);
    // Flag and queue are read before any time passes, so the cancelling has to happen inside the
    // post itself.
    EXPECT_FALSE(m_bar->IsSlotExcuting());
    EXPECT_EQ(m_bar->QueueCount(), 0u);
    Settle(3);
    EXPECT_TRUE(Bar().empty());
    EXPECT_EQ(m_bar->CountSlotShowing(), 0);
    // The cancelled run never reached the end of its queue, so it asked for no win test. The later
    // arrival of {M, 4} then brings the count to exactly one.
    EXPECT_EQ(m_bus.Count("checkendgame"), 0);
    // The bar takes the next attempt's boats as usual.
    Arrive(M, 4);
    Settle(1);
    EXPECT_EQ(Bar(), (std::vector<Icon>{{M, 4}}));
    EXPECT_EQ(m_bus.Count("checkendgame"), 1);
}

TEST_F(UISlotManagerTest, ARevivalDuringAMergeCancelsItAndGoesOnWithTheQueue) {
    MakeBar();
    ArriveAll({{S, 0}, {S, 1}, {S, 2}, {S, 3}});
    Settle(4);
    Arrive(S, 0);  // slides in at slot 1 and merges
    Arrive(M, 5);  // waits in the queue
    // Long enough for the twin to be in the bar, too short for the merge to finish: the list is 0,
    // 0, 1, 2, 3 and {M, 5} still waits.
    Seconds(1.2);
    ASSERT_EQ(Bar().size(), 5u);
    Post(Config::ExtendSlotIngame, -3);
    // The last three went, the pair that was merging left with them, and the waiting icon comes in.
    EXPECT_EQ(Bar(), (std::vector<Icon>{{M, 5}}));
    EXPECT_TRUE(m_bar->IsSlotExcuting());
    Settle(1);
    EXPECT_EQ(Bar(), (std::vector<Icon>{{M, 5}}));
    EXPECT_EQ(m_bar->CountSlotShowing(), 1);
    EXPECT_FALSE(m_bar->IsSlotExcuting());
    // One win test came when the first four arrivals drained, the other after {M, 5}. The
    // cancelled merge adds none.
    EXPECT_EQ(m_bus.Count("checkendgame"), 2);
}

TEST_F(UISlotManagerTest, EveryWayOutOfAnInsertionClearsTheRunningFlagAndGoesOn) {
    MakeBar();
    // The level was decided: arrivals are dropped without a word.
    LevelGameState::Set(GameState::Ended);
    ArriveAll({{S, 0}, {S, 1}});
    Settle(2);
    EXPECT_TRUE(Bar().empty());
    EXPECT_FALSE(m_bar->IsSlotExcuting());
    EXPECT_EQ(m_bus.Count("checkendgame"), 0);
    // Puts the level back into play; in the decided state the arrivals below would be dropped as
    // well.
    LevelGameState::StartAttempt();

    // An insertion that fails ends quietly and the next one runs.
    m_bar->SetSlotTemplate("no such template");
    Arrive(S, 2);
    // Restored right after the arrival, with no time run in between. This works because an idle
    // bar starts its insertion inside Arrive and so meets the wrong template at once.
    m_bar->SetSlotTemplate(UISlotManager::DefaultSlotTemplate);
    Arrive(S, 3);
    Settle(2);
    EXPECT_EQ(Bar(), (std::vector<Icon>{{S, 3}}));
    EXPECT_FALSE(m_bar->IsSlotExcuting());

    // Hiding the bar stops its insertion; showing it again goes on with the queue.
    ArriveAll({{M, 0}, {M, 1}});
    Seconds(0.5);
    m_bar->gameObject()->SetActive(false);
    // Has to be clear while the bar is hidden. A flag left set would keep the queue from starting
    // again.
    EXPECT_FALSE(m_bar->IsSlotExcuting());
    m_bar->gameObject()->SetActive(true);
    Settle(2);
    // {M, 0} was cut off halfway and must still appear exactly once, ahead of {M, 1}.
    EXPECT_EQ(Bar(), (std::vector<Icon>{{S, 3}, {M, 0}, {M, 1}}));
    EXPECT_FALSE(m_bar->IsSlotExcuting());
}

TEST_F(UISlotManagerTest, TheWinTestIsAskedForWhenTheQueueRunsEmpty) {
    MakeBar();
    ArriveAll({{S, 0}, {S, 1}, {M, 2}});  // together: one drain
    Settle(3);
    EXPECT_EQ(m_bus.Count("checkendgame"), 1);
    Arrive(M, 3);
    // Settling between the two arrivals lets the queue run empty each time, so each asks for its
    // own win test: 1 + 1 + 1 = 3.
    Settle(1);
    Arrive(M, 4);
    Settle(1);
    EXPECT_EQ(m_bus.Count("checkendgame"), 3);
    // The controller reads the bar's boats by order number, in bar order.
    std::vector<int> orders;
    // The queue has run empty by now, so these records are those of the icons in the bar and not
    // of waiting arrivals.
    for (const BoatFlyToTarget& r : m_bar->GetListQueueSlot()) orders.push_back(r.BoatData.BoatID);
    EXPECT_EQ(orders, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(m_bar->IsFullSlot());
}

TEST_F(UISlotManagerTest, WarningsAndTipsFollowTheLevel) {
    struct Case {
        int level;
        std::vector<Icon> arrivals;
        std::vector<std::string> tips;
    };
    const std::string two = OstrivoConfig::TextTwoBoat;
    const std::string match = OstrivoConfig::TextMatch;
    const std::string stack = OstrivoConfig::TextStack4;
    const std::string pirate = OstrivoConfig::TextPirateBoat;
    // The remote default follows the other tutorial flow: the two-boat tip on levels 3 and 4.
    const std::vector<Case> cases{
        {0, {{S, 0}, {S, 0}, {S, 1}, {S, 1}}, {match}},  // only the first merge of level 0
        {3, {{S, 0}, {S, 1}}, {two}},
        {6, {{S, 0}, {S, 1}, {S, 2}, {S, 3}}, {stack}},
        {7, {{M, -1}, {M, -2}}, {pirate}},  // the first pirate icon ever, once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        m_bus.posts.clear();
        MakeBar(c.level);
        ArriveAll(c.arrivals);
        Settle(c.arrivals.size());
        std::vector<std::string> tips;
        for (const auto& p : m_bus.posts) {
            // The payload must be a std::string exactly; any_cast throws for another type, a
            // string literal included.
            if (p.id == "changecontenttutorial") tips.push_back(std::any_cast<std::string>(p.payload));
        }
        EXPECT_EQ(tips, c.tips);
        engine::Destroy(m_bar->gameObject());
        Frames(1);
    }
    // The posts are cleared at the start of each case, so this counts the last one alone, the
    // pirate tip on level 7.
    EXPECT_EQ(m_bus.Count("changetutorialpos"), 1);
}

TEST_F(UISlotManagerTest, PicturesAndFiguresByTheme) {
    MakeBar();
    // Twelve entries, looked up by colour number: colour 7 finds boat_small_7. Just the small size
    // gets lists, which is why {M, 2} yields an empty name.
    std::vector<BoatIconData> small(12);
    std::vector<DinoIconData> dinoSmall(12);
    for (int i = 0; i < 12; ++i) {
        small[i].sprite = "boat_small_" + std::to_string(i);
        dinoSmall[i].sprite = "dino_small_" + std::to_string(i);
        dinoSmall[i].spineAsset = "dino_small_figure";
        dinoSmall[i].skinName = "skin" + std::to_string(i);
    }
    m_bar->SetBoatIcons(S, small);
    m_bar->SetDinoIcons(S, dinoSmall);
    m_bar->SetSpecialIcons("pirate", "jeep", "boom", "boom_dino");
    struct Case {
        bool dino;
        BoatTargetDataModel data;
        std::string sprite;
        bool figure;
    };
    // A negative colour picks the pirate or jeep picture whatever the size, and a bomb boat has
    // its own picture in either theme. A figure comes up only for the small dinosaur, the one
    // entry with an asset set.
    const std::vector<Case> cases{
        {false, {S, 7}, "boat_small_7", false},  {false, {M, 2}, "", false},
        {false, {B, 0}, "boom", false},          {false, {S, -3}, "pirate", false},
        {true, {S, 11}, "dino_small_11", true},  {true, {B, 0}, "boom_dino", false},
        {true, {S, -1}, "jeep", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        ProfileManager::Instance()->SetIsUseSpine2D(c.dino);
        // Posted after each change of theme in this test, before the bar is asked for pictures.
        Post(Config::OnNewGameStart);
        EXPECT_EQ(m_bar->ParseDataToSprite(c.data), c.sprite);
        EXPECT_EQ(m_bar->ParseDataToSpineAsset(c.data) != nullptr, c.figure);
    }
    // In the boat theme the icon's picture widget takes the sprite and grows in.
    engine::Sprite::Register(engine::Sprite::FromShapes("boat_small_3", {120, 100}, {engine::SpriteShape{}}));
    ProfileManager::Instance()->SetIsUseSpine2D(false);
    Post(Config::OnNewGameStart);
    Arrive(S, 3);
    // Early enough to catch the picture still growing; a second later its scale must be exactly 1.
    Seconds(0.05);
    const auto* picture = m_bar->CurrentSlotData().front()->GetComponentInChildren<engine::Image>(true);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->gameObject()->activeSelf());
    ASSERT_NE(picture->sprite(), nullptr);
    EXPECT_EQ(picture->sprite()->name(), "boat_small_3");
    EXPECT_LT(picture->transform()->localScale().x, 1.0f);
    Seconds(1);
    EXPECT_FLOAT_EQ(picture->transform()->localScale().x, 1.0f);
    // The registration is not tied to the bar, so it is taken back here and doesn't reach later
    // tests.
    engine::Sprite::Unregister("boat_small_3");
    // Empties the bar, so front() below is the new dinosaur icon and not the boat from before.
    Post(Config::ExtendSlotIngame);

    // In the dinosaur theme an icon with a figure shows the figure popping up.
    ProfileManager::Instance()->SetIsUseSpine2D(true);
    Post(Config::OnNewGameStart);
    Arrive(S, 4);
    Seconds(0.5);
    const UISlotManagerItem* item = m_bar->CurrentSlotData().front();
    EXPECT_TRUE(item->IsFigureShown());
    EXPECT_FALSE(item->IsPictureShown());
    // The skin follows the colour: 4 picks entry 4 of the small list, whose skin is skin4.
    EXPECT_EQ(item->FigureSkin(), "skin4");
    EXPECT_EQ(item->FigureAnimation(), UISlotManagerItem::animPopUpString);
}

}  // namespace
}  // namespace ostrivo
