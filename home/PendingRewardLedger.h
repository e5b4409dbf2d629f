#pragma once
#include <functional>
#include <string_view>

namespace ostrivo {

class HomeServices;
struct PendingRewardReceipt;

// Pays the level rewards waiting in the preference store ("coin_earner", "star_earner") into the
// profile exactly once. The profile and the preferences are two stores, so a credit is written
// into the profile together with a receipt naming the preference batch it came from; only then
// are the pending counters cleared and the batch moved on. A crash before the profile write pays
// nothing (the counters still hold it), a crash after it leaves a receipt that the next credit
// honours by clearing the counters without paying again.
class PendingRewardLedger {
public:
    static constexpr const char* BatchKey = "coin_earner_batch";

    explicit PendingRewardLedger(HomeServices& services) : m_services(services) {}

    // Clears what a receipt says was already paid.
    void Reconcile();
    // Each returns the amount paid (0 when nothing was pending).
    int CreditCoins(int level);
    int CreditStars();
    // The boats freed in levels ("free_boat_count"), handed to `take` (the free-boat mission,
    // which writes them into the profile's achievement record) with the same receipt.
    int CreditFreeBoats(const std::function<void(int)>& take);

private:
    int Credit(std::string_view key, const std::function<void(int)>& pay, const std::function<void(PendingRewardReceipt&, int)>& mark);

    HomeServices& m_services;
};

}  // namespace ostrivo
