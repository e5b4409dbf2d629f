/*
 * Compares the pairs touching now with those of the previous step and emits Enter, Stay and Exit
 * events. Step walks two lists sorted by serials, like a merge, then keeps the new one for next
 * time. Exit events read the stored collider pointers, so Forget must drop a collider's pairs
 * before it is destroyed; it emits nothing.
 */
#include "engine/physics/ContactSet.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {
namespace {

bool KeyLess(const PairContact& x, const PairContact& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
bool SameKey(const PairContact& x, const PairContact& y) { return x.a == y.a && x.b == y.b; }

ContactEvent MakeEvent(const PairContact& pair, ContactPhase phase) {
    ContactEvent e;
    e.kind = pair.kind;
    e.phase = phase;
    e.a = pair.colliderA;
    e.b = pair.colliderB;
    e.registrationA = pair.colliderA->registration();
    e.registrationB = pair.colliderB->registration();
    if (phase != ContactPhase::Exit) {
        e.count = pair.count;
        e.points = pair.points;
    }
    return e;
}

}  // namespace

void ContactSet::Step(std::vector<PairContact>& touching, std::vector<ContactEvent>& events) {
    std::sort(touching.begin(), touching.end(), KeyLess);
    // unique removes only neighbouring repeats, so it relies on the sort.
    touching.erase(std::unique(touching.begin(), touching.end(), SameKey), touching.end());
    std::size_t i = 0, j = 0;
    while (i < m_pairs.size() || j < touching.size()) {
        // Old pairs (1,2), (1,3) against new pairs (1,3), (2,4) give Exit, Stay, Enter in that
        // order.
        if (j == touching.size() || (i < m_pairs.size() && KeyLess(m_pairs[i], touching[j]))) {
            events.push_back(MakeEvent(m_pairs[i++], ContactPhase::Exit));
        } else if (i == m_pairs.size() || KeyLess(touching[j], m_pairs[i])) {
            events.push_back(MakeEvent(touching[j++], ContactPhase::Enter));
        } else {
            if (m_pairs[i].kind == touching[j].kind) {
                events.push_back(MakeEvent(touching[j], ContactPhase::Stay));
            } else {
                // A pair whose kind changed ends under the old kind before it begins under the new
                // one.
                events.push_back(MakeEvent(m_pairs[i], ContactPhase::Exit));
                events.push_back(MakeEvent(touching[j], ContactPhase::Enter));
            }
            ++i, ++j;
        }
    }
    // The caller gets its vector back empty.
    m_pairs.swap(touching);
    touching.clear();
}

void ContactSet::Forget(std::uint64_t serial) {
    // Erasing keeps the remaining order, which the next Step's merge depends on.
    std::erase_if(m_pairs, [serial](const PairContact& p) { return p.a == serial || p.b == serial; });
}

}  // namespace engine
