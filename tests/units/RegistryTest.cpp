// Pins the unit registry: run-time IDs (the smallest free one, reused after removals, maxRoleID
// keeping its highest) and table order (a new unit takes the slot freed last); the lookups and the
// exact texts of their failures (and the silent cases); renumbering of the party (by level with
// 等级排序, by character without, equal keys in table order, soldiers after, packages following
// their owner); the unit-selection grouping; a faction change remaking the unit under a new ID with
// its items and drops; leaving the map versus leaving for good; and the units a level's placement
// and a save record make.
#include <gtest/gtest.h>

#include "Data/Role/Bonus.h"
#include "DataBase/SO_Job.h"
#include "UI/View/UI_Role_View.h"
#include "UnitsFixture.h"
#include "Utility/Runtime/DebugUtil.h"
#include "engine/scene/Scene.h"

namespace units_tests {
namespace {

class RegistryTest : public UnitsTest {};

// The captured lines without the build's signs.
std::vector<std::string> Texts(const engine::LogCapture& log) {
    // Signing an empty text yields the bare sign. It is cut off only where a line starts with it;
    // other lines are kept whole. rfind with position 0 checks just the start of the line.
    const std::string sign = Ostrel::Utility::DebugUtil::AddSign("");
    std::vector<std::string> out;
    for (const auto& t : log.Texts()) out.push_back(t.rfind(sign, 0) == 0 ? t.substr(sign.size()) : t);
    return out;
}

// Players and computer units live in two tables but draw from one range of IDs, so both kinds are
// created in turn to tell the ID rule apart from the slot rule.
TEST_F(RegistryTest, IdsAreTheSmallestFreeAndNewUnitsTakeTheSlotFreedLast) {
    auto p1 = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {1, 1}, true);
    auto p2 = roles.NewRole(Origin(EM_Role::克蕾儿, EM_Faction::玩家), {2, 1}, true);
    auto r3 = roles.NewRole(Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "a"), {9, 6}, true);
    auto r4 = roles.NewRole(Soldier(EM_Role::Soldier_战士, EM_Faction::敌人, "b"), {9, 7}, true);
    auto p5 = roles.NewRole(Origin(EM_Role::艾莉, EM_Faction::玩家), {3, 1}, true);
    EXPECT_EQ((std::vector<int>{p1->ID, p2->ID, r3->ID, r4->ID, p5->ID}), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NE(std::dynamic_pointer_cast<Player>(p1), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Robot>(r3), nullptr);
    EXPECT_EQ(PlayerIDs(), (std::vector<int>{1, 2, 5}));

    // The order of removal decides the outcome. The player slots hold 1, 2, 5; freeing 1 and then
    // 5 makes the third slot the first to be reused and the first slot the next. Unit 3 leaves a
    // slot in the other table.
    roles.DisappearForever(1, false);
    roles.DisappearForever(5, false);
    roles.DisappearForever(3, false);
    EXPECT_EQ(PlayerIDs(), (std::vector<int>{2}));
    // Only 2 and 4 are left, yet the maximum stays at 5, because removals do not lower it.
    EXPECT_EQ(roles.MaxRoleID(), 5);

    // ID 1 is the smallest free; it lands in the slot of 5, freed last among the players.
    auto a = roles.NewRole(Origin(EM_Role::霍克, EM_Faction::玩家), {4, 1}, true);
    EXPECT_EQ(a->ID, 1);
    EXPECT_EQ(PlayerIDs(), (std::vector<int>{2, 1}));
    // One ID space: 3 was a computer unit's and is free again, for a player unit too.
    auto b = roles.NewRole(Origin(EM_Role::里奥, EM_Faction::玩家), {5, 1}, true);
    EXPECT_EQ(b->ID, 3);
    // The last free player slot is the first one, once held by 1, so ID 3 is listed ahead of 2
    // although it was created last.
    EXPECT_EQ(PlayerIDs(), (std::vector<int>{3, 2, 1}));
    auto c = roles.NewRole(Soldier(EM_Role::Soldier_射手, EM_Faction::敌人, "c"), {9, 8}, true);
    // IDs 1 to 4 are taken by now, so 5 is the smallest free. The unit takes the slot left by 3,
    // which puts it before 4.
    EXPECT_EQ(c->ID, 5);
    EXPECT_EQ(RobotIDs(), (std::vector<int>{5, 4}));
    EXPECT_EQ(roles.MaxRoleID(), 5);

    // Clear, unlike removals, also sets the maximum back to 0, and numbering starts again at 1.
    roles.Clear();
    EXPECT_TRUE(roles.Players().empty());
    EXPECT_TRUE(roles.Robots().empty());
    EXPECT_EQ(roles.MaxRoleID(), 0);
    EXPECT_EQ(roles.NewRole(Origin(EM_Role::里奥, EM_Faction::玩家), {5, 1}, true)->ID, 1);
}

TEST_F(RegistryTest, LookupsAndTheTextsOfTheirFailures) {
    // The number returns in the text logged by GetHero at the end of this test.
    data.CurrentLevelID = 3;
    auto hero = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {1, 1}, true);
    auto sword = roles.NewRole(Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "level1_剑士"), {9, 6}, true);
    // The soldier dies but stays in the registry. The later checks rely on that: its ID and sign
    // still find it, its cell counts as empty, and its mere presence blocks renumbering.
    sword->UpdateHpSpecial(0, false);
    ASSERT_TRUE(sword->IsDead);

    // lines holds the complete expected log of the call, in order; an empty list demands silence.
    struct Case {
        const char* what;
        std::function<bool()> call;  // true when the lookup gave nothing
        std::vector<std::string> lines;
    };
    // Asking for Global::MIN, 无 or an empty sign means that no unit is wanted, so the lookup
    // returns null without a word. A real key that matches nothing also returns null but logs a
    // line.
    const std::vector<Case> cases = {
        {"no unit meant", [&] { return roles.GetByID(Global::MIN) == nullptr; }, {}},
        {"unknown ID", [&] { return roles.GetByID(42) == nullptr; }, {"未找到 ID 为 42 的 Role!"}},
        {"no character meant", [&] { return roles.GetByEnumID(EM_Role::无) == nullptr; }, {}},
        {"absent character",
         [&] { return roles.GetByEnumID(EM_Role::艾莉) == nullptr; },
         {"未找到角色 艾莉 !"}},
        {"empty sign", [&] { return roles.GetSoldierBySign("") == nullptr; }, {}},
        {"unknown sign",
         [&] { return roles.GetSoldierBySign("骑") == nullptr; },
         {"未找到标识中带有 骑 的杂兵!"}},
        {"removal of nobody",
         [&] {
             // The lookup of Global::MIN is silent, so the removal's own complaint is the sole
             // line.
             roles.DisappearFromMap(Global::MIN);
             return true;
         },
         {"错误! 角色为 Null"}},
        {"removal for good of an unknown ID",
         [&] {
             // Here two steps complain in turn: first the lookup of 77, then the removal that
             // received null.
             roles.DisappearForever(77, true);
             return true;
         },
         {"未找到 ID 为 77 的 Role!", "错误! 角色为 Null"}},
        {"renumbering beside a computer unit",
         [&] {
             // Refused as long as a computer unit is registered, even a dead one as here.
             roles.ResetPlayersID();
             return true;
         },
         {"错误! 重置玩家 ID 时还有机器人存在"}},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the lines of one call out of the next comparison.
        engine::LogCapture log;
        EXPECT_TRUE(c.call()) << c.what;
        EXPECT_EQ(Texts(log), c.lines) << c.what;
    }
    // None of the failed calls removed or renumbered the party.
    EXPECT_EQ(PlayerIDs(), (std::vector<int>{1}));

    // A dead soldier is found, by any part of its sign.
    EXPECT_EQ(roles.GetSoldierBySign("1_剑"), sword);
    // The list starts with the hero in it to show that the call replaces the contents instead of
    // appending.
    std::vector<std::shared_ptr<Role>> list{hero};
    roles.GetSoldierListBySign("level1", list);
    EXPECT_EQ(list, (std::vector<std::shared_ptr<Role>>{sword}));
    EXPECT_EQ(roles.GetByEnumID(EM_Role::齐格菲), hero);
    EXPECT_EQ(roles.GetByID(2), sword);

    // Cells: a dead computer unit stands nowhere; the click remembers only a found unit.
    std::shared_ptr<Role> found;
    EXPECT_TRUE(roles.HadRole({1, 1}, found));
    EXPECT_EQ(found, hero);
    EXPECT_FALSE(roles.HadRole({9, 6}, found));
    // The unit passed in does not count as another one on its own cell.
    EXPECT_FALSE(roles.HadOtherRole(hero, {1, 1}));
    // 99 belongs to no unit. It is planted so that a click on an empty cell can be seen to leave
    // the remembered ID alone, and both flags start as true so that the miss has to turn them off.
    roles.SetClickRoleID(99);
    bool controllable = true, current = true;
    EXPECT_FALSE(roles.DetectClickRoleType({9, 6}, controllable, current));
    EXPECT_EQ(roles.ClickRoleID, 99);
    EXPECT_FALSE(controllable || current);
    // The current flag compares the clicked unit with the current one, so the hero is made current
    // first. This hit does overwrite the 99.
    roles.SetCurrentRoleID(1);
    EXPECT_TRUE(roles.DetectClickRoleType({1, 1}, controllable, current));
    EXPECT_TRUE(controllable && current);
    EXPECT_EQ(roles.ClickRoleID, 1);

    // The base unit alone in its faction finds nobody.
    int id = 0;
    // id starts at 0, so reading Global::MIN afterwards proves that a failed search writes it.
    EXPECT_FALSE(roles.SearchRoleInMap(hero, false, true, id));
    EXPECT_EQ(id, Global::MIN);

    roles.DisappearForever(1, false);
    // Capturing starts after the removal, so just the line from GetHero is compared.
    engine::LogCapture log;
    EXPECT_EQ(roles.GetHero(), nullptr);
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"错误！关卡 3 中无法找到 Hero, 你是不是修改存档了？！"}));
}

