#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/profile/KSPlayerPrefsDefine.h"
#include "home/PendingRewardLedger.h"
#include "tests/home/FakeHomeServices.h"

namespace ostrivo {
namespace {

using testing_home::FakeHomeServices;
using Prefs = KSPlayerPrefsDefine;

TEST(PendingRewardLedgerTest, PaysThePendingAmountsOnceAndClearsThem) {
    FakeHomeServices s;
    s.profile.Coin = 100;
    s.profile.Star = 4;
    s.prefs[std::string(Prefs::COIN_EARNER.key)] = 150;  // three wins without a home visit
    s.prefs[std::string(Prefs::STAR_EARNER.key)] = 3;
    PendingRewardLedger ledger(s);
    EXPECT_EQ(ledger.CreditCoins(7), 150);
    EXPECT_EQ(ledger.CreditStars(), 3);
    EXPECT_EQ(ledger.CreditCoins(7), 0);
    EXPECT_EQ(ledger.CreditStars(), 0);
    EXPECT_EQ(s.written.Coin, 250);
    EXPECT_EQ(s.written.Star, 7);
    EXPECT_EQ(s.prefs[std::string(Prefs::COIN_EARNER.key)], 0);
    EXPECT_EQ(s.prefs[std::string(Prefs::STAR_EARNER.key)], 0);
    ASSERT_FALSE(s.events.empty());
    EXPECT_EQ(s.events.front(), "coin_earn level 150 level=7");

    // The next win adds up again and is paid on the next visit.
    s.prefs[std::string(Prefs::COIN_EARNER.key)] = 50;
    EXPECT_EQ(PendingRewardLedger(s).CreditCoins(8), 50);
    EXPECT_EQ(s.written.Coin, 300);
}

TEST(PendingRewardLedgerTest, ACrashAnywhereInACreditNeverPaysTwiceOrNever) {
    struct Case {
        const char* name;
        bool crashOnFlush;
        int crashOnPrefWrite;  // counted from the start of the credit
    };
    const Case cases[] = {
        {"before the profile write", true, -1},
        {"after the profile write, before the counter is cleared", false, 0},
        {"after the counter is cleared, before the batch moves on", false, 1},
        {"no crash", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHomeServices s;
        s.profile.Coin = 20;
        s.written = s.profile;
        s.prefs[std::string(Prefs::COIN_EARNER.key)] = 50;
        s.crashOnFlush = c.crashOnFlush;
        s.crashOnPrefWrite = c.crashOnPrefWrite;
        try {
            PendingRewardLedger(s).CreditCoins(1);
        } catch (const std::runtime_error&) {
        }
        s.Restart();
        // The next launch lands on home and flies the rest.
        PendingRewardLedger(s).CreditCoins(1);
        PendingRewardLedger(s).CreditCoins(1);
        EXPECT_EQ(s.written.Coin, 70);
        EXPECT_EQ(s.profile.Coin, 70);
        EXPECT_EQ(s.prefs[std::string(Prefs::COIN_EARNER.key)], 0);
    }
}

TEST(PendingRewardLedgerTest, AStarCrashKeepsTheCoinsPaidBefore) {
    FakeHomeServices s;
    s.prefs[std::string(Prefs::COIN_EARNER.key)] = 50;
    s.prefs[std::string(Prefs::STAR_EARNER.key)] = 1;
    PendingRewardLedger(s).CreditCoins(1);
    s.crashOnPrefWrite = 0;  // the star's credit is written, its counter not yet cleared
    EXPECT_THROW(PendingRewardLedger(s).CreditStars(), std::runtime_error);
    s.Restart();
    // Next visit: no coins are pending, so no wave starts; the receipt still clears the star.
    PendingRewardLedger ledger(s);
    ledger.Reconcile();
    EXPECT_EQ(s.prefs[std::string(Prefs::STAR_EARNER.key)], 0);
    EXPECT_EQ(ledger.CreditStars(), 0);
    EXPECT_EQ(s.written.Coin, 50);
    EXPECT_EQ(s.written.Star, 1);
}

TEST(PendingRewardLedgerTest, FreedBoatsReachTheMissionOnceAcrossACrash) {
    struct Case {
        const char* name;
        bool crashOnFlush;
        int crashOnPrefWrite;
    };
    const Case cases[] = {
        {"before the profile write", true, -1},
        {"after the profile write, before the counter is cleared", false, 0},
        {"after the counter is cleared, before the batch moves on", false, 1},
        {"no crash", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHomeServices s;
        s.prefs[std::string(Prefs::FREE_BOAT_COUNT.key)] = 9;
        const auto take = [&s](int boats) { s.profile.FreeBoats += boats; };
        s.crashOnFlush = c.crashOnFlush;
        s.crashOnPrefWrite = c.crashOnPrefWrite;
        try {
            PendingRewardLedger(s).CreditFreeBoats(take);
        } catch (const std::runtime_error&) {
        }
        s.Restart();
        PendingRewardLedger(s).CreditFreeBoats(take);
        EXPECT_EQ(s.written.FreeBoats, 9);
        EXPECT_EQ(s.prefs[std::string(Prefs::FREE_BOAT_COUNT.key)], 0);
        // Boats freed later are new.
        s.prefs[std::string(Prefs::FREE_BOAT_COUNT.key)] = 4;
        EXPECT_EQ(PendingRewardLedger(s).CreditFreeBoats(take), 4);
        EXPECT_EQ(s.written.FreeBoats, 13);
    }
}

}  // namespace
}  // namespace ostrivo
