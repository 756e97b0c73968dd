#pragma once
// A running game to save: the units' fixture with the save feature, a fixed date for the slots, and
// the save records of a camp and of a level (players with items, skills and seeds; computer units
// with AI settings and drops, a dead one among them) made into units of the registry.
#include <fstream>
#include <string>
#include <vector>

#include "Feature/Feature_Save.h"
#include "units/UnitsFixture.h"

namespace saves_tests {

using namespace Marovane::Runtime;

inline SaveRole PlayerRecord(EM_Role who, int level, std::vector<SaveItem> package,
                             std::vector<EM_Skill> skills) {
    SaveRole r;
    r.databaseID = who;
    r.gender = EM_Gender::男性;
    r.roleName = EnumName(who);
    r.age = 18;
    r.hp = 1;
    r.level = level;
    r.exp = 40;
    r.isActive = true;
    r.faction = EM_Faction::玩家;
    r.cellPos = {2, 2};
    r.seedInfo = SeedInfo{1, 0, 2, 0, 0, 1, 0, 0, 0};
    r.package = std::move(package);
    r.learnedSkills = std::move(skills);
    r.isGoMap = true;
    r.healerDistance = 10;
    return r;
}

inline SaveRole RobotRecord(EM_Role who, EM_Faction faction, Vector2Int cell) {
    SaveRole r;
    r.databaseID = who;
    r.gender = EM_Gender::男性;
    r.roleName = "士兵";
    r.age = 30;
    r.hp = 1;
    r.level = 2;
    r.isActive = true;
    r.isSoldier = true;
    r.soldierSign = "level1_" + EnumName(who);
    r.faction = faction;
    r.cellPos = {cell.x, cell.y};
    r.hadBeStealCount = 1;
    r.package = {{20, EM_Item::铁剑}};
    r.drops = {{EM_Item::生命种子, 1}, {EM_Item::铁剑, 2}};
    r.isGoMap = true;
    r.isBoss = true;
    r.mainRobotActionType = EM_RobotActionType::冲锋;
    r.subRobotActionType = EM_RobotActionType::固守;
    r.lockTarget = EM_Role::艾莉;
    r.autoChangeMode = true;
    r.healerDistance = 3;
    r.onlyMoveTarget = {7, 5};
    r.onlyMoveAutoDuel = true;
    return r;
}

class SaveTest : public units_tests::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        save.now = [] { return std::string("2024-05-01 12:34:56"); };
    }

    // The records of the party, and of the computer units of a level.
    static std::vector<SaveRole> Party() {
        std::vector<SaveRole> p = {
            PlayerRecord(EM_Role::齐格菲, 5, {{30, EM_Item::铁剑}, {1, EM_Item::生命种子}},
                         {EM_Skill::二连击}),
            PlayerRecord(EM_Role::艾莉, 3, {}, {}),
            PlayerRecord(EM_Role::里奥, 4, {{12, EM_Item::长剑}}, {EM_Skill::财宝猎手, EM_Skill::二连击}),
        };
        p[1].tempRole = true;
        p[1].cellPos = {3, 2};
        p[2].cellPos = {4, 3};
        return p;
    }
    static std::vector<SaveRole> Computer() {
        std::vector<SaveRole> r = {RobotRecord(EM_Role::Soldier_剑士, EM_Faction::敌人, {9, 6}),
                                   RobotRecord(EM_Role::Soldier_战士, EM_Faction::友方, {8, 4}),
                                   RobotRecord(EM_Role::Soldier_射手, EM_Faction::敌人, {15, 5})};
        r[2].isDead = true;
        r[2].hp = 0;
        r[2].isGoMap = false;
        return r;
    }

    // Makes the units of the records, as a load does.
    void Enter(const std::vector<SaveRole>& records, bool onMap) {
        for (const SaveRole& r : records) roles.NewRole(r, onMap);
    }

    void Progress(int level, int turn) {
        data.CurrentLevelID = level;
        data.CurrentTurnNumber = turn;
        data.Money = 4321;
        data.SaveBook = 2;
        data.EllieAwakened = true;
        data.CurrentLevelWinDistribute = "击败敌将";
        data.CurrentLevelLoseDistribute = "齐格菲死亡";
        data.WareHouse = {std::make_shared<Item>(EM_Item::长剑, 9),
                          std::make_shared<Item>(EM_Item::生命种子, 1)};
    }

    // The record a game in this state must write.
    Save Expected(int level, int turn, std::vector<SaveRole> units) const {
        Save s;
        s.version = SO_Config::CONFIG->APP_VERSION;
        s.levelID = level;
        s.turnID = turn;
        s.date = "2024-05-01 12:34:56";
        s.saveBook = 2;
        s.money = 4321;
        s.ellieAwakened = true;
        s.winDistribute = "击败敌将";
        s.loseDistribute = "齐格菲死亡";
        s.roles = std::move(units);
        s.wareHouse = {{9, EM_Item::长剑}, {1, EM_Item::生命种子}};
        return s;
    }

    std::string SlotPath(const std::string& file) const { return dataDir + "/Saves/" + file; }
    std::string ReadFile(const std::string& file) const {
        std::ifstream in(SlotPath(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteFile(const std::string& file, const std::string& bytes) const {
        std::ofstream(SlotPath(file), std::ios::binary) << bytes;
    }

    Feature_Save save;
};

}  // namespace saves_tests
