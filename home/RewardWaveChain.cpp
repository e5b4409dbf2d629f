/*
 * Compares the waves started with the waves credited: while they differ, the next icon to arrive
 * pays, and once they match, later icons get None. WaveStarted must therefore be called before the
 * wave's icons land.
 */
#include "home/RewardWaveChain.h"

namespace ostrivo {

std::optional<RewardWaveChain::Wave> RewardWaveChain::Begin(int pendingCoins) {
    m_rewardType = EndLevelRewardType::Coin;
    m_isShowBoatGeted = false;
    m_rewardTypeIndexShow = 0;
    m_currentIndexShow = 0;
    if (pendingCoins == 0) return std::nullopt;
    return Wave{WaveKind::Coins, false};
}

EndLevelRewardType RewardWaveChain::IconArrived() {
    if (m_rewardTypeIndexShow == m_currentIndexShow) return EndLevelRewardType::None;
    // With one wave started and none credited, the first icon brings the counts to 1 and 1, so the
    // second pays nothing.
    m_currentIndexShow = m_rewardTypeIndexShow;
    const EndLevelRewardType paid = m_rewardType;
    if (m_rewardType == EndLevelRewardType::Coin) {
        m_rewardType = EndLevelRewardType::Star;
    } else if (m_rewardType == EndLevelRewardType::Star) {
        m_rewardType = EndLevelRewardType::BoatUpgrade;
    }
    return paid;
}

std::optional<RewardWaveChain::Wave> RewardWaveChain::NextWave(int level, int levelShowMissionHome) {
    if (!m_isShowBoatGeted) {
        m_isShowBoatGeted = true;
        // With a mission level of 5, level 4 ends here, while level 5 goes on to the boat.
        return Wave{WaveKind::Star, level < levelShowMissionHome};
    }
    if (level >= levelShowMissionHome) return Wave{WaveKind::Boat, true};
    return std::nullopt;
}

}  // namespace ostrivo
