// The scene's Update pass over a UI-sized tree (6 windows of 40 rows of 6 cells, two components on
// each object: 3,372 components): with nothing changed since the last pass, and right after one
// change, as pages and windows make them all the time: a row or a whole window switched on or off,
// a component enabled or disabled, an object made under a row or destroyed.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Scene.h"

namespace {

struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};
struct Idle : engine::Component {};

struct Tree {
    engine::Scene scene;
    std::vector<engine::GameObject*> windows, rows;
    int components = 0;
    Tree() {
        for (int w = 0; w < 6; ++w) {
            auto* win = Add("Window", nullptr);
            windows.push_back(win);
            for (int r = 0; r < 40; ++r) {
                auto* row = Add("Row", win);
                rows.push_back(row);
                for (int c = 0; c < 6; ++c) Add("Cell", row);
            }
        }
        scene.Update();
    }
    engine::GameObject* Add(const char* name, engine::GameObject* parent) {
        auto* g = scene.CreateObject(name, parent);
        g->AddComponent<Idle>();
        g->AddComponent<Ticker>();
        components += 2;
        return g;
    }
};

}  // namespace

static void BM_ScenePassUnchanged(benchmark::State& state) {
    Tree t;
    for (auto _ : state) t.scene.Update();
    state.counters["components"] = t.components;
}
BENCHMARK(BM_ScenePassUnchanged);

// Arg 0: a row of 7 objects switched, 1: a window of 281 objects.
static void BM_ScenePassAfterSetActive(benchmark::State& state) {
    Tree t;
    engine::GameObject* target = state.range(0) == 0 ? t.rows[100] : t.windows[2];
    for (auto _ : state) {
        target->SetActive(!target->activeSelf());
        t.scene.Update();
    }
}
BENCHMARK(BM_ScenePassAfterSetActive)->Arg(0)->Arg(1);

static void BM_ScenePassAfterSetEnabled(benchmark::State& state) {
    Tree t;
    auto* c = t.rows[100]->GetComponent<Ticker>();
    for (auto _ : state) {
        c->setEnabled(!c->enabled());
        t.scene.Update();
    }
}
BENCHMARK(BM_ScenePassAfterSetEnabled);

// An object made under a row in one pass's frame and destroyed in the next one's.
static void BM_ScenePassAfterCreateDestroy(benchmark::State& state) {
    Tree t;
    engine::GameObject* made = nullptr;
    for (auto _ : state) {
        if (made) {
            t.scene.DestroyImmediate(made);
            made = nullptr;
        } else {
            made = t.Add("Made", t.rows[100]);
        }
        t.scene.Update();
    }
}
BENCHMARK(BM_ScenePassAfterCreateDestroy);
