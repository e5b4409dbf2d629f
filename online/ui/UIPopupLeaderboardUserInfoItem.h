#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Painter.h"
#include "engine/ui/LayoutHooks.h"
#include "online/UserLeaderboardData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ostrivo {

struct AvatarData;
class OnlineUiServices;

// One row of a leaderboard (layout "UI/UI_PopUp_Leaderboard_Item"): the place with a medal for
// the first three, the avatar, the name, the country and the score. Names come from players and
// the server, so they are always shown as plain text.
class UIPopupLeaderboardUserInfoItem : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr const char* LayoutPath = "UI/UI_PopUp_Leaderboard_Item";

    engine::Ref<engine::Image> m_rankIcon;
    engine::Ref<engine::Image> m_ava;
    engine::Ref<engine::Text> m_textRank;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Text> m_textCountry;
    engine::Ref<engine::Text> m_textScore;
    std::array<std::string, 3> m_rankIcons;        // places 1 to 3
    std::array<engine::Color, 4> m_rankColors{};   // places 1 to 3, then every other place

    // The pictures and the random draw for rows without an avatar; set before SetData.
    void SetSources(std::shared_ptr<const AvatarData> avatars, std::shared_ptr<OnlineUiServices> services);
    void SetData(const UserLeaderboardData& row, bool isSlotMine);
    // The picture index the last SetData showed (-1: none).
    int ShownAvatar() const { return m_shownAvatar; }

    static std::string ShowRank(int rank);
    static std::string ShortenName(const std::string& name);

    void ReadLayoutProperties(engine::LayoutProperties& properties) override;
    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    std::shared_ptr<const AvatarData> m_avatars;
    std::shared_ptr<OnlineUiServices> m_services;
    int m_shownAvatar = -1;
};

}  // namespace ostrivo
