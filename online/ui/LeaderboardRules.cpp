/*
 * Puts the player's current level into a board page and turns ranks, names and locations into what
 * is shown or asked for. SortPage is the only function here that changes its input: it sets the
 * own score, sorts, then renumbers, in that order, since ranks are taken from the positions.
 */
#include "online/ui/LeaderboardRules.h"

#include <algorithm>
#include <cctype>

namespace ostrivo {
namespace {

void Renumber(LeaderboardData& page) {
    for (std::size_t i = 0; i < page.players.size(); ++i) {
        UserLeaderboardData& row = page.players[i];
        row.rank = static_cast<int>(i) + 1;
        // An own row that is not in the list keeps the rank it had.
        if (row.userID == page.currentUser.userID) page.currentUser.rank = row.rank;
    }
}

void SortByScore(std::vector<UserLeaderboardData>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const UserLeaderboardData& a, const UserLeaderboardData& b) { return a.score > b.score; });
}

}  // namespace

void LeaderboardRules::SortPage(LeaderboardData& page, int level) {
    UserLeaderboardData& own = page.currentUser;
    own.score = level;
    // Rank 100 and the unranked -1 both go this way; rank 101 goes below. An own row missing from
    // the list is not added here.
    if (own.rank <= PageSize) {
        const auto mine = std::find_if(page.players.begin(), page.players.end(),
                                       [&](const UserLeaderboardData& row) { return row.userID == own.userID; });
        if (mine != page.players.end()) mine->score = own.score;
        SortByScore(page.players);
        Renumber(page);
        return;
    }
    // A stale copy of the own row would stand twice.
    std::erase_if(page.players, [&](const UserLeaderboardData& row) { return row.userID == own.userID; });
    // Added last, the own row lands behind rows of equal score. If all 100 others score higher, it
    // ends up 101st, is cut off again and keeps its old rank.
    page.players.push_back(own);
    SortByScore(page.players);
    if (page.players.size() > static_cast<std::size_t>(PageSize)) page.players.resize(PageSize);
    Renumber(page);
}

std::string LeaderboardRules::ShowRank(int rank) {
    // The bounds are exclusive: 1000 gives "500+", 500 gives "100+" and 100 gives "100".
    if (rank > 1000) return "1000+";
    if (rank > 500) return "500+";
    if (rank < 0) return "???";
    if (rank > 100) return "100+";
    return std::to_string(rank);
}

std::string LeaderboardRules::ShortenName(const std::string& name) {
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A byte that does not continue a character starts the next one.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++characters > NameLength) return name.substr(0, i);
    }
    return name;
}

std::optional<std::string> LeaderboardRules::CountryBoardId(const std::string& location) {
    if (location.size() != 2) return std::nullopt;
    std::string code;
    for (char c : location) {
        const unsigned char u = static_cast<unsigned char>(c);
        // The range test comes first because isalpha may accept other bytes in some locales. "de"
        // gives the prefix followed by "DE"; "d1" gives nothing.
        if (u > 127 || !std::isalpha(u)) return std::nullopt;
        code += static_cast<char>(std::toupper(u));
    }
    return CountryBoardPrefix + code;
}

}  // namespace ostrivo
