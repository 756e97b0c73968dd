// A pointer raycast into a canvas of 300 widgets (a grid of buttons in nested panels), as the UI
// does for every pointer-over-UI test.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

// Ten panels with 29 buttons each make 10 * 29 + 10 = 300 graphics, the number reported by the
// "widgets" counter.
static void BM_UiRaycast300(benchmark::State& state) {
    engine::Runtime rt(std::make_unique<engine::HeadlessPlatform>());
    nlohmann::json panels = nlohmann::json::array();
    for (int p = 0; p < 10; ++p) {
        nlohmann::json kids = nlohmann::json::array();
        // Each button is 50 wide on a 60 pitch, six to a row. Button 28 has column 4 and row 4, so
        // it sits at (90, 120) in its panel.
        for (int i = 0; i < 29; ++i)
            kids.push_back({{"name", "B" + std::to_string(i)},
                            {"components",
                             {{{"type", "RectTransform"},
                               {"anchoredPosition", {(i % 6) * 60 - 150, (i / 6) * 60 - 120}},
                               {"sizeDelta", {50, 50}}},
                              {{"type", "Graphic"}},
                              {{"type", "Button"}}}}});
        // Panels form two rows of five. Panel 7 has column 2 and row 1, so it sits at (0, 200).
        panels.push_back({{"name", "P" + std::to_string(p)},
                          {"components",
                           {{{"type", "RectTransform"}, {"anchoredPosition", {(p % 5) * 380 - 760, (p / 5) * 400 - 200}},
                             {"sizeDelta", {360, 380}}},
                            {{"type", "CanvasGroup"}},
                            {{"type", "Graphic"}}}},
                          {"children", kids}});
    }
    nlohmann::json canvas = {{"name", "Canvas"},
                             {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}}},
                             {"children", panels}};
    auto* root = rt.scene().Instantiate(canvas);
    root->GetComponent<engine::Canvas>()->SetViewOverride({{0, 0}, 1080, {0, 0, 1920, 1080}});
    std::vector<engine::RaycastResult> hits;
    float x = 0;
    for (auto _ : state) {
        // The pointer moves 37 to the right per iteration along y = 540, so calls land on
        // different columns. It reaches 51 * 37 = 1887, then 1924, and the next iteration starts
        // again at 0.
        x = x > 1900 ? 0 : x + 37;
        engine::EventSystem::RaycastAll(rt.scene(), {x, 540}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["widgets"] = 300;
}
BENCHMARK(BM_UiRaycast300);
