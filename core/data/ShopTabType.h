#pragma once

namespace ostrivo {

// Tabs of the cosmetic shop; also the kind of the cosmetic being earned in the profile.
enum class ShopTabType { TabBoat = 0, TabMap = 1, TabShark = 2, TabTrail = 3, TabCoin = 4, None = 5 };

}  // namespace ostrivo
