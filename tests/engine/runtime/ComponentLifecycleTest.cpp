/*
 * Pins down when the engine calls a component's hooks and when objects really go away. Recorder
 * components write their calls to one shared list, which the fixture empties before each test, and
 * count their updates. Tests create objects, run frames and compare the list or the counts.
 * Activation changes take effect within the call, whereas Destroy waits for the end of a frame, so
 * tests run one before looking for its effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Kept outside the components so that calls made during their destruction can still be read
// afterwards.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string id = "r") : m_id(std::move(id)) {}
    void Awake() override { g_calls.push_back(m_id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(m_id + ".OnEnable"); }
    void Start() override { g_calls.push_back(m_id + ".Start"); }
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        // Just the first update is listed, which keeps the expected order independent of the
        // number of frames; the counter takes them all.
        if (updates == 1) g_calls.push_back(m_id + ".Update");
    }
    void LateUpdate() override {
        if (++lateUpdates == 1) g_calls.push_back(m_id + ".LateUpdate");
    }
    void OnDisable() override { g_calls.push_back(m_id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(m_id + ".OnDestroy"); }
    int updates = 0, lateUpdates = 0, fixedUpdates = 0;

private:
    std::string m_id;
};

class Lifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(Lifecycle, HooksRunInOrderAndDisableComesBeforeDestroy) {
    GameObject* go = GameObject::Create("box");
    go->AddComponent<Recorder>();
    Frames(1);
    Destroy(go);
    Frames(1);
    const std::vector<std::string> expected{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                            "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = GameObject::Create("box");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(g_calls.empty());
    // Two frames passed without any hook. Awake comes first now, and the one update belongs to the
    // single frame that follows.
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_calls.front(), "r.Awake");
    EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>("c");
    Frames(1);
    // Dropping the start-up calls leaves what SetActive itself causes. No frame runs before the
    // check, so OnDisable must come from within that call.
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_calls, std::vector<std::string>{"c.OnDisable"});
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; it is inactive through its parent alone.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(Lifecycle, ReferencesReadEmptyOnceDestroyed) {
    GameObject* go = GameObject::Create("box");
    Ref<GameObject> ref(go);
    Ref<Recorder> comp(go->AddComponent<Recorder>());
    Destroy(go);
    EXPECT_TRUE(ref);  // destruction waits for the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
}

TEST_F(Lifecycle, DestroyingParentTakesChildren) {
    GameObject* parent = GameObject::Create("parent");
    Ref<GameObject> child(GameObject::Create("child", parent->transform()));
    Destroy(parent);
    Frames(1);
    EXPECT_FALSE(child);
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ExceptionInHookIsLoggedWithObjectNameAndFrameGoesOn) {
    LogCapture log;
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* r = GameObject::Create("good")->AddComponent<Recorder>();
    Frames(3);
    // The other object throws in each of the three frames, yet none of these updates may be lost.
    EXPECT_EQ(r->updates, 3);
    EXPECT_TRUE(log.Contains("'bad'"));
}

TEST_F(Lifecycle, FixedStepsFollowGameTimeAtAnyFrameRate) {
    struct Case {
        double frame;
        int frames;
    };
    // Each case covers one second of game time, such as 144 frames of 1/144 s. Fifty fixed steps
    // per second means one every 0.02 s, whether frames are longer or shorter than that.
    for (Case c : {Case{1.0 / 30, 30}, Case{1.0 / 60, 60}, Case{1.0 / 144, 144}}) {
        Engine e;
        auto* r = GameObject::Create("r")->AddComponent<Recorder>();
        e.RunFrames(c.frames, c.frame);
        EXPECT_EQ(r->fixedUpdates, 50) << "frame " << c.frame;
    }
}

TEST_F(Lifecycle, FindObjectsOfTypeSeesLiveActiveOnes) {
    GameObject::Create("a")->AddComponent<Recorder>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>();
    b->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdateAndRestartsNothing) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    Frames(1);
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(r->updates, 1);
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(r->updates, 2);
    // Counted over the whole run: enabling again brings updates back but must not call Start a
    // second time.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Start"), 1);
}

}  // namespace
}  // namespace engine
