/*
 * Stateless rules that turn a snapshot of the home screen into one tutorial action. FlagsFor
 * condenses the player's progress into two flags, Decide ranks the cases from them, and any value
 * to remember goes back in the Outcome, since nothing is stored here.
 */
#include "home/HomeTutorialRules.h"

namespace ostrivo {

HomeTutorialRules::Flags HomeTutorialRules::FlagsFor(int level, int zoneLevel, int currentDecorateMapLevel) {
    Flags f;
    f.isFirstTimeDecorate = currentDecorateMapLevel <= 0 && zoneLevel == 0 && level > 0;
    f.isFirstTimeTutPlayGame = level < 6;
    return f;
}

HomeTutorialRules::Outcome HomeTutorialRules::Decide(const Inputs& in) {
    Outcome out;
    // Any other state ends it; it comes back when the state returns to None.
    if (in.state != HomeState::None) return out;
    if (in.flags.isFirstTimeDecorate) {
        if (!in.anyDialogOpen) out.action = Action::ShowUpgradeHand;
        return out;
    }
    if (!in.flags.isFirstTimeTutPlayGame) return out;
    if (in.isUseTollgroveFolow) {
        // These openings do not wait for other dialogs.
        if (in.upgradeFirstItem == 0) {
            // A nonzero level closes this case: at level 3 with zoneLevel 0 the first call stores
            // 3 and opens the dialog, and the next one falls through to ShowPlayHand.
            out.storeUpgradeFirstItem = in.level;
            out.action = Action::OpenBuildDialog;
        } else if (in.zoneLevel == 2 && in.upgradeFirstItem != SecondOpeningMark) {
            out.storeUpgradeFirstItem = SecondOpeningMark;
            out.action = Action::OpenBuildDialog;
        } else if (in.level == 3) {
            out.action = Action::ShowPlayHand;
        }
        return out;
    }
    if (in.anyDialogOpen) return out;
    if (in.showTwoIconBoat == 1) out.action = Action::ShowPlayHand;
    out.marksPlayShowed = true;
    return out;
}

}  // namespace ostrivo
