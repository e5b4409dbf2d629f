#pragma once
#include <string>

#include "core/data/ShopTabType.h"

namespace ostrivo {

class ShopServices;
struct ShopItemDataModel;

// How a cosmetic is unlocked and equipped: the per-item ad count, ownership, the equipped id,
// the events to the running level and what is logged. Plain rules over ShopServices, so tests
// drive them without a dialog.
class ShopUnlock {
public:
    struct Result {
        int count = 0;       // the item's unlock count after this one
        bool owned = false;  // the item is owned now
        bool newlyOwned = false;
    };

    // "count_ads_unlock_boat" and so on; empty for the coin tab.
    static std::string AdCountKey(ShopTabType tab, int itemId);
    // "boat", "map", "shark", "trail".
    static const char* TypeName(ShopTabType tab);
    // "unlock_new_boat_skin", "unlock_new_enviroment", "unlock_new_shark" (sharks and trails).
    static const char* AchievementProperty(ShopTabType tab);

    // One ad watched or the price paid. A coin purchase owns the item at once, whatever its ad
    // count asks; an ad owns it once the count reaches CountAdsToUnlock. The new owner also
    // equips it. The coin price is spent here; the caller checked the balance.
    static Result UnlockCurrentItem(ShopServices& services, ShopTabType tab, const ShopItemDataModel& item,
                                    bool isCoinUnlock);
    // Equips an item and tells the running level (boat skins and map themes).
    static void Equip(ShopServices& services, ShopTabType tab, int itemId);
};

}  // namespace ostrivo
