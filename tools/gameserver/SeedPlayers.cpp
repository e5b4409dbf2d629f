/*
 * Fills a store with generated players by running one seeded random sequence over the indexes 0 to
 * count - 1. The index fixes the device, user id and username, while the drawn values give the
 * rest. The device lookup decides whether a player is new; a new one gets its account first, and
 * then its level goes to the global board and to the board of its country.
 */
#include "tools/gameserver/SeedPlayers.h"

#include <array>
#include <cstdio>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/gameserver/GameServerStore.h"

namespace ostrivo::gameserver {
namespace {

constexpr std::array kFirst{"Salty", "Brave", "Sunny", "Misty", "Lucky", "Swift", "Jolly", "Calm", "Stormy", "Happy",
                            "Coral", "Breezy", "Tidal", "Sandy", "Foggy", "Bold"};
constexpr std::array kSecond{"Skipper", "Gull", "Otter", "Anchor", "Buoy", "Pilot", "Harbour", "Sailor", "Crab", "Wave",
                             "Dock", "Rower", "Marlin", "Captain", "Puffin", "Barge"};
constexpr std::array kCountries{"US", "DE", "FR", "GB", "VN", "BR", "JP", "IN", "ES", "IT", "NL", "PL", "CA", "MX"};
constexpr int kAvatars = 12;

}  // namespace

int SeedPlayers(GameServerStore& store, int count, std::uint32_t seed, std::int64_t now) {
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    // Levels spread like a real board: many low, a few high.
    std::exponential_distribution<double> levels(1.0 / 60.0);
    int added = 0;
    for (int i = 0; i < count; ++i) {
        char id[40];
        std::snprintf(id, sizeof id, "5eed0000-0000-4000-8000-%012d", i);
        const std::string device = "seed-device-" + std::to_string(i);
        const std::string first = kFirst[static_cast<std::size_t>(pick(static_cast<int>(kFirst.size())))];
        const std::string second = kSecond[static_cast<std::size_t>(pick(static_cast<int>(kSecond.size())))];
        const std::string country = kCountries[static_cast<std::size_t>(pick(static_cast<int>(kCountries.size())))];
        const int avatar = pick(kAvatars);
        // The draw is cut to a whole number and raised by one, so the lowest level is 1: a draw of
        // 59.9 gives 60 and one of 0.3 gives 1.
        const int level = 1 + static_cast<int>(levels(random));
        const bool withDisplayName = pick(4) != 0;
        // Checked only after all draws for this index: skipping earlier would use up fewer random
        // numbers and change the players that follow.
        if (store.UserOfDevice(device)) continue;

        UserRow user;
        user.id = id;
        user.username = "seed" + std::to_string(i);
        user.displayName = withDisplayName ? first + second : std::string();
        user.location = country;
        user.metadata = nlohmann::json{{"avatar_id", std::to_string(avatar)}, {"user_id", user.id}}.dump();
        user.createTime = now;
        // A refused account, such as one whose username is taken, gets no board records and is not
        // counted.
        if (store.CreateUser(device, user) != StoreResult::Ok) continue;
        store.WriteBest("leaderboard_all_time", user.id, user.username, level, now);
        store.WriteBest("leaderboard_all_time_" + country, user.id, user.username, level, now);
        ++added;
    }
    return added;
}

}  // namespace ostrivo::gameserver
