/*
 * Checks the home screen's decisions as tables of input and expected result: the look of the play
 * button, which buttons show, and which layers a home state blocks. The functions under test are
 * static and take all they need as arguments, so no scene is built. Level indexes count from zero
 * while the level lists and button texts count from one.
 */
#include <gtest/gtest.h>

#include <string>

#include "home/HomeRules.h"

namespace ostrivo {
namespace {

using Kind = HomeRules::LevelKind;

// The lists overlap at 9 (fun and hard), 12 (hard and time) and 14 (time and step), so each shared
// number shows which list is asked first.
LevelHomeDatamodel Lists() {
    LevelHomeDatamodel d;
    d.LevelFun = {5, 9};
    d.LevelHard = {7, 9, 12};
    d.LevelTime = {3, 12, 14};
    d.LevelStep = {4, 14};
    return d;
}

TEST(HomeRulesTest, PlayButtonLookFollowsTheFirstListHoldingTheLevelNumber) {
    struct Case {
        int levelIndex;
        Kind kind;
        const char* text;
        int sprite;
        int lookObject;
        const char* caption;
    };
    // Index 8 is level 9, found in both fun and hard, and fun wins. Together the rows fix the
    // order fun, hard, step, time. Sprite 1 goes with hard levels alone, and hard and plain levels
    // carry no caption.
    const Case cases[] = {
        {0, Kind::Plain, "PLAY 1", 0, 0, ""},           // a profile that never won
        {4, Kind::Fun, "PLAY 5", 0, 1, "HAVE FUN"},
        {8, Kind::Fun, "PLAY 9", 0, 1, "HAVE FUN"},     // fun before hard
        {6, Kind::Hard, "PLAY 7", 1, 2, ""},
        {11, Kind::Hard, "PLAY 12", 1, 2, ""},          // hard before time
        {13, Kind::Step, "PLAY 14", 0, 1, "STEP LIMIT"}, // step before time
        {2, Kind::Time, "PLAY 3", 0, 1, "TIME LIMIT"},
        {3, Kind::Step, "PLAY 4", 0, 1, "STEP LIMIT"},
        {99, Kind::Plain, "PLAY 100", 0, 0, ""},
    };
    const LevelHomeDatamodel lists = Lists();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        const HomeRules::PlayButtonLook look = HomeRules::LookFor(c.levelIndex, lists);
        EXPECT_EQ(look.kind, c.kind);
        EXPECT_EQ(look.playText, c.text);
        EXPECT_EQ(look.backgroundSprite, c.sprite);
        EXPECT_EQ(look.levelTypeObject, c.lookObject);
        EXPECT_EQ(look.caption, c.caption);
    }
}

TEST(HomeRulesTest, HomeButtonsShowByLevelAndRemoteSwitches) {
    struct Case {
        int levelIndex;
        int dailyRewardLevelShow;
        bool leaderboard;
        bool achievement, theme, ranking;
    };
    // Achievement shows once the index reaches the remote threshold: 2 of 3 hides it, 3 of 3 shows
    // it, and a threshold of 0 shows it from the start. Theme ignores that threshold and shows
    // from index 6. Ranking needs index 6 and the leaderboard switch as well.
    const Case cases[] = {
        {0, 3, true, false, false, false}, {2, 3, true, false, false, false}, {3, 3, true, true, false, false},
        {5, 3, true, true, false, false},  {6, 3, true, true, true, true},     {6, 3, false, true, true, false},
        {20, 30, false, false, true, false}, {0, 0, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelIndex) + " / " + std::to_string(c.dailyRewardLevelShow));
        const HomeRules::ButtonVisibility v = HomeRules::ButtonsFor(c.levelIndex, c.dailyRewardLevelShow, c.leaderboard);
        EXPECT_EQ(v.achievement, c.achievement);
        EXPECT_EQ(v.theme, c.theme);
        EXPECT_EQ(v.ranking, c.ranking);
    }
}

TEST(HomeRulesTest, EachHomeStateBlocksItsLayers) {
    struct Case {
        HomeState state;
        bool active, buttons, dialogs;
    };
    // The active flag is off in the None state alone. The other two flags tell which layers stop
    // input, and they differ between the two busy states.
    const Case cases[] = {
        {HomeState::None, false, false, false},
        {HomeState::DoNotPush, true, true, true},
        {HomeState::Decorating, true, false, true},  // home buttons and tab bar stay reachable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const HomeRules::Blockers b = HomeRules::BlockersFor(c.state);
        EXPECT_EQ(b.active, c.active);
        EXPECT_EQ(b.buttonsBlock, c.buttons);
        EXPECT_EQ(b.dialogsBlock, c.dialogs);
    }
}

}  // namespace
}  // namespace ostrivo
