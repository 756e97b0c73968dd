/*
 * Gives each test its own scene, feature objects and units, and points the program-wide Global
 * pointers at them. SetUp loads the terrain kinds and tiles, builds the layer objects and binds
 * the map feature to them. A test then calls Draw to get a current map, adds units, runs the
 * feature or a search, and reads the overlays back by name through RangeAt. The asset tables and
 * the two searches are shared by the whole process, so TearDown resets what the next test must not
 * inherit.
 */
#pragma once
// Small maps of our own for the map, path and move-range tests (MapContent.h: terrain kinds with chosen
// step costs, maps drawn from rows of letters, top row first), the overlay tiles, the map's layers in
// a scene, and units placed on cells. Everything is emptied after each test.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Algorithm/AStar.h"
#include "Algorithm/FloodFill.h"
#include "DataBase/SO_Job.h"
#include "DataBase/SO_Map.h"
#include "DataBase/SO_Role.h"
#include "DataBase/SO_Tile.h"
#include "DataBase/SO_Tile_Info.h"
#include "Feature/Feature_Data.h"
#include "Feature/Feature_Database.h"
#include "Feature/Feature_Map.h"
#include "Feature/Feature_Message.h"
#include "Feature/Feature_Role/Feature_Role.h"
#include "Feature/Global.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "map/MapContent.h"

namespace map_tests {

using namespace Marovane::Runtime;

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& t : Terrains()) {
            LoadKind(t.kind, t.cost);
            LoadTile(t.letter, t.kind);
        }
        // Overlay tiles carry nothing but a name, which is what RangeAt returns and the tests
        // compare. They are held by db alone and are not entered in the SO_Tile table.
        auto overlay = [](const char* n) {
            auto t = std::make_shared<SO_Tile>();
            t->name = n;
            return t;
        };
        db.cursorTile = overlay("cursorTile");
        db.moveRangePlayer = overlay("moveRange_Player");
        db.moveRangeEnemy = overlay("moveRange_Enemy");
        db.moveRangeNeutral = overlay("moveRange_Neutral");
        db.moveRangeFriend = overlay("moveRange_Friend");
        db.awakeRange = overlay("ActionRange_Awake");
        db.attackRange = overlay("ActionRange_Attack");
        db.healRange = overlay("ActionRange_Heal");
        db.swapRange = overlay("ActionRange_Swap");
        db.highlightRange = overlay("HighLightRange");
        db.movePathCross = overlay("movePath_C");
        db.movePathDownLeft = overlay("movePath_DL");
        db.movePathDownRight = overlay("movePath_DR");
        db.movePathLeftRight = overlay("movePath_LR");
        db.movePathUpDown = overlay("movePath_UD");
        db.movePathUpLeft = overlay("movePath_UL");
        db.movePathUpRight = overlay("movePath_UR");
        db.moveArrowUp = overlay("moveArrow_Up");
        db.moveArrowDown = overlay("moveArrow_Down");
        db.moveArrowLeft = overlay("moveArrow_Left");
        db.moveArrowRight = overlay("moveArrow_Right");

        engine::GameObject* m = scene.CreateObject("Map");
        // Bind receives only the parent object, so the six layers and RoleRoot have to hang under
        // it before that call.
        for (const char* layer :
             {"TerrainBackground", "TerrainForeground", "TerrainCastle", "Range", "HighLight", "Cursor"})
            scene.CreateObject(layer, m)->AddComponent<engine::Tilemap>();
        scene.CreateObject("RoleRoot", m);
        map.Bind(m);

        // One job and one blank role asset serve all units of a test, so changing the job's move
        // type changes it for each of them.
        job = std::make_shared<SO_Job>();
        job->moveType = EM_MoveType::轻装甲;
        asset = std::make_shared<SO_Role>();
        Global::DATA = &data;
        Global::MAP = &map;
        Global::ROLE = &roles;
        Global::DATABASE = &db;
    }
    void TearDown() override {
        // The features are members and die with the fixture right after this, so the pointers are
        // cleared to leave none dangling.
        Global::DATA = nullptr;
        Global::MAP = nullptr;
        Global::ROLE = nullptr;
        Global::DATABASE = nullptr;
        SO_Map::Clear();
        SO_Tile::Clear();
        SO_Tile_Info::Clear();
        // Only the parameters are reset. The results of the last search stay, so a test must
        // search or set a result before reading one.
        AStar::AS().aStarParam = {};
        FloodFill::FF().floodFillParam = {};
    }

    // Draws map `id` and makes it the current map.
    void Draw(int id, const std::vector<std::string>& rows) {
        // The map has to be in the table first, because PrintMap gets only its id. With rows "12",
        // "34", cell (0,0) is '3' and (1,1) is '2'.
        AddMap(id, rows);
        map.PrintMap(id);
    }

    // The id is both the unit's own and its table key. Keep ids distinct across players and
    // robots, since tests choose the operated unit by CurrentRoleID alone. The cell is not checked
    // against the map.
    std::shared_ptr<Player> AddPlayer(int id, Vector2Int cell, bool onMap = true, bool dead = false) {
        auto p = std::make_shared<Player>(onMap, false, id, 20, "单位" + std::to_string(id), EM_Gender::男性,
                                          asset, nullptr, false, "", 0, 1, EM_Faction::玩家, SeedInfo{}, cell,
                                          0, false, dead, true, false, std::vector<EM_Skill>{});
        p->Job = job;
        roles.players.Add(id, p);
        return p;
    }
    std::shared_ptr<Robot> AddRobot(int id, EM_Faction faction, Vector2Int cell, bool dead = false) {
        // The name is the same for every faction, and the move-range test expects it in its log
        // texts.
        auto r = std::make_shared<Robot>(false, EM_Role::无, EM_RobotActionType::无, EM_RobotActionType::无,
                                         Vector2Int{}, false, 0, false, id, 20, "敌兵", EM_Gender::男性,
                                         asset, nullptr, true, "兵", 0, 1, faction, SeedInfo{}, cell, 0,
                                         false, dead, true, false, std::vector<EM_Skill>{});
        r->Job = job;
        roles.robots.Add(id, r);
        return r;
    }

    // The name of the overlay on a cell of the range layer ("" for none).
    std::string RangeAt(int x, int y) {
        auto t = map.tilemapRange->GetTile({x, y, 0});
        return t ? t->name : "";
    }

    // Declared first and so destroyed last, after the map feature that was bound to its objects.
    engine::Scene scene;
    Feature_Data data;
    Feature_Map map;
    Feature_Role roles;
    Feature_Database db;
    std::shared_ptr<SO_Job> job;
    std::shared_ptr<SO_Role> asset;
};

}  // namespace map_tests
