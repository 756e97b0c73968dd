// Drawing at 1920 x 1080 on SDL's software renderer (off-screen), CPU time per frame.
//
// "Screen_..." are the game's own screens from its templates and level 1, reached in one headless
// game as a player reaches them (taps on the opening, the title and the main menu, 开始游戏, the
// overture, level 1's map with its HUD and units, the duel preparation against the enemy swordsman,
// the duel itself, the experience window after it, the level-up, tip and dialogue windows over the
// map, then level 1 won through its events: the camp's preparation page, the market, the temple,
// the unit selection and the start positions). Each iteration plays one frame of the screen (its
// animations, fades and cursor running; not timed) and draws it as the window draws it (timed): the
// device draws again only what changed since the last frame. ".../Whole" draws the same screen's
// frames whole every time (what a frame costs when everything changes), so both are shown.
//
// "Map..." are a synthetic 25 x 20 level map in six tile layers, 60 unit sprites and 40 texts
// (Chinese, some with markup): "Map" fills the layers as a level does (full terrain, partial
// foreground and castle, a move range, highlights and the cursor); "MapAllLayersFull" fills every
// cell of all six layers; "MapScaledBySdl" is "Map" with SDL scaling, mirroring and tinting every
// draw itself instead of copying from copies at on-screen size and tint.
#include <benchmark/benchmark.h>

#include "FigureReporter.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DataBase/SO_Level.h"
#include "DataBase/SO_Role.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Duel.h"
#include "Feature/Feature_Operate.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_Setting.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Launch/GameApp.h"
#include "Feature/Feature_Event.h"
#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Camp/UI_Market_Controller.h"
#include "UI/Camp/UI_Prepare_Controller.h"
#include "UI/Camp/UI_Prepare_RoleSelect_Controller.h"
#include "UI/Camp/UI_SetOriginPosition_Controller.h"
#include "UI/Camp/UI_Temple_Controller.h"
#include "UI/Menu/UI_LoadingBar_Controller.h"
#include "UI/Window/UI_Dialog_Controller.h"
#include "UI/Window/UI_Exp_Controller.h"
#include "UI/Window/UI_LevelUp_Controller.h"
#include "UI/Window/UI_Reward_Controller.h"
#include "UI/Window/UI_Tip_Controller.h"
#include "engine/ui/Button.h"
#include "UI/Map/UI_Map_Controller.h"
#include "UI/Menu/UI_MainMenu_Controller.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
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

namespace {

using namespace Marovane::Runtime;

// One headless game walked from screen to screen; each bench asks for its screen in turn.
struct Game {
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<InputDriver> driver;
    std::unique_ptr<RenderDevice> device;
    std::string failed;  // the step that did not come about

