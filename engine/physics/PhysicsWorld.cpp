#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/b2_dynamic_tree.h>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/physics/BoardShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactSet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {

// One collider in the world: its placed shape, its proxy in the tree, and what it was built from.
struct Entry {
    Collider* collider = nullptr;  // null for a free slot
    int proxy = -1;
    board::PlacedShape shape;
    // Each transform from the collider's up to the root with the version it had: a parent that
    // moves moves the collider too.
    std::vector<std::pair<const Transform*, unsigned>> pose;
    unsigned shapeVersion = 0;
    Rigidbody* body = nullptr;
    unsigned bodyEpoch = 0;
    std::uint64_t joined = 0;  // order of entry, for "the one that joined last"
    // Changed since the last pair pass (placed, body, trigger flag, or new): its pairs are
    // searched again; pairs of two unchanged colliders carry over as they were.
    bool changed = true;
    bool trigger = false;
    // The tree follows moves only when it is asked (queries and the pair search around a few
    // changed colliders); a step that sweeps needs no tree. `treeAt` is where the tree saw it.
    bool treeStale = false;
    b2Vec2 treeAt{0, 0};

    // Only triggers and bodies report anything; the rest are found from their side.
    bool reports() const { return body || collider->isTrigger(); }
};

enum class PoseChange { None, Moved, Reparented };

// Brings the pose stamp up to date: moved when a version differed, reparented when the chain did.
PoseChange UpdatePose(Entry& e) {
    const Transform* t = e.collider->transform();
    std::size_t i = 0;
    PoseChange change = PoseChange::None;
    for (const Transform* p = t; p; p = p->parent(), ++i) {
        if (i >= e.pose.size() || e.pose[i].first != p) {
            change = PoseChange::Reparented;
            break;
        }
        if (e.pose[i].second != p->version()) change = PoseChange::Moved;
    }
    if (change == PoseChange::None && i != e.pose.size()) change = PoseChange::Reparented;
    if (change == PoseChange::None) return change;
    e.pose.clear();  // keeps its capacity
    for (const Transform* p = t; p; p = p->parent()) e.pose.emplace_back(p, p->version());
    return change;
}

bool SamePlace(const board::PlacedShape& x, const board::PlacedShape& y) {
    return x.xf.p == y.xf.p && x.xf.q.s == y.xf.q.s && x.xf.q.c == y.xf.q.c && x.aabb.lowerBound == y.aabb.lowerBound &&
           x.aabb.upperBound == y.aabb.upperBound && x.height == y.height;
}

// With at least one collider in this many changed, one sweep over every box finds their pairs
// sooner than a tree query around each changed one.
constexpr std::size_t kSweepShare = 8;

void* SlotData(int slot) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(slot)); }

template <class F>
struct TreeQuery {
    F fn;
    bool QueryCallback(int32 proxy) { return fn(proxy); }
};
template <class F>
TreeQuery(F) -> TreeQuery<F>;

template <class F>
struct TreeRay {
    F fn;
    float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
        fn(proxy);
        return input.maxFraction;  // keep going: every hit is wanted
    }
};
template <class F>
TreeRay(F) -> TreeRay<F>;

ContactPoint Flipped(ContactPoint p) {
    p.normal = -p.normal;
    return p;
}

}  // namespace

struct PhysicsWorld::State {
    b2DynamicTree tree;
    std::vector<Entry> entries;
    std::vector<int> freeSlots;
    bool treeStale = false;  // some entry's tree place lags behind its shape
    // Live entries' boxes by their left edge, for the sweep; kept between steps, where they stay
    // nearly sorted, and made again when colliders come or go.
    struct SweepBox {
        float left, right, bottom, top;
        int slot;
        bool changed;
    };
    std::vector<SweepBox> sweep;
    bool sweepOrderStale = true;
    ContactSet contacts;
    std::vector<PairContact> touching;  // kept between steps for their capacity
    std::vector<ContactEvent> events;
    unsigned bodyEpoch = 1;
    std::uint64_t joined = 0;

