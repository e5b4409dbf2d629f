#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;
constexpr Body kKinematic{true, false};
constexpr Body kTrigger{false, true};

Lines Both(const std::string& event) {
    return {"boat." + event + "(rock)", "rock." + event + "(boat)"};
}

// One step of a scripted sequence: what the test does, then what both sides hear in that step.
struct SequenceStep {
    const char* what;
    std::function<void(GameObject* boat, GameObject* rock)> act;
    Lines heard;
};

TEST_F(PhysicsTest, ContactSequenceFollowsTouchingAndEnablingStepByStep) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    GameObject* rock = Box("rock", {3, 0, 0});
    auto moveBoat = [](float x) { return [x](GameObject* b, GameObject*) { b->transform()->SetPosition({x, 0, 0}); }; };
    auto rockCollider = [](bool on) { return [on](GameObject*, GameObject* r) { r->GetComponent<Collider>()->SetEnabled(on); }; };
    const std::vector<SequenceStep> steps{
        {"apart", [](GameObject*, GameObject*) {}, {}},
        {"overlapping", moveBoat(2.2f), Both("CollisionEnter")},
        {"still overlapping", [](GameObject*, GameObject*) {}, Both("CollisionStay")},
        {"faces exactly touching", moveBoat(2.0f), Both("CollisionStay")},
        {"gap wider than the skin", moveBoat(1.9985f), Both("CollisionExit")},
        {"gap within the skin", moveBoat(1.9995f), Both("CollisionEnter")},
        {"rock collider off: no exit", rockCollider(false), {}},
        {"stays off", [](GameObject*, GameObject*) {}, {}},
        {"back on while overlapping: enters again", rockCollider(true), Both("CollisionEnter")},
        {"boat object deactivated", [](GameObject* b, GameObject*) { b->SetActive(false); }, {}},
        {"boat object back", [](GameObject* b, GameObject*) { b->SetActive(true); }, Both("CollisionEnter")},
        {"off and on between two steps: enters again",
         [](GameObject*, GameObject* r) {
             r->GetComponent<Collider>()->SetEnabled(false);
             r->GetComponent<Collider>()->SetEnabled(true);
         },
         Both("CollisionEnter")},
        {"rock turns trigger",
         [](GameObject*, GameObject* r) { r->GetComponent<Collider>()->SetIsTrigger(true); },
         {"boat.CollisionExit(rock)", "rock.CollisionExit(boat)", "boat.TriggerEnter(rock)", "rock.TriggerEnter(boat)"}},
        {"trigger stays", [](GameObject*, GameObject*) {}, Both("TriggerStay")},
        {"rock solid again, boat loses its body",
         [](GameObject* b, GameObject* r) {
             r->GetComponent<Collider>()->SetIsTrigger(false);
             DestroyImmediate(b->GetComponent<Rigidbody>());
         },
         Both("TriggerExit")},
        {"two static solids report nothing", [](GameObject*, GameObject*) {}, {}},
    };
    for (const SequenceStep& s : steps) {
        s.act(boat, rock);
        EXPECT_EQ(StepAndTake(), s.heard) << s.what;
    }
}

// Which pairs report what, after one step with the two shapes overlapping.
struct PairRule {
    const char* what;
    Body first, second;
    bool secondIsChildOfFirst;
    Lines heard;
};

TEST_F(PhysicsTest, PairKindDependsOnBodiesAndTriggers) {
    const std::vector<PairRule> rules{
        {"static and static", {}, {}, false, {}},
        {"body and static", kKinematic, {}, false, {"a.CollisionEnter(b)", "b.CollisionEnter(a)"}},
        {"static and body", {}, kKinematic, false, {"a.CollisionEnter(b)", "b.CollisionEnter(a)"}},
        {"non-kinematic body", {true, false, false}, {}, false, {"a.CollisionEnter(b)", "b.CollisionEnter(a)"}},
        {"trigger and static", kTrigger, {}, false, {"a.TriggerEnter(b)", "b.TriggerEnter(a)"}},
        {"body and trigger", kKinematic, kTrigger, false, {"a.TriggerEnter(b)", "b.TriggerEnter(a)"}},
        {"trigger and trigger", kTrigger, kTrigger, false, {"a.TriggerEnter(b)", "b.TriggerEnter(a)"}},
        {"child collider of the same body", kKinematic, {}, true, {}},
        {"child trigger of the same body", kKinematic, kTrigger, true, {}},
    };
    for (const PairRule& r : rules) {
        GameObject* a = Box("a", {0, 0, 0}, glm::vec3(1), 0, r.first);
        GameObject* b = Box("b", {0.5f, 0, 0}, glm::vec3(1), 0, r.second);
        if (r.secondIsChildOfFirst) b->transform()->SetParent(a->transform());
        EXPECT_EQ(StepAndTake(), r.heard) << r.what;
        DestroyImmediate(r.secondIsChildOfFirst ? a : b);
        if (!r.secondIsChildOfFirst) DestroyImmediate(a);
    }
}

