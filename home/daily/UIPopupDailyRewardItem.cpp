/*
 * Shows one day of the daily reward and settles which cosmetic it stands for. The layout fills the
 * table entry and picture lists, OnLayoutLoaded finds the child nodes, and the dialog then calls
 * Setup at each update. Setup works on a copy of the record and may exchange an owned shark or map
 * for another. The result stays in ItemDailyData, which the dialog copies back and grants from, so
 * picture and grant depend on the same record.
 */
#include "home/daily/UIPopupDailyRewardItem.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutError.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "home/daily/DailyRewardServices.h"

namespace ostrivo {
namespace {

// Gives null when the path does not exist, leaving each caller to decide whether the child is
// required.
template <class T>
T* Child(engine::Component& owner, const char* path) {
    engine::Transform* t = owner.transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// An empty or unknown name keeps the picture the image already has.
void SetPicture(engine::Image* image, const std::string& name) {
    if (!image || name.empty()) return;
    if (auto sprite = engine::Sprite::Find(name)) image->SetSprite(std::move(sprite));
}

}  // namespace

void UIPopupDailyRewardItem::ReadLayoutProperties(engine::LayoutProperties& p) {
    const int type = p.GetInt("DailyItemType", static_cast<int>(DailyItemType::Coin));
    // Checked before the cast, because the switch in Setup has cases for these four values only.
    if (type < 0 || type > 3) throw engine::LayoutError("DailyItemType is 0 to 3, not " + std::to_string(type));
    m_tableEntry.Type = static_cast<DailyItemType>(type);
    m_tableEntry.CoinValue = p.GetInt("CoinValue", 0);
    m_tableEntry.CoinImage = p.GetInt("CoinImage", 0);
    m_tableEntry.ItemID = p.GetInt("ItemID", 0);
    m_tableEntry.ItemName = p.GetString("ItemName");
    // A list the layout does not mention keeps its present value, which is empty by default;
    // ShowSprite reports an empty list when it is needed.
    if (p.Has("arrayCoins")) m_arrayCoins = p.GetStrings("arrayCoins");
    if (p.Has("arrayMap")) m_arrayMap = p.GetStrings("arrayMap");
    if (p.Has("arrayShark")) m_arrayShark = p.GetStrings("arrayShark");
    if (p.Has("arrayTrail")) m_arrayTrail = p.GetStrings("arrayTrail");
    // Makes the public record valid even before the first Setup.
    ItemDailyData = m_tableEntry;
}

void UIPopupDailyRewardItem::OnLayoutLoaded(engine::Layout&) {
    m_bgImage = gameObject()->GetComponent<engine::Image>();
    m_imgRewardItem = Child<engine::Image>(*this, "ImgReward");
    m_txtRewardValue = Child<engine::Text>(*this, "TxtValue");
    m_txtDay = Child<engine::Text>(*this, "TxtDay");
    engine::Transform* check = transform()->Find("IconChecked");
    m_iconChecked = check ? check->gameObject() : nullptr;
    // These three are required, so Setup uses the image and the value text without checking them.
    // The background and TxtDay may be missing and are checked there.
    if (!m_imgRewardItem || !m_txtRewardValue || !m_iconChecked) {
        throw engine::LayoutError("a daily reward day needs ImgReward, TxtValue and IconChecked below it");
    }
}

// Clamps the position into the list: with three pictures, 5 shows the last and -1 the first. The
// scale goes to the image's transform.
void UIPopupDailyRewardItem::ShowSprite(const std::vector<std::string>& sprites, int position, float scale) {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list. The previous
    // picture stays.
    if (sprites.empty()) {
        engine::Log::Error("daily reward: day '" + gameObject()->name() + "' has no pictures for its kind of reward");
        return;
    }
    const auto i = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(sprites.size()) - 1));
    m_rewardSprite = sprites[i];
    SetPicture(m_imgRewardItem.get(), m_rewardSprite);
    m_imgRewardItem->transform()->SetLocalScale(glm::vec3(scale));
}