    // Moves the tree places of shapes that moved since the tree last saw them.
    void SyncTree() {
        if (!treeStale) return;
        for (Entry& e : entries) {
            if (!e.collider || !e.treeStale) continue;
            tree.MoveProxy(e.proxy, e.shape.aabb, e.shape.xf.p - e.treeAt);
            e.treeAt = e.shape.xf.p;
            e.treeStale = false;
        }
        treeStale = false;
    }

    // Calls meet(x, y) once for every two live entries whose boxes overlap (edges touching count,
    // as b2TestOverlap has it) with at least one of them changed.
    template <class Meet>
    void SweepChangedPairs(Meet meet) {
        if (sweepOrderStale) {
            sweep.clear();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].collider) sweep.push_back(SweepBox{0, 0, 0, 0, static_cast<int>(i), false});
            }
        }
        for (SweepBox& box : sweep) {
            const Entry& e = entries[static_cast<std::size_t>(box.slot)];
            box.left = e.shape.aabb.lowerBound.x;
            box.right = e.shape.aabb.upperBound.x;
            box.bottom = e.shape.aabb.lowerBound.y;
            box.top = e.shape.aabb.upperBound.y;
            box.changed = e.changed;
        }
        if (sweepOrderStale) {
            std::sort(sweep.begin(), sweep.end(), [](const SweepBox& x, const SweepBox& y) { return x.left < y.left; });
            sweepOrderStale = false;
        } else {
            // Boxes move a little between steps: insertion sort is near linear here.
            for (std::size_t i = 1; i < sweep.size(); ++i) {
                const SweepBox box = sweep[i];
                std::size_t j = i;
                for (; j > 0 && sweep[j - 1].left > box.left; --j) sweep[j] = sweep[j - 1];
                sweep[j] = box;
            }
        }
        const std::size_t n = sweep.size();
        for (std::size_t i = 0; i < n; ++i) {
            const SweepBox& a = sweep[i];
            for (std::size_t j = i + 1; j < n; ++j) {
                const SweepBox& b = sweep[j];
                if (b.left > a.right) break;
                if (!a.changed && !b.changed) continue;
                if (b.bottom > a.top || a.bottom > b.top) continue;
                meet(entries[static_cast<std::size_t>(a.slot)], entries[static_cast<std::size_t>(b.slot)]);
            }
        }
    }

    int SlotOf(int proxy) const { return static_cast<int>(reinterpret_cast<std::intptr_t>(tree.GetUserData(proxy))); }
    const Entry& EntryOf(int proxy) const { return entries[static_cast<std::size_t>(SlotOf(proxy))]; }

    // Colliders touching the probe that pass the filter, in the order they joined.
    template <class Filter>
    std::vector<Collider*> Overlapping(const board::PlacedShape& probe, Filter passes) const {
        std::vector<std::pair<std::uint64_t, Collider*>> found;
        TreeQuery query{[&](int32 proxy) {
            const Entry& e = EntryOf(proxy);
            board::Manifold m;
            if (passes(*e.collider) && b2TestOverlap(probe.aabb, e.shape.aabb) && board::Touch(probe, e.shape, m)) {
                found.emplace_back(e.joined, e.collider);
            }
            return true;
        }};
        tree.Query(&query, probe.aabb);
        std::sort(found.begin(), found.end());
        std::vector<Collider*> out;
        out.reserve(found.size());
        for (const auto& f : found) out.push_back(f.second);
        return out;
    }
};

