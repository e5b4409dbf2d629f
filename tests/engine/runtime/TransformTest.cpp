#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using TransformTest = testing_support::EngineTest;

TEST_F(TransformTest, HeadingsReadBackNormalisedAndExact) {
    struct Case {
        float set, read;
    };
    Transform* t = GameObject::Create("boat")->transform();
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
    b->SetParent(a, true);
    EXPECT_NEAR(b->position().x, 1, 1e-5);
    EXPECT_NEAR(b->localPosition().x, -4.5, 1e-5);
    b->SetParent(nullptr, false);
    EXPECT_NEAR(b->position().x, -4.5, 1e-5);
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("a", root)->transform();
    GameObject::Create("b", root);
    GameObject::Create("deep", a);
    EXPECT_EQ(root->Find("a/deep")->gameObject()->name(), "deep");
    EXPECT_EQ(root->Find("a/none"), nullptr);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "b");
}

}  // namespace
}  // namespace engine
