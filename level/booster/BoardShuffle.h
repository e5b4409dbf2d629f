#pragma once
#include <any>
#include <functional>
#include <vector>

#include "core/events/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "level/boat/BoatType.h"
#include "level/LevelContext.h"

namespace ostrivo {

class BoatController;
class BoosterInGameController;
class MainGameController;
class MapLoader;
class ShuffleStorm;
class UISlotManager;

// The map loader's side of the shuffle and the remove booster: which boats of equal size swap
// places, and which boats the remove booster takes off the board. It keeps the board's boat list
// in the order these two use: the loader's order, re-sorted by height on the board by every
// shuffle.
class BoardShuffle : public engine::Component, public LevelPart {
public:
    static constexpr float PairDelay = 0.75f;    // the storm is up before the pairs go
    static constexpr float FreeSpread = 0.2f;    // the whole list is set free within this
    static constexpr float SwapAfter = 1.0f;     // the partners exchange their lie
    static constexpr float SecondOfPair = 0.5f;  // the second boat of a pair taken off the board
    static constexpr float ToBarAfter = 2.0f;    // a single boat's icon flies into the bar

    void OnEnable() override;
    void OnDisable() override;

    // "mixallboatinmap".
    void MixBoatsPosition(const std::any& sender = {});
    void MixTwoBoats(BoatController& boat1, BoatController& boat2);
    // "removerandomcoupleboat": when nothing can be taken the level is given back (buttons on,
    // Playing) and the charge made for it is refunded.
    void OnRemoveRandomCouple(const std::any& sender = {});
    // False when it found nothing to take.
    bool RemoveRandomCouple();
    // What the next removal's charge gives back when it takes nothing; used once.
    void SetRefundIfNothingTaken(std::function<void()> refund) { m_refund = std::move(refund); }

    // Whether the boosters could do anything now.
    bool CanShuffle();
    bool CanRemove();

    // The board's boats in the order the boosters use.
    const std::vector<engine::Ref<BoatController>>& ListBoats();
    // Boats of the size that may swap now: on the board, active, not moving, not sinking.
    std::vector<BoatController*> ShuffleCandidates(BoatType size);

private:
    BusListeners m_listeners{this};
    engine::Coroutine ShuffleSize(BoatType size);
    engine::Coroutine FreeBoatsInOrder();
    engine::Coroutine SwapLater(engine::Ref<BoatController> boat1, engine::Ref<BoatController> boat2);
    engine::Coroutine TakeLater(engine::Ref<BoatController> boat, float delay, bool isLast);
    engine::Coroutine SendToBarLater(engine::Ref<BoatController> boat, float delay);
    void SyncBoatList();
    std::vector<BoatController*> RemoveCandidates();
    // Bar icons whose twin is among the candidates; pirates' icons never are.
    std::vector<int> IconsWithTwin(const std::vector<BoatController*>& candidates);
    void TakeOffBoard(BoatController& boat, bool isLast);

    std::vector<engine::Ref<BoatController>> m_boats;
    std::function<void()> m_refund;
};

}  // namespace ostrivo
