/*
 * Checks what the physics world tells components when colliders meet, stay together, part, turn,
 * switch off or are destroyed. Most tests place a few named boxes or circles, change something,
 * run a step and compare the lines written by the recorders with the expected ones, order
 * included. Whether a line says enter, stay or exit depends on the step before, so the steps
 * inside a test build on one another. The last test instead plays one random board twice, with
 * pairs carried over and with pairs searched afresh, and wants identical logs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;
// The first flag gives the object a Rigidbody, the second makes its collider a trigger. With
// neither set the object is a static solid.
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
    // Both factories return functions that hold their argument by value, so they stay valid in the
    // table below. The rock's near face is at 2.5 and the boat's front at x + 0.5: 2.2 overlaps by
    // 0.2, 2.0 touches exactly, 1.9995 leaves a gap of 0.0005 that still counts, and 1.9985 leaves
    // 0.0015, which does not.
    auto moveBoat = [](float x) { return [x](GameObject* b, GameObject*) { b->transform()->SetPosition({x, 0, 0}); }; };
    auto rockCollider = [](bool on) { return [on](GameObject*, GameObject* r) { r->GetComponent<Collider>()->SetEnabled(on); }; };
    // A row starts from the state the row before left, so rows cannot be reordered or dropped on
    // their own. Switching a collider or object off forgets its pairs without an exit, which is
    // why coming back reports an enter and not a stay.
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
             // No step runs between these two calls, yet the pair is forgotten; carrying it over
             // would give a stay.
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
             // Both changes must come before the same step. The trigger pair ends with an exit,
             // and with no body left on either side no solid pair takes its place.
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
    // The child's collider belongs to the parent's body, so the two do not pair, not even when the
    // child is a trigger.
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
        // The two unit boxes overlap by 0.5 in every rule, so only bodies, trigger flags and
        // parenting decide what is heard.
        GameObject* a = Box("a", {0, 0, 0}, glm::vec3(1), 0, r.first);
        GameObject* b = Box("b", {0.5f, 0, 0}, glm::vec3(1), 0, r.second);
        if (r.secondIsChildOfFirst) b->transform()->SetParent(a->transform());
        EXPECT_EQ(StepAndTake(), r.heard) << r.what;
        // Destroying a takes a child b with it, so b must not be destroyed again through its
        // pointer. Both have to be gone before the next rule, or they would overlap its new boxes
        // and add lines.
        DestroyImmediate(r.secondIsChildOfFirst ? a : b);
        if (!r.secondIsChildOfFirst) DestroyImmediate(a);
    }
}

TEST_F(PhysicsTest, CollidersOfOneObjectNeverPair) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    // On two separate objects a body's solid and a trigger would report; sharing one object is
    // what keeps them silent.
    boat->AddComponent<BoxCollider>()->SetIsTrigger(true);
    EXPECT_EQ(StepAndTake(), Lines{});
}

// The receiver's normal points from the other collider into the receiver.
struct NormalCase {
    const char* what;
    bool firstIsCircle, secondIsCircle;
    glm::vec3 secondPosition;
    glm::vec3 normalOnFirst;
    // The gap between the faces, negative when they overlap: unit boxes at 0 and 0.9 have faces at
    // 0.5 and 0.4, giving -0.1. The two circles have radius 0.5 and centres 1 apart, so they just
    // touch at 0.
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
        // Without this an empty contact list would skip the loop below and pass. The equal counts
        // asserted next let one index serve both sides.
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
            // Compared exactly, not within a tolerance: both sides get the same points in the same
            // order, and only the normals are flipped.
            EXPECT_EQ(q.point, p.point) << c.what;
        }
        EXPECT_EQ(onFirst.relativeVelocity, glm::vec3(0));
        DestroyImmediate(first);
        DestroyImmediate(second);
    }
}

TEST_F(PhysicsTest, ContactPointsLieMidwayBetweenTheFacesAndExitCarriesNone) {
    GameObject* boat = Box("boat", {0, 0, 0}, {1, 1, 2}, 0, kKinematic);
    // The boat spans z -1 to 1 and the rock z 0 to 1, so one contact is expected at each end of
    // the shared stretch.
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
    // Step leaves its lines in m_log, and the rock is told after the boat, so its exit comes last.
    EXPECT_EQ(m_log.back(), "rock.CollisionExit(boat)");
}

// Boats turn about the vertical axis: heading h faces (sin h, 0, cos h).
struct HeadingCase {
    float heading;
    glm::vec3 rock;
    bool touching;
};

TEST_F(PhysicsTest, TurnedBoxesCoverTheirHeading) {
    // The boat reaches 1.5 along its heading and 0.5 across it. At 90 a unit rock at x 2.0 has its
    // near face at 1.5 and touches the bow, while 2.0015 leaves a gap too wide to count. At 45 the
    // rock at (1, 1) is 1.41 from the centre, just inside the bow; the one at (1, -1) is as far
    // out to the side and is missed.
    const std::vector<HeadingCase> cases{
        {0, {1.9f, 0, 0}, false},     {0, {0, 0, 1.9f}, true},        {90, {1.9f, 0, 0}, true},
        {90, {0, 0, 1.9f}, false},    {-90, {-1.9f, 0, 0}, true},     {180, {0, 0, -1.9f}, true},
        {45, {1.0f, 0, 1.0f}, true},  {45, {1.0f, 0, -1.0f}, false},  {45, {-1.0f, 0, -1.0f}, true},
        {135, {1.0f, 0, -1.0f}, true}, {90, {2.0f, 0, 0.3f}, true},   {90, {2.0015f, 0, 0.3f}, false},
    };
    for (const HeadingCase& c : cases) {
        // A 1 x 3 boat; the rock reaches 0.5 towards it, so x 1.9 is 0.1 deep at a turned boat's tip.
        GameObject* boat = Box("boat", {0, 0, 0}, {1, 1, 3}, c.heading, kKinematic);
        // The diagonal cases, recognised by x being exactly 1 or -1, take a small rock. A unit
        // rock at (1, 1) would begin at 0.5 on both axes and touch even an unturned boat, proving
        // nothing about the heading.
        GameObject* rock = Box("rock", c.rock, c.rock.x == 1.0f || c.rock.x == -1.0f ? glm::vec3(0.2f) : glm::vec3(1));
        const Lines heard = StepAndTake();
        EXPECT_EQ(!heard.empty(), c.touching) << "heading " << c.heading << " rock " << c.rock.x << "," << c.rock.z;
        DestroyImmediate(boat);
        DestroyImmediate(rock);
    }
}

TEST_F(PhysicsTest, HeadingAgreesWithTransformForward) {
    // The box is the same from both ends, so 0 and 90 would pass even with the heading mirrored;
    // 30, 45 or 200 would not. The centre away from the origin would show a turn about the wrong
    // point.
    for (float heading : {0.0f, 30.0f, 45.0f, 90.0f, 200.0f, 270.0f, 333.0f}) {
        GameObject* boat = Box("boat", {1, 0, 2}, {1, 1, 3}, heading, kKinematic);
        const glm::vec3 forward = boat->transform()->forward();
        // From 5 units ahead back towards the boat: its bow is 1.5 ahead of the centre.
        const auto hit = World().Raycast(glm::vec3(1, 0, 2) + forward * 5.0f, -forward, 50);
        // Ends the test before an empty hit is dereferenced.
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
    // The scale goes back and the centre moves out by 2 between the same two steps. The boat again
    // ends at 2.5, touching the rock, so the pair lives on as a stay although its shape changed
    // twice.
    group->transform()->SetLocalScale({1, 1, 1});
    ColliderOf(boat)->SetCenter({2, 0, 0});
    EXPECT_EQ(StepAndTake(), Both("CollisionStay"));
    ColliderOf(boat)->SetCenter({0, 0, 0});
    // The rock now covers x 0 to 6 and reaches the boat, which is back at -0.5 to 0.5, so there is
    // still no exit.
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
    // The fence covers x 4.5 to 5.5. At 4.4 the boat reaches in to 4.9; at 6.4 its rear is at 5.9,
    // out on the far side.
    boat->transform()->SetPosition({4.4f, 0, 0});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(StepAndTake(), (Lines{"boat.TriggerEnter(fence)", "fence.TriggerEnter(boat)"}));
    EXPECT_EQ(met, ColliderOf(fence));
    EXPECT_EQ(StepAndTake(), (Lines{"boat.TriggerStay(fence)", "fence.TriggerStay(boat)"}));
    boat->transform()->SetPosition({6.4f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Lines{"boat.TriggerExit(fence)", "fence.TriggerExit(boat)"}));
}

TEST_F(PhysicsTest, EventsReachDisabledComponentsToo) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    Box("rock", {0.5f, 0, 0});
    // This switches off the recorder alone. The collider stays on, so the pair exists and the
    // disabled component is still told.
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
    // The rock and the reef share the face at x 0, but both are static, so they report nothing
    // while the boat is off.
    EXPECT_EQ(StepAndTake(), Lines{});
    // Cleared before the boat rejoins, or its first enter would switch the collider off again.
    // Both neighbours then count as new pairs.
    RecorderOf(boat)->onCollisionEnter = nullptr;
    ColliderOf(boat)->SetEnabled(true);
    EXPECT_EQ(StepAndTake(), (Lines{"boat.CollisionEnter(rock)", "rock.CollisionEnter(boat)",
                                    "boat.CollisionEnter(reef)", "reef.CollisionEnter(boat)"}));
}

TEST_F(PhysicsTest, CallbackMovingTheOtherAwayTakesEffectNextStep) {
    GameObject* boat = Box("boat", {0, 0, 0}, glm::vec3(1), 0, kKinematic);
    Box("rock", {0.5f, 0, 0});
    // The step's pairs are settled before the callback runs, so the rock still gets its enter
    // after being sent to x 10. The next step sees the new place and size and reports the exit.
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
    // The callback runs for both contacts, so the rock and then the reef are destroyed before
    // their own half of the pair is sent.
    EXPECT_EQ(StepAndTake(), (Lines{"boat.CollisionEnter(rock)", "boat.CollisionEnter(reef)"}));
    EXPECT_EQ(FindGameObject("rock"), nullptr);
    EXPECT_EQ(FindGameObject("reef"), nullptr);
    (void)rock;
    (void)reef;
    // Destroyed at the end of a frame while touching: the survivor gets no exit.
    RecorderOf(boat)->onCollisionEnter = nullptr;
    GameObject* buoy = Box("buoy", {0.5f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Lines{"boat.CollisionEnter(buoy)", "buoy.CollisionEnter(boat)"}));
    // Destroy waits for the end of the frame, so the following step still finds the buoy and
    // reports a stay. In the step after that it is gone.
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
    // The stay shows that the exception did not cost the pair its place.
    EXPECT_EQ(StepAndTake(), Both("CollisionStay"));
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// Writes every callback with its contacts to full precision.
class DetailRecorder : public Component {
public:
    // The log belongs to the caller. All recorders of a board share it, so its order is the order
    // of delivery across objects.
    explicit DetailRecorder(Lines* log) : m_log(log) {}
    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

private:
    void Note(const char* what, const Collision& c) {
        char buffer[192];
        std::string line = gameObject()->name() + "." + what + "(" + c.gameObject->name() + ")";
        for (const ContactPoint& p : c.contacts) {
            // Nine significant digits tell any two different floats apart, so equal lines mean
            // equal results, not merely close ones.
            std::snprintf(buffer, sizeof buffer, " %.9g,%.9g,%.9g n%.9g,%.9g s%.9g", p.point.x, p.point.y, p.point.z,
                          p.normal.x, p.normal.z, p.separation);
            line += buffer;
        }
        m_log->push_back(line);
    }
    void Note(const char* what, Collider& other) {
        m_log->push_back(gameObject()->name() + "." + what + "(" + other.gameObject()->name() + ")");
    }
    Lines* m_log;
};

// A crowded board stepped 300 times while things move, turn, reparent, switch trigger flags,
// leave and rejoin the world and gain or lose bodies. With `researchAll` every collider's shape
// is set again before each step, so every pair is searched afresh.
Lines CrowdedBoard(bool researchAll) {
    Engine engine;
    Lines log;
    // The fixed seed makes both runs draw the same numbers and so make the same changes. This
    // holds only while the draws do not depend on researchAll: a random() call inside that branch
    // would send the two boards apart.
    std::mt19937 random(11);
    // Gives 0 up to but not including range, in steps of a thousandth: a draw ending in 250 with
    // range 8 gives 2.
    auto value = [&](float range) { return static_cast<float>(random() % 1000) / 1000.0f * range; };
    std::vector<GameObject*> objects;
    std::vector<Collider*> colliders;
    for (int i = 0; i < 36; ++i) {
        // Parents come from the first six objects, which are made without one, so the chosen
        // parent already exists.
        GameObject* parent = i >= 6 && random() % 4 == 0 ? objects[random() % 6] : nullptr;
        GameObject* go = GameObject::Create("c" + std::to_string(i), parent ? parent->transform() : nullptr);
        go->transform()->SetPosition({value(8), value(1), value(8)});
        go->transform()->SetEulerAngles({0, random() % 2 ? 90.0f * static_cast<float>(random() % 4) : value(360), 0});
        go->AddComponent<DetailRecorder>(&log);
        // About one in three has a body. Solid pairs with none report nothing, which leaves silent
        // overlaps that later changes can bring to life.
        if (random() % 3 == 0) go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Collider* c;
        if (random() % 4 == 0) {
            auto* circle = go->AddComponent<CircleCollider>();
            circle->SetRadius(0.3f + value(0.7f));
            c = circle;
        } else {
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize({0.4f + value(1.5f), 1, 0.4f + value(1.5f)});
            c = box;
        }
        c->SetIsTrigger(random() % 5 == 0);
        objects.push_back(go);
        colliders.push_back(c);
    }
    for (int step = 0; step < 300; ++step) {
        for (int k = 0; k < 4; ++k) {
            const std::size_t index = random() % objects.size();
            GameObject* go = objects[index];
            Collider* c = colliders[index];
            switch (random() % 10) {
                case 0:
                case 1:
                case 2: {
                    const glm::vec3 p = go->transform()->localPosition();
                    go->transform()->SetLocalPosition(p + glm::vec3(value(0.6f) - 0.3f, 0, value(0.6f) - 0.3f));
                    break;
                }
                case 3: go->transform()->Rotate({0, value(40) - 20, 0}); break;
                case 4: go->transform()->SetLocalPosition(go->transform()->localPosition()); break;  // no move
                case 5: c->SetIsTrigger(!c->isTrigger()); break;
                case 6: c->SetEnabled(!c->enabled()); break;
                case 7:
                    if (auto* body = go->GetComponent<Rigidbody>()) {
                        // Removed at once, so a later draw of the same object in this step finds
                        // it without a body.
                        DestroyImmediate(body);
                    } else {
                        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
                    }
                    break;
                case 8: {
                    GameObject* to = objects[random() % 6];
                    if (to != go) go->transform()->SetParent(random() % 2 ? to->transform() : nullptr, true);
                    break;
                }
                case 9: go->SetActive(!go->activeSelf()); break;
            }
        }
        if (researchAll) {
            for (Collider* c : colliders) {
                // Writing the present value back leaves the geometry alone, so a difference
                // between the logs can only come from how pairs were found.
                if (auto* box = dynamic_cast<BoxCollider*>(c)) box->SetSize(box->size());
                if (auto* circle = dynamic_cast<CircleCollider*>(c)) circle->SetRadius(circle->radius());
            }
        }
        // The marker keeps the steps apart in the log, so an event that comes one step late shows
        // as a mismatch.
        log.push_back("step " + std::to_string(step));
        engine.Tick(0.02);
    }
    return log;
}

TEST(PhysicsPairs, PairsCarriedOverMatchAFreshSearchEveryStep) {
    const Lines carried = CrowdedBoard(false);
    const Lines fresh = CrowdedBoard(true);
    ASSERT_EQ(carried.size(), fresh.size());
    for (std::size_t i = 0; i < carried.size(); ++i) ASSERT_EQ(carried[i], fresh[i]) << "line " << i;
    // 300 of the lines are step markers, so this asks for more than 1700 events and keeps a board
    // that went quiet from passing.
    EXPECT_GT(carried.size(), 2000u) << "too few contacts to compare";
}

}  // namespace
}  // namespace physics_test