TEST_F(RegistryTest, RenumberingSortsEachGroupStablyAndSoldiersFollow) {
    struct Unit {
        EM_Role who;
        int level;
        bool soldier;
    };
    // Two characters share level 7 to show that ties keep their order, and soldiers stand between
    // the characters to show that they are moved behind them. The soldiers' levels 2 and 5 are out
    // of order on purpose.
    const std::vector<Unit> units = {{EM_Role::艾莉, 7, false},        {EM_Role::Soldier_剑士, 2, true},
                                     {EM_Role::里奥, 10, false},       {EM_Role::克蕾儿, 7, false},
                                     {EM_Role::Soldier_战士, 5, true}, {EM_Role::齐格菲, 1, false}};
    // Clearing first makes the IDs run from 1 to 6 in the order of units on each call. Every unit
    // gets an item so that its owner number can be followed.
    auto build = [&] {
        roles.Clear();
        for (const Unit& u : units) {
            SO_OriginRole o = u.soldier ? Soldier(u.who, EM_Faction::玩家, "s", u.level)
                                        : Origin(u.who, EM_Faction::玩家, u.level);
            auto r = roles.NewRole(o, {0, 0}, false);
            r->AddItem(std::make_shared<Item>(EM_Item::铁剑, 10));
        }
    };
    auto order = [&] {
        std::vector<std::pair<int, EM_Role>> out;
        for (const auto& [id, p] : roles.Players()) {
            out.emplace_back(id, p->Database->id);
            // Checked on each call of order, so both before and after renumbering every item must
            // name the ID under which its owner is filed.
            for (const auto& item : p->Items()) EXPECT_EQ(item->OwnerID, id);
        }
        return out;
    };

    setting.SetData().等级排序 = true;
    build();
    // Creating units does not sort them: with the setting on, the table still has the order of
    // creation until ResetPlayersID runs.
    EXPECT_EQ(order(), (std::vector<std::pair<int, EM_Role>>{{1, EM_Role::艾莉},
                                                             {2, EM_Role::Soldier_剑士},
                                                             {3, EM_Role::里奥},
                                                             {4, EM_Role::克蕾儿},
                                                             {5, EM_Role::Soldier_战士},
                                                             {6, EM_Role::齐格菲}}));
    roles.ResetPlayersID();
    // Levels 10, 7, 7, 1; the two of level 7 keep their table order; the soldiers by level after.
    EXPECT_EQ(order(), (std::vector<std::pair<int, EM_Role>>{{1, EM_Role::里奥},
                                                             {2, EM_Role::艾莉},
                                                             {3, EM_Role::克蕾儿},
                                                             {4, EM_Role::齐格菲},
                                                             {5, EM_Role::Soldier_战士},
                                                             {6, EM_Role::Soldier_剑士}}));

    setting.SetData().等级排序 = false;
    build();
    roles.ResetPlayersID();
    std::vector<std::pair<int, EM_Role>> byCharacter = {
        {1, EM_Role::齐格菲}, {2, EM_Role::克蕾儿}, {3, EM_Role::艾莉}, {4, EM_Role::里奥}};
    auto got = order();
    // Fatal on failure, because the lines below index up to the sixth entry.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(std::vector(got.begin(), got.begin() + 4), byCharacter);
    // The soldiers are checked by enum value, so the smaller one must come first, whichever of the
    // two that is. Their numbers go on at 5, after the four characters.
    EXPECT_LT(int(got[4].second), int(got[5].second));
    EXPECT_EQ(got[4].first, 5);
}

