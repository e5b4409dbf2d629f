#pragma once
// Internal to engine/physics: which pairs touch from one step to the next.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/runtime/Object.h"

namespace engine {

class Collider;

enum class PairKind : std::uint8_t { Collision, Trigger };
enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

// A touching pair found in one step. `a` has the lower serial; contact normals point from a to b.
struct PairContact {
    std::uint64_t a = 0, b = 0;
    Collider* colliderA = nullptr;
    Collider* colliderB = nullptr;
    PairKind kind = PairKind::Collision;
    int count = 0;
    std::array<ContactPoint, 2> points;
};

// One callback to deliver to both sides of a pair. The registrations are the colliders' entries
// into the world at the time of the step: an event whose collider left the world since is stale.
struct ContactEvent {
    PairKind kind = PairKind::Collision;
    ContactPhase phase = ContactPhase::Enter;
    Ref<Collider> a, b;
    unsigned registrationA = 0, registrationB = 0;
    int count = 0;
    std::array<ContactPoint, 2> points;
};

// Remembers the pairs touching at the last step and turns this step's pairs into enter, stay
// and exit. A pair whose kind changed (a trigger flag or a body came or went) exits as the old
// kind and enters as the new one. Events come out in pair order, so runs repeat exactly.
class ContactSet {
public:
    void Step(std::vector<PairContact>& touching, std::vector<ContactEvent>& events);
    // Drops every pair of a collider without events.
    void Forget(std::uint64_t serial);
    std::size_t size() const { return m_pairs.size(); }
    // The pairs touching at the last step, by (a, b).
    const std::vector<PairContact>& pairs() const { return m_pairs; }

private:
    std::vector<PairContact> m_pairs;  // sorted by (a, b)
};

}  // namespace engine
