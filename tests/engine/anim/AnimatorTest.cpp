/*
 * Runs an Animator on a small gate state machine and checks which state it is in after a given
 * number of frames. Tests set parameters, let the engine step and read the state name back;
 * transitions are taken during a frame, whereas Play takes effect at once. Make builds the object
 * and hands it a controller, either the table from GateController or one parsed from JSON. The
 * last two tests cover that parser, with one good text and a list of faulty ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Log.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

// A gate like the exit barrier: a trigger opens it, a bool keeps it open, an int picks a look.
AnimatorController GateController() {
    AnimatorController c;
    c.parameters = {{"Open", Type::Trigger, 0}, {"Stay", Type::Bool, 0}, {"Move", Type::Float, 0}, {"Look", Type::Int, 0}};
    c.states = {{"Closed", 1.0f, true, 1}, {"Opening", 0.5f, false, 1}, {"Opened", 1.0f, true, 1},
                {"Running", 1.0f, true, 1}, {"Fancy", 1.0f, true, 1}};
    c.defaultState = "Closed";
    // An empty source name stands for any state, so Look = 3 leads to Fancy from wherever the gate
    // is. Opening has no condition and leaves at exit time 1.0, one full pass of its 0.5 seconds.
    // At exactly 0.5, Move satisfies neither Greater nor Less, so Closed and Running both hold.
    c.transitions = {
        {"Closed", "Opening", {{"Open", Mode::If, 0}}, std::nullopt, false},
        {"Opening", "Opened", {}, 1.0f, false},
        {"Opened", "Closed", {{"Stay", Mode::IfNot, 0}}, std::nullopt, false},
        {"Closed", "Running", {{"Move", Mode::Greater, 0.5f}}, std::nullopt, false},
        {"Running", "Closed", {{"Move", Mode::Less, 0.5f}}, std::nullopt, false},
        {"", "Fancy", {{"Look", Mode::Equals, 3}}, std::nullopt, false},
        {"Fancy", "Closed", {{"Look", Mode::NotEqual, 3}}, std::nullopt, false},
    };
    return c;
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    Animator* Make(AnimatorController c = GateController()) {
        GameObject* go = GameObject::Create("gate");
        auto* a = go->AddComponent<Animator>();
        // The default state is readable as soon as the controller is set, with no frame needed.
        a->SetController(std::move(c));
        return a;
    }
};

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransitionOnly) {
    Animator* a = Make();
    // With Stay false the gate would leave Opened for Closed again, and the checks over the next
    // frames would not hold.
    a->SetBool("Stay", true);
    std::vector<std::string> entered;
    // Subscribed after Make, so the list holds what is entered from here on and the initial Closed
    // is not in it.
    a->StateEntered() += [&](const std::string& s) { entered.push_back(s); };

    a->SetTrigger("Open");
    a->SetTrigger("Open");  // setting twice is still one trigger
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Opening");
    EXPECT_FALSE(a->GetBool("Open"));

    Seconds(0.6);  // Opening runs 0.5 s, then leaves by its exit time
    EXPECT_EQ(a->currentStateName(), "Opened");
    Frames(30);
    EXPECT_EQ(a->currentStateName(), "Opened");  // no trigger left to reopen
    EXPECT_EQ(entered, (std::vector<std::string>{"Opening", "Opened"}));
}

TEST_F(AnimatorTest, TriggerWaitsUntilAStateCanUseIt) {
    Animator* a = Make();
    a->SetBool("Stay", true);
    a->Play("Opened");
    a->SetTrigger("Open");  // Opened has no transition on it: it stays set
    Frames(3);
    EXPECT_EQ(a->currentStateName(), "Opened");
    EXPECT_TRUE(a->GetBool("Open"));
    // One transition is taken per frame: the first frame goes to Closed, and the trigger, still
    // set from before, leads on to Opening in the next.
    a->SetBool("Stay", false);
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Closed");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Opening");  // now used, once
    EXPECT_FALSE(a->GetBool("Open"));

    a->Play("Closed");
    a->SetTrigger("Open");
    a->ResetTrigger("Open");
    Frames(2);
    EXPECT_EQ(a->currentStateName(), "Closed");
}

TEST_F(AnimatorTest, ParameterConditionsAsATable) {
    struct Case {
        const char* what;
        std::string start;
        std::function<void(Animator&)> set;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"float above threshold", "Closed", [](Animator& a) { a.SetFloat("Move", 1); }, "Running"},
        {"float at threshold is not greater", "Closed", [](Animator& a) { a.SetFloat("Move", 0.5f); }, "Closed"},
        {"float back below", "Running", [](Animator& a) { a.SetFloat("Move", 0); }, "Closed"},
        {"bool false leaves Opened", "Opened", [](Animator& a) { a.SetBool("Stay", false); }, "Closed"},
        {"bool true keeps Opened", "Opened", [](Animator& a) { a.SetBool("Stay", true); }, "Opened"},
        {"int equals from any state", "Running",
         [](Animator& a) {
             a.SetFloat("Move", 1);
             a.SetInteger("Look", 3);
         },
         "Fancy"},
        {"int other value leaves", "Fancy", [](Animator& a) { a.SetInteger("Look", 2); }, "Closed"},
        {"bool set through SetTrigger", "Opened", [](Animator& a) { a.SetTrigger("Stay"); }, "Opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator* a = Make();
        // The parameters that hold the start state are set before Play. Running with Move left at
        // 0, for instance, would drop to Closed by itself, whatever the case changes. The single
        // frame afterwards leaves room for one transition.
        if (c.start == "Fancy") a->SetInteger("Look", 3);
        if (c.start == "Running") a->SetFloat("Move", 1);
        if (c.start == "Opened") a->SetBool("Stay", true);
        a->Play(c.start);
        c.set(*a);
        Frames(1);
        EXPECT_EQ(a->currentStateName(), c.expected);
    }
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterItselfEveryFrame) {
    Animator* a = Make();
    int fancyEntries = 0;
    a->StateEntered() += [&](const std::string& s) { fancyEntries += s == "Fancy"; };
    // The condition stays true through the ten frames. Re-entering would count up fancyEntries and
    // throw the time back to its start, so both the single entry and a time above 0.1 are checked.
    a->SetInteger("Look", 3);
    Frames(10);
    EXPECT_EQ(a->currentStateName(), "Fancy");
    EXPECT_EQ(fancyEntries, 1);
    EXPECT_GT(a->normalizedTime(), 0.1f);
}

TEST_F(AnimatorTest, NormalizedTimeFollowsDurationAndSpeed) {
    Animator* a = Make();
    a->Play("Closed");
    Seconds(0.5);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-3f);
    // Closed lasts 1 second, so half a second at speed 1 gives 0.5, and another half at speed 2
    // adds 1.0.
    a->SetSpeed(2);
    Seconds(0.5);
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-3f);  // loops count up
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Closed"));
    EXPECT_TRUE(info.loop);
    EXPECT_FALSE(a->IsInTransition(0));

    // The second argument is a normalized start time, read back here before a frame has moved it
    // on.
    a->Play("Opened", 0.25f);
    EXPECT_EQ(a->currentStateName(), "Opened");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndIgnored) {
    Animator* a = Make();
    LogCapture log;
    a->SetTrigger("Nope");
    a->SetTrigger("Nope");
    EXPECT_FALSE(a->GetBool("Nope"));
    // Had the value reached the trigger, the frame below would have moved the gate to Opening.
    a->SetFloat("Open", 2);  // a trigger is not a float
    a->Play("Nowhere");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Closed");
    EXPECT_EQ(log.Count("SetTrigger: parameter 'Nope' does not exist"), 1u);
    EXPECT_TRUE(log.Contains("SetFloat: parameter 'Open' is a trigger"));
    EXPECT_TRUE(log.Contains("Play: state 'Nowhere' does not exist"));
}

TEST_F(AnimatorTest, ShowingTheObjectAgainStartsFromTheDefaults) {
    Animator* a = Make();
    a->SetBool("Stay", true);
    a->Play("Opened");
    Frames(2);
    // Hiding and showing resets both the state and the parameters, which can be seen without a
    // frame in between.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(a->currentStateName(), "Closed");
    EXPECT_FALSE(a->GetBool("Stay"));
}

TEST_F(AnimatorTest, ControllerFromJsonBehavesLikeTheTable) {
    // The text leaves out what has a default: Shown gives no loop, and the condition on Up gives
    // no mode yet works like the one on Down. The word any plays the part of the empty source name
    // in the table.
    const std::string text = R"({
        "parameters": [ {"name": "Down", "type": "trigger"}, {"name": "Up", "type": "trigger"} ],
        "states": [ {"name": "Hidden", "duration": 1, "loop": true}, {"name": "Shown", "duration": 0.5} ],
        "defaultState": "Hidden",
        "transitions": [
            {"from": "Hidden", "to": "Shown", "conditions": [ {"parameter": "Down", "mode": "if"} ]},
            {"from": "any", "to": "Hidden", "conditions": [ {"parameter": "Up"} ]} ] })";
    std::string error;
    auto c = AnimatorController::Parse(text, error);
    ASSERT_TRUE(c) << error;
    Animator* a = Make(*c);
    EXPECT_EQ(a->currentStateName(), "Hidden");
    a->SetTrigger("Down");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Shown");
    a->SetTrigger("Up");
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Hidden");
}

TEST_F(AnimatorTest, BadControllerFilesSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // Each text is faulty in the way its fragment names. The first is valid JSON and fails on its
    // shape alone, while the second breaks off after a comma. Looking for a fragment instead of
    // the full message leaves the wording around it free to change.
    const Case cases[] = {
        {"[1,2]", "top level must be an object"},
        {"{ \"states\": [ {\"name\": \"A\"} ], ", "not valid JSON"},
        {R"({"parameters": [ {"name": "X", "type": "colour"} ]})", "unknown type 'colour'"},
        {R"({"states": [ {"name": "A", "duration": 0} ]})", "state 'A' needs a positive duration"},
        {R"({"states": [ {"name": "A"}, {"name": "A"} ]})", "state 'A' is declared twice"},
        {R"({"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "B", "exitTime": 1} ]})", "no state 'B'"},
        {R"({"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "A", "conditions": [ {"parameter": "P"} ]} ]})",
         "no parameter 'P'"},
        {R"({"parameters": [ {"name": "F", "type": "float"} ], "states": [ {"name": "A"} ],
            "transitions": [ {"from": "A", "to": "A", "conditions": [ {"parameter": "F", "mode": "if"} ]} ]})",
         "does not fit the type of 'F'"},
        {R"({"states": [ {"name": 5} ]})", "'name' has the wrong type"},
        {R"({"parameters": [ {"name": "N", "type": "int", "default": 1.5} ]})", "'N' needs a whole default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(c.text, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