    Game() {
        rt = std::make_unique<Runtime>(std::make_unique<HeadlessPlatform>(1.0 / 60, engine::Vector2Int{1920, 1080}));
        GameOptions options;
        options.contentDir = std::string(OSTREL_SOURCE_DIR) + "/content";
        char folder[] = "/tmp/ostrel-bench-render-XXXXXX";
        options.dataDir = mkdtemp(folder) ? folder : "/tmp";
        dataDir = options.dataDir;
        PrepareRuntime(*rt, options);
        LoadStartupScene(*rt);
        driver = std::make_unique<InputDriver>(*rt);
        device = MakeSurfaceRenderDevice(1920, 1080, true);
        whole = MakeSurfaceRenderDevice(1920, 1080, true, true);
    }
    ~Game() {
        driver.reset();
        rt.reset();
        Global::WORLD = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    bool Until(const std::function<bool()>& pred, int frames, const char* what) {
        if (!failed.empty()) return false;
        if (driver->StepUntil(pred, frames).satisfied) return true;
        failed = what;
        return false;
    }
    template <class T>
    static bool PageIs() {
        return Global::UI && Global::UI->UI && Global::UI->UI->Panel().CurrentIsType<T>();
    }
    static bool StateIs(const char* name) {
        auto* s = Global::OPERATE ? Global::OPERATE->FSM.CurrentState : nullptr;
        return s && s->hasEnter && s->ID.shortName == name;
    }
    void Render(RenderDevice& d) { SceneRenderer::Render(rt->scene(), d, rt->graphics(), rt->time().time()); }
    static Ostrel::UI::UIWindowManager& Windows() { return Global::UI->UI->Window(); }
    template <class T>
    static bool IsOpen() {
        return Windows().IsOpen(Ostrel::UI::UIControllerRegistry::Window<T>());
    }
    template <class T>
    static T* Page() {
        return PageIs<T>() ? dynamic_cast<T*>(Global::UI->UI->Panel().current()) : nullptr;
    }
    std::unique_ptr<RenderDevice> whole;  // draws every frame whole
    std::string dataDir;
    UI_DuelPrepare_Controller* prepare = nullptr;
    UI_Prepare_Controller* camp = nullptr;
    size_t stage = 0;  // the next step to take
};

Game& TheGame() {
    static Game game;
    return game;
}

std::shared_ptr<Role> EnemySwordsman() {
    for (const auto& r : Global::ROLE->Robots().Values())
        if (r->SoldierSign.find("level1_剑士") != std::string::npos) return r;
    return nullptr;
}

// The steps from the start to each screen, in the order a player takes them.
const std::vector<std::pair<const char*, std::function<bool(Game&)>>>& Steps() {
    static const std::vector<std::pair<const char*, std::function<bool(Game&)>>> steps = {
        {"the opening",
         [](Game& g) {
             if (!g.Until([] { return Global::UI != nullptr && Global::UI->UI != nullptr; }, 900, "the start-up"))
                 return false;
             g.driver->Step(30);
             return true;
         }},
        {"the title",
         [](Game& g) {
             g.driver->Tap(960, 540);
             g.driver->Step(10);
             return true;
         }},
        {"the main menu",
         [](Game& g) {
             g.driver->Tap(960, 540);
             if (!g.Until([] { return Game::PageIs<UI_MainMenu_Controller>(); }, 60, "the main menu")) return false;
             g.driver->Step(10);
             return true;
         }},
        {"the overture",
         [](Game& g) {
             g.driver->Tap(960, 316);  // 开始游戏
             if (!g.Until([] { return Game::StateIs("State_OvertureAnime"); }, 60, "the overture")) return false;
             g.driver->Step(150);
             return true;
         }},
        {"level 1's map with its HUD and units",
         [](Game& g) {
             Global::SETTING->SetData().关卡剧情 = false;
             Global::SETTING->SetData().新手教程 = false;
             g.driver->Down(960, 540);
             if (!g.Until([] { return Game::StateIs("State_SelectTerrain"); }, 3000, "level 1's map")) return false;
             g.driver->Up();
             g.driver->Step(30);
             return Game::PageIs<UI_Map_Controller>();
         }},
        {"the duel preparation with its forecast",
         [](Game& g) {
             auto hero = Global::ROLE->GetHero();
             auto target = EnemySwordsman();
             if (!hero || !target) return false;
             auto beside = hero->CellPosCurrent;
             beside.x += 1;
             Global::ROLE->Teleport(target, beside);
             target->CellPosCurrent = beside;
             Global::DUEL->challenger = hero;
             Global::DUEL->acceptor = target;
             Global::DATA->CurrentTurnFaction = EM_Faction::玩家;
             g.prepare = Global::UI->UI->Panel().Open<UI_DuelPrepare_Controller>();
             if (!g.prepare) return false;
             g.driver->Step(20);
             return true;
         }},
        {"a duel in progress",
         [](Game& g) {
             g.prepare->OnClickStart();
             g.driver->Step(40);
             return true;
         }},
        {"the experience window after the duel",
         [](Game& g) {
             if (!g.Until([] { return Game::IsOpen<UI_Exp_Controller>(); }, 1800, "the experience window"))
                 return false;
             g.driver->Step(20);
             return true;
         }},
        {"the level-up window over the map",
         [](Game& g) {
             // Each side that lives gets its experience window; the duel pages close after the last.
             if (!g.Until(
                     [] {
                         if (Game::IsOpen<UI_Exp_Controller>()) Game::Windows().Preload<UI_Exp_Controller>()->OnClickOK();
                         return !Game::IsOpen<UI_Exp_Controller>() && Game::PageIs<UI_Map_Controller>() &&
                                Game::StateIs("State_SelectTerrain");
                     },
                     1800, "the map after the duel"))
                 return false;
             if (!Game::Windows().Open<UI_LevelUp_Controller>(std::shared_ptr<Role>(Global::ROLE->GetHero())))
                 return false;
             g.driver->Step(30);
             return true;
         }},
        {"a tip window over the map",
         [](Game& g) {
             if (auto* up = Game::Windows().Preload<UI_LevelUp_Controller>()) up->OnClickOK();
             if (!g.Until([] { return !Game::IsOpen<UI_LevelUp_Controller>(); }, 600, "the level-up's end"))
                 return false;
             if (!Game::Windows().Open<UI_Tip_Controller>(std::string("敌方援军将在第三回合抵达，请守住城堡。")))
                 return false;
             g.driver->Step(20);
             return true;
         }},
        {"a dialogue window over the map",
         [](Game& g) {
             if (auto* tip = Game::Windows().Preload<UI_Tip_Controller>()) tip->OnClickOK();
             UI_Dialog_ControllerParam line;
             auto hero = Global::ROLE->GetHero();
             if (!hero) return false;
             line.role1 = hero->Database;
             line.role1Name = hero->Name;
             line.role1Gender = hero->Gender;
             line.text = "前方就是边境的城堡了，大家小心，敌人可能埋伏在森林里。";
             if (!Game::Windows().Open<UI_Dialog_Controller>(line)) return false;
             g.driver->Step(90);
             return true;
         }},
        {"the camp's preparation page",
         [](Game& g) {
             if (auto* d = Game::Windows().Preload<UI_Dialog_Controller>()) d->OnClickOK();
             g.driver->Step(5);
             // 维洛 falls: level 1's victory event runs at his death on the map.
             auto vero = Global::ROLE->GetByEnumID(EM_Role::维洛);
             if (!vero) return false;
             vero->UpdateHpSpecial(0, false);
             vero->IsDead = true;
             auto& dead = Global::DATA->LastDeadRoleInfo;
             dead.roleID = EM_Role::维洛;
             dead.faction = EM_Faction::敌人;
             dead.deadPosition = vero->CellPosCurrent;
             vero->DeadAnimeOnMap(3, 0.5f).Forget();
             vero.reset();
             if (!g.Until(
                     [] {
                         if (Game::IsOpen<UI_Tip_Controller>()) Game::Windows().Preload<UI_Tip_Controller>()->OnClickOK();
                         if (Game::IsOpen<UI_Reward_Controller>())
                             Game::Windows().Preload<UI_Reward_Controller>()->OnClickOK();
                         if (Game::IsOpen<UI_Exp_Controller>()) Game::Windows().Preload<UI_Exp_Controller>()->OnClickOK();
                         return Game::Page<UI_Prepare_Controller>() != nullptr &&
                                !Game::IsOpen<UI_LoadingBar_Controller>();
                     },
                     3600, "the camp"))
                 return false;
             g.driver->Step(120);
             g.camp = Game::Page<UI_Prepare_Controller>();
             return g.camp != nullptr;
         }},
        {"the camp's market",
         [](Game& g) {
             g.camp->view->军备市集->onClick.Invoke();
             g.driver->Step(20);
             return Game::Page<UI_Market_Controller>() != nullptr;
         }},
        {"the camp's temple (revive)",
         [](Game& g) {
             Game::Page<UI_Market_Controller>()->view->关闭->onClick.Invoke();
             g.driver->Step(5);
             // One of the party fell: the temple lists him.
             auto fallen = Global::ROLE->Players().Values().back();
             fallen->IsDead = true;
             fallen->Hp = 0;
             g.camp->view->复活->onClick.Invoke();
             if (!g.Until([] { return Game::Page<UI_Temple_Controller>() != nullptr; }, 60, "the temple"))
                 return false;
             g.driver->Step(20);
             return true;
         }},
        {"the camp's unit selection",
         [](Game& g) {
             Game::Page<UI_Temple_Controller>()->view->关闭->onClick.Invoke();
             g.driver->Step(5);
             g.camp->view->出击选择->onClick.Invoke();
             auto* select = Game::Page<UI_Prepare_RoleSelect_Controller>();
             if (!select) return false;
             g.driver->Step(20);
             return true;
         }},
        {"the camp's start positions",
         [](Game& g) {
             auto* select = Game::Page<UI_Prepare_RoleSelect_Controller>();
             if (!select) return false;
             select->view->全选->onClick.Invoke();
             select->view->出击->onClick.Invoke();
             if (!g.Until([] { return Game::Page<UI_SetOriginPosition_Controller>() != nullptr; }, 600,
                          "the start positions"))
                 return false;
             g.driver->Step(30);
             return true;
         }},
    };
    return steps;
}

// Frames each run plays of its screen (a second of the game).
constexpr int kFrames = 30;

// Takes the game through the steps up to screen `stage`, those not yet taken, then plays the
// screen frame by frame and times its drawing.
void DrawScreen(benchmark::State& state, size_t stage, bool whole) {
    Game& g = TheGame();
    const auto& steps = Steps();
    while (g.failed.empty() && g.stage <= stage) {
        if (!steps[g.stage].second(g) && g.failed.empty()) g.failed = steps[g.stage].first;
        ++g.stage;
    }
    if (!g.failed.empty()) {
        state.SkipWithError(("did not reach the screen: " + g.failed).c_str());
        return;
    }
    RenderDevice& device = whole ? *g.whole : *g.device;
    g.Render(device);  // uploads textures and fills the glyph atlas, as the screen's first frame does
    for (auto _ : state) {
        state.PauseTiming();
        g.driver->Step(1);
        state.ResumeTiming();
        g.Render(device);
    }
    state.SetLabel(std::string(steps[stage].first) + (whole ? ", drawn whole" : "") + ", 1920x1080 software");
}

const char* const kScreens[] = {"Opening", "Title", "MainMenu", "Overture", "LevelMapWithHud", "DuelPreparation",
                                "Duel", "ExperienceWindow", "LevelUpWindow", "TipWindow", "DialogueWindow",
                                "CampPreparation", "CampMarket", "CampTemple", "CampUnitSelection",
                                "CampStartPositions"};

const bool kRegistered = [] {
    for (size_t i = 0; i < std::size(kScreens); ++i)
        for (bool whole : {false, true})
            benchmark::RegisterBenchmark(
                (std::string("BM_Screen_") + kScreens[i] + (whole ? "/Whole" : "")).c_str(),
                [i, whole](benchmark::State& state) { DrawScreen(state, i, whole); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kFrames)
                ->Repetitions(3)  // the figure is the median of the three (the screen plays on)
                ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_figures::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* screen : kScreens)
        for (bool whole : {false, true}) {
            const std::string name = std::string("BM_Screen_") + screen + (whole ? "/Whole" : "");
            const double s = reporter.Seconds(name);
            bench_figures::PrintFigure(
                (std::string("frame of ") + screen + (whole ? " drawn whole" : " as played") + " (CPU)").c_str(),
                s < 0 ? -1 : s * 1e3, 3, "ms");
        }
    benchmark::Shutdown();
    return 0;
}
