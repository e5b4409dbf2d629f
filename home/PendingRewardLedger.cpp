/*
 * Pays out pending coins, stars and free boats, leaving a receipt by which an interrupted payout
 * can be recognised. The counters and a batch number are kept as prefs, the receipt with the
 * profile; equal batch numbers mean that a credit was recorded but its batch not closed. Credit
 * settles such a leftover through Reconcile, then pays, flushes, clears the counter and raises the
 * batch.
 */
#include "home/PendingRewardLedger.h"

#include <algorithm>

#include "core/profile/KSPlayerPrefsDefine.h"
#include "core/profile/UserDataModel.h"
#include "home/HomeServices.h"

namespace ostrivo {
namespace {

using Prefs = KSPlayerPrefsDefine;

}  // namespace

void PendingRewardLedger::Reconcile() {
    const int batch = m_services.GetPrefInt(BatchKey, 0);
    const PendingRewardReceipt receipt = m_services.LevelRewardReceipt();
    if (receipt.Batch != batch) return;
    // Nothing is added between a credit and its clearing (the next launch lands on home first),
    // so what is left over after the receipt is new.
    if (receipt.Coin > 0) {
        const int coins = m_services.GetPrefInt(Prefs::COIN_EARNER, Prefs::COIN_EARNER.absent);
        // With a receipt of 50 and a counter still at 50 the result is 0. If the counter was
        // cleared before the stop, 0 - 50 is held at 0.
        m_services.SetPrefInt(Prefs::COIN_EARNER, std::max(0, coins - receipt.Coin));
    }
    if (receipt.Star > 0) {
        const int stars = m_services.GetPrefInt(Prefs::STAR_EARNER, Prefs::STAR_EARNER.absent);
        m_services.SetPrefInt(Prefs::STAR_EARNER, std::max(0, stars - receipt.Star));
    }
    if (receipt.FreeBoat > 0) {
        const int boats = m_services.GetPrefInt(Prefs::FREE_BOAT_COUNT, Prefs::FREE_BOAT_COUNT.absent);
        m_services.SetPrefInt(Prefs::FREE_BOAT_COUNT, std::max(0, boats - receipt.FreeBoat));
    }
    // Raising the batch retires the receipt, so another call returns at the comparison above and
    // subtracts nothing twice.
    m_services.SetPrefInt(BatchKey, batch + 1);
}

int PendingRewardLedger::CreditCoins(int level) {
    return Credit(
        Prefs::COIN_EARNER, [&](int pending) { m_services.CurrencyCoinEarn(pending, "level", level); },
        [](PendingRewardReceipt& r, int pending) { r.Coin = pending; });
}

int PendingRewardLedger::CreditStars() {
    return Credit(
        Prefs::STAR_EARNER, [&](int pending) { m_services.SetStar(m_services.Star() + pending); },
        [](PendingRewardReceipt& r, int pending) { r.Star = pending; });
}

int PendingRewardLedger::CreditFreeBoats(const std::function<void(int)>& take) {
    return Credit(Prefs::FREE_BOAT_COUNT, take, [](PendingRewardReceipt& r, int pending) { r.FreeBoat = pending; });
}

int PendingRewardLedger::Credit(std::string_view key, const std::function<void(int)>& pay,
                                const std::function<void(PendingRewardReceipt&, int)>& mark) {
    // Must come before the counter is read: an amount already paid by an interrupted credit would
    // otherwise be paid again.
    Reconcile();
    const int pending = m_services.GetPrefInt(key, 0);
    if (pending <= 0) return 0;
    const int batch = m_services.GetPrefInt(BatchKey, 0);
    PendingRewardReceipt receipt;
    receipt.Batch = batch;
    mark(receipt, pending);
    m_services.SetLevelRewardReceipt(receipt);
    pay(pending);
    // The credit and its receipt reach the disk in one write before the counter is cleared.
    m_services.FlushProfile();
    m_services.SetPrefInt(key, 0);
    m_services.SetPrefInt(BatchKey, batch + 1);
    return pending;
}

}  // namespace ostrivo
