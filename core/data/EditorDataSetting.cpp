/*
 * Fills AvatarID from the number in a picture's name, with NumberInName doing the reading for both
 * items and shop records.
 */
#include "core/data/EditorDataSetting.h"

#include <charconv>

namespace ostrivo {

int NumberInName(const std::string& name, std::size_t from, std::size_t count) {
    // substr throws when the start lies past the end, so short names leave here.
    if (from >= name.size()) return 0;
    const std::string part = name.substr(from, count);
    int value = 0;
    // Leading zeros are read, so "012" gives 12; a number too large for int is an error and ends
    // as 0.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // A name with anything but digits there is not numbered.
    if (error != std::errc() || end != part.data() + part.size()) return 0;
    return value;
}

void ItemDecorateDataSetting::SetAvatar() { DecorateItem.AvatarID = Avatar.empty() ? 0 : NumberInName(Avatar, 18, 3); }

void AreaDecorateDataModelSetting::SetAvatar() {
    for (ItemDecorateDataSetting& item : ListItemInDecorate) item.SetAvatar();
}

void ItemShopDataModel::SetAvatar() {
    if (ListBoats.empty()) return;
    ListBoats.front().AvatarID = Avatar.empty() ? 0 : NumberInName(Avatar, 8, std::string::npos);
}

}  // namespace ostrivo
