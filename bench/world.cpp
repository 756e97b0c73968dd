// One frame of a game world holding 21 empty features, and one update of a running state machine.
#include <benchmark/benchmark.h>

#include "Feature/Feature_Base.h"
#include "Feature/GameWorld.h"
#include "Utility/Runtime/FSM/FSM.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

namespace {
// The number only makes each instantiation a distinct type, so AddFeature is called with 21
// different feature types.
template <int N>
struct Empty : Feature_Base {};

// The fold over the comma operator calls AddFeature once per number, in ascending order from 0 to
// 20.
template <int... N>
void AddAll(GameWorld& w, std::integer_sequence<int, N...>) {
    (w.AddFeature<Empty<N>>(), ...);
}

struct Idle : FSM_State {
    using FSM_State::FSM_State;
    int steps = 0;
    void OnState() override { ++steps; }
};
struct Other : FSM_State {
    using FSM_State::FSM_State;
};
// A trigger that refuses every time, so the machine stays in Idle. N gives the three AddMap calls
// different trigger types.
template <int N>
struct Never : FSM_Trigger {
    using FSM_Trigger::FSM_Trigger;
    bool Handler() override { return false; }
};
}  // namespace

static void BM_WorldFrame21Features(benchmark::State& state) {
    GameWorld world;
    AddAll(world, std::make_integer_sequence<int, 21>{});
    for (auto _ : state) {
        world.Update();
        world.FixedUpdate();
        world.LateUpdate();
    }
}
BENCHMARK(BM_WorldFrame21Features);

static void BM_FsmUpdate(benchmark::State& state) {
    engine::Runtime rt(std::make_unique<engine::HeadlessPlatform>());
    FSM fsm;
    fsm.AddMap<Idle, Never<0>, Other>();
    fsm.AddMap<Idle, Never<1>, Other>();
    fsm.AddMap<Idle, Never<2>, Other>();
    // The result is kept in t until the function returns.
    auto t = fsm.EnterState<Idle>();
    for (auto _ : state) fsm.Update();
    // Reading the counter after the loop gives the work done in OnState a visible use.
    benchmark::DoNotOptimize(fsm.GetState<Idle>()->steps);
}
BENCHMARK(BM_FsmUpdate);
