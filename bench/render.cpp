// One frame of drawing at 1920 x 1080 on SDL's software renderer (off-screen): a 25 x 20 level map
// in six tile layers, 60 unit sprites and 40 texts (Chinese, some with markup). "Map" fills the
// layers as a level does (full terrain, partial foreground and castle, a move range, highlights
// and the cursor); "MapAllLayersFull" fills every cell of all six layers. Textures and glyphs are
// uploaded and cached before timing, as they are after a level's first frame. "MapScaledBySdl" is
// "Map" with SDL scaling, mirroring and tinting every draw itself instead of copying from copies at
// on-screen size and tint.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/media/SdlMedia.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct Frame {
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<RenderDevice> device;
    std::string missing;  // a tile or sprite the content lacks (the frame would draw less)

    Frame(bool allFull, bool sizedCopies) {
        rt = std::make_unique<Runtime>(std::make_unique<HeadlessPlatform>(1.0 / 60, Vector2Int{1920, 1080}));
        rt->assets().Open(std::string(OSTREL_SOURCE_DIR) + "/content");
        device = MakeSurfaceRenderDevice(1920, 1080, sizedCopies);
        auto& scene = rt->scene();
        auto& gfx = rt->graphics();
        auto* camObj = scene.CreateObject("MainCamera");
        camObj->localPosition = {12.5f, 10, -10};
        camObj->AddComponent<Camera>()->orthographicSize = 10;
        const char* terrain[] = {"tile_平地", "tile_森林", "tile_山脉",
                                 "tile_沼泽", "tile_河流", "tile_沙漠"};
        const char* layers[] = {
            "TerrainBackground", "TerrainForeground", "TerrainCastle", "Range", "HighLight", "Cursor"};
        auto* map = scene.CreateObject("Map");
        for (int l = 0; l < 6; ++l) {
            auto* tm = scene.CreateObject(layers[l], map)->AddComponent<Tilemap>();
            tm->sortingOrder = l;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 25; ++x) {
                    int h = (x * 7 + y * 13 + l * 5) % 10;
                    bool put = allFull || l == 0 || (l == 1 && h < 3) || (l == 2 && h == 0 && x > 15) ||
                               (l == 3 && std::abs(x - 8) + std::abs(y - 9) <= 5) ||
                               (l == 4 && h == 9 && y < 4) || (l == 5 && x == 8 && y == 9);
                    if (!put) continue;
                    const char* name = l == 0   ? terrain[(x / 3 + y / 4) % 6]
                                       : l == 1 ? "tile_森林"
                                       : l == 2 ? "tile_堡垒"
                                       : l == 3 ? "moveRange_Player"
                                       : l == 4 ? "HighLightRange"
                                                : "cursorTile";
                    auto tile = gfx.LoadTile(name);
                    if (!tile) missing = name;
                    tm->SetTile({x, y}, tile);
                }
        }
        const char* units[] = {"map_剑士:idle_0", "map_射手:walk_left_1", "map_魔法师:walk_down_2"};
        for (int i = 0; i < 60; ++i) {
            auto* u = scene.CreateObject("Unit", map);
            u->localPosition = {float(i % 25) + 0.5f, float(i / 25 * 6 + 2) + 0.5f, 0};
            auto* sr = u->AddComponent<SpriteRenderer>();
            sr->sprite = gfx.LoadSprite(units[i % 3]);
            if (!sr->sprite) missing = units[i % 3];
            sr->sortingOrder = 10;
            sr->flipX = i % 2;
        }
        for (int i = 0; i < 40; ++i) {
            auto* g = scene.CreateObject("Text");
            g->localPosition = {float(i % 5) * 5 + 2.5f, float(i / 5) * 2.4f + 1, 0};
            auto* t = g->AddComponent<Text>();
            t->text =
                i % 2 ? "<color=yellow>第" + std::to_string(i) + "回合</color> 玩家" : "生命 32/40 攻击 12";
            t->fontSize = 24;
            t->pixelsPerUnit = 54;
            t->sortingOrder = 100;
        }
        Render();  // uploads textures and fills the glyph atlas
    }
    void Render() { SceneRenderer::Render(rt->scene(), *device, rt->graphics(), 0.5); }
};

void BM_Frame(benchmark::State& state, bool allFull, bool sizedCopies = true) {
    Frame f(allFull, sizedCopies);
    if (!f.missing.empty()) {
        state.SkipWithError(("no " + f.missing + " in the content").c_str());
        return;
    }
    for (auto _ : state) f.Render();
    state.SetLabel(allFull ? "25x20 map, 6 full layers, 60 sprites, 40 texts, 1920x1080 software"
                           : "25x20 map, 6 layers as in a level, 60 sprites, 40 texts, 1920x1080 software");
}

BENCHMARK_CAPTURE(BM_Frame, Map, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, MapAllLayersFull, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, MapScaledBySdl, false, false)->Unit(benchmark::kMillisecond);

}  // namespace