TEST_F(RegistryTest, ClassifyingPutsMandatoryUnitsFirstWhateverTheyAre) {
    SO_Level level;
    // One mandatory unit is a soldier, so it fits two groups at once; it has to land in 强制 and not
    // in 杂兵.
    level.mandatoryRoles = {EM_Role::Soldier_剑士, EM_Role::齐格菲};
    level.cantGoMapRoles = {EM_Role::艾莉};
    roles.NewRole(Origin(EM_Role::艾莉, EM_Faction::玩家), {0, 0}, false);                // 1 离开
    roles.NewRole(Soldier(EM_Role::Soldier_战士, EM_Faction::玩家, "s"), {0, 0}, false);  // 2 杂兵
    roles.NewRole(Origin(EM_Role::里奥, EM_Faction::玩家), {0, 0}, false);                // 3 可选
    roles.NewRole(Soldier(EM_Role::Soldier_剑士, EM_Faction::玩家, "s"), {0, 0}, false);  // 4 强制
    roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {0, 0}, false);              // 5 强制
    roles.ClassifyPlayers(level);
    // The table itself is rearranged by group while the units keep their IDs: 4 and 5 are 强制, 3 is
    // 可选, 1 is 离开, 2 is 杂兵.
    EXPECT_EQ(PlayerIDs(), (std::vector<int>{4, 5, 3, 1, 2}));
    using T = Feature_Role::EM_PlayerGoMapType;
    // The groups are keyed in the same order in which the table now lists their units.
    EXPECT_EQ(roles.PlayersClassify().Keys(), (std::vector<T>{T::强制, T::可选, T::离开, T::杂兵}));
    EXPECT_EQ(roles.PlayersClassify().At(T::强制).size(), 2u);
    EXPECT_EQ(roles.PlayersClassify().At(T::杂兵).front()->ID, 2);
}

