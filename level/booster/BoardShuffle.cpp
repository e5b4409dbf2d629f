/*
 * Answers two booster events: one swaps boats of equal size in pairs, the other takes a pair or a
 * single boat off the board. Both start from m_boats, which SyncBoatList brings in line with the
 * map loader's list, and both pick only boats that pass Present. The shuffle picks after a first
 * wait; the removal picks at once and leaves its later steps to coroutines. CanShuffle and
 * CanRemove use the same candidate lists as the actions, so they can tell beforehand whether there
 * is work to do.
 */
#include "level/booster/BoardShuffle.h"

#include <algorithm>
#include <array>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "level/GameState.h"
#include "level/MainGameController.h"
#include "level/boat/BoatController.h"
#include "level/booster/BoosterInGameController.h"
#include "level/booster/ShuffleStorm.h"
#include "level/map/MapLoader.h"
#include "level/matchbar/UISlotManager.h"
#include "level/matchbar/UISlotManagerItem.h"

namespace ostrivo {
namespace {

using Events = EventInGameConfig;

constexpr std::array<BoatType, 3> kSizes{BoatType::Small, BoatType::Medium, BoatType::Big};

// Null is tested first, so an empty Ref's pointer may be passed in. Being active is not enough: a
// boat that is taken or sinking is refused as well.
bool Present(const BoatController* boat) {
    return boat && boat->gameObject()->activeInHierarchy() && !boat->IsBoatTaked && !boat->IsSinking();
}

}  // namespace

void BoardShuffle::OnEnable() {
    RegisterListener(this, Events::MixAllBoatInmap, &BoardShuffle::MixBoatsPosition);
    RegisterListener(this, Events::RemoveRandomCoupleBoat, &BoardShuffle::OnRemoveRandomCouple);
}

void BoardShuffle::OnDisable() {
    RemoveListener(this, Events::MixAllBoatInmap, &BoardShuffle::MixBoatsPosition);
    RemoveListener(this, Events::RemoveRandomCoupleBoat, &BoardShuffle::OnRemoveRandomCouple);
}

// Searches the scene only while the Ref tests empty, then keeps the result. Bar, Storm and Booster
// work the same way, and each can return null, so callers check.
MainGameController* BoardShuffle::Controller() {
    if (!m_mainGameController) m_mainGameController = engine::FindObjectOfType<MainGameController>();
    return m_mainGameController.get();
}

UISlotManager* BoardShuffle::Bar() {
    if (!m_slotManager) m_slotManager = engine::FindObjectOfType<UISlotManager>();
    return m_slotManager.get();
}

ShuffleStorm* BoardShuffle::Storm() {
    if (!m_storm) m_storm = engine::FindObjectOfType<ShuffleStorm>();
    return m_storm.get();
}

BoosterInGameController* BoardShuffle::Booster() {
    if (!m_boosterInGame) m_boosterInGame = engine::FindObjectOfType<BoosterInGameController>();
    return m_boosterInGame.get();
}

// Compares membership, not order. With A, B, C from the loader and C, A, B here nothing changes,
// so the order made by a shuffle survives; once the loader drops B, the sizes 2 and 3 differ and
// the loader's order is taken over.
void BoardShuffle::SyncBoatList() {
    if (!m_mapLoader) return;
    const auto& loaded = m_mapLoader->ListBoatStayOnMap();
    // A new board (or a reloaded one) brings its own list; the same boats keep our order.
    bool same = loaded.size() == m_boats.size();
    for (std::size_t i = 0; same && i < loaded.size(); ++i) {
        same = std::find(m_boats.begin(), m_boats.end(), loaded[i]) != m_boats.end();
    }
    if (!same) m_boats.assign(loaded.begin(), loaded.end());
}

const std::vector<engine::Ref<BoatController>>& BoardShuffle::ListBoats() {
    SyncBoatList();
    return m_boats;
}

std::vector<BoatController*> BoardShuffle::ShuffleCandidates(BoatType size) {
    std::vector<BoatController*> out;
    for (const auto& ref : ListBoats()) {
        BoatController* boat = ref.get();
        if (!Present(boat) || boat->IsOutOfPacking || boat->CantControll || boat->BoatType != size) continue;
        out.push_back(boat);
    }
    return out;
}

// A swap needs two boats of one size: one small, one medium and one big give false, two small ones
// give true.
bool BoardShuffle::CanShuffle() {
    return std::any_of(kSizes.begin(), kSizes.end(), [this](BoatType size) { return ShuffleCandidates(size).size() >= 2; });
}

// ---- Shuffle -----------------------------------------------------------------------------------

void BoardShuffle::MixBoatsPosition(const std::any&) {
    SyncBoatList();
    // The three sizes and the release run side by side. A boat has one size, so no two of these
    // coroutines can draw the same boat.
    for (BoatType size : kSizes) StartCoroutine(ShuffleSize(size));
    StartCoroutine(FreeBoatsInOrder());
}

engine::Coroutine BoardShuffle::ShuffleSize(BoatType size) {
    co_await engine::WaitForSeconds(PairDelay);
    // Picked now, not when the booster was pressed: a boat that set off meanwhile keeps its way.
    std::vector<BoatController*> list = ShuffleCandidates(size);
    // An odd boat stays where it is: five candidates give 5 / 2 = 2 pairs. Zero or one give no
    // pass, so list[0] is not read from an empty list.
    const std::size_t pairs = list.size() / 2;
    for (std::size_t n = 0; n < pairs; ++n) {
        // The first boat draws a partner from the rest; starting at 1 keeps it from drawing
        // itself. With two boats left, the only valid index is 1.
        const int j = engine::Random::Range(1, static_cast<int>(list.size()));
        MixTwoBoats(*list[0], *list[static_cast<std::size_t>(j)]);
        // The partner goes first: erasing the front would shift it from j to j - 1.
        list.erase(list.begin() + j);
        list.erase(list.begin());
    }
}

engine::Coroutine BoardShuffle::FreeBoatsInOrder() {
    co_await engine::WaitForSeconds(PairDelay);
    SyncBoatList();
    // Larger z comes first, and boats of equal z keep their relative order. An emptied Ref counts
    // as z 0. The swaps happen SwapAfter later, so this sorts by the places held before them.
    std::stable_sort(m_boats.begin(), m_boats.end(), [](const engine::Ref<BoatController>& a, const engine::Ref<BoatController>& b) {
        const float za = a ? a->transform()->position().z : 0;
        const float zb = b ? b->transform()->position().z : 0;
        return za > zb;
    });
    // A copy, because the loop waits at each step and SyncBoatList may reassign m_boats meanwhile,
    // which would break the iteration.
    const std::vector<engine::Ref<BoatController>> order = m_boats;
    // Ten boats give 0.2 / 10 = 0.02 seconds per step; the empty case avoids dividing by zero.
    const float step = order.empty() ? 0 : FreeSpread / static_cast<float>(order.size());
    for (const auto& ref : order) {
        co_await engine::WaitForSeconds(step);
        if (BoatController* boat = ref.get()) boat->FreeBoat = true;
    }
}

void BoardShuffle::MixTwoBoats(BoatController& boat1, BoatController& boat2) {
    ShuffleStorm* storm = Storm();
    if (storm) {
        // Both landing places are read here, before either boat moves.
        storm->AddBoatToTarget(boat1, *boat2.transform());
        storm->AddBoatToTarget(boat2, *boat1.transform());
    }
    // Runs with or without a storm, and once per pair: SetNewPosition is called on boat1 alone,
    // with boat2 as its argument.
    StartCoroutine(SwapLater(&boat1, &boat2));
}

engine::Coroutine BoardShuffle::SwapLater(engine::Ref<BoatController> boat1, engine::Ref<BoatController> boat2) {
    co_await engine::WaitForSeconds(SwapAfter);
    if (boat1 && boat2) boat1->SetNewPosition(*boat2);
}

// ---- Pair removal ------------------------------------------------------------------------------

std::vector<BoatController*> BoardShuffle::RemoveCandidates() {
    std::vector<BoatController*> out;
    for (const auto& ref : ListBoats()) {
        if (Present(ref.get())) out.push_back(ref.get());
    }
    return out;
}

// Returns positions in CurrentSlotData, which hold only while the bar is unchanged;
// RemoveRandomCouple uses them straight away. Two icons with the same twin both count, which
// raises the chance of that kind.
std::vector<int> BoardShuffle::IconsWithTwin(const std::vector<BoatController*>& candidates) {
    std::vector<int> out;
    UISlotManager* bar = Bar();
    if (!bar) return out;
    const std::vector<UISlotManagerItem*> icons = bar->CurrentSlotData();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const BoatTargetDataModel& data = icons[i]->SlotData;
        if (data.BoatColor < 0) continue;
        const bool twin = std::any_of(candidates.begin(), candidates.end(), [&](const BoatController* b) {
            return b->BoatType == data.BoatType && b->GetBoatColor() == data.BoatColor;
        });
        if (twin) out.push_back(static_cast<int>(i));
    }
    return out;
}

