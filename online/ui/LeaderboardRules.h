#pragma once
#include <optional>
#include <string>

#include "online/LeaderboardData.h"

namespace ostrivo {

// The leaderboard dialog's rules, apart from any screen: how a page takes the player's local
// level, how ranks and names are shown, and which country board a location names.
class LeaderboardRules {
public:
    static constexpr int PageSize = 100;
    static constexpr int NameLength = 12;
    static constexpr const char* CountryBoardPrefix = "leaderboard_all_time_";

    // The own row takes `level` as its score. Ranked within the page (or unranked), its row in the
    // list takes the score too; ranked beyond the page, it joins the list. The list is then sorted
    // by score, highest first, cut to PageSize rows and renumbered from 1; the own row takes its
    // new rank when it stands in the list. Rows of equal score keep their order, so a board shown
    // twice shows its ties alike.
    static void SortPage(LeaderboardData& page, int level);

    // "1000+", "500+", "100+" for ranks beyond 1000, 500 and 100; "???" when unknown (negative).
    static std::string ShowRank(int rank);
    // The first NameLength characters (whole UTF-8 characters, never half of one).
    static std::string ShortenName(const std::string& name);
    // The country board of a location: only two ASCII letters name one (upper-cased).
    static std::optional<std::string> CountryBoardId(const std::string& location);
};

}  // namespace ostrivo