TEST_F(RegistryTest, AFactionChangeRemakesTheUnitUnderANewId) {
    SO_OriginRole o = Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "level1_剑士", 3);
    o.isBoss = true;
    o.mainRobotActionType = EM_RobotActionType::冲锋;
    o.healerDistance = 4;
    auto hero = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {2, 2}, true);
    auto enemy = roles.NewRole(o, {9, 6}, true);
    // Durability 7 and a drop count of 2 are easy to recognise, so finding them on the new unit
    // shows that these values were carried over and not made anew.
    enemy->AddItem(std::make_shared<Item>(EM_Item::铁剑, 7));
    enemy->Drops.push_back(Reward{SO_Item::DB().At(EM_Item::生命种子), 2});
    // The old unit has ended its turn; the new one is expected to be active again.
    enemy->IsActive = false;
    ASSERT_EQ(enemy->ID, 2);

    ChangeFactionData toPlayer;
    toPlayer.targetFaction = EM_Faction::玩家;
    toPlayer.tempRole = true;
    roles.ChangeFaction(enemy, toPlayer);
    EXPECT_FALSE(roles.Robots().contains(2));
    EXPECT_EQ(RobotIDs(), std::vector<int>{});
    // The new unit is numbered while the old one still holds 2, so with 1 and 2 taken it gets 3.
    // It also becomes the current unit, which is how the second half of this test finds its robot.
    ASSERT_EQ(roles.CurrentRoleID, 3);
    // The cast shows that the object's type changed: a Robot became a Player, so pointers to the
    // old unit do not follow the change.
    auto now = std::dynamic_pointer_cast<Player>(roles.GetByID(3));
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->IsActive && now->IsGoMap && now->TempRole);
    EXPECT_EQ(now->Faction, EM_Faction::玩家);
    EXPECT_EQ(now->Level, 3);
    EXPECT_EQ(now->CellPosCurrent, (Vector2Int{9, 6}));
    ASSERT_EQ(now->Items().size(), 1u);
    EXPECT_EQ(now->Items()[0]->Durability, 7);
    ASSERT_EQ(now->Drops.size(), 1u);
    EXPECT_EQ(now->Drops[0].count, 2);
    ASSERT_NE(now->ViewRoot.get(), nullptr);
    // The same bar look that RoleViewTest expects for its temporary player.
    EXPECT_EQ(now->ViewRoot->hpBarLook, "ui_unitbar_temp");

    // The opposite way, from Player to Robot. The behaviour fields come from the change data,
    // since a player has none to hand over.
    ChangeFactionData toEnemy;
    toEnemy.targetFaction = EM_Faction::中立;
    toEnemy.mainRobotActionType = EM_RobotActionType::行军;
    toEnemy.onlyMoveTarget = {7, 8};
    toEnemy.lockTarget = EM_Role::艾莉;
    roles.ChangeFaction(hero, toEnemy);
    // ID 2 is free again; the hero's 1 stays taken until the old unit is gone.
    auto robot = std::dynamic_pointer_cast<Robot>(roles.GetByID(roles.CurrentRoleID));
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->ID, 2);
    EXPECT_EQ(robot->Faction, EM_Faction::中立);
    EXPECT_EQ(robot->MainRobotActionType, EM_RobotActionType::行军);
    EXPECT_EQ(robot->OnlyMoveTarget, (Vector2Int{7, 8}));
    EXPECT_EQ(robot->LockTarget, EM_Role::艾莉);
    EXPECT_FALSE(roles.Players().contains(1));
}

