/*
 * Plays pending level rewards as a chain of icon waves and credits them when icons land.
 * IncreaseValue asks the wave chain for a first wave; ShowReward holds the screen and starts a
 * coroutine that brings icons out, launches their flights and then asks the chain for the next
 * wave. Arrivals report back to the chain, which says what to pay. The coroutine and the tweens
 * overlap, so m_waveRoutineRunning and m_flightsInAir together decide when the hold in
 * m_isHoldingScreen may end.
 */
#include "home/UIShowAndMoveRewards.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "core/profile/KSPlayerPrefsDefine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Random.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "home/HomeContext.h"
#include "engine/physics/Rigidbody.h"
#include "home/HomeEffect.h"
#include "home/HomeServices.h"
#include "home/missions/MissionDailyManager.h"
#include "home/HomeState.h"
#include "home/PendingRewardLedger.h"
#include "home/RewardItemHomeBeahaviours.h"

namespace ostrivo {
namespace {

using Prefs = KSPlayerPrefsDefine;
using C = EventInGameConfig;

constexpr float kStepDuration = 0.2f;
// Shorter than the one-second wait after launch in IEShowWave, so a wave normally lands before the
// next one is requested.
constexpr float kFlightSeconds = 0.7f;
constexpr float kWaypointScatter = 0.1f;  // world units
constexpr const char* kMoneyFly = "event:/SFXs/MoneyFly";
constexpr const char* kStarFly = "event:/SFXs/StarFly";

// Keeps sibling order, which for the marker lists is the order in which a flight passes the
// points.
std::vector<engine::Ref<engine::Transform>> ChildrenOf(engine::GameObject* parent) {
    std::vector<engine::Ref<engine::Transform>> out;
    for (int i = 0; i < parent->transform()->childCount(); ++i) out.emplace_back(parent->transform()->GetChild(i));
    return out;
}

}  // namespace

void UIShowAndMoveRewards::OnLayoutLoaded(engine::Layout& layout) {
    m_textCoin = layout.Find<engine::Text>("TxtCoin");
    m_textStar = layout.Find<engine::Text>("TxtStar");
    // The result is dereferenced at once, so the layout must contain this object; the same goes
    // for the other markers and containers below.
    m_fxCoinEnd = layout.FindObject("FxCoinEnd")->transform();
    m_fxStarEnd = layout.FindObject("FxStarEnd")->transform();
    m_fxBoatEnd = layout.FindObject("FxBoatEnd")->transform();
    m_fxRewardApear = layout.FindObject("FxRewardApear")->transform();
    m_startCenterPos = layout.FindObject("StartCenterPos")->transform();
    engine::GameObject* container = layout.FindObject("ContainerListPos");
    m_containerListPos = container->transform();
    m_listLeftPos = ChildrenOf(layout.FindObject("ListLeftPos"));
    m_listCenterPos = ChildrenOf(layout.FindObject("ListCenterPos"));
    m_listRightPos = ChildrenOf(layout.FindObject("ListRightPos"));
    const auto icons = [&](const char* path) {
        Icons out;
        engine::GameObject* parent = layout.FindObject(path);
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            // Children without the reward component are left out, so an index in the list need not
            // equal the child's index.
            if (auto* icon = parent->transform()->GetChild(i)->gameObject()->GetComponent<RewardItemHomeBeahaviours>()) {
                out.emplace_back(icon);
            }
        }
        return out;
    };
    m_listImageCoin = icons("IconsCoin");
    m_itemRewardStar = icons("IconsStar");
    m_itemRewardBoat = icons("IconsBoat");
    m_itemRewardDino = icons("IconsDino");
}

void UIShowAndMoveRewards::Update() {
#ifdef OSTRIVO_DEBUG_TOOLS
    // Development aid: X makes a reward pending, space flies it.
    if (m_context && engine::Input::GetKeyDown(engine::KeyCode::X)) {
        m_context->Services.SetPrefInt(Prefs::STAR_EARNER, 1);
        m_context->Services.SetPrefInt(Prefs::COIN_EARNER, 10);
        m_score += 10;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) IncreaseValue();
#endif
}

