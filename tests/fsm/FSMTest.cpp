// Pins the state machine: first true trigger wins and later handlers are not asked; a re-added
// trigger keeps its place with the new target; one trigger object per state; an instant change
// runs the new state's frame step in the same Update; a waiting entry blocks Update; pause and
// stop during a change; repeated stop/resume texts; logging only when enabled, in its colours; an
// entry or exit that throws handed to OnFailure.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/FSM/FSM.h"
#include "engine/async/Waits.h"
#include "engine/core/LogSink.h"
#include "support/Harness.h"

using namespace Ostrel::Utility;
using testing_support::HeadlessEngine;

namespace fsmtest {

// The switches and the trace that states and triggers share with the running test. The machine is
// given those classes only as template arguments, so they reach this object through the global C.
struct Control {
    std::vector<std::string> trace;
    bool t1 = false, t2 = false, t3 = false;
    bool enterWaits = false, exitWaits = false;
    bool gate = false;  // releases waiting entries and exits
    bool enterThrows = false, exitThrows = false;
};
// Set in SetUp and null again after TearDown. Handlers, entries, exits and the wait conditions
// below dereference it without a check, so none of them may run outside a test body.
Control* C = nullptr;

engine::Task<void> WaitGate() { co_await engine::WaitUntil([] { return C->gate; }, 0); }
// The text is taken by value so that the coroutine frame owns it across the wait; a reference
// could dangle by the time it is thrown. The throw comes after the gate, which lets a test see the
// machine waiting before the failure arrives.
engine::Task<void> Throw(std::string what) {
    co_await engine::WaitUntil([] { return C->gate; }, 0);
    throw std::runtime_error(what);
}

// N is not used in the body. It only gives StateA, StateB and StateC distinct base classes, while
// the trace tells them apart by ID.shortName.
template <int N>
struct S : FSM_State {
    using FSM_State::FSM_State;
    void OnState() override { C->trace.push_back(ID.shortName + ".OnState"); }
    // The trace line is written before any switch is read, so an entry that waits or throws is
    // still recorded. Throwing is tested first and wins if both switches are set. With neither set
    // the task is already complete, which lets a whole change finish inside one Update.
    engine::Task<void> OnEnterAsync() override {
        C->trace.push_back(ID.shortName + ".Enter");
        if (C->enterThrows) return Throw("entry broke");
        if (C->enterWaits) return WaitGate();
        return engine::CompletedTask();
    }
    engine::Task<void> OnExitAsync() override {
        C->trace.push_back(ID.shortName + ".Exit");
        if (C->exitThrows) return Throw("exit broke");
        if (C->exitWaits) return WaitGate();
        return engine::CompletedTask();
    }
};
struct StateA : S<0> {
    using S::S;
};
struct StateB : S<1> {
    using S::S;
};
struct StateC : S<2> {
    using S::S;
};

// Both triggers record that they were asked, not just their answer, so a trace also proves which
// handlers were skipped.
struct T1 : FSM_Trigger {
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override {
        C->trace.push_back("T1?");
        return C->t1;
    }
};
struct T2 : FSM_Trigger {
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override {
        C->trace.push_back("T2?");
        return C->t2;
    }
};

}  // namespace fsmtest

using namespace fsmtest;

class FSMTest : public ::testing::Test {
protected:
    void SetUp() override { C = &control; }
    void TearDown() override { C = nullptr; }
    HeadlessEngine engine;
    Control control;
};

TEST_F(FSMTest, FirstTrueTriggerWinsAndChangeRunsNewFrameStepAtOnce) {
    FSM fsm;
    fsm.AddMap<StateA, T1, StateB>();
    fsm.AddMap<StateA, T2, StateC>();
    auto enter = fsm.EnterState<StateA>();
    ASSERT_TRUE(enter.IsDone());
    // Drops the "StateA.Enter" line of the first entry, so the comparison below covers the single
    // Update alone.
    control.trace.clear();
    // With both triggers true only the order of the AddMap calls can decide: T1 was mapped first,
    // so StateB is expected and "T2?" must be missing from the trace.
    control.t1 = control.t2 = true;
    fsm.Update();
    EXPECT_EQ(control.trace, (std::vector<std::string>{"T1?", "StateA.Exit", "StateB.Enter", "StateB.OnState"}));
    EXPECT_EQ(fsm.CurrentState->ID.shortName, "StateB");
    EXPECT_FALSE(fsm.IsWait);
}