TEST_F(RegistryTest, LeavingTheMapAndLeavingForGood) {
    auto alive = roles.NewRole(Origin(EM_Role::齐格菲, EM_Faction::玩家), {2, 2}, true);
    auto dead = roles.NewRole(Origin(EM_Role::艾莉, EM_Faction::玩家), {3, 2}, true);
    auto enemy = roles.NewRole(Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "x"), {9, 6}, true);
    // Killed before leaving, because the registry treats living and dead units differently below.
    dead->UpdateHpSpecial(0, false);
    // A plain pointer to the view's object, to be read only until DisappearFromMap takes the view
    // away.
    engine::GameObject* view = alive->ViewRoot->gameObject();
    ASSERT_EQ(view->parent(), map.roleParent.get());
    EXPECT_EQ(view->name(), "齐格菲");
    // A unit stands in the middle of its cell: column 2 gives 2 + 0.5. The value is exact in
    // binary, so comparing floats for equality holds.
    EXPECT_EQ(view->localPosition.x, 2.5f);
    EXPECT_EQ(view->localPosition.y, 2.5f);

    roles.DisappearFromMap(alive->ID);
    roles.DisappearFromMap(dead->ID);
    EXPECT_EQ(alive->ViewRoot.get(), nullptr);
    EXPECT_EQ(dead->ViewRoot.get(), nullptr);
    // Both units lose their view and both stay registered, but just the living one loses its
    // IsGoMap mark; the dead one keeps it.
    EXPECT_FALSE(std::dynamic_pointer_cast<Player>(alive)->IsGoMap);
    EXPECT_TRUE(std::dynamic_pointer_cast<Player>(dead)->IsGoMap);
    EXPECT_EQ(PlayerIDs(), (std::vector<int>{1, 2}));

    // Its package goes to the warehouse, each piece numbered by the warehouse's count.
    enemy->AddItem(std::make_shared<Item>(EM_Item::铁剑, 3));
    enemy->AddItem(std::make_shared<Item>(EM_Item::生命种子, 1));
    data.WareHouse.push_back(std::make_shared<Item>(EM_Item::铁剑, 1));
    // A status effect sourced by the unit itself: removing the unit must not keep it alive.
    enemy->AddBonus(EM_Bonus::眩晕, std::make_shared<Bonus>(EM_Bonus::眩晕, enemy, 1));
    std::weak_ptr<Role> gone = enemy;
    roles.DisappearForever(enemy->ID, true);
    ASSERT_EQ(data.WareHouse.size(), 3u);
    // The warehouse held one piece, so the first arrival gets 1; with two inside, the next gets 2.
    // The package order is kept.
    EXPECT_EQ(data.WareHouse[1]->ID, 1);
    EXPECT_EQ(data.WareHouse[2]->ID, 2);
    EXPECT_EQ(data.WareHouse[2]->database->id, EM_Item::生命种子);
    data.WareHouse.clear();
    // The local pointer must be the last owner. If the unit's own bonus still held it, gone would
    // not expire here.
    enemy.reset();
    EXPECT_TRUE(gone.expired());

    roles.NewRole(Soldier(EM_Role::Soldier_剑士, EM_Faction::敌人, "x"), {9, 6}, true);
    // Reset drops the computer units and keeps the players with their IDs, even those off the map,
    // whereas Clear empties both tables.
    roles.Reset();
    EXPECT_TRUE(roles.Robots().empty());
    EXPECT_EQ(PlayerIDs(), (std::vector<int>{1, 2}));
}