void UIShowAndMoveRewards::OnDisable() {
    // Its coroutines stop with it; the screen must not stay held.
    m_waveRoutineRunning = false;
    // Flights still in the air find the hold already cleared when they end, so FlightEnded does
    // not post None a second time.
    if (m_isHoldingScreen) SetHomeState(static_cast<int>(HomeState::None));
}

void UIShowAndMoveRewards::CheckShowReward() { IncreaseValue(); }

void UIShowAndMoveRewards::IncreaseValue() {
    if (!m_context) return;
    // The stored pending coins replace whatever m_score held before, and they are the only amount
    // handed to the chain here.
    m_score = m_context->Services.GetPrefInt(Prefs::COIN_EARNER, Prefs::COIN_EARNER.absent);
    const std::optional<RewardWaveChain::Wave> wave = m_chain.Begin(m_score);
    if (!wave) {
        PostEvent(this, C::OnUpgradeNoticeStatus);
        return;
    }
    ShowReward(*wave);
}

void UIShowAndMoveRewards::SetHomeState(int state) {
    // Updated before the event goes out, so a listener that asks IsHoldingScreen gets the new
    // answer.
    m_isHoldingScreen = state != static_cast<int>(HomeState::None);
    PostEvent(this, C::OnChangeStateMenuHome, state);
}

void UIShowAndMoveRewards::ShowReward(RewardWaveChain::Wave wave) {
    m_chain.WaveStarted();
    PlayHomeEffect(m_fxRewardApear.get());
    SetHomeState(static_cast<int>(HomeState::DoNotPush));
    if (engine::Transform* container = m_containerListPos.get()) {
        container->SetLocalEulerAngles(glm::vec3(0, 0, wave.endPhase ? 20.0f : 8.2f));
    }
    // Must be set before the start: an end-phase wave with no icons has no wait in it, and if it
    // ran through at once, setting the flag afterwards would leave it on for good.
    m_waveRoutineRunning = true;
    m_waveRoutine = StartCoroutine(IEShowWave(wave));
}

// Returns a reference to a member list, and IEShowWave keeps it across its waits, so the lists
// must not be refilled while a wave runs.
const UIShowAndMoveRewards::Icons& UIShowAndMoveRewards::IconsOf(RewardWaveChain::WaveKind kind) const {
    switch (kind) {
        case RewardWaveChain::WaveKind::Coins: return m_listImageCoin;
        case RewardWaveChain::WaveKind::Star: return m_itemRewardStar;
        case RewardWaveChain::WaveKind::Boat:
            return m_context && m_context->Services.IsUseSpine2D() ? m_itemRewardDino : m_itemRewardBoat;
    }
    return m_listImageCoin;
}

engine::Transform* UIShowAndMoveRewards::EndOf(RewardWaveChain::WaveKind kind) const {
    switch (kind) {
        case RewardWaveChain::WaveKind::Coins: return m_fxCoinEnd.get();
        case RewardWaveChain::WaveKind::Star: return m_fxStarEnd.get();
        case RewardWaveChain::WaveKind::Boat: return m_fxBoatEnd.get();
    }
    return nullptr;
}

glm::vec3 UIShowAndMoveRewards::RandomInDisc(float radius) const {
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    // The square root spreads points evenly over the disc's area instead of crowding the middle.
    // With radius 0.7, a draw of 0.25 gives 0.5 * 0.7 * 100 = 35 canvas units from the centre.
    const float r = std::sqrt(engine::Random::value()) * radius * WorldUnit;
    return {std::cos(angle) * r, std::sin(angle) * r, 0};
}

