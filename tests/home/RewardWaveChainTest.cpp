#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/RewardWaveChain.h"

namespace ostrivo {
namespace {

using Kind = RewardWaveChain::WaveKind;

// Plays a chain as the flights would: each wave starts, three icons arrive, then the next wave.
std::vector<std::string> Play(int pendingCoins, int level, int missionLevel) {
    std::vector<std::string> log;
    RewardWaveChain chain;
    std::optional<RewardWaveChain::Wave> wave = chain.Begin(pendingCoins);
    if (!wave) log.push_back("no wave");
    while (wave) {
        chain.WaveStarted();
        const char* names[] = {"coins", "star", "boat"};
        log.push_back(std::string(names[static_cast<int>(wave->kind)]) + (wave->endPhase ? " (end)" : ""));
        for (int icon = 0; icon < 3; ++icon) {
            const EndLevelRewardType paid = chain.IconArrived();
            if (paid != EndLevelRewardType::None) log.push_back("credit " + std::to_string(static_cast<int>(paid)) + " at icon " + std::to_string(icon));
        }
        if (wave->endPhase) break;
        wave = chain.NextWave(level, missionLevel);
    }
    return log;
}

TEST(RewardWaveChainTest, WavesComeInOrderAndTheFirstArrivalOfEachCredits) {
    using Log = std::vector<std::string>;
    EXPECT_EQ(Play(0, 3, 6), (Log{"no wave"})) << "no coins: nothing flies, the stars stay pending";
    EXPECT_EQ(Play(50, 3, 6), (Log{"coins", "credit 1 at icon 0", "star (end)", "credit 2 at icon 0"}));
    EXPECT_EQ(Play(50, 5, 6), (Log{"coins", "credit 1 at icon 0", "star (end)", "credit 2 at icon 0"}));
    EXPECT_EQ(Play(100, 6, 6),
              (Log{"coins", "credit 1 at icon 0", "star", "credit 2 at icon 0", "boat (end)", "credit 3 at icon 0"}));
}

TEST(RewardWaveChainTest, AnArrivalAfterTheNextWaveStartedCreditsThatWave) {
    RewardWaveChain chain;
    ASSERT_TRUE(chain.Begin(50));
    chain.WaveStarted();
    EXPECT_EQ(chain.IconArrived(), EndLevelRewardType::Coin);
    const auto star = chain.NextWave(2, 6);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->kind, Kind::Star);
    chain.WaveStarted();
    EXPECT_EQ(chain.IconArrived(), EndLevelRewardType::Star);
    EXPECT_EQ(chain.IconArrived(), EndLevelRewardType::None);
    EXPECT_FALSE(chain.NextWave(2, 6)) << "below the mission level no boat follows";
    // A new visit starts from the coins again.
    ASSERT_TRUE(chain.Begin(10));
    EXPECT_EQ(chain.rewardType(), EndLevelRewardType::Coin);
    EXPECT_EQ(chain.wavesStarted(), 0);
}

}  // namespace
}  // namespace ostrivo