PhysicsWorld::PhysicsWorld() : m_state(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (Entry& e : m_state->entries) {
        if (!e.collider) continue;
        e.collider->m_world = nullptr;
        e.collider->m_entry = -1;
    }
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.m_world == this) return;
    if (collider.m_world) collider.m_world->Unregister(collider);
    State& s = *m_state;
    int slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<int>(s.entries.size());
        s.entries.emplace_back();
    }
    Entry& e = s.entries[static_cast<std::size_t>(slot)];
    e.collider = &collider;
    e.pose.clear();
    UpdatePose(e);
    e.shape = board::PlaceCollider(collider);
    e.shapeVersion = collider.shapeVersion();
    e.body = collider.attachedRigidbody();
    e.bodyEpoch = s.bodyEpoch;
    e.joined = ++s.joined;
    e.changed = true;
    e.trigger = collider.isTrigger();
    e.proxy = s.tree.CreateProxy(e.shape.aabb, SlotData(slot));
    e.treeStale = false;
    e.treeAt = e.shape.xf.p;
    s.sweepOrderStale = true;
    collider.m_world = this;
    collider.m_entry = slot;
    ++collider.m_registration;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.m_world != this) return;
    State& s = *m_state;
    const int slot = collider.m_entry;
    Entry& e = s.entries[static_cast<std::size_t>(slot)];
    s.tree.DestroyProxy(e.proxy);
    e.collider = nullptr;
    e.proxy = -1;
    e.body = nullptr;
    e.pose.clear();
    e.treeStale = false;
    s.freeSlots.push_back(slot);
    s.sweepOrderStale = true;
    s.contacts.Forget(collider.serial());
    collider.m_world = nullptr;
    collider.m_entry = -1;
    ++collider.m_registration;  // events still buffered for it are stale now
}

void PhysicsWorld::BodiesChanged() { ++m_state->bodyEpoch; }

void PhysicsWorld::SyncTransforms() {
    SyncShapes();
    m_state->SyncTree();
}

void PhysicsWorld::SyncShapes() {
    State& s = *m_state;
    for (Entry& e : s.entries) {
        if (!e.collider) continue;
        const PoseChange change = UpdatePose(e);
        if (change != PoseChange::None || e.shapeVersion != e.collider->shapeVersion()) {
            const board::PlacedShape placed = board::PlaceCollider(*e.collider);
            // A pose stamp can change with the board pose standing still (a display bobbing above
            // it, a value set to what it was): such a shape keeps its place in the tree.
            if (e.shapeVersion != e.collider->shapeVersion() || !SamePlace(placed, e.shape)) {
                e.shape = placed;
                e.shapeVersion = e.collider->shapeVersion();
                e.treeStale = true;
                s.treeStale = true;
                e.changed = true;
            }
        }
        // Only a new parent chain or a body coming or going changes which body a collider has.
        if (change == PoseChange::Reparented || e.bodyEpoch != s.bodyEpoch) {
            Rigidbody* body = e.collider->attachedRigidbody();
            if (body != e.body) e.changed = true;
            e.body = body;
            e.bodyEpoch = s.bodyEpoch;
        }
    }
}

void PhysicsWorld::OnInputRead() { m_picker.Process(*this, Engine::Current().input()); }

void PhysicsWorld::OnPhysicsStep() {
    SyncShapes();
    FindTouchingPairs();
    m_state->contacts.Step(m_state->touching, m_state->events);
    Deliver();
}