TEST_F(PhysicsTest, CollidersOfOneObjectNeverPair) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    boat->AddComponent<BoxCollider>()->SetIsTrigger(true);
    EXPECT_EQ(StepAndTake(), Lines{});
}

// The receiver's normal points from the other collider into the receiver.
struct NormalCase {
    const char* what;
    bool firstIsCircle, secondIsCircle;
    glm::vec3 secondPosition;
    glm::vec3 normalOnFirst;
    float separation;
};

TEST_F(PhysicsTest, ContactNormalPointsIntoEachReceiver) {
    const std::vector<NormalCase> cases{
        {"boxes along +x", false, false, {0.9f, 0, 0}, {-1, 0, 0}, -0.1f},
        {"boxes along -z", false, false, {0, 0, -0.8f}, {0, 0, 1}, -0.2f},
        {"circle made first, box second", true, false, {0.9f, 0, 0}, {-1, 0, 0}, -0.1f},
        {"box made first, circle second", false, true, {0, 0, 0.95f}, {0, 0, -1}, -0.05f},
        {"circles", true, true, {0.6f, 0, 0.8f}, {-0.6f, 0, -0.8f}, 0.0f},
    };
    for (const NormalCase& c : cases) {
        GameObject* first = c.firstIsCircle ? Circle("a", {0, 0, 0}, 0.5f, kKinematic)
                                            : Box("a", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
        GameObject* second = c.secondIsCircle ? Circle("b", c.secondPosition, 0.5f) : Box("b", c.secondPosition);
        Step();
        const Collision& onFirst = RecorderOf(first)->lastCollision;
        const Collision& onSecond = RecorderOf(second)->lastCollision;
        ASSERT_GT(onFirst.contactCount(), 0) << c.what;
        ASSERT_EQ(onFirst.contactCount(), onSecond.contactCount()) << c.what;
        EXPECT_EQ(onFirst.gameObject, second) << c.what;
        EXPECT_EQ(onSecond.collider, ColliderOf(first)) << c.what;
        for (int i = 0; i < onFirst.contactCount(); ++i) {
            const ContactPoint& p = onFirst.GetContact(i);
            EXPECT_NEAR(p.normal.x, c.normalOnFirst.x, 1e-4f) << c.what;
            EXPECT_NEAR(p.normal.z, c.normalOnFirst.z, 1e-4f) << c.what;
            EXPECT_NEAR(p.separation, c.separation, 1e-4f) << c.what;
            const ContactPoint& q = onSecond.GetContact(i);
            EXPECT_NEAR(q.normal.x, -c.normalOnFirst.x, 1e-4f) << c.what;
            EXPECT_NEAR(q.normal.z, -c.normalOnFirst.z, 1e-4f) << c.what;
            EXPECT_EQ(q.point, p.point) << c.what;
        }
        EXPECT_EQ(onFirst.relativeVelocity, glm::vec3(0));
        DestroyImmediate(first);
        DestroyImmediate(second);
    }
}

TEST_F(PhysicsTest, ContactPointsLieMidwayBetweenTheFacesAndExitCarriesNone) {
    GameObject* boat = Box("boat", {0, 0, 0}, {1, 1, 2}, 0, kKinematic);
    GameObject* rock = Box("rock", {0.9f, 0, 0.5f});
    Step();
    const Collision& c = RecorderOf(boat)->lastCollision;
    ASSERT_EQ(c.contactCount(), 2);
    float minZ = 10, maxZ = -10;
    for (const ContactPoint& p : c.contacts) {
        EXPECT_NEAR(p.point.x, 0.45f, 1e-4f);  // boat's face at 0.5, rock's at 0.4
        minZ = std::min(minZ, p.point.z);
        maxZ = std::max(maxZ, p.point.z);
    }
    EXPECT_NEAR(minZ, 0.0f, 2e-3f);  // where the faces overlap: z 0 .. 1
    EXPECT_NEAR(maxZ, 1.0f, 2e-3f);
    rock->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(RecorderOf(boat)->lastCollision.contactCount(), 0);
    EXPECT_EQ(m_log.back(), "rock.CollisionExit(boat)");
}

// Boats turn about the vertical axis: heading h faces (sin h, 0, cos h).
struct HeadingCase {
    float heading;
    glm::vec3 rock;
    bool touching;
};

TEST_F(PhysicsTest, TurnedBoxesCoverTheirHeading) {
    const std::vector<HeadingCase> cases{
        {0, {1.9f, 0, 0}, false},     {0, {0, 0, 1.9f}, true},        {90, {1.9f, 0, 0}, true},
        {90, {0, 0, 1.9f}, false},    {-90, {-1.9f, 0, 0}, true},     {180, {0, 0, -1.9f}, true},
        {45, {1.0f, 0, 1.0f}, true},  {45, {1.0f, 0, -1.0f}, false},  {45, {-1.0f, 0, -1.0f}, true},
        {135, {1.0f, 0, -1.0f}, true}, {90, {2.0f, 0, 0.3f}, true},   {90, {2.0015f, 0, 0.3f}, false},
    };
    for (const HeadingCase& c : cases) {
        // A 1 x 3 boat; the rock reaches 0.5 towards it, so x 1.9 is 0.1 deep at a turned boat's tip.
        GameObject* boat = Box("boat", {0, 0, 0}, {1, 1, 3}, c.heading, kKinematic);
        GameObject* rock = Box("rock", c.rock, c.rock.x == 1.0f || c.rock.x == -1.0f ? glm::vec3(0.2f) : glm::vec3(1));
        const Lines heard = StepAndTake();
        EXPECT_EQ(!heard.empty(), c.touching) << "heading " << c.heading << " rock " << c.rock.x << "," << c.rock.z;
        DestroyImmediate(boat);
        DestroyImmediate(rock);
    }
}

TEST_F(PhysicsTest, HeadingAgreesWithTransformForward) {
    for (float heading : {0.0f, 30.0f, 45.0f, 90.0f, 200.0f, 270.0f, 333.0f}) {
        GameObject* boat = Box("boat", {1, 0, 2}, {1, 1, 3}, heading, kKinematic);
        const glm::vec3 forward = boat->transform()->forward();
        // From 5 units ahead back towards the boat: its bow is 1.5 ahead of the centre.
        const auto hit = World().Raycast(glm::vec3(1, 0, 2) + forward * 5.0f, -forward, 50);
        ASSERT_TRUE(hit) << heading;
        EXPECT_NEAR(hit->distance, 3.5f, 1e-4f) << heading;
        EXPECT_NEAR(hit->normal.x, forward.x, 1e-4f) << heading;
        EXPECT_NEAR(hit->normal.z, forward.z, 1e-4f) << heading;
        DestroyImmediate(boat);
    }
}

TEST_F(PhysicsTest, ShapeFollowsParentScaleCentreAndResize) {
    GameObject* group = GameObject::Create("group");
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    boat->transform()->SetParent(group->transform(), false);
    GameObject* rock = Box("rock", {3, 0, 0});
    EXPECT_EQ(StepAndTake(), Lines{});
    group->transform()->SetPosition({2.2f, 0, 0});  // only the parent moves
    EXPECT_EQ(StepAndTake(), Both("CollisionEnter"));
    group->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(StepAndTake(), Both("CollisionExit"));
    group->transform()->SetLocalScale({5, 1, 1});  // 5 wide: reaches x 2.5
    EXPECT_EQ(StepAndTake(), Both("CollisionEnter"));
    group->transform()->SetLocalScale({1, 1, 1});
    ColliderOf(boat)->SetCenter({2, 0, 0});
    EXPECT_EQ(StepAndTake(), Both("CollisionStay"));
    ColliderOf(boat)->SetCenter({0, 0, 0});
    static_cast<BoxCollider*>(ColliderOf(rock))->SetSize({6, 1, 1});
    EXPECT_EQ(StepAndTake(), Both("CollisionStay"));
    const Bounds b = ColliderOf(rock)->bounds();
    EXPECT_NEAR(b.min().x, 0.0f, 1e-6f);
    EXPECT_NEAR(b.max().x, 6.0f, 1e-6f);
    EXPECT_NEAR(b.size.z, 1.0f, 1e-6f);
}

TEST_F(PhysicsTest, TriggersReportTheOtherColliderAndSkipCollisionEvents) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    GameObject* fence = Box("fence", {5, 0, 0}, {1, 1, 4}, 0, kTrigger);
    Collider* met = nullptr;
    RecorderOf(boat)->onTriggerEnter = [&](Collider& other) { met = &other; };
    EXPECT_EQ(StepAndTake(), Lines{});
    boat->transform()->SetPosition({4.4f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Lines{"boat.TriggerEnter(fence)", "fence.TriggerEnter(boat)"}));
    EXPECT_EQ(met, ColliderOf(fence));
    EXPECT_EQ(StepAndTake(), (Lines{"boat.TriggerStay(fence)", "fence.TriggerStay(boat)"}));
    boat->transform()->SetPosition({6.4f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Lines{"boat.TriggerExit(fence)", "fence.TriggerExit(boat)"}));
}

