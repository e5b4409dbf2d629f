#pragma once
#include <vector>

#include "level/matchbar/BoatFlyToTarget.h"

namespace ostrivo {

// The match bar's rules without its pictures: the icons it holds in bar order, how many slots they
// take and how many it has. An arrival takes the place right after its twin (the two then merge
// and leave) or the next free slot; a lone arrival that takes the last slot fills the bar. The
// view (UISlotManager) keeps one icon per entry, in the same order.
class MatchBarRules {
public:
    static constexpr int BaseSlotCount = 5;
    static constexpr int MaxSlotCount = 6;

    // Where an arrival went.
    struct Arrival {
        int index = 0;     // its place in the bar
        int twin = -1;     // its twin's place, or -1 when it came alone
        bool fills = false;  // alone, and the bar is full with it
    };
    // What the bar signals after a lone arrival.
    enum class Warning { None, BarNearlyFull, OneSlotLeft, BarFull };

    // The place of the first icon that pairs with `icon`, or -1 (always -1 for a pirate).
    int TwinOf(const BoatTargetDataModel& icon) const;
    Arrival Insert(const BoatTargetDataModel& icon);
    // A twin insertion at `index` merged: it and the icon before it leave.
    void RemovePair(int index);
    // Removes the entry at `index` (an icon that went missing) without touching the slot count;
    // Compact() sets the count from what is left.
    void RemoveAt(int index);
    // Every icon takes the slot of its place: the count follows the list.
    void Compact();
    // The revival: the last `count` icons go (their boats are back on the board).
    void RemoveLast(int count);
    // A fresh start: an empty bar of five slots.
    void Reset();
    // One more slot, up to six; false when the bar has six already.
    bool AddSlot();

    Warning WarningAfterArrival() const;

    const std::vector<BoatTargetDataModel>& Icons() const { return m_icons; }
    int MaxSlots() const { return m_maxSlots; }
    void SetMaxSlots(int value) { m_maxSlots = value; }
    // Slots taken: a twin shares its partner's slot until the two leave.
    int Occupied() const { return m_occupied; }
    int FreeSlots() const { return m_maxSlots - static_cast<int>(m_icons.size()); }
    bool IsFull() const { return FreeSlots() == 0; }

private:
    std::vector<BoatTargetDataModel> m_icons;
    int m_maxSlots = BaseSlotCount;
    int m_occupied = 0;
};

}  // namespace ostrivo
