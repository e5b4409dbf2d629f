#pragma once
#include <string>

#include "core/data/LevelHomeDatamodel.h"
#include "home/HomeState.h"

namespace ostrivo {

// The home screen's decisions, free of the engine: what the play button looks like, which
// buttons show, and what each input state blocks.
class HomeRules {
public:
    // The kind of a level by its number as shown (1-based). The lists are tested in this order,
    // so a number in two lists takes the first.
    enum class LevelKind { Plain = 0, Fun = 1, Hard = 2, Time = 3, Step = 4 };

    struct PlayButtonLook {
        LevelKind kind = LevelKind::Plain;
        std::string playText;   // "PLAY n"
        int backgroundSprite = 0;  // 0 normal, 1 hard
        int levelTypeObject = 0;   // which of the three look objects shows: 0 plain, 1 special, 2 hard
        std::string caption;       // the special-level caption; empty for plain and hard levels
    };

    struct ButtonVisibility {
        bool achievement = false;
        bool theme = false;
        bool ranking = false;
    };

    struct Blockers {
        bool active = false;         // all three blocker objects
        bool buttonsBlock = false;   // the home buttons' and the tab bar's blockers catch input
        bool dialogsBlock = false;   // the dialog layer's blocker catches input
    };

    static LevelKind KindOf(int levelNumber, const LevelHomeDatamodel& data);
    // For the player's level index (0-based).
    static PlayButtonLook LookFor(int levelIndex, const LevelHomeDatamodel& data);
    static ButtonVisibility ButtonsFor(int levelIndex, int dailyRewardLevelShow, bool hasFeatureLeaderboard);
    static Blockers BlockersFor(HomeState state);
};

}  // namespace ostrivo