engine::Coroutine UIShowAndMoveRewards::IEShowWave(RewardWaveChain::Wave wave) {
    const Icons& icons = IconsOf(wave.kind);
    engine::Transform* endFx = EndOf(wave.kind);
    const int count = static_cast<int>(icons.size());
    engine::TweenManager& tweens = engine::TweenModule::Get();
    const glm::vec3 start = m_startCenterPos ? m_startCenterPos->position() : transform()->position();
    // Only the first and the last icon are brought out; the others keep what their last flight
    // left them as.
    int k = 0;
    // With five icons k goes 0, then 4, then the loop ends; with one icon it runs once, and with
    // none it is skipped.
    while (count > 0) {
        co_await engine::WaitForSeconds(0.1);
        if (k >= count) k = 0;
        if (RewardItemHomeBeahaviours* icon = icons[static_cast<std::size_t>(k)].get()) {
            engine::Transform* t = icon->transform();
            // Ends any tween still driving this transform, which would otherwise pull the icon
            // away from the start position.
            tweens.Kill(t);
            t->SetPosition(start);
            icon->RefreshIconReward();
            icon->gameObject()->SetActive(true);
            if (wave.endPhase) {
                if (m_context) m_context->Services.PlaySound(kStarFly);
            } else {
                if (m_context) m_context->Services.PlaySound(kMoneyFly);
                engine::DOMove(tweens, *t, start + RandomInDisc(m_distanceSquareSpawn), kStepDuration);
            }
            t->SetLocalScale(glm::vec3(0.5f, 0.5f, 0));
            co_await engine::NextFrame();
            // Looked up again because the icon may have been destroyed during the frame just
            // waited.
            if (icons[static_cast<std::size_t>(k)]) engine::DOScale(tweens, *t, 1.0f, kStepDuration);
        }
        if (k < count - 1) {
            k = count - 1;
            continue;
        }
        break;
    }
    for (const auto& ref : icons) {
        if (RewardItemHomeBeahaviours* icon = ref.get()) IERewardMove(*icon, wave, endFx);
    }
    // The end phase lets go of the screen as soon as its flights are launched and asks for no
    // further wave; the icons land and pay afterwards.
    if (wave.endPhase) {
        m_waveRoutineRunning = false;
        SetHomeState(static_cast<int>(HomeState::None));
        co_return;
    }
    co_await engine::WaitForSeconds(1.0);
    const int level = m_context ? m_context->Services.Level() : 0;
    const int missionLevel = m_context ? m_context->Services.Remote().LevelShowMissionHome : 0;
    // Cleared before the chain is asked: ShowReward sets it again for a next wave, and without one
    // the last FlightEnded can release the screen only while it is off.
    m_waveRoutineRunning = false;
    if (const std::optional<RewardWaveChain::Wave> next = m_chain.NextWave(level, missionLevel)) {
        ShowReward(*next);
    } else if (m_flightsInAir == 0) {
        SetHomeState(static_cast<int>(HomeState::None));
    }
}