void PhysicsWorld::FindTouchingPairs() {
    State& s = *m_state;
    s.touching.clear();
    for (Entry& e : s.entries) {
        if (e.collider && e.trigger != e.collider->isTrigger()) {
            e.trigger = e.collider->isTrigger();
            e.changed = true;
        }
    }
    auto changed = [&](const Collider* c) { return s.entries[static_cast<std::size_t>(c->m_entry)].changed; };
    for (const PairContact& pair : s.contacts.pairs()) {
        if (!changed(pair.colliderA) && !changed(pair.colliderB)) s.touching.push_back(pair);
    }
    // A pair is looked at from a reporting side, the one made first when both report, exactly as
    // a full search would, so that the contact it finds is the same.
    auto look = [&](const Entry& self, const Entry& other) {
        if (!b2TestOverlap(self.shape.aabb, other.shape.aabb)) return;
        if (self.collider->gameObject() == other.collider->gameObject()) return;
        if (self.body && self.body == other.body) return;
        board::Manifold m;
        if (!board::Touch(self.shape, other.shape, m)) return;
        const bool selfFirst = self.collider->serial() < other.collider->serial();
        PairContact pair;
        pair.a = std::min(self.collider->serial(), other.collider->serial());
        pair.b = std::max(self.collider->serial(), other.collider->serial());
        pair.colliderA = selfFirst ? self.collider : other.collider;
        pair.colliderB = selfFirst ? other.collider : self.collider;
        pair.kind = (self.collider->isTrigger() || other.collider->isTrigger()) ? PairKind::Trigger : PairKind::Collision;
        pair.count = m.count;
        const float y = 0.5f * (self.shape.height + other.shape.height);
        const b2Vec2 n = selfFirst ? m.normal : -m.normal;  // from a to b
        for (int k = 0; k < m.count; ++k) {
            pair.points[static_cast<std::size_t>(k)] =
                ContactPoint{board::FromPlane(m.points[k], y), board::FromPlane(n, 0), m.separations[k]};
        }
        s.touching.push_back(pair);
    };
    // Both ways look at each pair with a changed side once, from the side the rule above names.
    auto meet = [&](const Entry& x, const Entry& y) {
        const bool xReports = x.reports();
        const bool yReports = y.reports();
        if (xReports && yReports) {
            if (x.collider->serial() < y.collider->serial()) {
                look(x, y);
            } else {
                look(y, x);
            }
        } else if (xReports) {
            look(x, y);
        } else if (yReports) {
            look(y, x);
        }
    };
    std::size_t live = 0, changedCount = 0;
    for (const Entry& e : s.entries) {
        if (!e.collider) continue;
        ++live;
        changedCount += e.changed;
    }
    if (changedCount * kSweepShare >= live) {
        s.SweepChangedPairs(meet);
    } else if (changedCount > 0) {
        s.SyncTree();
        for (std::size_t i = 0; i < s.entries.size(); ++i) {
            const Entry& mine = s.entries[i];
            if (!mine.collider || !mine.changed) continue;
            TreeQuery query{[&](int32 proxy) {
                const int slot = s.SlotOf(proxy);
                if (static_cast<std::size_t>(slot) == i) return true;
                const Entry& other = s.entries[static_cast<std::size_t>(slot)];
                // Two changed colliders meet once, from the one made first.
                if (other.changed && other.collider->serial() < mine.collider->serial()) return true;
                meet(mine, other);
                return true;
            }};
            s.tree.Query(&query, mine.shape.aabb);
        }
    }
    for (Entry& e : s.entries) e.changed = false;
}

namespace {

void CallHook(Component& c, const ContactEvent& e, const Collision* collision, Collider& other) {
    if (e.kind == PairKind::Collision) {
        switch (e.phase) {
            case ContactPhase::Enter: c.OnCollisionEnter(*collision); break;
            case ContactPhase::Stay: c.OnCollisionStay(*collision); break;
            case ContactPhase::Exit: c.OnCollisionExit(*collision); break;
        }
    } else {
        switch (e.phase) {
            case ContactPhase::Enter: c.OnTriggerEnter(other); break;
            case ContactPhase::Stay: c.OnTriggerStay(other); break;
            case ContactPhase::Exit: c.OnTriggerExit(other); break;
        }
    }
}

}  // namespace

