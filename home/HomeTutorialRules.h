#pragma once
#include <optional>

#include "home/HomeState.h"

namespace ostrivo {

// When the home tutorial points at the upgrade or the play button, or opens the build dialog by
// itself, free of the engine.
class HomeTutorialRules {
public:
    // The mark stored under "is_upgrade_first_item" once the second forced opening happened.
    static constexpr int SecondOpeningMark = 32;

    struct Flags {
        bool isFirstTimeDecorate = false;   // nothing of the first area built, and a level won
        bool isFirstTimeTutPlayGame = false; // one of the first levels
    };
    static Flags FlagsFor(int level, int zoneLevel, int currentDecorateMapLevel);

    enum class Action { Nothing, ShowUpgradeHand, ShowPlayHand, OpenBuildDialog };

    struct Inputs {
        HomeState state = HomeState::None;
        Flags flags;
        int level = 0;
        int zoneLevel = 0;
        bool anyDialogOpen = false;
        bool isUseTollgroveFolow = true;
        int upgradeFirstItem = 0;  // "is_upgrade_first_item"
        int showTwoIconBoat = 1;   // "is_show_two_icon_boat_dif"
    };
    struct Outcome {
        Action action = Action::Nothing;
        std::optional<int> storeUpgradeFirstItem;  // a new value for "is_upgrade_first_item"
        bool marksPlayShowed = false;
    };
    static Outcome Decide(const Inputs& in);
};

}  // namespace ostrivo
