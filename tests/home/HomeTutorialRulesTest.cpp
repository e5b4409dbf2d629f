#include <gtest/gtest.h>

#include <optional>

#include "home/HomeTutorialRules.h"

namespace ostrivo {
namespace {

using Action = HomeTutorialRules::Action;

TEST(HomeTutorialRulesTest, FlagsComeFromTheProfile) {
    struct Case {
        int level, zone, map;
        bool decorate, playGame;
    };
    const Case cases[] = {
        {0, 0, 0, false, true},  // the first-decoration tutorial needs a won level
        {1, 0, 0, true, true},   {3, 1, 0, false, true}, {5, 0, 1, false, true},
        {6, 0, 0, true, false},  {7, 0, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const HomeTutorialRules::Flags f = HomeTutorialRules::FlagsFor(c.level, c.zone, c.map);
        EXPECT_EQ(f.isFirstTimeDecorate, c.decorate);
        EXPECT_EQ(f.isFirstTimeTutPlayGame, c.playGame);
    }
}

TEST(HomeTutorialRulesTest, EachCaseWithItsStoredFlags) {
    struct Case {
        const char* name;
        HomeTutorialRules::Inputs in;
        Action action;
        std::optional<int> store;
        bool marksPlay;
    };
    HomeTutorialRules::Inputs base;
    base.flags = {false, true};
    base.level = 2;
    auto with = [&](auto change) {
        HomeTutorialRules::Inputs in = base;
        change(in);
        return in;
    };
    const Case cases[] = {
        {"first decoration: the upgrade hand", with([](auto& in) { in.flags.isFirstTimeDecorate = true; }),
         Action::ShowUpgradeHand, std::nullopt, false},
        {"first decoration waits for dialogs",
         with([](auto& in) { in.flags.isFirstTimeDecorate = true; in.anyDialogOpen = true; }), Action::Nothing, std::nullopt, false},
        {"any state but None ends it", with([](auto& in) { in.flags.isFirstTimeDecorate = true; in.state = HomeState::Decorating; }),
         Action::Nothing, std::nullopt, false},
        {"DoNotPush ends it too", with([](auto& in) { in.state = HomeState::DoNotPush; }), Action::Nothing, std::nullopt, false},
        {"first forced opening stores the level", with([](auto& in) { in.upgradeFirstItem = 0; }), Action::OpenBuildDialog, 2, false},
        {"forced openings do not wait for dialogs", with([](auto& in) { in.anyDialogOpen = true; }), Action::OpenBuildDialog, 2,
         false},
        {"second forced opening at two built items", with([](auto& in) { in.upgradeFirstItem = 1; in.zoneLevel = 2; }),
         Action::OpenBuildDialog, 32, false},
        {"32 marks the second opening as done", with([](auto& in) { in.upgradeFirstItem = 32; in.zoneLevel = 2; }), Action::Nothing,
         std::nullopt, false},
        {"level 3: the play hand", with([](auto& in) { in.upgradeFirstItem = 1; in.zoneLevel = 1; in.level = 3; }),
         Action::ShowPlayHand, std::nullopt, false},
        {"32 on level 3: the play hand", with([](auto& in) { in.upgradeFirstItem = 32; in.zoneLevel = 2; in.level = 3; }),
         Action::ShowPlayHand, std::nullopt, false},
        {"past the first levels nothing", with([](auto& in) { in.flags.isFirstTimeTutPlayGame = false; }), Action::Nothing,
         std::nullopt, false},
        {"switch off: the play hand while the icon flag is 1", with([](auto& in) { in.isUseTollgroveFolow = false; }),
         Action::ShowPlayHand, std::nullopt, true},
        {"switch off and the icon flag cleared", with([](auto& in) { in.isUseTollgroveFolow = false; in.showTwoIconBoat = 0; }),
         Action::Nothing, std::nullopt, true},
        {"switch off waits for dialogs", with([](auto& in) { in.isUseTollgroveFolow = false; in.anyDialogOpen = true; }),
         Action::Nothing, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HomeTutorialRules::Outcome out = HomeTutorialRules::Decide(c.in);
        EXPECT_EQ(out.action, c.action);
        EXPECT_EQ(out.storeUpgradeFirstItem, c.store);
        EXPECT_EQ(out.marksPlayShowed, c.marksPlay);
    }
}

}  // namespace
}  // namespace ostrivo
