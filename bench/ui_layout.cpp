// The late pass of the game's own UI canvases in a frame where nothing changed, at the opening (the
// UI root with its preloaded panels and windows) and on level 1's map with its HUD and the units'
// bars, reached through the real start-up and menus: laid out only after a change, and laid out
// every frame as the fall-back does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Launch/GameApp.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using namespace Marovane::Runtime;

namespace {

struct Game {
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<InputDriver> driver;
    std::string dataDir;
    std::vector<Canvas*> canvases;
    // True once the start-up has produced the UI. While it is false, ToTheMap does nothing and
    // LatePass skips with an error.
    bool ready = false;
    bool onMap = false;
    Game() {
        // Each frame advances a fixed 1/60 s, so the frame counts below are game time. The taps in
        // ToTheMap are given for this 1920 x 1080 screen, where (960, 540) is the centre.
        rt = std::make_unique<Runtime>(std::make_unique<HeadlessPlatform>(1.0 / 60, engine::Vector2Int{1920, 1080}));
        GameOptions options;
        options.contentDir = std::string(OSTREL_SOURCE_DIR) + "/content";
        char folder[] = "/tmp/ostrel-bench-ui-layout-XXXXXX";
        options.dataDir = mkdtemp(folder) ? folder : "/tmp";
        dataDir = options.dataDir;
        PrepareRuntime(*rt, options);
        LoadStartupScene(*rt);
        // Waits at most 900 frames (15 s of game time) and stops as soon as the UI is there. The
        // next 30 frames, half a second, let it settle before the canvases are gathered.
        for (int i = 0; i < 900 && !(Global::UI && Global::UI->UI); ++i) rt->RunFrame();
        for (int i = 0; i < 30; ++i) rt->RunFrame();
        ready = Global::UI && Global::UI->UI;
        Gather();
        driver = std::make_unique<InputDriver>(*rt);
    }
    // The pointers are not owned and describe the scene as it is now, so this must run again after
    // a change of scene, as ToTheMap does at its end.
    void Gather() {
        canvases.clear();
        for (auto& root : rt->scene().roots()) root->GetComponentsInChildren<Canvas>(canvases);
    }
    static bool StateIs(const char* name) {
        auto* s = Global::OPERATE ? Global::OPERATE->FSM.CurrentState : nullptr;
        // Naming the current state is not enough: it must also have been entered. With no FSM
        // state yet the answer is false, so it can be polled at any time.
        return s && s->hasEnter && s->ID.shortName == name;
    }
    // The title, the main menu, 开始游戏, the overture skipped, level 1's map.
    void ToTheMap() {
        // The walk is made once. A step that times out leaves onMap false, which LatePass reports
        // as a skip.
        if (onMap || !ready) return;
        driver->Tap(960, 540);
        driver->Step(10);
        driver->Tap(960, 540);
        driver->Step(60);
        driver->Tap(960, 316);
        if (!driver->StepUntil([] { return StateIs("State_OvertureAnime"); }, 120).satisfied) return;
        driver->Step(150);
        Global::SETTING->SetData().关卡剧情 = false;
        Global::SETTING->SetData().新手教程 = false;
        // The press is held through the whole wait and released only once the terrain state has
        // been entered.
        driver->Down(960, 540);
        if (!driver->StepUntil([] { return StateIs("State_SelectTerrain"); }, 3000).satisfied) return;
        driver->Up();
        driver->Step(30);
        onMap = true;
        Gather();
    }
    ~Game() {
        // The driver was built on the runtime, so it goes first.
        driver.reset();
        rt.reset();
        Global::WORLD = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
};

// Built on the first call and shared by the four benchmarks, so start-up falls outside the timed
// loops and the walk to the map lasts for later runs.
Game& TheGame() {
    static Game g;
    return g;
}

void LatePass(benchmark::State& state, bool everyFrame, bool map) {
    Game& o = TheGame();
    if (map) o.ToTheMap();
    if (!o.ready || (map && !o.onMap)) {
        state.SkipWithError(map ? "did not reach level 1's map" : "the start-up did not reach the opening");
        return;
    }
    Canvas::SetLayoutEveryFrame(everyFrame);
    // The count is a running total, so only its rise belongs to this run: 3000 more over 1000
    // iterations gives 3 layouts per frame.
    const long long before = Canvas::totalLayoutPasses();
    // Only the canvases' LateUpdate is timed. No frame is run in between, so the game changes
    // nothing from one iteration to the next.
    for (auto _ : state)
        for (Canvas* c : o.canvases) c->LateUpdate();
    // The switch is static and would otherwise carry over into the next benchmark.
    Canvas::SetLayoutEveryFrame(false);
    state.counters["canvases"] = double(o.canvases.size());
    state.counters["layouts_per_frame"] =
        double(Canvas::totalLayoutPasses() - before) / double(state.iterations() ? state.iterations() : 1);
}

void BM_UiLatePass_Opening_OnlyAfterAChange(benchmark::State& state) { LatePass(state, false, false); }
void BM_UiLatePass_Opening_EveryFrame(benchmark::State& state) { LatePass(state, true, false); }
void BM_UiLatePass_LevelMap_OnlyAfterAChange(benchmark::State& state) { LatePass(state, false, true); }
void BM_UiLatePass_LevelMap_EveryFrame(benchmark::State& state) { LatePass(state, true, true); }

}  // namespace

// The opening pair must be registered before the map pair: the shared game never goes back, and
// after ToTheMap its canvas list is the map's.
BENCHMARK(BM_UiLatePass_Opening_OnlyAfterAChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiLatePass_Opening_EveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiLatePass_LevelMap_OnlyAfterAChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiLatePass_LevelMap_EveryFrame)->Unit(benchmark::kMicrosecond);