void PhysicsWorld::Deliver() {
    State& s = *m_state;
    std::vector<ContactEvent> events;
    events.swap(s.events);
    // Stale once either collider left the world (or was destroyed) after the pair pass.
    auto live = [this](const ContactEvent& e) {
        const Collider* a = e.a.get();
        const Collider* b = e.b.get();
        return a && b && a->m_world == this && b->m_world == this && a->registration() == e.registrationA &&
               b->registration() == e.registrationB;
    };
    std::vector<Ref<Component>> targets;
    for (const ContactEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            if (!live(e)) break;
            Collider& self = side == 0 ? *e.a : *e.b;
            Collider& other = side == 0 ? *e.b : *e.a;
            GameObject* go = self.gameObject();
            if (!go || go->destroying()) continue;
            Collision collision;
            if (e.kind == PairKind::Collision) {
                collision.collider = &other;
                collision.gameObject = other.gameObject();
                collision.transform = other.transform();
                collision.rigidbody = s.entries[static_cast<std::size_t>(other.m_entry)].body;
                collision.contacts.reserve(static_cast<std::size_t>(e.count));
                for (int k = 0; k < e.count; ++k) {
                    const ContactPoint& p = e.points[static_cast<std::size_t>(k)];
                    // Stored normals point from a to b, into b.
                    collision.contacts.push_back(side == 0 ? Flipped(p) : p);
                }
            }
            targets.clear();
            for (const auto& c : go->components()) {
                if (c->IsBehaviour()) targets.emplace_back(c.get());
            }
            for (const Ref<Component>& ref : targets) {
                Component* c = ref.get();
                if (!c || !live(e) || go->destroying()) continue;
                Engine::Guarded(go, [&] { CallHook(*c, e, &collision, other); });
            }
        }
    }
    // Hand the buffer back for its capacity, unless a callback stepped the world meanwhile.
    events.clear();
    if (s.events.empty()) s.events.swap(events);
}

bool PhysicsWorld::Passes(const Collider& collider, int layerMask, QueryTriggers triggers) const {
    if (triggers == QueryTriggers::Ignore && collider.isTrigger()) return false;
    const int layer = collider.gameObject()->layer();
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    b2Vec2 dir = board::ToPlane(direction);
    if (!(dir.Normalize() > 0) || !(maxDistance > 0)) return hits;
    SyncTransforms();
    State& s = *m_state;
    const float reach = std::min(maxDistance, kMaxRayLength);
    const b2Vec2 from = board::ToPlane(origin);
    std::vector<std::pair<RaycastHit, std::uint64_t>> found;
    TreeRay ray{[&](int32 proxy) {
        const Entry& e = s.EntryOf(proxy);
        if (!Passes(*e.collider, layerMask, triggers)) return;
        float distance;
        b2Vec2 normal;
        if (!board::RayCast(e.shape, from, dir, reach, distance, normal)) return;
        RaycastHit hit;
        hit.collider = e.collider;
        hit.point = board::FromPlane(from + distance * dir, origin.y);
        hit.normal = board::FromPlane(normal, 0);
        hit.distance = distance;
        found.emplace_back(hit, e.joined);
    }};
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = from + reach * dir;
    input.maxFraction = 1;
    s.tree.RayCast(&ray, input);
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        return x.first.distance != y.first.distance ? x.first.distance < y.first.distance : x.second < y.second;
    });
    hits.reserve(found.size());
    for (const auto& f : found) hits.push_back(f.first);
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, float heading,
                                                int layerMask, QueryTriggers triggers) {
    SyncTransforms();
    const board::PlacedShape probe = board::PlaceBox(board::ToPlane(center), heading, std::fabs(halfExtents.x),
                                                     std::fabs(halfExtents.z), center.y);
    return m_state->Overlapping(probe, [&](const Collider& c) { return Passes(c, layerMask, triggers); });
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(const glm::vec3& center, float radius, int layerMask,
                                                   QueryTriggers triggers) {
    SyncTransforms();
    const board::PlacedShape probe = board::PlaceCircle(board::ToPlane(center), std::fabs(radius), center.y);
    return m_state->Overlapping(probe, [&](const Collider& c) { return Passes(c, layerMask, triggers); });
}

Collider* PhysicsWorld::TopmostSolidAt(const glm::vec3& point) {
    SyncTransforms();
    State& s = *m_state;
    const b2Vec2 p = board::ToPlane(point);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    const Entry* best = nullptr;
    float bestY = 0;
    TreeQuery query{[&](int32 proxy) {
        const Entry& e = s.EntryOf(proxy);
        if (e.collider->isTrigger() || !board::ContainsPoint(e.shape, p)) return true;
        const float y = e.collider->transform()->position().y;
        if (!best || y > bestY || (y == bestY && e.joined > best->joined)) {
            best = &e;
            bestY = y;
        }
        return true;
    }};
    s.tree.Query(&query, box);
    return best ? best->collider : nullptr;
}

}  // namespace engine
