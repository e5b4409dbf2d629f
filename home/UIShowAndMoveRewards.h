#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"
#include "engine/ui/LayoutHooks.h"
#include "home/RewardWaveChain.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace ostrivo {

struct HomeContext;
class RewardItemHomeBeahaviours;

// The level rewards' flight on the home screen: the pending coins fly to the coin counter, then
// the star to the star counter, then (from the mission level on) a boat to the free-boat mission;
// the first icon of each wave to arrive credits the wave. The screen is held in DoNotPush while
// they fly.
class UIShowAndMoveRewards : public engine::Component, public engine::LayoutHooks {
public:
    static constexpr float WorldUnit = 100;  // canvas units per world unit of the layout's distances

    float m_distanceSquareSpawn = 0.7f;
    int m_score = 0;

    void SetContext(std::shared_ptr<HomeContext> context) { m_context = std::move(context); }

    void Update() override;
    void OnDisable() override;

    void CheckShowReward();
    void IncreaseValue();

    const RewardWaveChain& chain() const { return m_chain; }
    bool IsHoldingScreen() const { return m_isHoldingScreen; }
    int FlightsInAir() const { return m_flightsInAir; }

    void OnLayoutLoaded(engine::Layout& layout) override;

private:
    using Icons = std::vector<engine::Ref<RewardItemHomeBeahaviours>>;

    void ShowReward(RewardWaveChain::Wave wave);
    engine::Coroutine IEShowWave(RewardWaveChain::Wave wave);
    void IERewardMove(RewardItemHomeBeahaviours& icon, const RewardWaveChain::Wave& wave, engine::Transform* endFx);
    void DoChangeGold(EndLevelRewardType type);
    void SetHomeState(int state);
    void FlightEnded(bool arrived);
    const Icons& IconsOf(RewardWaveChain::WaveKind kind) const;
    engine::Transform* EndOf(RewardWaveChain::WaveKind kind) const;
    glm::vec3 RandomInDisc(float radius) const;

    std::shared_ptr<HomeContext> m_context;
    RewardWaveChain m_chain;
    engine::Ref<engine::Text> m_textCoin;
    engine::Ref<engine::Text> m_textStar;
    engine::Ref<engine::Transform> m_fxCoinEnd;
    engine::Ref<engine::Transform> m_fxStarEnd;
    engine::Ref<engine::Transform> m_fxBoatEnd;
    engine::Ref<engine::Transform> m_fxRewardApear;
    engine::Ref<engine::Transform> m_startCenterPos;
    engine::Ref<engine::Transform> m_containerListPos;
    std::vector<engine::Ref<engine::Transform>> m_listLeftPos;
    std::vector<engine::Ref<engine::Transform>> m_listCenterPos;
    std::vector<engine::Ref<engine::Transform>> m_listRightPos;
    Icons m_listImageCoin;
    Icons m_itemRewardStar;
    Icons m_itemRewardBoat;
    Icons m_itemRewardDino;
    engine::CoroutineHandle m_waveRoutine;
    bool m_waveRoutineRunning = false;
    bool m_isHoldingScreen = false;
    int m_flightsInAir = 0;
};

}  // namespace ostrivo