TEST_F(RegistryTest, UnitsOfASaveRecord) {
    SaveRole s;
    s.databaseID = EM_Role::霍克;
    s.faction = EM_Faction::敌人;
    s.level = 4;
    s.hp = 5;
    s.cellPos = {6, 3};
    s.isGoMap = true;
    s.isActive = true;
    s.mainRobotActionType = EM_RobotActionType::固守;
    s.package = {{4, EM_Item::铁剑}};
    // The argument decides whether a view is made, not the record: isGoMap is true here and the
    // unit still has none.
    auto inCamp = roles.NewRole(s, false);
    EXPECT_EQ(inCamp->ViewRoot.get(), nullptr);
    // No roleName has been set in the record yet, so the unit goes by its character's name; the
    // second unit below takes the name given.
    EXPECT_EQ(inCamp->Name, "霍克");
    EXPECT_EQ(inCamp->Hp, 5);
    ASSERT_EQ(inCamp->Items().size(), 1u);
    EXPECT_EQ(inCamp->Items()[0]->ID, 1);

    // The same record is reused with hp still at 5. Being dead outweighs it, so the unit made from
    // it has 0.
    s.isDead = true;
    s.roleName = "黑骑士";
    // The first unit is still registered, so one character can be present twice when made from
    // records.
    auto onMap = roles.NewRole(s, true);
    EXPECT_NE(onMap->ViewRoot.get(), nullptr);
    EXPECT_EQ(onMap->Name, "黑骑士");
    EXPECT_EQ(onMap->Hp, 0);
    EXPECT_TRUE(onMap->IsDead);
    // The cast succeeds because the record's faction is 敌人, which makes a Robot, and the saved
    // action type comes back with it.
    EXPECT_EQ(std::dynamic_pointer_cast<Robot>(onMap)->MainRobotActionType, EM_RobotActionType::固守);
}

}  // namespace
}  // namespace units_tests
