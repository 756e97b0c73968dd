// Pins that level 1's map is drawn through the engine headless: the content loads through the
// database feature, the Map subtree of the game template gives the six layers, PrintMap paints the
// terrain, a unit's move range and the path arrow of a searched path go on the range layer, and a
// screenshot of the frame (written as a PNG) shows them: the arrow's yellow on the path cells, the
// player range's blue over plain cells in range, plain green outside it (checked by sampling).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Algorithm/AStar.h"
#include "Data/Role/Player.h"
#include "DataBase/ContentDatabase.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Level.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Database.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Tilemap.h"
#include "support/Harness.h"

using namespace Marovane::Runtime;

namespace {

engine::Task<void> FindPath(std::shared_ptr<Role> unit, Vector2Int to, bool* done) {
    co_await Global::MAP->GetMinPath(unit, unit->CellPosCurrent, to, 5, false);
    *done = true;
}

TEST(MapScreenshot, LevelOneWithAMoveRangeAndAPathArrow) {
    ContentDatabase::ClearAll();
    testing_support::HeadlessEngine eng;
    eng.rt().assets().Open(testing_support::ContentDir());
    Feature_Database db;
    db.OnAdd();
    bool loaded = eng.StepUntil([&] { return db.loadOver || db.loadError.has_value(); }, 240).satisfied;
    ASSERT_TRUE(loaded && db.loadOver);

    // The Map subtree of the game template, with a camera over the whole 25 x 20 map.
    auto game = eng.rt().assets().LoadJson("Game");
    const nlohmann::json* mapTemplate = nullptr;
    for (const auto& child : (*game)["children"])
        if (child["name"] == "Map") mapTemplate = &child;
    ASSERT_NE(mapTemplate, nullptr);
    auto& scene = eng.rt().scene();
    engine::GameObject* mapObject = scene.Instantiate(*mapTemplate);
    auto* camObject = scene.CreateObject("MainCamera");
    camObject->localPosition = {12.5f, 10, -10};
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 10;

    Feature_Data data;
    Feature_Map map;
    Feature_Role roles;
    Global::DATA = &data;
    Global::MAP = &map;
    Global::ROLE = &roles;
    Global::DATABASE = &db;
    map.Bind(mapObject);
    map.PrintMap(1);
    EXPECT_GT(map.tilemapTerrainBackground->tileCount(), 400u);

    std::shared_ptr<SO_Job> job;
    for (const auto& [id, j] : SO_Job::DB())
        if (j->moveType == EM_MoveType::轻装甲) job = j;
    ASSERT_NE(job, nullptr);
    const Vector2Int start = SO_Level::DB().At(1)->positions.front();
    auto unit = std::make_shared<Player>(
        true, false, 1, 20, "齐格菲", EM_Gender::男性, SO_Role::DB().At(EM_Role::齐格菲), nullptr, false, "",
        0, 1, EM_Faction::玩家, SeedInfo{}, start, 0, false, false, true, false, std::vector<EM_Skill>{});
    unit->Job = job;
    roles.players.Add(1, unit);
    roles.CurrentRoleID = 1;
    ASSERT_TRUE(map.PrintMoveRange(5));

    // The reachable cell farthest from the start (ties: the first found) is the target.
    const auto& nodes = FloodFill::FF().floodFillResult.canMoveNodeList;
    Vector2Int target = start;
    for (const auto& n : nodes)
        if (std::abs(n.position.x - start.x) + std::abs(n.position.y - start.y) >
            std::abs(target.x - start.x) + std::abs(target.y - start.y))
            target = n.position;
    bool found = false;
    auto search = FindPath(unit, target, &found);
    eng.Step();
    ASSERT_TRUE(found);
    const auto path = AStar::AS().aStarResult.movePositions;
    ASSERT_GE(path.size(), 3u);
    map.PrintMoveArrow();

    const std::string file = testing_support::TempDir("map_shot") + "/level1.png";
    engine::Image shot;
    eng.platform().CaptureScreenshot(file);
    eng.platform().CaptureScreen([&](const engine::Image& img) { shot = img; });
    eng.Step();
    ASSERT_FALSE(shot.empty());
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    engine::Image decoded;
    std::string error;
    ASSERT_TRUE(eng.platform().images().Decode(bytes.str(), decoded, error)) << error;
    EXPECT_EQ(decoded.width, shot.width);

    auto pixel = [&](Vector2Int cell) {
        engine::Vector3 s = camera->WorldToScreenPoint({cell.x + 0.5f, cell.y + 0.5f, 0});
        return shot.at(int(s.x), shot.height - 1 - int(s.y));
    };
    for (const Vector2Int c : path) {
        auto p = pixel(c);
        EXPECT_TRUE(p.r > 200 && p.g > 170 && p.b < 140)
            << "path cell " << c.x << "," << c.y << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
    }
    int inRange = 0, outside = 0;
    const auto& flags = FloodFill::FF().floodFillResult.moveFlagInMap;
    for (int x = 0; x < 25; ++x)
        for (int y = 0; y < 20; ++y) {
            const Vector2Int c{x, y};
            if (std::find(path.begin(), path.end(), c) != path.end() || c == start) continue;
            auto info = map.GetTerrainInfo(c);
            if (!info || info->id != EM_Tile::平地) continue;
            auto p = pixel(c);
            if (flags[size_t(x)][size_t(y)]) {
                ++inRange;
                EXPECT_TRUE(p.b > p.r && p.b * 10 > p.g * 8) << "range cell " << x << "," << y;
            } else {
                ++outside;
                EXPECT_TRUE(p.g > p.b + 40) << "plain cell " << x << "," << y;
            }
        }
    EXPECT_GT(inRange, 3);
    EXPECT_GT(outside, 20);

    Global::DATA = nullptr;
    Global::MAP = nullptr;
    Global::ROLE = nullptr;
    Global::DATABASE = nullptr;
    roles.players.Clear();
    ContentDatabase::ClearAll();
}

}  // namespace
