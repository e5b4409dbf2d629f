#pragma once

namespace ostrivo {

// Parts of the level screen whose dialogs or board effects are not in the game yet. Their buttons
// stay hidden (and their tips unposted) while the switch is off; the change that brings the
// dialog or effect turns its switch on.
struct LevelUiFeatures {
    static inline bool Shop = true;          // the cosmetic shop dialog
    static inline bool DailyReward = true;   // the daily-reward dialog
    static inline bool Shuffle = true;       // the shuffle storm on the board
    static inline bool Remove = true;        // the pair removal on the board
    static inline bool Tutorial = true;      // the in-level tutorial of the first level
};

}  // namespace ostrivo
