/*
 * Drives EventDispatcher directly and through the extension functions that components call. The
 * rules for a chain of listeners are a table of small scripts, each run on a fresh bus once with
 * an enum id and once with a string id. Further tests cover what makes two callbacks the same, how
 * payloads arrive and how components listen only while enabled. The last test owns its engine, so
 * that the dispatcher can go before a component that still calls it.
 */
#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/EventDispatcherExtension.h"
#include "core/events/EventInGameConfig.h"
#include "tests/support/EngineFixture.h"

namespace ostrivo {
namespace {

using Callback = EventDispatcher::Callback;

// Runs a small script against the bus: "+a" registers listener a, "-a" removes it, "!" posts.
// Listeners write their names; some act while they run:
//   rmb   removes b          addc  registers c (once)     boom  throws
//   clear clears every chain
struct Script {
    const char* name;
    std::vector<std::string> steps;
    std::string runs;  // what each post ran, posts separated by " | "
    // Whether the bus still has an entry for the id after the last step. An entry can be there
    // with an empty chain, so this is not the same as having listeners.
    bool entryAfter;
};

// Holds the bus and the log as members because listeners reach both while they run. Use a new
// runner for each script, since Run does not reset m_addedC.
class BusScript {
public:
    template <class Id>
    std::string Run(EventDispatcher& bus, const Id& id, const Script& script) {
        m_bus = &bus;
        std::vector<std::string> posts;
        for (const std::string& step : script.steps) {
            if (step == "!") {
                // Emptied before each post, so one element of posts holds the names of one post.
                m_ran.clear();
                try {
                    bus.PostEvent(id, {});
                } catch (const std::runtime_error& e) {
                    // The names logged before the throw stay in front: "+a +boom +b" gives "a boom
                    // threw:boom", and b is not reached.
                    m_ran.push_back(std::string("threw:") + e.what());
                }
                posts.push_back(Join(m_ran));
            } else if (step[0] == '+') {
                bus.RegisterListener(id, Listener(step.substr(1), id));
            } else if (step[0] == '-') {
                // A callback built anew is enough for the removal, because owner and key identify
                // it and the lambda itself is not compared.
                bus.RemoveListener(id, Listener(step.substr(1), id));
            }
        }
        std::string all;
        // The separator is written even next to a post that ran nothing, so such a post stays
        // visible: "" and then "a" give " | a".
        for (std::size_t i = 0; i < posts.size(); ++i) all += (i ? " | " : "") + posts[i];
        return all;
    }

private:
    static std::string Join(const std::vector<std::string>& words) {
        std::string out;
        for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
        return out;
    }
    static std::uint64_t KeyOf(const std::string& name) { return std::hash<std::string>{}(name); }

    template <class Id>
    Callback Listener(const std::string& name, const Id& id) {
        // The key is the hash of the name, so two callbacks built for one name on one runner count
        // as the same listener. The name and id are captured by value because the callback
        // outlives this call.
        return Callback(this, KeyOf(name), [this, name, id](const std::any&) {
            // Logged before the listener acts, so one that throws still appears.
            m_ran.push_back(name);
            if (name == "rmb") m_bus->RemoveListener(id, Listener("b", id));
            // Without the flag each further post would register one more c.
            if (name == "addc" && !m_addedC) {
                m_addedC = true;
                m_bus->RegisterListener(id, Listener("c", id));
            }
            // Clears the bus while PostEvent is still running this chain: a listener after this
            // one still runs, and the next post finds nothing.
            if (name == "clear") m_bus->ClearAllListener();
            if (name == "boom") throw std::runtime_error("boom");
        });
    }

