/*
 * Builds save records from plain index arithmetic, with no clock or random source, so equal
 * arguments give equal records and a decoded copy can be compared with the original. A whole save
 * is put together from player units followed by robot units, and a robot starts as the player of
 * the same index before its own fields are set over it. A change to the player's values therefore
 * reaches robots too.
 */
#pragma once
// Records filled in every field, shared by the persistence tests and the benchmark, and the tests'
// whole-file reads and writes.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Data/Save/Save.h"

namespace persist_test {

// A file that cannot be opened reads as an empty string.
inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
inline void WriteAll(const std::filesystem::path& p, const std::string& s) {
    // The stream is a temporary, so the file is closed when the statement ends and can be read at
    // once.
    std::ofstream(p, std::ios::binary) << s;
}

inline Marovane::Runtime::SaveRole PlayerRole(int i) {
    using namespace Marovane::Runtime;
    SaveRole r;
    r.databaseID = EM_Role(1 + i % 46);
    r.gender = EM_Gender(1 + i % 2);
    // Every third unit has an empty name, so blank strings are covered too.
    r.roleName = i % 3 == 0 ? "" : "齐格菲" + std::to_string(i);
    r.age = 17 + i;
    r.hp = 20 + i;
    r.level = 1 + i % 20;
    r.exp = i * 7 % 100;
    r.isActive = i % 2 == 0;
    r.isDead = i % 5 == 4;
    r.isAwakened = i % 4 == 1;
    r.isSoldier = false;
    r.hadChanged = i % 3 == 1;
    r.faction = EM_Faction::玩家;
    r.cellPos = {i, 2 * i + 1};
    r.hadBeStealCount = i % 3;
    r.seedInfo = {i, 1, 2, 3, 4, 5, 6, 7, -1};
    // Gives one to five items; unit 4 gets five, with item ids 5 to 9.
    for (int k = 0; k < 1 + i % 5; ++k) r.package.push_back({k + 10, EM_Item(1 + (i + k) % 119)});
    for (int k = 0; k < i % 4; ++k) r.learnedSkills.push_back(EM_Skill(1 + (i + k) % 27));
    // Depends on isDead, set above.
    r.isGoMap = !r.isDead;
    r.tempRole = i % 7 == 3;
    r.healerDistance = 10;
    return r;
}

inline Marovane::Runtime::SaveRole RobotRole(int i) {
    using namespace Marovane::Runtime;
    SaveRole r = PlayerRole(i);
    r.databaseID = EM_Role(701 + i % 27);
    r.roleName = "";
    r.isSoldier = true;
    r.soldierSign = "伏兵" + std::to_string(i % 4);
    r.faction = EM_Faction(2 + i % 3);
    r.tempRole = false;
    // Drops the skills inherited from the player record.
    r.learnedSkills.clear();
    for (int k = 0; k < i % 3; ++k) r.drops.push_back({EM_Item(91 + k), 1 + k});
    r.isBoss = i % 9 == 0;
    r.mainRobotActionType = EM_RobotActionType(i % 7);
    r.subRobotActionType = EM_RobotActionType((i + 3) % 7);
    r.lockTarget = i % 2 ? EM_Role(3) : EM_Role::无;
    r.autoChangeMode = i % 2 == 1;
    r.healerDistance = 3 + i % 5;
    // The second coordinate runs from 0 down to -4, which covers negative numbers.
    r.onlyMoveTarget = {i % 11, -(i % 5)};
    r.onlyMoveAutoDuel = i % 3 == 2;
    return r;
}

inline Marovane::Runtime::Save FullSave(int players, int robots) {
    using namespace Marovane::Runtime;
    Save s;
    s.version = "1.2.0";
    s.levelID = 7;
    s.turnID = robots ? 4 : 0;
    s.date = "2024-05-01 12:34:56";
    s.saveBook = 2;
    s.money = 12345;
    s.ellieAwakened = true;
    s.winDistribute = "击败敌将";
    s.loseDistribute = "齐格菲死亡";
    // Players come first, and both loops count from 0.
    for (int i = 0; i < players; ++i) s.roles.push_back(PlayerRole(i));
    for (int i = 0; i < robots; ++i) s.roles.push_back(RobotRole(i));
    for (int k = 0; k < 30; ++k) s.wareHouse.push_back({k % 40, EM_Item(1 + k * 3 % 119)});
    for (int k = 0; k < 12; ++k) s.levelEvents.push_back({100 + k, k % 3});
    return s;
}

}  // namespace persist_test