void UIShowAndMoveRewards::IERewardMove(RewardItemHomeBeahaviours& icon, const RewardWaveChain::Wave& wave,
                                        engine::Transform* endFx) {
    icon.RotateRewardIcon();
    const std::vector<engine::Ref<engine::Transform>>* lists[] = {&m_listLeftPos, &m_listRightPos, &m_listCenterPos};
    // Relies on the upper bound of Range being exclusive: Range(0, 3) must give 0 to 2 to stay
    // inside lists. End-phase flights never take the right-hand route.
    const std::vector<engine::Ref<engine::Transform>>* list =
        wave.endPhase ? (engine::Random::Range(0, 2) == 0 ? &m_listCenterPos : &m_listLeftPos) : lists[engine::Random::Range(0, 3)];
    // The flight moves the icon's body.
    engine::Transform* t = icon.Body() ? icon.Body()->transform() : icon.transform();
    std::vector<glm::vec3> path;
    for (const auto& marker : *list) {
        if (marker) path.push_back(marker->position() + RandomInDisc(kWaypointScatter));
    }
    const glm::vec3 end = endFx ? endFx->position() : t->position();
    // Only x and y come from the target; z stays the icon's own. Without a target the path leads
    // back to where the icon is now.
    path.push_back({end.x, end.y, t->position().z});
    engine::TweenManager& tweens = engine::TweenModule::Get();
    tweens.Kill(t);
    // Paired with the decrement in FlightEnded, which OnKill calls for finished and interrupted
    // flights alike.
    ++m_flightsInAir;
    engine::Ref<UIShowAndMoveRewards> self(this);
    engine::Ref<RewardItemHomeBeahaviours> iconRef(&icon);
    engine::Ref<engine::Transform> endRef(endFx);
    // Shared by both callbacks: OnComplete sets it, and OnKill reads it to tell a landing from a
    // flight cut short. A plain captured bool would give each its own copy.
    auto arrived = std::make_shared<bool>(false);
    engine::DOPath(tweens, *t, std::move(path), kFlightSeconds, engine::PathOptions{engine::PathType::CatmullRom, 10})
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self, iconRef, endRef, arrived] {
            *arrived = true;
            UIShowAndMoveRewards* me = self.get();
            if (!me) return;
            // The chain answers None for an arrival that has nothing to pay, so a wave of several
            // icons is not credited once per icon.
            const EndLevelRewardType paid = me->m_chain.IconArrived();
            if (paid != EndLevelRewardType::None) me->DoChangeGold(paid);
            if (RewardItemHomeBeahaviours* i = iconRef.get()) i->DisableReward(endRef.get());
        })
        .OnKill([self, arrived] {
            if (UIShowAndMoveRewards* me = self.get()) me->FlightEnded(*arrived);
        });
}

void UIShowAndMoveRewards::FlightEnded(bool arrived) {
    --m_flightsInAir;
    if (!arrived && m_waveRoutineRunning) {
        // Stopped on the way (every tween is stopped for the level start): the chain ends here.
        StopCoroutine(m_waveRoutine);
        m_waveRoutineRunning = false;
    }
    // All three conditions matter. When five coins land after 0.7 seconds the count drops to 0,
    // but the coroutine is still in its one-second wait, so the hold lasts into the next wave.
    if (m_flightsInAir == 0 && !m_waveRoutineRunning && m_isHoldingScreen) SetHomeState(static_cast<int>(HomeState::None));
}

void UIShowAndMoveRewards::DoChangeGold(EndLevelRewardType type) {
    if (!m_context) return;
    HomeServices& s = m_context->Services;
    PendingRewardLedger ledger(s);
    switch (type) {
        case EndLevelRewardType::Coin: {
            // Read before the ledger credits, since it is the counter's starting value. With 100
            // coins and 10 paid, the text runs from 100 to 110 in one second; the credit itself
            // does not wait for it.
            const int old = s.Coin();
            const int paid = ledger.CreditCoins(s.Level());
            engine::Ref<engine::Text> text = m_textCoin;
            engine::TweenModule::Get()
                .Value<float>(static_cast<float>(old), static_cast<float>(old + paid), 1.0f,
                              [text](const float& v) {
                                  if (engine::Text* t = text.get()) t->SetText(std::to_string(static_cast<int>(v)));
                              })
                .SetTarget(this, [self = engine::Ref<UIShowAndMoveRewards>(this)] { return self.get() != nullptr; });
            break;
        }
        case EndLevelRewardType::Star:
            ledger.CreditStars();
            PostEvent(this, C::OnUpgradeNoticeStatus);
            break;
        case EndLevelRewardType::BoatUpgrade:
            // The same level threshold is passed to the chain in IEShowWave; below it, or without
            // a mission manager, nothing is claimed here.
            if (s.Level() >= s.Remote().LevelShowMissionHome) {
                if (MissionDailyManager* mission = m_context->Mission.get()) mission->GetReward();
            }
            break;
        case EndLevelRewardType::None: break;
    }
}

}  // namespace ostrivo
