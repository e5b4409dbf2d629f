/*
 * Drives an AnimationState over a small figure parsed from JSON text and compares what its
 * listeners report with hand-worked times. The tests go through Timeline, which steps the state,
 * stamps each callback with its own clock and keeps the lines in a log. Tracks set up before the
 * first step therefore start at 0.000. The checks then read the log, the current entry of a track,
 * or an entry handle kept from the setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

// Durations and steps are exact binary fractions, so the timings below hold exactly.
std::shared_ptr<const SkeletonData> TestFigure() {
    std::string error;
    // The animation open lists pop at 1.0 before lid at 0.25, yet the tests expect lid first, so
    // the firing order must come from the times and not from the list.
    auto data = SkeletonData::Parse(R"({
        "animations": {
            "open": {"duration": 1.0, "events": [ {"name": "pop", "time": 1.0}, {"name": "lid", "time": 0.25} ]},
            "idle": {"duration": 0.5, "events": [ {"name": "tick", "time": 0} ]},
            "blink": {"duration": 0.25},
            "none": {"duration": 0}
        } })",
                                    "test", error);
    EXPECT_TRUE(data) << error;
    return data;
}

constexpr float kStep = 0.125f;

// Runs the state in fixed steps, noting what fired and when.
struct Timeline {
    AnimationState state{TestFigure()};
    float now = 0;
    std::vector<std::string> log;

    // The listeners capture this, so a Timeline must stay where it was built: a copy or move would
    // leave them writing to the old object's log.
    Timeline() {
        state.Start() += [this](TrackEntry& e) { Note("start " + e.animationName()); };
        state.Complete() += [this](TrackEntry& e) { Note("complete " + e.animationName()); };
        state.End() += [this](TrackEntry& e) { Note("end " + e.animationName()); };
        state.Event() += [this](TrackEntry&, const FigureEvent& ev) { Note("event " + ev.name); };
    }
    // Five characters keep three decimals, as 0.125000 becomes 0.125. That holds below 10 seconds;
    // 10.125 would come out as 10.12.
    void Note(const std::string& what) { log.push_back(std::to_string(now).substr(0, 5) + " " + what); }
    void Run(float seconds) {
        // The small margin guards the step count against rounding, so 1.125 seconds make nine
        // steps. The clock moves before Update, which stamps a callback with the end of the step
        // it fired in: an event at time 0 shows up as 0.125.
        for (float t = 0; t < seconds - 1e-6f; t += kStep) {
            now += kStep;
            state.Update(kStep);
        }
    }
    std::vector<std::string> Starts() const {
        std::vector<std::string> out;
        for (const auto& l : log) {
            if (l.find(" start ") != std::string::npos) out.push_back(l);
        }
        return out;
    }
};

TEST(AnimationState, QueuedAnimationsFollowTheirDelays) {
    struct Case {
        const char* what;
        std::function<void(AnimationState&)> setup;
        float runFor;
        std::vector<std::string> starts;
    };
    const std::vector<Case> cases = {
        {"delay 0 waits for the end of a single run",
         [](AnimationState& s) {
             s.SetAnimation(0, "open", false);
             s.AddAnimation(0, "idle", true, 0);
         },
         2, {"0.000 start open", "1.000 start idle"}},
        {"positive delay counts from the previous start",
         [](AnimationState& s) {
             s.SetAnimation(0, "open", false);
             s.AddAnimation(0, "idle", true, 0.5f);
         },
         2, {"0.000 start open", "0.500 start idle"}},
        {"negative delay starts before the end",
         [](AnimationState& s) {
             s.SetAnimation(0, "open", false);
             s.AddAnimation(0, "idle", true, -0.25f);
         },
         2, {"0.000 start open", "0.750 start idle"}},
        {"chain of queued entries",
         [](AnimationState& s) {
             // A zero delay waits for the entry before it: blink ends at 0.25, and open, started
             // then, ends at 0.25 + 1.0 = 1.25.
             s.SetAnimation(0, "blink", false);
             s.AddAnimation(0, "open", false, 0);
             s.AddAnimation(0, "idle", true, 0);
         },
         2, {"0.000 start blink", "0.250 start open", "1.250 start idle"}},
        {"on an empty track it plays at once",
         [](AnimationState& s) { s.AddAnimation(0, "idle", true, 0); },
         1, {"0.000 start idle"}},
        {"SetAnimation drops what was queued",
         [](AnimationState& s) {
             s.SetAnimation(0, "open", false);
             s.AddAnimation(0, "idle", true, 0);
             s.SetAnimation(0, "blink", false);
         },
         2, {"0.000 start open", "0.000 start blink"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Timeline t;
        c.setup(t.state);
        t.Run(c.runFor);
        EXPECT_EQ(t.Starts(), c.starts);
    }
}

TEST(AnimationState, QueuedAfterALoopStartsAtTheNextLoopEnd) {
    Timeline t;
    t.state.SetAnimation(0, "idle", true);
    // A pass of idle lasts 0.5, so 0.75 is halfway through the second one. The queued open waits
    // for that pass to end at 1.0 rather than cutting in at 0.75.
    t.Run(0.75f);
    t.state.AddAnimation(0, "open", false, 0);
    t.Run(1);
    EXPECT_EQ(t.Starts(), (std::vector<std::string>{"0.000 start idle", "1.000 start open"}));
    EXPECT_EQ(t.state.GetCurrent(0)->animationName(), "open");
}

TEST(AnimationState, DelayOnAnEmptyTrackHoldsThePlayHead) {
    Timeline t;
    auto e = t.state.AddAnimation(0, "open", false, 0.5f);
    // The entry is current from the moment it is added, though its track time stays at 0 until the
    // 0.5 of delay is used up.
    EXPECT_EQ(t.state.GetCurrent(0), e);
    t.Run(0.5f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0);
    t.Run(0.25f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.25f);
}

TEST(AnimationState, EventsAndCompletionsFireInTimeOrder) {
    Timeline t;
    t.state.SetAnimation(0, "open", false);
    t.Run(3);
    // The last event sits on the end: it comes before the completion, which comes once.
    EXPECT_EQ(t.log, (std::vector<std::string>{"0.000 start open", "0.250 event lid", "1.000 event pop",
                                                "1.000 complete open"}));

    Timeline loop;
    loop.state.SetAnimation(0, "idle", true);
    // Where one pass ends and the next begins, the completion comes first, then the tick at time 0
    // of the new pass. Nine steps reach 1.125, past the second loop end and before the third.
    loop.Run(1.125f);
    EXPECT_EQ(loop.log, (std::vector<std::string>{"0.000 start idle", "0.125 event tick", "0.500 complete idle",
                                                   "0.500 event tick", "1.000 complete idle", "1.000 event tick"}));
}

TEST(AnimationState, OneLongUpdateStillFiresEveryLoop) {
    Timeline t;
    t.state.SetAnimation(0, "idle", true);
    // Update is called directly, so the clock is set by hand. Two seconds span the passes
    // beginning at 0, 0.5, 1.0 and 1.5 and reach the start of a fifth at 2.0, which makes five
    // ticks but four completions.
    t.now = 2;
    t.state.Update(2);
    EXPECT_EQ(t.log, (std::vector<std::string>{"0.000 start idle", "2.000 event tick", "2.000 complete idle",
                                                "2.000 event tick", "2.000 complete idle", "2.000 event tick",
                                                "2.000 complete idle", "2.000 event tick", "2.000 complete idle",
                                                "2.000 event tick"}));
}

TEST(AnimationState, EntryListenersAndTimeScales) {
    Timeline t;
    auto e = t.state.SetAnimation(0, "open", false);
    int completes = 0;
    std::vector<std::string> events;
    e->Complete() += [&](TrackEntry& entry) {
        ++completes;
        EXPECT_TRUE(entry.IsComplete());
    };
    e->Event() += [&](TrackEntry&, const FigureEvent& ev) { events.push_back(ev.name); };
    e->SetTimeScale(2);
    t.Run(0.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"lid", "pop"}));
    EXPECT_FLOAT_EQ(e->animationTime(), 1);
    EXPECT_FLOAT_EQ(e->duration(), 1);

    Timeline slow;
    // The state's own scale slows the entry too: blink needs 0.25 / 0.5 = 0.5 seconds, so it is
    // unfinished after the first run and done after the second.
    slow.state.SetTimeScale(0.5f);
    auto s = slow.state.SetAnimation(0, "blink", false);
    slow.Run(0.25f);
    EXPECT_FALSE(s->IsComplete());
    slow.Run(0.25f);
    EXPECT_TRUE(s->IsComplete());
}

TEST(AnimationState, ClearTrackEndsTheEntryAndDropsTheQueue) {
    Timeline t;
    auto open = t.state.SetAnimation(0, "open", false);
    t.state.AddAnimation(0, "idle", true, 0);
    t.state.SetAnimation(1, "blink", true);
    t.Run(0.25f);
    t.state.ClearTrack(0);
    EXPECT_EQ(t.state.GetCurrent(0), nullptr);
    EXPECT_TRUE(open->ended());
    EXPECT_NE(t.state.GetCurrent(1), nullptr);
    t.Run(2);
    EXPECT_EQ(t.state.GetCurrent(0), nullptr);  // the queued idle never came
    for (const auto& l : t.log) EXPECT_EQ(l.find("start idle"), std::string::npos) << l;

    // The clock stands at 0.25 + 2 = 2.25, and the end of blink is reported during the call, with
    // no further Update.
    t.state.ClearTracks();
    EXPECT_EQ(t.state.GetCurrent(1), nullptr);
    EXPECT_NE(std::find(t.log.begin(), t.log.end(), "2.250 end blink"), t.log.end());
}

TEST(AnimationState, UnknownAnimationIsLoggedAndChangesNothing) {
    Timeline t;
    auto open = t.state.SetAnimation(0, "open", false);
    LogCapture log;
    auto bad = t.state.SetAnimation(0, "dance", true);
    ASSERT_NE(bad, nullptr);  // callers may chain on it without checking
    EXPECT_FALSE(bad->valid());
    int fired = 0;
    // Listeners can be added to the invalid entry, but it does not get onto the track, so they
    // stay silent.
    bad->Complete() += [&](TrackEntry&) { ++fired; };
    auto badAdd = t.state.AddAnimation(0, "jump", false, 0);
    EXPECT_FALSE(badAdd->valid());
    t.Run(2);
    // The entry open finished at 1.0, but with nothing queued a finished single run stays current.
    EXPECT_EQ(t.state.GetCurrent(0), open);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(log.Contains("animation 'dance' not found in figure 'test', ignored"));
    EXPECT_TRUE(log.Contains("AddAnimation: animation 'jump' not found"));
    EXPECT_FALSE(t.state.SetAnimation(-1, "open", false)->valid());

    AnimationState empty;  // no figure at all
    EXPECT_FALSE(empty.SetAnimation(0, "open", false)->valid());
}

TEST(AnimationState, ListenersMayReplaceTheAnimationTheyAreCalledFrom) {
    Timeline t;
    auto open = t.state.SetAnimation(0, "open", false);
    // This listener calls back into the state during Update. The lid event at 0.25 has by then
    // queued blink to follow open at 1.0, so at that moment both idle and blink are due, and
    // SetAnimation wins.
    open->Complete() += [&](TrackEntry&) { t.state.SetAnimation(0, "idle", true); };
    open->Event() += [&](TrackEntry&, const FigureEvent& ev) {
        if (ev.name == "lid") t.state.AddAnimation(0, "blink", false, 0);
    };
    t.Run(1.5f);
    ASSERT_NE(t.state.GetCurrent(0), nullptr);
    EXPECT_EQ(t.state.GetCurrent(0)->animationName(), "idle");  // SetAnimation dropped the queued blink
    EXPECT_TRUE(open->ended());
    EXPECT_NE(std::find(t.log.begin(), t.log.end(), "1.000 end open"), t.log.end());
}

TEST(AnimationState, ZeroLengthAnimationCompletesOnce) {
    Timeline t;
    // Looping is requested, yet with no length to pass through, the entry must complete on the
    // first step and not again on the other seven.
    t.state.SetAnimation(0, "none", true);
    t.Run(1);
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "0.125 complete none"), 1);
    EXPECT_EQ(t.log.size(), 2u);
}

}  // namespace
}  // namespace engine