TEST_F(PhysicsTest, EventsReachDisabledComponentsToo) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    Box("rock", {0.5f, 0, 0});
    RecorderOf(boat)->SetEnabled(false);
    EXPECT_EQ(StepAndTake(), Both("CollisionEnter"));
}

TEST_F(PhysicsTest, CallbackDisablingItsOwnColliderDropsThatPairsPendingEvents) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    Box("rock", {0.5f, 0, 0});
    Box("reef", {-0.5f, 0, 0});
    RecorderOf(boat)->onCollisionEnter = [&](const Collision&) { ColliderOf(boat)->SetEnabled(false); };
    // The boat hears its first contact and leaves the world: nothing else of its pairs is sent.
    EXPECT_EQ(StepAndTake(), Lines{"boat.CollisionEnter(rock)"});
    EXPECT_EQ(StepAndTake(), Lines{});
    RecorderOf(boat)->onCollisionEnter = nullptr;
    ColliderOf(boat)->SetEnabled(true);
    EXPECT_EQ(StepAndTake(), (Lines{"boat.CollisionEnter(rock)", "rock.CollisionEnter(boat)",
                                    "boat.CollisionEnter(reef)", "reef.CollisionEnter(boat)"}));
}

TEST_F(PhysicsTest, CallbackMovingTheOtherAwayTakesEffectNextStep) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    Box("rock", {0.5f, 0, 0});
    RecorderOf(boat)->onCollisionEnter = [](const Collision& c) {
        c.transform->SetPosition({10, 0, 0});
        static_cast<BoxCollider*>(c.collider)->SetSize({0.1f, 1, 0.1f});
    };
    EXPECT_EQ(StepAndTake(), Both("CollisionEnter"));
    EXPECT_EQ(StepAndTake(), Both("CollisionExit"));
}

