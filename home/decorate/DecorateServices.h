#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct DateTime;
}

namespace ostrivo {

// What decoration and the home badges ask of the managers outside the home scene, beside
// HomeServices. The game's implementation (GameDecorateServices.cpp) calls the real managers;
// tests hand in a fake.
class DecorateServices {
public:
    virtual ~DecorateServices() = default;

    // The current area's progress.
    virtual std::vector<int> BuiltItems() = 0;
    virtual int Piority() = 0;
    virtual void SetPiority(int value) = 0;
    // Takes the price from the stars, records the item as built and sets ZoneLevel to the
    // number of built items, all in one save, so a quit at any later moment keeps both. False,
    // with nothing changed, when the stars do not pay for it or the item is built already.
    virtual bool BuildItem(int index, int price) = 0;
    // ZoneLevel follows the built list (never above it); a save from before that rule catches up.
    virtual void SyncZoneLevel() = 0;
    // The next area becomes current with nothing built, in one save. False, with nothing
    // changed, when there is no next area.
    virtual bool UnlockNextArea() = 0;

    // The strings of the preference store (the ints are HomeServices').
    virtual std::string GetPrefString(std::string_view key) = 0;

    // Feedback, quests and remote switches.
    virtual void LightHaptic() = 0;
    virtual void LogDailyBuildItem() = 0;
    virtual int LevelShowPopupTheme() = 0;

    // What the badges read.
    virtual bool IsTodayShowFreeCoinAuto() = 0;
    virtual bool IsAchievementCompletedHasClaimed() = 0;
    virtual int ChallengeLevelCount() = 0;        // hard and hardest together
    virtual int ChallengeLevelsPassed() = 0;      // both lists together
    virtual engine::DateTime Today() = 0;
};

std::shared_ptr<DecorateServices> MakeGameDecorateServices();

}  // namespace ostrivo