void UIPopupDailyRewardItem::Setup(DailyRewardServices& services, const ItemRewardDataModel& data, bool isChecked,
                                   bool isToday) {
    // The changes below go to this copy; the caller's record changes only when the dialog copies
    // it back.
    ItemDailyData = data;
    m_isToday = isToday;
    m_imgRewardItem->gameObject()->SetActive(true);
    ItemRewardDataModel& d = ItemDailyData;
    switch (d.Type) {
        case DailyItemType::Shark: {
            int position = services.OrderOf(DailyItemType::Shark, d.ItemID);
            // Only a day not yet ticked is exchanged. A ticked day is normally owned because it
            // was taken, and must go on showing what it gave.
            if (services.IsOwned(DailyItemType::Shark, d.ItemID) && !isChecked) position = services.RandomSharkPosition();
            // What is shown is what the take grants.
            if (const int id = services.IdAt(DailyItemType::Shark, position)) d.ItemID = id;
            ShowSprite(m_arrayShark, position, 0.5f);
            m_txtRewardValue->SetText(d.ItemName);
            break;
        }
        case DailyItemType::Map: {
            int position = services.OrderOf(DailyItemType::Map, d.ItemID);
            if (services.IsOwned(DailyItemType::Map, d.ItemID) && !isChecked) {
                // An owned map gives way to one still missing, and the table's id tells the
                // service which choice to make: 100004 passes true, 100003 passes false.
                position = services.FirstMapNotOwned(d.ItemID > 100003);
            }
            // An id of 0 means there is none at that position, and the record then keeps the id it
            // had.
            if (const int id = services.IdAt(DailyItemType::Map, position)) d.ItemID = id;
            ShowSprite(m_arrayMap, position, 0.4f);
            m_txtRewardValue->SetText(d.ItemName);
            break;
        }
        case DailyItemType::Coin:
            ShowSprite(m_arrayCoins, d.CoinImage, 1.0f);
            m_txtRewardValue->SetText(std::to_string(d.CoinValue));
            break;
        // A trail is not exchanged when already owned; taking it again just equips it.
        case DailyItemType::Trail: {
            const int position = services.OrderOf(DailyItemType::Trail, d.ItemID);
            if (const int id = services.IdAt(DailyItemType::Trail, position)) d.ItemID = id;
            ShowSprite(m_arrayTrail, position, 0.34f);
            m_txtRewardValue->SetText(d.ItemName);
            break;
        }
    }
    // Comes after the switch so that the size is that of the picture just set.
    m_imgRewardItem->SetNativeSize();
    // Calls the one-argument overload, which changes nothing but the tick.
    Setup(isChecked);
    if (m_bgImage) {
        SetPicture(m_bgImage.get(), m_arrayBGImage[isToday ? 1 : 0]);
        m_bgImage->SetColor(m_bgColors[isToday ? 1 : 0]);
    }
    // Width 0 takes the outline off again, which matters when a view that was today's is set up
    // for a later day.
    const float outline = isToday ? 3.0f : 0.0f;
    for (engine::Text* text : {m_txtRewardValue.get(), m_txtDay.get()}) {
        if (text) text->SetOutline(outline, m_coutLineColorCurrentDay);
    }
}

void UIPopupDailyRewardItem::Setup(bool isChecked) {
    if (m_iconChecked) m_iconChecked->SetActive(isChecked);
}

// Ticks the view right after a take without a new Setup, which could exchange the item just
// granted.
void UIPopupDailyRewardItem::Getted() { Setup(true); }

bool UIPopupDailyRewardItem::IsChecked() const { return m_iconChecked && m_iconChecked->activeSelf(); }

std::string UIPopupDailyRewardItem::ValueText() const { return m_txtRewardValue ? m_txtRewardValue->text() : std::string(); }

engine::GameObject* UIPopupDailyRewardItem::RewardImage() const {
    return m_imgRewardItem ? m_imgRewardItem->gameObject() : nullptr;
}

}  // namespace ostrivo
