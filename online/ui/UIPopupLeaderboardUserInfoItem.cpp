/*
 * Fills one leaderboard row from a UserLeaderboardData. ReadLayoutProperties takes the medal
 * sprites and place colours from the layout and OnLayoutLoaded finds the widgets; SetSources then
 * supplies the pictures, and SetData can be called again for each new player the row shows. Text
 * rules for ranks and long names are left to LeaderboardRules.
 */
#include "online/ui/UIPopupLeaderboardUserInfoItem.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "online/ui/AvatarData.h"
#include "online/ui/LeaderboardRules.h"
#include "online/ui/OnlineUiServices.h"

namespace ostrivo {

void UIPopupLeaderboardUserInfoItem::ReadLayoutProperties(engine::LayoutProperties& properties) {
    const std::vector<std::string> icons = properties.GetStrings("rankIcons");
    // Copies up to the shorter of the two lists: with two icons in the layout the third entry
    // keeps its old value, and a fourth icon is ignored.
    for (std::size_t i = 0; i < m_rankIcons.size() && i < icons.size(); ++i) m_rankIcons[i] = icons[i];
    static constexpr const char* kColors[] = {"rankColor1", "rankColor2", "rankColor3", "rankColorOther"};
    // The loop runs over m_rankColors, so kColors needs a key for every slot, in the same order.
    for (std::size_t i = 0; i < m_rankColors.size(); ++i) m_rankColors[i] = properties.GetColor(kColors[i], {1, 1, 1, 1});
}

void UIPopupLeaderboardUserInfoItem::OnLayoutLoaded(engine::Layout& layout) {
    m_rankIcon = layout.Find<engine::Image>("RankIcon");
    m_ava = layout.Find<engine::Image>("Ava");
    m_textRank = layout.Find<engine::Text>("TxtRank");
    m_textName = layout.Find<engine::Text>("TxtName");
    m_textCountry = layout.Find<engine::Text>("TxtCountry");
    m_textScore = layout.Find<engine::Text>("TxtScore");
    // The four texts are dereferenced here, so the layout has to contain them.
    for (engine::Text* text : {m_textRank.get(), m_textName.get(), m_textCountry.get(), m_textScore.get()}) {
        text->SetRichText(false);
    }
}

void UIPopupLeaderboardUserInfoItem::SetSources(std::shared_ptr<const AvatarData> avatars,
                                                std::shared_ptr<OnlineUiServices> services) {
    m_avatars = std::move(avatars);
    m_services = std::move(services);
}

// The player's own fixed row skips the medal and colour step and keeps the look its layout gave
// it.
void UIPopupLeaderboardUserInfoItem::SetData(const UserLeaderboardData& row, bool isSlotMine) {
    if (!isSlotMine && m_textRank) {
        // The range test comes before the cast to an index: rank 2 gives index 1, while ranks 0
        // and 4 get no medal and colour 3.
        const bool medal = row.rank >= 1 && row.rank < 4;
        if (m_rankIcon) {
            m_rankIcon->gameObject()->SetActive(medal);
            if (medal) m_rankIcon->SetSprite(engine::Sprite::Find(m_rankIcons[static_cast<std::size_t>(row.rank - 1)]));
        }
        m_textRank->SetColor(m_rankColors[medal ? static_cast<std::size_t>(row.rank - 1) : 3]);
    }

    // No avatar, or one this game does not have: a random picture, drawn anew every time.
    const int count = m_avatars ? m_avatars->Count() : 0;
    int id = m_avatars ? m_avatars->Checked(row.avatarID) : -1;
    // Without services the first picture stands in; with no pictures at all the id stays -1 and
    // the image is left unchanged.
    if (id < 0 && count > 0) id = m_services ? m_services->RandomIndex(count) : 0;
    m_shownAvatar = id;
    // An id of 0 or more can only arise when m_avatars is set, so it needs no second test.
    if (m_ava && id >= 0) m_ava->SetSprite(engine::Sprite::Find(m_avatars->NameOf(id)));

    if (m_textRank) m_textRank->SetText(ShowRank(row.rank));
    if (m_textName) m_textName->SetText(ShortenName(row.displayName.empty() ? row.username : row.displayName));
    if (m_textCountry) m_textCountry->SetText(row.countryCode);
    if (m_textScore) m_textScore->SetText(std::to_string(row.score));
}

std::string UIPopupLeaderboardUserInfoItem::ShowRank(int rank) { return LeaderboardRules::ShowRank(rank); }
std::string UIPopupLeaderboardUserInfoItem::ShortenName(const std::string& name) { return LeaderboardRules::ShortenName(name); }

}  // namespace ostrivo