// An entry or exit that throws reaches OnFailure with the state's name, the machine no longer
// waiting; without OnFailure it reaches whoever awaits the change.
TEST_F(FSMTest, AThrowingEntryOrExitGoesToOnFailure) {
    struct Case {
        bool enter;
        const char* state;
        const char* what;
    };
    // The reported name is the full one and depends on the side that broke: a failing entry names
    // the state being entered, B, and a failing exit names the state being left, A.
    for (const Case c : {Case{true, "fsmtest.StateB", "entry broke"}, Case{false, "fsmtest.StateA", "exit broke"}}) {
        FSM fsm;
        fsm.AddMap<StateA, T1, StateB>();
        std::vector<std::string> failures;
        fsm.OnFailure = [&](const std::string& state, std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                failures.push_back(state + ": " + ex.what());
            }
        };
        auto t = fsm.EnterState<StateA>();
        control.t1 = true;
        // The second pass starts with the gate still open from the first. It has to be closed
        // before Update, or the IsWait check could not rely on the change being held up.
        control.gate = false;
        // Set only after EnterState, so that the first entry into A succeeds and the failure
        // belongs to the change from A to B.
        control.enterThrows = c.enter;
        control.exitThrows = !c.enter;
        fsm.Update();
        EXPECT_TRUE(fsm.IsWait);
        control.gate = true;
        engine.Step(1);
        EXPECT_EQ(failures, (std::vector<std::string>{std::string(c.state) + ": " + c.what}));
        EXPECT_FALSE(fsm.IsWait);
        // Cleared for the next pass, whose EnterState would otherwise fail on entering A.
        control.enterThrows = control.exitThrows = false;
    }
    // This machine has no OnFailure, so the exception stays in the task returned by EnterState and
    // comes out when Result is called.
    FSM bare;
    bare.AddMap<StateA, T1, StateB>();
    control.enterThrows = true;
    auto entry = bare.EnterState<StateA>();
    engine.Step(1);
    ASSERT_TRUE(entry.IsDone());
    EXPECT_THROW(entry.Result(), std::runtime_error);
}

TEST_F(FSMTest, ReaddedTriggerKeepsItsPlaceWithTheNewTarget) {
    FSM fsm;
    fsm.AddMap<StateA, T1, StateB>();
    fsm.AddMap<StateA, T2, StateB>();
    // T1 is mapped again with another target. The table stays at two entries with T1 at index 0,
    // so T1 is still asked before T2 and only its destination changes.
    fsm.AddMap<StateA, T1, StateC>();
    auto* a = fsm.GetState<StateA>();
    ASSERT_EQ(a->map.size(), 2u);
    EXPECT_EQ(a->map.Keys()[0], std::type_index(typeid(T1)));
    EXPECT_EQ(a->map.At(typeid(T1)).shortName, "StateC");
    // The target is held twice, as an id in map and as a pointer in the trigger object; both have
    // to follow the new mapping.
    EXPECT_EQ(a->triggers.At(typeid(T1))->TargetState, fsm.GetState<StateC>());

    // The same trigger class on another state must get its own object. If A and B shared one,
    // setting its TargetState to A here would also redirect A's own T1 change away from C.
    fsm.AddMap<StateB, T1, StateA>();
    EXPECT_NE(a->triggers.At(typeid(T1)).get(), fsm.GetState<StateB>()->triggers.At(typeid(T1)).get());
    EXPECT_EQ(fsm.GetState<StateB>()->triggers.At(typeid(T1))->TargetState, a);
}

TEST_F(FSMTest, WaitingEntryBlocksUpdateUntilItCompletes) {
    FSM fsm;
    fsm.AddMap<StateA, T1, StateB>();
    fsm.AddMap<StateB, T2, StateA>();
    auto enter = fsm.EnterState<StateA>();
    // Switched on after A has been entered, so only the entry of B is held.
    control.enterWaits = true;
    control.t1 = true;
    control.trace.clear();
    fsm.Update();  // starts the change; the entry of B waits
    EXPECT_TRUE(fsm.IsWait);
    control.t1 = false;
    fsm.Update();
    fsm.Update();
    // The two extra Updates leave nothing behind: no "T2?" and no "StateB.OnState", because
    // neither triggers nor frame steps run while the entry is pending.
    EXPECT_EQ(control.trace, (std::vector<std::string>{"T1?", "StateA.Exit", "StateB.Enter"}));
    control.gate = true;
    engine.Step(1);  // the pump completes the entry
    EXPECT_FALSE(fsm.IsWait);
    EXPECT_TRUE(fsm.CurrentState->hasEnter);
    control.trace.clear();
    fsm.Update();
    // t2 is false, so B stays current: its trigger is asked first and its frame step follows.
    EXPECT_EQ(control.trace, (std::vector<std::string>{"T2?", "StateB.OnState"}));
}

TEST_F(FSMTest, PauseDuringEntry) {
    FSM fsm;
    fsm.AddMap<StateA, T1, StateB>();
    control.enterWaits = true;
    {  // resumed before the entry completes: entered
        auto t = fsm.EnterState<StateA>();
        // Pause and Resume both happen while the entry is waiting. What counts is whether the
        // machine is paused when the wait ends, so this pair leaves no effect.
        fsm.Pause();
        fsm.Resume();
        control.gate = true;
        engine.Step(1);
        EXPECT_TRUE(fsm.CurrentState->hasEnter);
    }
    // Closed again so that the second entry on the same machine really waits.
    control.gate = false;
    {  // still paused when it completes: current but not entered, and nothing runs after Resume
        engine::LogCapture cap;
        fsm.EnableLog = true;
        auto t = fsm.EnterState<StateA>();
        fsm.Pause();
        control.gate = true;
        engine.Step(1);
        EXPECT_FALSE(fsm.CurrentState->hasEnter);
        fsm.Resume();
        control.trace.clear();
        // A true trigger makes the empty trace below meaningful: even "T1?" is absent, so a state
        // that was never marked as entered gets neither trigger checks nor frame steps.
        control.t1 = true;
        fsm.Update();
        EXPECT_TRUE(control.trace.empty());
        EXPECT_TRUE(cap.Contains("等待 OnEnterAsync 之后, 状态机暂停, 无法进入状态 fsmtest.StateA !"));
    }
}

