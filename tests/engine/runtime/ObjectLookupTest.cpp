// Lookups by type answer from the engine's per-type lists; they must say exactly what a walk of
// every object and component says, in the same order, while objects and components come and go.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/runtime/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class Hull : public Component {};
class Sail : public Hull {};  // a Hull too
class Flag : public Component {};
// An interface beside Component, found by a cross cast.
class Mark {
public:
    virtual ~Mark() = default;
};
class MarkedFlag : public Flag, public Mark {};

template <class T>
std::vector<T*> Walked(bool includeInactive) {
    std::vector<T*> out;
    Engine::Current().ForEachComponent([&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->gameObject()->activeInHierarchy())) {
            out.push_back(t);
        }
    });
    return out;
}

template <class T>
void ExpectSameAsWalk(const std::string& step) {
    for (bool inactive : {false, true}) {
        const std::vector<T*> walked = Walked<T>(inactive);
        EXPECT_EQ(FindObjectsOfType<T>(inactive), walked) << step << (inactive ? " (inactive too)" : "");
        EXPECT_EQ(FindObjectOfType<T>(inactive), walked.empty() ? nullptr : walked.front()) << step;
    }
}

class ObjectLookup : public testing_support::EngineTest {};

TEST_F(ObjectLookup, AnswersAsAWalkWhileObjectsComeAndGo) {
    // Ask once first, so the lists exist and are kept up to date from here on.
    ExpectSameAsWalk<Hull>("empty");
    ExpectSameAsWalk<Mark>("empty");
    std::mt19937 random(7);
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Component>> parts;
    int stepsWithHulls = 0;
    auto pick = [&](auto& list) -> decltype(list[0].get()) {
        std::erase_if(list, [](const auto& r) { return !r; });
        if (list.empty()) return nullptr;
        return list[random() % list.size()].get();
    };
    for (int step = 0; step < 400; ++step) {
        const std::string name = "step " + std::to_string(step);
        switch (random() % 8) {
            case 0:
            case 1: {
                GameObject* parent = random() % 2 ? pick(objects) : nullptr;
                objects.emplace_back(GameObject::Create(name, parent ? parent->transform() : nullptr));
                break;
            }
            case 2:
            case 3:
                // Often onto an older object, so it lands between other objects' components.
                if (GameObject* go = pick(objects)) {
                    const int kind = static_cast<int>(random() % 4);
                    Component* c = kind == 0   ? static_cast<Component*>(go->AddComponent<Hull>())
                                   : kind == 1 ? go->AddComponent<Sail>()
                                   : kind == 2 ? static_cast<Component*>(go->AddComponent<Flag>())
                                               : go->AddComponent<MarkedFlag>();
                    parts.emplace_back(c);
                }
                break;
            case 4:
                if (Component* c = pick(parts)) random() % 2 ? DestroyImmediate(c) : Destroy(c);
                break;
            case 5:
                if (GameObject* go = pick(objects)) random() % 2 ? DestroyImmediate(go) : Destroy(go);
                break;
            case 6:
                if (GameObject* go = pick(objects)) go->SetActive(!go->activeSelf());
                break;
            case 7:
                Frames(1);  // deferred destruction happens here
                break;
        }
        if (!Walked<Hull>(true).empty()) ++stepsWithHulls;
        ExpectSameAsWalk<Hull>(name);
        ExpectSameAsWalk<Sail>(name);
        ExpectSameAsWalk<Mark>(name);
        if (step == 200) ExpectSameAsWalk<Flag>(name);  // a list made late, from a walk
        if (step > 200) ExpectSameAsWalk<Flag>(name);
        if (HasFailure()) return;
    }
    EXPECT_GT(stepsWithHulls, 100) << "the run built too little to look up";
}

TEST_F(ObjectLookup, WhereStopsAtTheFirstMatchInCreationOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Hull* late = a->AddComponent<Hull>();  // on the older object: first in creation order
    Hull* early = b->AddComponent<Hull>();
    int asked = 0;
    auto any = [&](const Hull&) {
        ++asked;
        return true;
    };
    EXPECT_EQ(FindObjectOfTypeWhere<Hull>(any), late);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FindObjectOfTypeWhere<Hull>([&](const Hull& h) { return &h == early; }), early);
    b->SetActive(false);
    EXPECT_EQ(FindObjectOfTypeWhere<Hull>([&](const Hull& h) { return &h == early; }), nullptr);
    EXPECT_EQ(FindObjectOfTypeWhere<Hull>([&](const Hull& h) { return &h == early; }, true), early);
}

}  // namespace
}  // namespace engine
