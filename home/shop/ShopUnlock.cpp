/*
 * Applies one unlock step to a cosmetic item, paid by an ad or by coins, and equips items. The tab
 * selects the preference key, the type word and the achievement. An unlock raises the stored count
 * first, decides ownership from it, and then reports the coin spend and the click. Nothing is kept
 * here between calls: all state is read and written through the ShopServices passed in.
 */
#include "home/shop/ShopUnlock.h"

#include "core/achievements/AchievementID.h"
#include "core/data/ListItemDataModel.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "home/shop/ShopServices.h"
#include "services/TrackingEventName.h"
#include "services/TrackingEventParameterName.h"
#include "services/TrackingEventParameterValue.h"

namespace ostrivo {

std::string ShopUnlock::AdCountKey(ShopTabType tab, int itemId) {
    switch (tab) {
        case ShopTabType::TabBoat: return KSPlayerPrefsDefine::ItemKey(KSPlayerPrefsDefine::COUNT_ADS_UNLOCK_BOAT, itemId);
        case ShopTabType::TabMap: return KSPlayerPrefsDefine::ItemKey(KSPlayerPrefsDefine::COUNT_ADS_UNLOCK_MAP, itemId);
        case ShopTabType::TabShark: return KSPlayerPrefsDefine::ItemKey(KSPlayerPrefsDefine::COUNT_ADS_UNLOCK_SHARK, itemId);
        case ShopTabType::TabTrail: return KSPlayerPrefsDefine::ItemKey(KSPlayerPrefsDefine::COUNT_ADS_UNLOCK_TRAIL, itemId);
        // The empty key is also a signal: UnlockCurrentItem stops on it before it writes or logs
        // anything.
        default: return {};
    }
}

const char* ShopUnlock::TypeName(ShopTabType tab) {
    switch (tab) {
        case ShopTabType::TabBoat: return "boat";
        case ShopTabType::TabMap: return "map";
        case ShopTabType::TabShark: return "shark";
        case ShopTabType::TabTrail: return "trail";
        default: return "";
    }
}

const char* ShopUnlock::AchievementProperty(ShopTabType tab) {
    switch (tab) {
        case ShopTabType::TabBoat: return AchievementID::UNLOCK_NEW_BOAT_SKIN;
        case ShopTabType::TabMap: return AchievementID::UNLOCK_NEW_ENVIROMENT;
        case ShopTabType::TabShark:
        case ShopTabType::TabTrail: return AchievementID::UNLOCK_NEW_SHARK;
        default: return "";
    }
}

void ShopUnlock::Equip(ShopServices& services, ShopTabType tab, int itemId) {
    // Stored before the event goes out, so a listener that reads the equipped id gets the new one.
    services.SetEquipped(tab, itemId);
    if (tab == ShopTabType::TabBoat) PostEvent(nullptr, EventInGameConfig::OnChangeBoatColor);
    if (tab == ShopTabType::TabMap) PostEvent(nullptr, EventInGameConfig::OnChangeBackgroundColor);
}

ShopUnlock::Result ShopUnlock::UnlockCurrentItem(ShopServices& services, ShopTabType tab, const ShopItemDataModel& item,
                                                 bool isCoinUnlock) {
    Result result;
    const std::string key = AdCountKey(tab, item.BoatID);
    if (key.empty()) return result;
    // Every unlock, by ad or by coins, counts here.
    result.count = services.GetPrefInt(key, 0) + 1;
    // Written back even when the item stays locked, since this stored number is the only record of
    // the ads watched so far.
    services.SetPrefInt(key, result.count);

    const bool wasOwned = services.IsOwned(tab, item.BoatID);
    // With CountAdsToUnlock at 3, the first two ads store 1 and 2 and leave the item locked, and
    // the third gives 3 >= 3 and owns it. Coins pass at any count. An item already owned is
    // neither added nor equipped again, though its count still rises.
    if (!wasOwned && (isCoinUnlock || result.count >= item.CountAdsToUnlock)) {
        services.AddOwned(tab, item.BoatID);
        Equip(services, tab, item.BoatID);
        // Counted once per item that becomes owned, not per ad watched on the way.
        services.LogAchievement(AchievementProperty(tab), 1, false);
        result.newlyOwned = true;
    }
    result.owned = wasOwned || result.newlyOwned;

    const int position = services.Position(tab, item.BoatID);
    const std::string type = TypeName(tab);
    // An ad unlock costs nothing, so it is no coin spend.
    if (isCoinUnlock) services.CurrencyCoinSpend(item.Price, type + std::to_string(position), services.Level());
    services.LogEventAccumulated(TrackingEventName::POPUP_SHOP_CLICK,
                                 {TrackingEventParameterName::ACTION,
                                  isCoinUnlock ? TrackingEventParameterValue::COIN : TrackingEventParameterValue::ADS,
                                  TrackingEventParameterName::TYPE, type, TrackingEventParameterName::VALUE,
                                  std::to_string(position)});
    return result;
}

}  // namespace ostrivo
