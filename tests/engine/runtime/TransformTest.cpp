/*
 * Checks the transform hierarchy: headings, world and local values, reparenting, lookup by path
 * and sibling order. Small cases pin down single rules with numbers worked out by hand. A longer
 * randomised test changes a changing tree and compares each world value with one computed from the
 * local values alone by Fresh and FreshRotation.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <random>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using TransformTest = testing_support::EngineTest;

TEST_F(TransformTest, HeadingsReadBackNormalisedAndExact) {
    struct Case {
        float set, read;
    };
    Transform* t = GameObject::Create("boat")->transform();
    // Headings read back within one turn: -90 + 360 = 270, 450 - 360 = 90, and -720 is two whole
    // turns, so 0. The comparison is exact, so a heading that went through a quaternion and came
    // back slightly off would fail.
    for (Case c : {Case{-90, 270}, Case{360, 0}, Case{450, 90}, Case{-720, 0}, Case{-180, 180}, Case{89.5f, 89.5f}}) {
        t->SetLocalEulerAngles({0, c.set, 0});
        EXPECT_EQ(t->localEulerAngles().y, c.read) << c.set;
        EXPECT_EQ(t->eulerAngles().y, c.read) << c.set;
    }
}

TEST_F(TransformTest, ChildHeadingAddsToParentExactly) {
    Transform* parent = GameObject::Create("map")->transform();
    Transform* child = GameObject::Create("boat", parent)->transform();
    parent->SetLocalEulerAngles({0, 90, 0});
    child->SetLocalEulerAngles({0, 270, 0});
    // 90 from the parent plus 270 from the child is a full turn, which reads as 0 and not 360.
    EXPECT_EQ(child->eulerAngles().y, 0.0f);
    child->SetEulerAngles({0, 180, 0});
    EXPECT_EQ(child->localEulerAngles().y, 90.0f);
}

TEST_F(TransformTest, ForwardFollowsHeadingClockwiseFromAbove) {
    Transform* t = GameObject::Create("boat")->transform();
    t->SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(t->forward().x, 1, 1e-6);
    EXPECT_NEAR(t->forward().z, 0, 1e-6);
}

TEST_F(TransformTest, WorldPositionStaysWhenReparented) {
    Transform* a = GameObject::Create("a")->transform();
    a->SetLocalPosition({10, 0, 5});
    a->SetLocalScale({2, 2, 2});
    Transform* b = GameObject::Create("b")->transform();
    b->SetLocalPosition({1, 0, 1});
    // Passing true keeps the world position, so the local one is solved for: (1 - 10) / 2 = -4.5
    // on x.
    b->SetParent(a, true);
    EXPECT_NEAR(b->position().x, 1, 1e-5);
    EXPECT_NEAR(b->localPosition().x, -4.5, 1e-5);
    // Passing false keeps the local values instead, so with no parent the old local -4.5 becomes
    // the world x.
    b->SetParent(nullptr, false);
    EXPECT_NEAR(b->position().x, -4.5, 1e-5);
}

// The world matrix from the local values up the chain, computed afresh.
glm::mat4 Fresh(const Transform* t) {
    // Scale applies first, then rotation, then translation. The results are compared with
    // EXPECT_EQ, so the order of the multiplications matters down to the last bit.
    const glm::mat4 local = glm::translate(glm::mat4(1), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                            glm::scale(glm::mat4(1), t->localScale());
    return t->parent() ? Fresh(t->parent()) * local : local;
}

// Rotations are multiplied on their own rather than taken out of the matrix, so scale in the chain
// has no part in them.
glm::quat FreshRotation(const Transform* t) {
    return t->parent() ? FreshRotation(t->parent()) * t->localRotation() : t->localRotation();
}

TEST_F(TransformTest, WorldValuesFollowEveryChangeUpTheChain) {
    // World matrices are kept between reads; every change above a transform must reach it.
    std::mt19937 random(3);
    // Gives steps of 0.05 from -5 to 4.95 (199 * 0.05 - 5).
    auto value = [&] { return static_cast<float>(random() % 200) * 0.05f - 5.0f; };
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < 12; ++i) {
        // A parent is picked only among objects already made, so the starting tree has no cycles.
        GameObject* parent = i > 0 ? objects[random() % objects.size()].get() : nullptr;
        objects.emplace_back(GameObject::Create("t", parent ? parent->transform() : nullptr));
    }
    for (int step = 0; step < 300; ++step) {
        // A Ref turns false once its object is destroyed. Destroying a parent can take its
        // children along, so several entries may go at once.
        std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
        ASSERT_FALSE(objects.empty());
        Transform* t = objects[random() % objects.size()]->transform();
        switch (random() % 6) {
            case 0: t->SetLocalPosition({value(), value(), value()}); break;
            // Pitch is 0 in about two of three cases, so both plain headings and tilted rotations
            // get tested.
            case 1: t->SetLocalEulerAngles({random() % 3 ? 0.0f : value() * 10, value() * 30, 0}); break;
            // Scales stay between 0.5 and 1.495; a zero would leave the matrix without the inverse
            // compared below.
            case 2: t->SetLocalScale({1 + value() * 0.1f, 1, 1 + value() * 0.1f}); break;
            case 3: {
                // The pick can be t itself or one of its descendants. Should SetParent form a
                // cycle from that, Fresh would recurse without end.
                Transform* to = objects[random() % objects.size()]->transform();
                t->SetParent(random() % 4 ? to : nullptr, random() % 2);
                break;
            }
            case 4: t->SetPosition({value(), 0, value()}); break;
            case 5:
                // Even with more than four objects the list can end up empty, when the destroyed
                // one was the root of all the others. The new object then starts as a root.
                if (objects.size() > 4) DestroyImmediate(t->gameObject());
                std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
                objects.emplace_back(GameObject::Create("late", objects.empty() ? nullptr : objects.front()->transform()));
                break;
        }
        for (const Ref<GameObject>& o : objects) {
            if (!o) continue;
            const Transform* each = o->transform();
            EXPECT_EQ(each->localToWorldMatrix(), Fresh(each)) << "step " << step;
            // The fourth component 1 makes the parent's translation count; with 0 only its
            // rotation and scale would.
            const glm::vec3 at = each->parent() ? glm::vec3(Fresh(each->parent()) * glm::vec4(each->localPosition(), 1))
                                                : each->localPosition();
            EXPECT_EQ(each->position(), at) << "step " << step;
            EXPECT_EQ(each->worldToLocalMatrix(), glm::inverse(Fresh(each))) << "step " << step;
            EXPECT_EQ(each->rotation(), FreshRotation(each)) << "step " << step;
        }
        // Later steps build on the same tree, so going on after a mismatch would only repeat it.
        if (HasFailure()) return;
    }
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("a", root)->transform();
    GameObject::Create("b", root);
    GameObject::Create("deep", a);
    EXPECT_EQ(root->Find("a/deep")->gameObject()->name(), "deep");
    EXPECT_EQ(root->Find("a/none"), nullptr);
    // Moving a behind b leaves b as child 0.
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "b");
}

}  // namespace
}  // namespace engine
