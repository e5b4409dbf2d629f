/*
 * Turns a level index, remote switches or a HomeState into plain structs and keeps nothing between
 * calls. LookFor converts the index to the shown number before asking KindOf, because the level
 * lists hold shown numbers.
 */
#include "home/HomeRules.h"

#include <algorithm>
#include <vector>

#include "core/config/OstrivoConfig.h"

namespace ostrivo {
namespace {

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

HomeRules::LevelKind HomeRules::KindOf(int levelNumber, const LevelHomeDatamodel& data) {
    if (Holds(data.LevelFun, levelNumber)) return LevelKind::Fun;
    if (Holds(data.LevelHard, levelNumber)) return LevelKind::Hard;
    if (Holds(data.LevelStep, levelNumber)) return LevelKind::Step;
    if (Holds(data.LevelTime, levelNumber)) return LevelKind::Time;
    return LevelKind::Plain;
}

HomeRules::PlayButtonLook HomeRules::LookFor(int levelIndex, const LevelHomeDatamodel& data) {
    // Index 4 is shown, and looked up, as level 5.
    const int n = levelIndex + 1;
    PlayButtonLook look;
    look.kind = KindOf(n, data);
    look.playText = std::string(OstrivoConfig::TextPlayHome) + std::to_string(n);
    look.backgroundSprite = look.kind == LevelKind::Hard ? 1 : 0;
    switch (look.kind) {
        case LevelKind::Plain: look.levelTypeObject = 0; break;
        case LevelKind::Hard: look.levelTypeObject = 2; break;
        case LevelKind::Fun: look.levelTypeObject = 1; look.caption = "HAVE FUN"; break;
        case LevelKind::Time: look.levelTypeObject = 1; look.caption = "TIME LIMIT"; break;
        case LevelKind::Step: look.levelTypeObject = 1; look.caption = "STEP LIMIT"; break;
    }
    return look;
}

HomeRules::ButtonVisibility HomeRules::ButtonsFor(int levelIndex, int dailyRewardLevelShow, bool hasFeatureLeaderboard) {
    ButtonVisibility v;
    v.achievement = levelIndex >= dailyRewardLevelShow;
    // The first index to pass is 6, shown as level 7; the achievement test above includes its
    // limit, so 3 passes at a limit of 3.
    v.theme = levelIndex > 5;
    v.ranking = hasFeatureLeaderboard && levelIndex > 5;
    return v;
}

HomeRules::Blockers HomeRules::BlockersFor(HomeState state) {
    Blockers b;
    b.active = state != HomeState::None;
    // Decorating leaves the home buttons usable while dialogs stay blocked; every other state
    // except None blocks both.
    b.buttonsBlock = b.active && state != HomeState::Decorating;
    b.dialogsBlock = b.active;
    return b;
}

}  // namespace ostrivo