    EventDispatcher* m_bus = nullptr;
    std::vector<std::string> m_ran;
    bool m_addedC = false;
};

// Three rules lie behind most of the rows. Removal takes the last match, so "+a +b +a -a" leaves
// "a b" and not "b a". A post runs the chain as it stood when the post began, whatever listeners
// add or remove meanwhile. An entry whose chain was emptied by removals stays until the next post
// finds it empty.
const std::vector<Script> kScripts = {
    {"runs in registration order", {"+a", "+b", "!"}, "a b", true},
    {"a duplicate runs twice", {"+a", "+a", "!"}, "a a", true},
    {"removing a duplicate once leaves one run", {"+a", "+a", "-a", "!"}, "a", true},
    {"remove takes the last occurrence", {"+a", "+b", "+a", "-a", "!"}, "a b", true},
    {"removing what is not there is silent", {"+a", "-b", "!"}, "a", true},
    {"an unknown id runs nothing and makes no entry", {"-a", "!"}, "", false},
    {"an emptied chain runs nothing and its entry goes", {"+a", "-a", "!"}, "", false},
    {"the entry stays after removals until a post", {"+a", "-a"}, "", true},
    {"registering again after the entry went", {"+a", "-a", "!", "+a", "!"}, " | a", true},
    {"a listener removed during the post still runs in it", {"+rmb", "+b", "!", "!"}, "rmb b | rmb", true},
    {"a listener added during the post runs from the next", {"+addc", "!", "!"}, "addc | addc c", true},
    {"a throw stops the chain and reaches the poster", {"+a", "+boom", "+b", "!"}, "a boom threw:boom", true},
    {"clearing during the post finishes the running chain", {"+clear", "+a", "!", "!"}, "clear a | ", false},
};

class EventDispatcherTest : public testing_support::EngineTest {};

TEST_F(EventDispatcherTest, ChainSemanticsForBothKindsOfId) {
    for (const Script& script : kScripts) {
        SCOPED_TRACE(script.name);
        {
            // A new bus and runner for each row and kind of id, or entries and m_addedC would
            // carry over.
            EventDispatcher bus;
            BusScript runner;
            EXPECT_EQ(runner.Run(bus, KSEventID::CoinChanged, script), script.runs);
            EXPECT_EQ(bus.HasEntry(KSEventID::CoinChanged), script.entryAfter);
        }
        {
            EventDispatcher bus;
            BusScript runner;
            EXPECT_EQ(runner.Run(bus, EventInGameConfig::CheckEndGame, script), script.runs);
            EXPECT_EQ(bus.HasEntry(EventInGameConfig::CheckEndGame), script.entryAfter);
        }
    }
}

TEST_F(EventDispatcherTest, IdsOfTheTwoKindsAndDifferentStringsAreSeparate) {
    EventDispatcher bus;
    int ks = 0, text = 0;
    bus.RegisterListener(KSEventID::CoinChanged, Callback::Unique([&](const std::any&) { ++ks; }));
    bus.RegisterListener(std::string("onboat") + "move", Callback::Unique([&](const std::any&) { ++text; }));
    bus.PostEvent(EventInGameConfig::OnBoatMove);  // compared by value, not by storage
    // One letter short of the registered id: a prefix is no match.
    bus.PostEvent("onboatmov");
    bus.PostEvent(KSEventID::AdsStatusChange);
    EXPECT_EQ(ks, 0);
    EXPECT_EQ(text, 1);
    bus.PostEvent(KSEventID::CoinChanged);
    EXPECT_EQ(ks, 1);
}

// Has a method that takes the payload and one that takes nothing, as a Callback can be built from
// either form.
struct Counter {
    void OnPayload(const std::any&) { ++withPayload; }
    void OnPing() { ++pings; }
    int withPayload = 0, pings = 0;
};
void FreeListener(const std::any&) {}

TEST_F(EventDispatcherTest, CallbackIdentityIsOwnerAndMethodOrKeyOrHandle) {
    Counter first, second;
    // Callbacks built apart are the same when owner and method agree. This lets OnDisable remove
    // what OnEnable registered without keeping the callback.
    EXPECT_TRUE(Callback(&first, &Counter::OnPayload).SameAs(Callback(&first, &Counter::OnPayload)));
    EXPECT_FALSE(Callback(&first, &Counter::OnPayload).SameAs(Callback(&second, &Counter::OnPayload)));
    EXPECT_FALSE(Callback(&first, &Counter::OnPayload).SameAs(Callback(&first, &Counter::OnPing)));
    EXPECT_TRUE(Callback(&FreeListener).SameAs(Callback(&FreeListener)));
    // The functions are empty here, so owner and key alone decide: 7 matches 7 and not 8.
    EXPECT_TRUE(Callback(&first, 7, {}).SameAs(Callback(&first, 7, {})));
    EXPECT_FALSE(Callback(&first, 7, {}).SameAs(Callback(&first, 8, {})));
    // A unique callback matches its copies and nothing else, so code that wants to remove one by
    // itself has to keep it.
    const Callback handle = Callback::Unique([](const std::any&) {});
    EXPECT_TRUE(handle.SameAs(Callback(handle)));
    EXPECT_FALSE(handle.SameAs(Callback::Unique([](const std::any&) {})));

    // Removing the second owner's method leaves the first owner's in place.
    EventDispatcher bus;
    bus.RegisterListener(KSEventID::CoinChanged, {&first, &Counter::OnPing});
    bus.RegisterListener(KSEventID::CoinChanged, {&second, &Counter::OnPing});
    bus.RemoveListener(KSEventID::CoinChanged, {&second, &Counter::OnPing});
    bus.PostEvent(KSEventID::CoinChanged);
    EXPECT_EQ(first.pings, 1);
    EXPECT_EQ(second.pings, 0);
}

struct Reward {
    int coins = 0;
};

TEST_F(EventDispatcherTest, PayloadsArriveAsPostedAndTextsAsStdString) {
    EventDispatcher bus;
    std::any seen;
    // Copies the raw std::any, so each check below sees what the listener was handed by the latest
    // post.
    bus.RegisterListener("probe", Callback::Unique([&](const std::any& p) { seen = p; }));

    bus.PostEvent("probe", -1);
    EXPECT_EQ(PayloadOr(seen, 0), -1);
    bus.PostEvent("probe", 0.75f);
    EXPECT_FLOAT_EQ(PayloadOr(seen, 0.0f), 0.75f);
    bus.PostEvent("probe", true);
    EXPECT_TRUE(PayloadOr(seen, false));
    bus.PostEvent("probe", Reward{50});
    EXPECT_EQ(PayloadOr(seen, Reward{}).coins, 50);
    engine::GameObject* boat = engine::GameObject::Create("boat");
    bus.PostEvent("probe", boat->transform());
    // The type is written out because nullptr does not tell which pointer type to read.
    EXPECT_EQ(PayloadOr<engine::Transform*>(seen, nullptr), boat->transform());

    // Three different types are put in here: std::any holds the literal as const char*, then come
    // a string_view and a string. All must read back as std::string.
    for (const std::any& text : {std::any("hint"), std::any(std::string_view("hint")), std::any(std::string("hint"))}) {
        bus.PostEvent("probe", text);
        EXPECT_EQ(PayloadOr<std::string>(seen, ""), "hint");
    }

    // No payload, or another type: the receiver's default.
    bus.PostEvent("probe");
    EXPECT_EQ(PayloadOr(seen, 3), 3);
    bus.PostEvent("probe", 2.5);
    // The types must match exactly: a double of 2.5 is not cut down to 2 but gives the default.
    EXPECT_EQ(PayloadOr(seen, 3), 3);
}

// A component that listens only while enabled, the way game components do.
class BoatMoveListener : public engine::Component {
public:
    void OnEnable() override {
        RegisterListener(this, EventInGameConfig::OnBoatMove, &BoatMoveListener::OnBoatMove);
        RegisterListener(this, KSEventID::CoinChanged, &BoatMoveListener::OnCoinChanged);
    }
    void OnDisable() override {
        // Has to name the same owner, id and method as OnEnable did. Otherwise the registration
        // would stay, and the next enable would add a second one.
        RemoveListener(this, EventInGameConfig::OnBoatMove, &BoatMoveListener::OnBoatMove);
        RemoveListener(this, KSEventID::CoinChanged, &BoatMoveListener::OnCoinChanged);
    }
    void OnBoatMove(const std::any&) { ++moves; }
    void OnCoinChanged() { ++coins; }
    int moves = 0, coins = 0;
};

TEST_F(EventDispatcherTest, ComponentsListenWhileEnabledAndRemoveExactlyTheirOwnCallback) {
    auto* a = engine::GameObject::Create("a")->AddComponent<BoatMoveListener>();
    auto* b = engine::GameObject::Create("b")->AddComponent<BoatMoveListener>();
    // The component passed first only makes the post; both components hear it, whoever the poster
    // is.
    PostEvent(a, EventInGameConfig::OnBoatMove);
    EXPECT_EQ(a->moves, 1);
    EXPECT_EQ(b->moves, 1);

    a->SetEnabled(false);
    PostEvent(b, EventInGameConfig::OnBoatMove);
    PostEvent(b, KSEventID::CoinChanged);
    EXPECT_EQ(a->moves, 1);  // missed while disabled
    EXPECT_EQ(b->moves, 2);
    EXPECT_EQ(b->coins, 1);

    a->SetEnabled(true);
    // Deactivating the object silences its component just as SetEnabled(false) did for the other
    // one, so both ways of going quiet are covered.
    b->gameObject()->SetActive(false);
    PostEvent(a, EventInGameConfig::OnBoatMove);
    EXPECT_EQ(a->moves, 2);
    EXPECT_EQ(b->moves, 2);
    EXPECT_EQ(EventBus()->ListenerCount(EventInGameConfig::OnBoatMove), 1u);
}

TEST_F(EventDispatcherTest, ExtensionMakesTheDispatcherOnFirstUseAndKeepsIt) {
    // TryInstance only looks. The RegisterListener call made by the component's OnEnable is what
    // creates the dispatcher below.
    EXPECT_EQ(EventDispatcher::TryInstance(), nullptr);
    auto* listener = engine::GameObject::Create("l")->AddComponent<BoatMoveListener>();
    EventDispatcher* bus = EventDispatcher::TryInstance();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->gameObject()->name(), "EventDispatcher");
    EXPECT_EQ(bus->gameObject()->scene(), -1);  // kept across scene loads
    PostEvent(listener, EventInGameConfig::OnBoatMove);
    EXPECT_EQ(EventDispatcher::Instance(), bus);
    EXPECT_EQ(listener->moves, 1);
}

// Disabled during teardown, after the dispatcher went first.
class TeardownProbe : public engine::Component {
public:
    void OnEnable() override { RegisterListener(this, KSEventID::CoinChanged, &TeardownProbe::OnCoin); }
    void OnDisable() override {
        RemoveListener(this, KSEventID::CoinChanged, &TeardownProbe::OnCoin);
        // Registering and posting would make a dispatcher on first use; during teardown neither
        // may bring one back.
        RegisterListener(this, EventInGameConfig::OnBoatMove, &TeardownProbe::OnCoin);
        PostEvent(this, EventInGameConfig::OnBoatMove);
        dispatchersAfter = engine::FindObjectsOfType<EventDispatcher>(true).size();
        revived = EventDispatcher::TryInstance() != nullptr;
    }
    void OnCoin() { ++runs; }
    int runs = 0;
    // Static, because the probe is destroyed before the test reads them. The starting values 99
    // and true fail the checks if OnDisable does not run.
    static inline std::size_t dispatchersAfter = 99;
    static inline bool revived = true;
};

// Does not use the fixture, since the engine has to end within the test: the inner scope destroys
// it, and the probe's static members are read afterwards.
TEST(EventDispatcherShutdown, ExtensionCallsDoNothingOnceTheDispatcherIsGone) {
    {
        engine::Engine running;
        EventDispatcher::Instance();  // made first, so teardown takes it first
        auto* probe = engine::GameObject::Create("probe")->AddComponent<TeardownProbe>();
        running.NotifyQuit();
        // Quitting alone does not cut the bus off while the dispatcher lives.
        PostEvent(probe, KSEventID::CoinChanged);
        EXPECT_EQ(probe->runs, 1);
    }
    EXPECT_EQ(TeardownProbe::dispatchersAfter, 0u);
    EXPECT_FALSE(TeardownProbe::revived);
}

}  // namespace
}  // namespace ostrivo
