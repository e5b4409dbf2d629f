/*
 * Keeps the icon list and the count of taken slots, which differ while a pair waits to merge: a
 * twin joins the list but takes no slot. Insert() places an arrival, RemovePair() later takes the
 * merged two out, and Compact() brings the count back in line with the list.
 */
#include "level/matchbar/MatchBarRules.h"

#include <algorithm>

namespace ostrivo {

int MatchBarRules::TwinOf(const BoatTargetDataModel& icon) const {
    if (icon.BoatColor < 0) return -1;
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        if (IsTwin(m_icons[i], icon)) return static_cast<int>(i);
    }
    return -1;
}

MatchBarRules::Arrival MatchBarRules::Insert(const BoatTargetDataModel& icon) {
    Arrival arrival;
    arrival.twin = TwinOf(icon);
    if (arrival.twin >= 0) {
        arrival.index = arrival.twin + 1;
        m_icons.insert(m_icons.begin() + arrival.index, icon);
        return arrival;
    }
    arrival.index = static_cast<int>(m_icons.size());
    m_icons.push_back(icon);
    ++m_occupied;
    arrival.fills = m_occupied >= m_maxSlots;
    return arrival;
}

void MatchBarRules::RemovePair(int index) {
    if (index < 1 || index >= static_cast<int>(m_icons.size())) return;
    // Two icons leave but one slot is freed, because the twin never added to the count. For index
    // 2 the erase covers places 1 and 2.
    m_icons.erase(m_icons.begin() + (index - 1), m_icons.begin() + index + 1);
    --m_occupied;
}

void MatchBarRules::RemoveAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_icons.size())) return;
    m_icons.erase(m_icons.begin() + index);
}

void MatchBarRules::Compact() { m_occupied = static_cast<int>(m_icons.size()); }

void MatchBarRules::RemoveLast(int count) {
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), m_icons.size());
    m_icons.resize(m_icons.size() - n);
}

void MatchBarRules::Reset() {
    m_icons.clear();
    m_occupied = 0;
    m_maxSlots = BaseSlotCount;
}

bool MatchBarRules::AddSlot() {
    if (m_maxSlots > BaseSlotCount) return false;
    m_maxSlots += 1;
    return true;
}

MatchBarRules::Warning MatchBarRules::WarningAfterArrival() const {
    // The order matters: with five slots, four taken would also pass the next test. OneSlotLeft
    // shows at five of six.
    if (m_occupied == 4) return Warning::BarNearlyFull;
    if (m_maxSlots == m_occupied + 1) return Warning::OneSlotLeft;
    if (m_occupied >= m_maxSlots) return Warning::BarFull;
    return Warning::None;
}

}  // namespace ostrivo