TEST_F(FSMTest, StopDuringExitDropsTheChange) {
    FSM fsm;
    fsm.EnableLog = true;
    fsm.AddMap<StateA, T1, StateB>();
    auto t = fsm.EnterState<StateA>();
    // Set after A is entered and before Update, so the change stops halfway: A has begun its exit
    // and B has not been touched.
    control.exitWaits = true;
    control.t1 = true;
    engine::LogCapture cap;
    fsm.Update();
    EXPECT_TRUE(fsm.IsWait);
    // Stopping does not end the pending exit. The change is dropped when the gate opens and the
    // exit completes, which is when the message naming StateB is logged and no current state
    // remains.
    fsm.Stop();
    control.gate = true;
    engine.Step(1);
    EXPECT_FALSE(fsm.IsWait);
    EXPECT_TRUE(fsm.IsStop);
    EXPECT_EQ(fsm.CurrentState, nullptr);
    EXPECT_TRUE(cap.Contains("等待 OnExitAsync 之后, 状态机停止, 无法转换状态为 fsmtest.StateB !"));
    // EnterState starts a stopped machine again.
    control.exitWaits = false;
    auto again = fsm.EnterState<StateA>();
    EXPECT_FALSE(fsm.IsStop);
    EXPECT_TRUE(fsm.CurrentState->hasEnter);
}

TEST_F(FSMTest, RepeatedControlsLogTheirTextsInTheirColours) {
    FSM fsm;
    fsm.AddMap<StateA, T1, StateB>();
    {
        engine::LogCapture cap;
        fsm.Stop();
        fsm.Stop();
        EXPECT_TRUE(cap.Lines().empty());  // logging off
    }
    fsm.EnableLog = true;
    engine::LogCapture cap;
    // Logs "is stopped" even though this machine has never been entered: a machine that has not
    // yet run counts as stopped.
    fsm.Stop();
    fsm.Resume();
    auto t = fsm.EnterState<StateA>();
    fsm.Resume();
    fsm.Pause();
    fsm.Pause();
    // Signing an empty text yields just the prefix, so the expected lines don't depend on its
    // wording.
    std::string sign = DebugUtil::AddSign("");
    // One line for each of the six calls since the capture began, in call order. Enter and Pause
    // name the state by its short name, unlike the dropped-change messages, which use the full
    // one.
    EXPECT_EQ(cap.Texts(), (std::vector<std::string>{
                               sign + "<color=yellow>FSM is stopped, does not need to be stopped again!</color>",
                               sign + "<color=yellow>FSM is stopped, can not resume!</color>",
                               sign + "Enter FSM ! <color=yellow>CurrentState : StateA</color>",
                               sign + "<color=yellow>FSM is running, does not need to resume</color>",
                               sign + "Pause FSM ! <color=yellow>CurrentState : StateA</color>",
                               sign + "<color=yellow>FSM is paused, does not need to be paused again!</color>",
                           }));
    EXPECT_TRUE(fsm.IsStop == false && fsm.IsPause);
}

TEST_F(FSMTest, EnterStateOfUnknownClassCarriesTheError) {
    FSM fsm;
    fsm.AddMap<StateA, T1, StateB>();
    // StateC is in no mapping. The call itself does not throw; the returned task is already done
    // and holds the out_of_range error until Result is called.
    auto t = fsm.EnterState<StateC>();
    ASSERT_TRUE(t.IsDone());
    EXPECT_THROW(t.Result(), std::out_of_range);
}

TEST_F(FSMTest, ClassIdNamesAndChangeLogLine) {
    EXPECT_EQ(ClassId::Of<StateA>().shortName, "StateA");
    EXPECT_EQ(ClassId::Of<StateA>().fullName, "fsmtest.StateA");
    // Full names join nested namespaces with dots instead of the C++ double colon.
    EXPECT_EQ(ClassId::Of<FSM>().fullName, "Ostrel.Utility.FSM");
    FSM fsm;
    fsm.EnableLog = true;
    fsm.AddMap<StateA, T1, StateB>();
    auto t = fsm.EnterState<StateA>();
    control.t1 = true;
    // Opened after EnterState, whose own log line would otherwise sit at index 0 in place of the
    // change line.
    engine::LogCapture cap;
    fsm.Update();
    EXPECT_EQ(cap.Lines().at(0).text, DebugUtil::AddSign("Change State ! <color=yellow>StateA + T1 => StateB</color>"));
}
