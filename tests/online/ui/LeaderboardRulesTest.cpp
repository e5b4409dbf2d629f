/*
 * Checks the leaderboard's pure rules, with no server or screen involved. SortPage puts the local
 * level into the player's own row, then sorts, cuts and renumbers the page; ShowRank turns the
 * resulting rank into the text shown. The remaining tests cover name shortening, country board ids
 * and the filter for typed names. Most are tables of input and expected output, so a new edge case
 * is usually one more row.
 */
#include <gtest/gtest.h>

#include <string>

#include "online/ui/LeaderboardRules.h"
#include "online/ui/UIPopupEditProfile.h"
#include "tests/online/ui/FakeOnlineUiServices.h"

namespace ostrivo {
namespace {

using test::MakeBoard;

// Ranks must run 1, 2, 3 in list order and scores must not rise; equal neighbours are allowed.
void ExpectSortedAndNumbered(const LeaderboardData& page) {
    for (std::size_t i = 0; i < page.players.size(); ++i) {
        EXPECT_EQ(page.players[i].rank, static_cast<int>(i) + 1);
        if (i > 0) {
            EXPECT_GE(page.players[i - 1].score, page.players[i].score);
        }
    }
}

// Counts from 1 like a rank, so it can be compared with one directly; -1 means the id is not
// listed.
int PositionOf(const LeaderboardData& page, const std::string& id) {
    for (std::size_t i = 0; i < page.players.size(); ++i) {
        if (page.players[i].userID == id) return static_cast<int>(i) + 1;
    }
    return -1;
}

// A full board of 100 rows scored 1000, 990, ... 10; the player's server rank and local level vary.
TEST(LeaderboardRulesTest, TheOwnRowTakesTheLocalLevelThenTheBoardIsSortedCutAndRenumbered) {
    struct Case {
        const char* what;
        int ownRank;
        int level;
        int newRank;       // the own row's rank afterwards
        int listPosition;  // where it stands in the list (-1: not in it)
        std::string shown;
    };
    // Level 975 falls behind 990 and 980, hence rank 3. Level 15 passes the last row's 10 and
    // pushes it out, while level 10 merely ties and stays at 101. Level 505 has 50 rows above it,
    // 1000 down to 510, hence 51. Where the player does not enter the list, the server's rank is
    // kept.
    const Case cases[] = {
        {"first, now below the third", 1, 975, 3, 3, "3"},
        {"last of the page, now on top", 100, 2000, 1, 1, "1"},
        {"just outside, now above the 100th", 101, 15, 100, 100, "100"},
        {"just outside, level equal to the 100th: the earlier stays", 101, 10, 101, -1, "100+"},
        {"far outside, level too low to enter", 1500, 5, 1500, -1, "1000+"},
        {"far outside, level enough for the middle", 1500, 505, 51, 51, "51"},
        {"unknown rank: not in the list", -1, 500, -1, -1, "???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A listed own row gets the score that belongs to its rank, 1000 for rank 1 and 10 for
        // rank 100, so the board starts sorted. Otherwise the score is 7, which SortPage must
        // replace with the level.
        LeaderboardData page = MakeBoard(100, 1000, c.ownRank, c.ownRank >= 1 && c.ownRank <= 100 ? 1000 - 10 * (c.ownRank - 1) : 7);
        LeaderboardRules::SortPage(page, c.level);
        EXPECT_EQ(page.currentUser.score, c.level);
        EXPECT_EQ(page.currentUser.rank, c.newRank);
        EXPECT_EQ(PositionOf(page, "me"), c.listPosition);
        if (c.listPosition > 0) {
            EXPECT_EQ(page.players[static_cast<std::size_t>(c.listPosition - 1)].score, c.level);
        }
        // Holds also when the player comes in from outside: the lowest row is dropped to make
        // room.
        EXPECT_EQ(page.players.size(), 100u);
        EXPECT_EQ(LeaderboardRules::ShowRank(page.currentUser.rank), c.shown);
        ExpectSortedAndNumbered(page);
    }
}

TEST(LeaderboardRulesTest, ASmallBoardGrowsByTheOwnRowAndTiesKeepTheirOrder) {
    LeaderboardData page = MakeBoard(3, 30, 150, 0);  // 30, 20, 10
    // Scores are now 30, 10, 10, and the player joins with 10. With three rows tied, an unstable
    // sort could swap p2 and p3 or lift "me" above them.
    page.players[1].score = 10;
    LeaderboardRules::SortPage(page, 10);
    ASSERT_EQ(page.players.size(), 4u);
    EXPECT_EQ(page.players[0].userID, "p1");
    EXPECT_EQ(page.players[1].userID, "p2") << "equal scores keep the server's order";
    EXPECT_EQ(page.players[2].userID, "p3");
    EXPECT_EQ(page.players[3].userID, "me");
    EXPECT_EQ(page.currentUser.rank, 4);

    // Sorting the same board again changes nothing.
    const LeaderboardData once = page;
    // The player is now listed at rank 4, so this run meets an own row in the page where the first
    // had to add one.
    LeaderboardRules::SortPage(page, 10);
    for (std::size_t i = 0; i < page.players.size(); ++i) EXPECT_EQ(page.players[i].userID, once.players[i].userID);
}

TEST(LeaderboardRulesTest, ADamagedPageWithTheOwnRowAlreadyListedKeepsItOnce) {
    // Rank 300 lies beyond the five rows, yet row five is renamed to "me". Simply adding the
    // player would list them twice. At level 95 the row belongs between 100 and 90, at position 2.
    LeaderboardData page = MakeBoard(5, 100, 300, 0);
    page.players[4].userID = "me";  // a stale own row in a page that ranks the player beyond it
    LeaderboardRules::SortPage(page, 95);
    EXPECT_EQ(PositionOf(page, "me"), 2);
    int mine = 0;
    for (const auto& row : page.players) mine += row.userID == "me";
    EXPECT_EQ(mine, 1);
}

TEST(LeaderboardRulesTest, RankBands) {
    const std::pair<int, const char*> cases[] = {{1, "1"}, {3, "3"}, {0, "0"}, {100, "100"}, {101, "100+"}, {500, "100+"},
                                                 {501, "500+"}, {1000, "500+"}, {1001, "1000+"}, {250000, "1000+"},
                                                 {-1, "???"}, {-42, "???"}};
    for (const auto& [rank, text] : cases) EXPECT_EQ(LeaderboardRules::ShowRank(rank), text) << rank;
}

TEST(LeaderboardRulesTest, NamesAreCutToTwelveWholeCharacters) {
    EXPECT_EQ(LeaderboardRules::ShortenName(""), "");
    EXPECT_EQ(LeaderboardRules::ShortenName("TwelveLetter"), "TwelveLetter");
    EXPECT_EQ(LeaderboardRules::ShortenName("ThirteenChars"), "ThirteenChar");
    // Two-byte and four-byte characters count once and are never split.
    EXPECT_EQ(LeaderboardRules::ShortenName("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"),
              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    // Eleven letters and one four-byte character make twelve characters in 15 bytes; a cut by
    // bytes would break the last one.
    EXPECT_EQ(LeaderboardRules::ShortenName("abcdefghijk\xF0\x9F\x90\xB3xyz"), "abcdefghijk\xF0\x9F\x90\xB3");
    // Markup is only text: cut like any other name.
    EXPECT_EQ(LeaderboardRules::ShortenName("<b>Bold</b>X"), "<b>Bold</b>X");
}

TEST(LeaderboardRulesTest, OnlyATwoLetterLocationNamesACountryBoard) {
    EXPECT_EQ(LeaderboardRules::CountryBoardId("DE"), "leaderboard_all_time_DE");
    // Lower case is raised, so "vn" and "VN" lead to the same board.
    EXPECT_EQ(LeaderboardRules::CountryBoardId("vn"), "leaderboard_all_time_VN");
    // Several of these are two bytes long, among them "1A", ".." and an accented letter in UTF-8,
    // so checking the length alone would let them through.
    for (const char* bad : {"", "D", "DEU", "1A", "D-", "..", "_X", "\xC3\xA9", "US\n", " U"}) {
        EXPECT_FALSE(LeaderboardRules::CountryBoardId(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(LeaderboardRulesTest, TheNameFilterKeepsAsciiLettersAndDigitsUpToTheLimit) {
    struct Case {
        std::string typed;
        int limit;
        std::string kept;
    };
    // The limit counts kept characters, not typed ones. In the markup case the second "color"
    // starts after the 20th typed character and still survives, as the kept text has just 19. Both
    // bytes of a non-ASCII letter are dropped.
    const Case cases[] = {
        {"Ab c_1!", 12, "Abc1"},
        {"abcdefghijklmnopqrst", 12, "abcdefghijkl"},
        {"Zo\xC3\xAB 42", 12, "Zo42"},
        {"<color=#ff0000>Red</color>", 20, "colorff0000Redcolor"},
        {"", 12, ""},
        {"abc", 2, "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIPopupEditProfile::FilterName(c.typed, c.limit), c.kept) << c.typed;
}

}  // namespace
}  // namespace ostrivo
