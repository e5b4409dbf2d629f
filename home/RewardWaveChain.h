#pragma once
#include <optional>

namespace ostrivo {

// Which reward the next arrival credits.
enum class EndLevelRewardType { None = 0, Coin = 1, Star = 2, BoatUpgrade = 3 };

// The order of the home screen's reward flights, free of the engine: the coins, then the star,
// then from the mission level on the boat; the first icon to arrive of each wave credits the
// whole wave.
class RewardWaveChain {
public:
    enum class WaveKind { Coins, Star, Boat };
    struct Wave {
        WaveKind kind = WaveKind::Coins;
        bool endPhase = false;  // the chain's last wave
    };

    // The chain of one home visit; no wave when no coins are pending (stars wait for coins).
    std::optional<Wave> Begin(int pendingCoins);
    void WaveStarted() { ++m_rewardTypeIndexShow; }
    // An icon reached its counter: the reward to credit now, or None when its wave was paid.
    // Crediting moves the reward type on.
    EndLevelRewardType IconArrived();
    // One second after the last flight of a wave that was not the end phase: the next wave.
    std::optional<Wave> NextWave(int level, int levelShowMissionHome);

    EndLevelRewardType rewardType() const { return m_rewardType; }
    int wavesStarted() const { return m_rewardTypeIndexShow; }
    int wavesCredited() const { return m_currentIndexShow; }

private:
    EndLevelRewardType m_rewardType = EndLevelRewardType::Coin;
    bool m_isShowBoatGeted = false;
    int m_rewardTypeIndexShow = 0;
    int m_currentIndexShow = 0;
};

}  // namespace ostrivo