TEST_F(PhysicsTest, DestroyedObjectsHearNothingMore) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    GameObject* rock = Box("rock", {0.5f, 0, 0});
    GameObject* reef = Box("reef", {-0.5f, 0, 0});
    // Destroyed at once inside the first callback: its own enter and the reef's pair still go.
    RecorderOf(boat)->onCollisionEnter = [](const Collision& c) { DestroyImmediate(c.gameObject); };
    EXPECT_EQ(StepAndTake(), (Lines{"boat.CollisionEnter(rock)", "boat.CollisionEnter(reef)"}));
    EXPECT_EQ(FindGameObject("rock"), nullptr);
    EXPECT_EQ(FindGameObject("reef"), nullptr);
    (void)rock;
    (void)reef;
    // Destroyed at the end of a frame while touching: the survivor gets no exit.
    RecorderOf(boat)->onCollisionEnter = nullptr;
    GameObject* buoy = Box("buoy", {0.5f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Lines{"boat.CollisionEnter(buoy)", "buoy.CollisionEnter(boat)"}));
    Destroy(buoy);
    EXPECT_EQ(StepAndTake(), (Lines{"boat.CollisionStay(buoy)", "buoy.CollisionStay(boat)"}));
    EXPECT_EQ(StepAndTake(), Lines{});
    DestroyImmediate(boat);
    EXPECT_EQ(StepAndTake(), Lines{});
}

TEST_F(PhysicsTest, ExceptionInACallbackIsLoggedAndTheRestStillDelivered) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    Box("rock", {0.5f, 0, 0});
    RecorderOf(boat)->onCollisionEnter = [](const Collision&) { throw std::runtime_error("bump"); };
    EXPECT_EQ(StepAndTake(), Both("CollisionEnter"));
    EXPECT_EQ(StepAndTake(), Both("CollisionStay"));
}

}  // namespace
}  // namespace physics_test