// Follows the branches of RemoveRandomCouple without acting: with fewer than two free slots an
// icon's twin is required, otherwise one present boat is enough, since that method falls back to a
// single boat.
bool BoardShuffle::CanRemove() {
    const std::vector<BoatController*> candidates = RemoveCandidates();
    UISlotManager* bar = Bar();
    if (bar && bar->GetFreeSlot() < 2) return !IconsWithTwin(candidates).empty();
    return !candidates.empty();
}

void BoardShuffle::OnRemoveRandomCouple(const std::any&) {
    // Taken out and cleared before the removal, so one refund cannot serve two events. A
    // moved-from std::function need not be empty, hence the assignment. When a boat is taken, the
    // refund is dropped uncalled.
    std::function<void()> refund = std::move(m_refund);
    m_refund = {};
    if (RemoveRandomCouple()) return;
    // Nothing to take: the level comes back as the removal found it, and nothing is spent.
    if (LevelGameState::Get() != GameState::Ended) {
        PostEvent(this, Events::OnEnableButtonInGame);
        PostEvent(this, Events::CoupleBoatRemoved);
        LevelGameState::Set(GameState::Playing);
    }
    if (refund) refund();
}

// Tries a pair of one size and colour first, then a random single boat. With fewer than two free
// slots it takes neither way and looks only for a boat matching an icon in the bar. Each false is
// returned before anything has changed, so the caller can simply resume the level.
bool BoardShuffle::RemoveRandomCouple() {
    const std::vector<BoatController*> candidates = RemoveCandidates();
    MainGameController* controller = Controller();
    UISlotManager* bar = Bar();

    if (bar && bar->GetFreeSlot() < 2) {
        const std::vector<int> icons = IconsWithTwin(candidates);
        if (icons.empty()) return false;
        const int pick = icons[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(icons.size())))];
        const BoatTargetDataModel data = bar->CurrentSlotData()[static_cast<std::size_t>(pick)]->SlotData;
        // IconsWithTwin was given the same candidates, so the loop finds a match and twin is not
        // null afterwards.
        BoatController* twin = nullptr;
        for (BoatController* b : candidates) {
            if (b->BoatType == data.BoatType && b->GetBoatColor() == data.BoatColor) {
                twin = b;
                break;
            }
        }
        TakeOffBoard(*twin, true);
        if (controller) controller->AddRemoveBoat(twin->BoatOder);
        PostEvent(this, Events::FindAndRemoveCoupleBoat, 0);
        StartCoroutine(SendToBarLater(twin, ToBarAfter));
        return true;
    }

    std::array<BoatType, 3> sizes = kSizes;
    // Fisher-Yates mix: i = 2 swaps with one of 0 to 2, then i = 1 with 0 or 1. Draws of 0 and 1
    // turn Small, Medium, Big into Big, Medium, Small. The first size in this order that yields a
    // pair is used.
    for (int i = static_cast<int>(sizes.size()) - 1; i > 0; --i) {
        std::swap(sizes[static_cast<std::size_t>(i)], sizes[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
    }
    for (BoatType size : sizes) {
        std::vector<BoatController*> ofSize;
        for (BoatController* b : candidates) {
            if (b->BoatType == size && !b->IsOutOfPacking) ofSize.push_back(b);
        }
        for (std::size_t i = 0; i < ofSize.size(); ++i) {
            for (std::size_t k = i + 1; k < ofSize.size(); ++k) {
                BoatController* lower = ofSize[i];
                BoatController* upper = ofSize[k];
                const int colour = lower->GetBoatColor();
                // A negative colour number is a pirate's: it never pairs.
                if (colour < 0 || colour != upper->GetBoatColor()) continue;
                if (lower->transform()->position().z >= upper->transform()->position().z) continue;
                TakeOffBoard(*lower, false);
                // The second boat goes 0.5 seconds later and carries the isLast flag. Both boats
                // are reported to the controller now, without waiting for it.
                StartCoroutine(TakeLater(upper, SecondOfPair, true));
                if (controller) {
                    controller->AddRemoveBoat(lower->BoatOder);
                    controller->AddRemoveBoat(upper->BoatOder);
                }
                PostEvent(this, Events::FindAndRemoveCoupleBoat, 2);
                return true;
            }
        }
    }

    if (candidates.empty()) return false;
    BoatController* boat = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    TakeOffBoard(*boat, true);
    if (controller) controller->AddRemoveBoat(boat->BoatOder);
    PostEvent(this, Events::FindAndRemoveCoupleBoat, 0);
    StartCoroutine(SendToBarLater(boat, ToBarAfter));
    return true;
}

// Without a booster component the boat still crashes, just with no octopus or balloon.
void BoardShuffle::TakeOffBoard(BoatController& boat, bool isLast) {
    if (BoosterInGameController* booster = Booster()) {
        booster->OnTakeObjectRemove(boat, isLast);
    } else {
        boat.OnBoatCrash(true, isLast);
    }
}

engine::Coroutine BoardShuffle::TakeLater(engine::Ref<BoatController> boat, float delay, bool isLast) {
    co_await engine::WaitForSeconds(delay);
    if (BoatController* b = boat.get()) TakeOffBoard(*b, isLast);
}

engine::Coroutine BoardShuffle::SendToBarLater(engine::Ref<BoatController> boat, float delay) {
    // What the icon needs is read now: the boat is on its way back to the pool.
    const BoatController* b = boat.get();
    if (!b) co_return;
    const BoatType type = b->BoatType;
    const int colour = b->GetBoatColor();
    const glm::vec3 position = b->transform()->position();
    const int order = b->BoatOder;
    co_await engine::WaitForSeconds(delay);
    // Works from the copied values alone, so the boat may be reused or gone by now.
    if (MainGameController* controller = Controller()) controller->OnBoatOutParking(type, colour, position, order);
}

}  // namespace ostrivo
