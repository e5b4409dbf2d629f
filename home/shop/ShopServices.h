#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ShopTabType.h"

namespace ostrivo {

struct ListItemDataModel;

// What the shop asks of the managers outside it. The game's body calls the real managers
// (GameShopServices.cpp); tests install their own.
class ShopServices {
public:
    using Action = std::function<void()>;

    virtual ~ShopServices() = default;

    // Profile.
    virtual int Coin() = 0;
    virtual int Star() = 0;
    virtual int Level() = 0;
    virtual bool IsOwned(ShopTabType tab, int id) = 0;
    virtual void AddOwned(ShopTabType tab, int id) = 0;
    virtual int Equipped(ShopTabType tab) = 0;
    virtual void SetEquipped(ShopTabType tab, int id) = 0;
    // The item's position in its table, or -1.
    virtual int Position(ShopTabType tab, int id) = 0;
    virtual void CurrencyCoinSpend(int value, const std::string& itemID, int level) = 0;
    virtual void CurrencyCoinEarn(int value, const std::string& source, int level) = 0;
    // The free coins were taken today ("daily_get_free_coin").
    virtual bool IsTodayShowFreeCoinAuto() = 0;
    virtual void StoreFreeCoinTakenNow() = 0;

    // The preference store (the per-item ad counts).
    virtual int GetPrefInt(std::string_view key, int defaultValue) = 0;
    virtual void SetPrefInt(std::string_view key, int value) = 0;

    // The shop tables, by tab (an empty table for the coin tab).
    virtual const ListItemDataModel& Items(ShopTabType tab) = 0;

    // A rewarded ad: `success` once it paid, `failure` when there was none or it was skipped.
    virtual void ViewRewardedVideo(Action success, Action failure, const std::string& placement,
                                   bool showAdsNotAvailable) = 0;

    // Analytics and the achievement tracker.
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEventAccumulated(const std::string& name, const std::vector<std::string>& params) = 0;
    virtual void LogAchievement(std::string_view property, int value, bool saveData) = 0;
    virtual void LogAchievementDailySequence(std::string_view property, int value, bool saveData) = 0;

    // Sound: the button feedback (haptic tick, then the click) and the haptic tick alone.
    virtual void PlayButtonFeedback() = 0;
    virtual void ButtonHaptic() = 0;

    // The running level: back to play, or loaded again through the loading scene (tweens
    // stopped first).
    virtual void SetLevelPlaying() = 0;
    virtual void ReloadLevelScene() = 0;

    // The installed services: the game's unless a test installed its own.
    static ShopServices& Get();
    // Null puts the game's back. The caller keeps ownership.
    static void Install(ShopServices* services);
};

// The game's body, calling the real managers.
ShopServices& GameShopServices();

}  // namespace ostrivo
