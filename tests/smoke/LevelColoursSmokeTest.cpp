// Pins what a player sees of level 1 in a real window: once the start-up has run and the level's
// placements stand on its map, the screenshot shows every enemy unit in the enemy faction's colours
// and every player unit in the player's (sampled: the pixels of each unit's cell that carry a
// colour its job's palettes change are counted by the palette they belong to), and the frame-rate
// text as two lines at the top left. OSTREL_LEVEL_SHOT=FILE keeps the screenshot for a person to look
// at. Without a display the test is skipped; tests/scripts/smoke.sh runs it under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DataBase/SO_ColorChart.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_OriginRole.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Feature_UI.h"
#include "Feature/Global.h"
#include "Launch/CommandLine.h"
#include "Launch/GameApp.h"
#include "UI/Menu/UI_OpenAnime_Controller.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformFactory.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Text.h"
#include "GameWindow.h"
#include "support/Harness.h"
#include "support/QuietSkills.h"

using namespace engine;
using namespace Marovane::Runtime;

namespace {

// Counts, over a unit's cell, the screen pixels that match a colour its two palettes disagree on:
// how many show the player palette's colour, how many the enemy palette's.
struct Votes {
    int player = 0, enemy = 0;
};

bool Near(const engine::Color32& p, const Marovane::Runtime::Color32& c) {
    return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) <= 6;
}

Votes Vote(const Image& shot, const Camera& cam, Marovane::Runtime::Vector2Int cell, const SO_Job& job) {
    Votes v;
    const SO_ColorChart& player = *job.颜色映射表玩家;
    const SO_ColorChart& enemy = *job.颜色映射表敌人;
    const Vector3 lo = cam.WorldToScreenPoint({float(cell.x) + 0.1f, float(cell.y) + 0.1f, 0});
    const Vector3 hi = cam.WorldToScreenPoint({float(cell.x) + 0.9f, float(cell.y) + 0.9f, 0});
    for (int y = int(lo.y); y < int(hi.y); ++y)
        for (int x = int(lo.x); x < int(hi.x); ++x) {
            const engine::Color32& p = shot.at(x, shot.height - 1 - y);
            for (int i = 0; i < player.ColorChartCount() && i < enemy.ColorChartCount(); ++i) {
                if (player[i] == enemy[i]) continue;
                if (Near(p, player[i])) ++v.player;
                if (Near(p, enemy[i])) ++v.enemy;
            }
        }
    return v;
}

TEST(Smoke, LevelOneShowsEachFactionInItsColoursAndTheFrameRateText) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no display (DISPLAY is not set); run tests/scripts/smoke.sh for Xvfb";
    const std::string shotPath = testing_support::TempDir("level-colours") + "/shot.png";
    {
        std::string err;
        auto game = smoke_tests::StartGameInWindow("level-colours-data", err);
        if (!game) GTEST_SKIP() << "no display could be had: " << err;
        Runtime& rt = *game;
        for (int i = 0; i < 1200 && !(Global::UI && Global::ROLE && Global::MAIN_CAMERA); ++i) rt.RunFrame();
        ASSERT_NE(Global::UI, nullptr);
        Global::UI->UI->Window().Close<UI_OpenAnime_Controller>();
        testing_support::FillMissingSkills();

        // Level 1 as entering it lays it out: the map drawn, every placement made a unit on its cells.
        Global::MAP->PrintMap(1);
        Global::DATA->SetTurnNumberEnterMap();
        std::vector<std::shared_ptr<Role>> units;
        for (const auto& origin : SO_Level::DB().At(1)->newRoles)
            for (Marovane::Runtime::Vector2Int cell : origin->positions)
                units.push_back(Global::ROLE->NewRole(*origin, cell, true));
        Camera& cam = *Global::MAIN_CAMERA;
        cam.gameObject()->localPosition = {12.5f, 10, -10};
        cam.orthographicSize = 10;
        // The frame-rate text is measured over real time and shows once 120 frames are averaged.
        const double until = rt.time().unscaledTime() + 2.5;
        for (int i = 0; i < 3000 && (i < 200 || rt.time().unscaledTime() < until); ++i) rt.RunFrame();
        rt.platform().CaptureScreenshot(shotPath);
        rt.RunFrame();

        Image shot;
        ASSERT_TRUE(smoke_tests::ReadShot(rt, shotPath, shot, "OSTREL_LEVEL_SHOT"));

        int enemies = 0, players = 0;
        for (const auto& unit : units) {
            if (unit->Faction != EM_Faction::玩家 && unit->Faction != EM_Faction::敌人) continue;
            const Votes v = Vote(shot, cam, unit->CellPosCurrent, *unit->Job);
            const bool enemy = unit->Faction == EM_Faction::敌人;
            (enemy ? enemies : players) += 1;
            EXPECT_GT(enemy ? v.enemy : v.player, 10) << unit->Name << " " << v.player << "/" << v.enemy;
            EXPECT_LT(enemy ? v.player : v.enemy, (enemy ? v.enemy : v.player) / 4)
                << unit->Name << " " << v.player << "/" << v.enemy;
        }
        EXPECT_GT(enemies, 10);
        EXPECT_EQ(players, 5);

        // Two lines of text at the top left: in the dark space left of the map, the rows with bright
        // pixels form two runs, one per line (a wrapped text would make four).
        engine::Text* fps = Global::UI->UI->FPSText;
        ASSERT_NE(fps, nullptr);
        ASSERT_FALSE(fps->text.empty());
        EXPECT_EQ(fps->layout().lines.size(), 2u) << fps->text;
        const Vector3 mapLeft = cam.WorldToScreenPoint({0, 0, 0});  // the map's first column starts at x 0
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < 160; ++y) {
            bool bright = false;
            for (int x = 0; x < int(mapLeft.x) - 4 && !bright; ++x) {
                const engine::Color32& p = shot.at(x, y);
                bright = p.r > 150 && p.g > 150 && p.b > 150;
            }
            if (!bright) continue;
            if (!runs.empty() && y - runs.back().second <= 2)
                runs.back().second = y;
            else
                runs.emplace_back(y, y);
        }
        EXPECT_EQ(runs.size(), 2u) << "bright row runs at the top left, the first from row "
                                   << (runs.empty() ? -1 : runs.front().first);
        Global::ROLE->Clear();
    }
    Global::WORLD = nullptr;
}

}  // namespace
