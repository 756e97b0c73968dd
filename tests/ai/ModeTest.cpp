// Headless scenarios of the action modes on the level map, each with the AI's own log lines: an
// alert unit choosing target, cell and weapon; hold with one and with no target in reach; march
// reaching its cell, stopping before a held cell; charge's approach and the 3-tile rule of a supply
// healer falling back to charge; charge with no enemy at all; the staff choice for several missing
// HP amounts and the combat healer's threshold at exactly half; a whole faction turn of mixed modes
// through the driver, and again through the turn flow's computer-turn state (one banner, for the only
// faction with units, and OnFactionTurnEnd once); the targets in reach after a move against the
// cell-by-cell search on random layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Feature/Operate/RobotTurn/State_EnterRobotTurn.h"
#include "Feature/Robot/ActionMode/CombatHealMode.h"
#include "Feature/Robot/ActionMode/HealingSupportMode.h"
#include "Feature/Robot/RobotHelper.h"
#include "ai/AiFixture.h"

namespace ai_tests {
namespace {

// Scenarios build computer units with Fighter or Bot and player units with Target, then hand the
// computer units to RunTurn, which drives them as one faction turn and plays any waiting duel. The
// outcome is read from three places: the log lines kept by AiLines, the units' cells and HP, and
// IsActive. A unit that has ended its turn is set active again by hand before it acts in a second
// turn, and the log is cleared so that each comparison sees one turn. Three tests go another way:
// the staff choice is called directly, one turn runs through the operate state, and the random
// layouts compare two searches.
class ModeTest : public AiTest {
protected:
    // Gives a unit exactly one weapon, with range 1 and a cost of 4 against 8 action points. Its
    // reach is therefore its move steps plus one: with the default 4 steps, targets up to distance
    // 5 on open ground.
    std::shared_ptr<Robot> Fighter(Vector2Int cell, EM_RobotActionType mode, int moveStep = 4) {
        auto bot = Bot("s", cell, EM_Faction::敌人, mode);
        SetJob(*bot, EM_Job::剑士, {}, moveStep);
        bot->九维行动点 = 8;
        Give(*bot, Arm(10, 100, 0, 4));
        return bot;
    }
    // The 999 HP let the unit outlast several duels against weapons of strength 10, so one target
    // can serve a whole faction turn. Its single weapon leaves the player no choice to make, so
    // the duel does not wait on the preparation page.
    std::shared_ptr<Player> Target(Vector2Int cell) {
        auto hero = Hero(EM_Role::齐格菲, cell);
        SetJob(*hero, EM_Job::剑士, {});
        Give(*hero, Arm(1, 0, 0, 4));  // never hits
        hero->Hp = hero->九维生命值上限 = 999;
        return hero;
    }
    // Lines is called without a prefix and so returns each AI text; only those opening with a
    // mode's word and a space are kept, in log order. No word is the beginning of another, so a
    // line is added at most once.
    std::vector<std::string> AiLines(const engine::LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& t : Lines(log))
            for (const char* word : {"警戒 ", "冲锋 ", "固守 ", "行军 ", "补给 ", "先知 ", "无 "})
                if (t.rfind(word, 0) == 0) out.push_back(t);
        return out;
    }
};

// The target stands at distance 2, one more than the weapon's range, so the unit has to move
// before it can attack. Several cells touch the target; the test fixes only the distance of 1
// afterwards, not the cell chosen.
TEST_F(ModeTest, AlertMovesNextToItsTargetAndDuels) {
    auto bot = Fighter({10, 6}, EM_RobotActionType::警戒);
    auto hero = Target({12, 6});
    engine::LogCapture log;
    ASSERT_EQ(RunTurn({bot}), 1);
    EXPECT_EQ(AiLines(log), (std::vector<std::string>{"警戒 士兵: 周围有 1 个敌军可以攻击, 选择攻击 " +
                                                      hero->Name + ", 且为了收益最大化, 移动后攻击"}));
    EXPECT_EQ(duelsPlayed, 1);
    EXPECT_EQ(duel.challenger, bot);
    EXPECT_EQ(duel.acceptor, hero);
    EXPECT_EQ(bot->DuelWeapon, bot->UsableAttackWeapons.begin()->second);
    EXPECT_EQ(Ostrel::Utility::RunTimeUtil::DistanceTo(bot->CellPosCurrent, hero->CellPosCurrent), 1);
    EXPECT_FALSE(bot->IsActive);
}

TEST_F(ModeTest, AlertWithNothingInReachWaits) {
    // One step plus range 1 reaches distance 2, while the target stands at distance 4.
    auto bot = Fighter({10, 6}, EM_RobotActionType::警戒, 1);
    Target({14, 6});
    engine::LogCapture log;
    ASSERT_EQ(RunTurn({bot}), 1);
    EXPECT_EQ(AiLines(log),
              (std::vector<std::string>{"警戒 士兵: 周围没有可以攻击的敌军, 维持警戒, 原地待机"}));
    EXPECT_EQ(bot->CellPosCurrent, (Vector2Int{10, 6}));
    EXPECT_FALSE(bot->IsActive);
}

TEST_F(ModeTest, HoldAttacksOnlyWhatItReaches) {
    auto bot = Fighter({10, 6}, EM_RobotActionType::固守);
    auto hero = Target({11, 6});
    engine::LogCapture log;
    ASSERT_EQ(RunTurn({bot}), 1);
    EXPECT_EQ(AiLines(log),
              (std::vector<std::string>{"固守 士兵: 周围只有一个可攻击的敌军, 直接攻击 " + hero->Name}));
    EXPECT_EQ(duelsPlayed, 1);
    EXPECT_EQ(bot->CellPosCurrent, (Vector2Int{10, 6}));

    // Distance 3 would be within reach of a unit that walks its 4 steps, so this separates hold
    // from alert: the target is ignored because it cannot be hit from the unit's own cell.
    // duelsPlayed runs on from the first turn and must stay at 1.
    hero->CellPosCurrent = {13, 6};
    bot->IsActive = true;
    log.Clear();
    ASSERT_EQ(RunTurn({bot}), 1);
    EXPECT_EQ(AiLines(log), (std::vector<std::string>{"固守 士兵: 周围没有可以攻击的敌军, 固守原地, 待机"}));
    EXPECT_EQ(duelsPlayed, 1);
}

TEST_F(ModeTest, MarchReachesItsCellOrStopsBeforeAHeldOne) {
    Target({2, 2});
    auto bot = Fighter({10, 6}, EM_RobotActionType::行军);
    bot->OnlyMoveTarget = {13, 6};
    engine::LogCapture log;
    ASSERT_EQ(RunTurn({bot}), 1);
    EXPECT_EQ(bot->CellPosCurrent, (Vector2Int{13, 6}));
    EXPECT_EQ(
        AiLines(log),
        (std::vector<std::string>{"行军 士兵: 目的地为 (13, 6), 移动到 (13, 6), 不可发起决斗, 直接待机"}));
    bot->IsActive = true;
    log.Clear();
    ASSERT_EQ(RunTurn({bot}), 1);
    EXPECT_EQ(AiLines(log),
              (std::vector<std::string>{"行军 士兵: 已到达行军目的地, 不可发起决斗, 直接待机"}));

    // The first marcher is not in this turn's list but still stands on (13, 6). The cell is 3
    // steps away and so within the 4 steps; only its occupant makes the march end on (12, 6).
    auto other = Fighter({10, 6}, EM_RobotActionType::行军);
    other->OnlyMoveTarget = {13, 6};  // held by the first
    log.Clear();
    ASSERT_EQ(RunTurn({other}), 1);
    EXPECT_EQ(other->CellPosCurrent, (Vector2Int{12, 6}));
}

// Charge starts 8 tiles from its target and can strike at most 5 away, so it spends its 4 steps
// and stops at (14, 6), still 4 tiles off. Only the last line is compared, which leaves room for
// other lines before it.
TEST_F(ModeTest, ChargeApproachesAndASupplyHealerKeepsThreeTiles) {
    auto hero = Target({18, 6});
    auto bot = Fighter({10, 6}, EM_RobotActionType::冲锋, 4);
    engine::LogCapture log;
    ASSERT_EQ(RunTurn({bot}), 1);
    ASSERT_FALSE(AiLines(log).empty());
    EXPECT_EQ(AiLines(log).back(),
              "冲锋 士兵: 距离目标 " + hero->Name + " 太远, 无法进行攻击, 移动到 (14, 6) 位置");
    EXPECT_EQ(bot->CellPosCurrent, (Vector2Int{14, 6}));

    auto healer = Fighter({10, 6}, EM_RobotActionType::补给, 4);
    healer->SubRobotActionType = EM_RobotActionType::冲锋;
    // The distance is now 4 + 2 = 6, again out of attack reach. Four steps would leave the healer
    // 2 tiles from the enemy, so it keeps its cell, where the plain charge above walked.
    hero->CellPosCurrent = {14, 8};  // the approach cell would lie within 3 tiles
    bot->CellPosCurrent = {2, 2};
    log.Clear();
    ASSERT_EQ(RunTurn({healer}), 1);
    const auto lines = AiLines(log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "补给 士兵: 周围没有需要治疗的同伴, 执行次要逻辑: 冲锋");
    EXPECT_EQ(lines[1].rfind("冲锋 士兵: 当前位置距离目标 " + hero->Name, 0), 0u) << lines[1];
    EXPECT_EQ(healer->CellPosCurrent, (Vector2Int{10, 6}));
}

TEST_F(ModeTest, ChargeWithoutAnyEnemyEndsTheUnit) {
    auto bot = Fighter({10, 6}, EM_RobotActionType::冲锋);
    engine::LogCapture log;
    ASSERT_EQ(RunTurn({bot}), 1);
    EXPECT_EQ(AiLines(log), (std::vector<std::string>{"冲锋 士兵: 周围没有任何敌军, 直接待机"}));
    EXPECT_FALSE(bot->IsActive);
}

// Pins the choice as the weakest staff in range that covers the missing HP, or the strongest in
// range when none does: 12 missing takes 15 rather than 25, and 30 missing takes 25.
TEST_F(ModeTest, StaffChoiceByMissingHp) {
    auto healer = Bot("h", {10, 6});
    // With no magic, a staff's healing amount is its power alone, which lets the cases below sit
    // exactly on the limits: 15 missing takes the staff of 15, 16 the staff of 25.
    healer->九维魔力 = 0;
    auto staff = [](int power) {
        auto s = Arm(power, 100, 0, 0, 1, 1);
        return s;
    };
    auto s10 = staff(10), s15 = staff(15), s25 = staff(25), far = staff(99);
    // Arm gives each weapon data of its own, so this changes only the one staff. It now works at
    // distance 2 alone and must lose at distance 1, even for 30 missing HP, which it alone would
    // cover.
    std::const_pointer_cast<SO_Item>(far->database)->最小范围 = 2;
    std::const_pointer_cast<SO_Item>(far->database)->最大范围 = 2;
    // The staff of 25 comes before that of 15, so taking the first sufficient staff would fail the
    // cases for 12 and 15.
    const std::vector<std::shared_ptr<Item>> staffs = {s10, s25, s15, far};
    struct Case {
        int missing;
        std::shared_ptr<Item> expected;
    };
    for (const Case& c :
         {Case{1, s10}, Case{10, s10}, Case{12, s15}, Case{15, s15}, Case{16, s25}, Case{30, s25}}) {
        SCOPED_TRACE(c.missing);
        EXPECT_EQ(HealingSupportMode::GetHealWeapon(*healer, 1, c.missing, staffs), c.expected);
    }
    // Distance 3 lies beyond each staff's range, and the answer is null rather than the nearest
    // fit.
    EXPECT_EQ(HealingSupportMode::GetHealWeapon(*healer, 3, 5, staffs), nullptr);
    // Ties: the earlier of two equal staffs.
    auto s15b = staff(15);
    EXPECT_EQ(HealingSupportMode::GetHealWeapon(*healer, 1, 12, {s15b, s15}), s15b);
}

TEST_F(ModeTest, CombatHealerHealsOnlyBelowHalf) {
    struct Case {
        int hp, max;
        bool heals;
    };
    // The odd maximum catches integer halving: half of 39 is 19.5, so 19 is below it and is
    // healed, whereas 39 / 2 cut to 19 would refuse. 20 of 40 is exactly half and is refused.
    for (const Case& c : {Case{19, 39, true}, Case{20, 40, false}, Case{49, 100, true}}) {
        SCOPED_TRACE(c.hp);
        auto healer = Bot("h", {10, 6}, EM_Faction::敌人, EM_RobotActionType::先知);
        SetJob(*healer, EM_Job::僧侣, {}, 4);
        healer->HealerDistance = 5;
        healer->SubRobotActionType = EM_RobotActionType::无;
        healer->Level = SO_Config::CONFIG->MAX_LEVEL;  // no experience window
        GiveStaff(*healer, Arm(10, 100, 0, 0, 1, 1));
        auto patient = Bot("p", {11, 6});
        patient->九维生命值上限 = c.max;
        patient->Hp = c.hp;
        engine::LogCapture log;
        ASSERT_EQ(RunTurn({healer}), 1);
        const auto lines = AiLines(log);
        ASSERT_FALSE(lines.empty());
        if (c.heals) {
            EXPECT_EQ(lines[0], "先知 士兵: 周围有 1 个需要治疗的同伴, 并且可以进行治疗, 执行补给逻辑");
            EXPECT_GT(patient->Hp, c.hp);
            EXPECT_FALSE(healer->IsActive);
        } else {
            EXPECT_EQ(lines[0],
                      "先知 士兵: 周围有 1 个需要治疗的同伴, 但是血量损失 50%, 无需治疗, 执行次要逻辑: 无");
            EXPECT_EQ(patient->Hp, c.hp);
            EXPECT_TRUE(healer->IsActive);
        }
        // Frees the cells for the next case and keeps this case's patient from being counted
        // again.
        roles.Clear();
    }
}

TEST_F(ModeTest, AWholeFactionTurnOfMixedModes) {
    auto hero = Target({12, 6});
    auto alert = Fighter({10, 6}, EM_RobotActionType::警戒);
    auto hold = Fighter({12, 7}, EM_RobotActionType::固守);
    auto idle = Fighter({2, 2}, EM_RobotActionType::无);
    auto march = Fighter({3, 9}, EM_RobotActionType::行军);
    march->OnlyMoveTarget = {5, 9};
    engine::LogCapture log;
    // The turn follows the order of this list, not the order in which the units were made. The
    // idle unit writes no line, hence three lines for four units.
    ASSERT_EQ(RunTurn({march, alert, hold, idle}), 1);
    const auto lines = AiLines(log);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "行军 士兵: 目的地为 (5, 9), 移动到 (5, 9), 不可发起决斗, 直接待机");
    EXPECT_EQ(lines[1].rfind("警戒 士兵: 周围有 1 个敌军可以攻击, 选择攻击 " + hero->Name, 0), 0u)
        << lines[1];
    EXPECT_EQ(lines[2], "固守 士兵: 周围只有一个可攻击的敌军, 直接攻击 " + hero->Name);
    EXPECT_EQ(duelsPlayed, 2);
    EXPECT_FALSE(march->IsActive);
    EXPECT_FALSE(alert->IsActive);
    EXPECT_FALSE(hold->IsActive);
    EXPECT_TRUE(idle->IsActive);
    EXPECT_EQ(turnEnds, 1);
}

TEST_F(ModeTest, AWholeFactionTurnThroughTheTurnFlow) {
    Global::UI = &ui;  // the banner is a page
    std::vector<EM_Faction> banners;
    // Records whose turn it is each time a banner ends, so a faction without units that still got
    // a banner would appear as an extra entry.
    Feature_Message::MESSAGE->Register(
        EM_MessageID::OnFactionTurnAnimeEnd,
        MessageAction<>::Bind(this, "banner", [&] { banners.push_back(data.CurrentTurnFaction); }));
    data.ClearFactionQueue();
    data.NextFaction();  // the player's turn; ally, enemy and neutral to come
    const int turn = data.CurrentTurnNumber;
    // The player unit is far from all the computer's units, so no duel arises; this loop, unlike
    // RunTurn, does not play one.
    auto hero = Target({20, 6});
    auto idle = Fighter({2, 2}, EM_RobotActionType::无);
    auto alert = Fighter({2, 9}, EM_RobotActionType::警戒, 2);
    auto charge = Fighter({10, 6}, EM_RobotActionType::冲锋, 4);
    auto march = Fighter({3, 6}, EM_RobotActionType::行军);
    march->OnlyMoveTarget = {5, 6};
    auto healer = Bot("h", {3, 2}, EM_Faction::敌人, EM_RobotActionType::补给);
    SetJob(*healer, EM_Job::僧侣, {}, 4);
    healer->HealerDistance = 5;
    healer->Level = SO_Config::CONFIG->MAX_LEVEL;  // no experience window
    GiveStaff(*healer, Arm(10, 100, 0, 0, 1, 1));
    // The 5 missing HP make this unit the healer's patient. The healer stands beside it with a
    // staff of 10, so it ends at full HP and the healer need not move.
    idle->Hp = idle->九维生命值上限 - 5;

    engine::LogCapture log;
    op.Start<Operate::State_EnterRobotTurn>();
    int frames = 0;
    // The operate state drives the units here, so the loop never calls the driver itself. The
    // frame budget turns a flow that gets stuck into a failed assertion instead of an endless
    // loop.
    while (!op.robotTurnOver && frames < 4000) {
        ui.OnUpdate();
        op.OnUpdate();
        eng->Step();
        roles.OnUpdate();
        ++frames;
    }
    ASSERT_TRUE(op.robotTurnOver) << "after " << frames << " frames";
    EXPECT_EQ(banners, (std::vector<EM_Faction>{EM_Faction::敌人}));
    EXPECT_EQ(turnEnds, 1);
    EXPECT_EQ(data.CurrentTurnNumber, turn + 1);
    const auto lines = AiLines(log);
    ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "补给 士兵: 不需要移动, 直接原地发起治疗");  // healers with patients first
    EXPECT_EQ(lines[1], "行军 士兵: 目的地为 (5, 6), 移动到 (5, 6), 不可发起决斗, 直接待机");
    EXPECT_EQ(lines[2], "冲锋 士兵: 距离目标 " + hero->Name + " 太远, 无法进行攻击, 移动到 (14, 6) 位置");
    EXPECT_EQ(lines[3], "警戒 士兵: 周围没有可以攻击的敌军, 维持警戒, 原地待机");
    EXPECT_EQ(idle->Hp, idle->九维生命值上限);
    EXPECT_EQ(march->CellPosCurrent, (Vector2Int{5, 6}));
    EXPECT_EQ(charge->CellPosCurrent, (Vector2Int{14, 6}));
    EXPECT_EQ(duelsPlayed, 0);
    // The faction's units were readied again when its turn ended.
    for (const auto& unit : {idle, alert, charge, march, healer}) EXPECT_TRUE(unit->IsActive);
}

// The targets an attacker reaches after a move (UpdateCanAttack, as the modes' preparation makes it),
// against the plain search, target by target over the range's cells, on random layouts of level 1:
// the same units in the same order.
TEST_F(ModeTest, TargetsInReachMatchTheCellByCellSearchOnRandomLayouts) {
    // The fixed seed makes a failing layout number repeatable with the same build. Another
    // compiler or standard library may give other layouts, since neither the distribution's
    // algorithm nor the order in which a call's arguments are drawn is fixed by the language.
    std::mt19937 random(20261230u);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int reached = 0;
    for (int layout = 0; layout < 40; ++layout) {
        roles.Clear();
        std::vector<Vector2Int> cells;
        // Draws again until the cell is new to this layout. With 17 units on 25 x 20 = 500 cells a
        // free one is soon found.
        auto freeCell = [&] {
            for (;;) {
                const Vector2Int c{pick(25), pick(20)};
                if (std::find(cells.begin(), cells.end(), c) == cells.end()) {
                    cells.push_back(c);
                    return c;
                }
            }
        };
        auto bot = Fighter(freeCell(), EM_RobotActionType::警戒, 1 + pick(6));
        // Drops Fighter's range 1 weapon, so that the drawn one alone sets the reach: 1 to 1, 1 to
        // 2, 2 to 2 or 2 to 3.
        bot->UsableAttackWeapons.Clear();
        const int minRange = 1 + pick(2);
        Give(*bot, Arm(10, 100, 0, 4, minRange, minRange + pick(2)));
        for (int i = 0; i < 8; ++i) Target(freeCell());
        // Units of the attacker's own faction are no targets, but they hold cells it cannot end
        // its move on.
        for (int i = 0; i < 8; ++i) Fighter(freeCell(), EM_RobotActionType::无);
        // InitAttackTypeRobot takes no unit, so the current one has to be set on the driver before
        // the call.
        driver.currentRobot = bot;
        FloodFill::Result* range = RobotHelper::InitAttackTypeRobot();
        ASSERT_NE(range, nullptr);
        std::vector<std::shared_ptr<Role>> expected;
        // Units form the outer loop so that the result keeps the order of NeedAttackRoles, and the
        // break adds a unit once however many cells reach it.
        for (const auto& unit : bot->NeedAttackRoles())
            for (const auto& node : range->canMoveNodeList) {
                if (roles.HadOtherRole(bot, node.position)) continue;
                const int d = Ostrel::Utility::RunTimeUtil::DistanceTo(node.position, unit->CellPosCurrent);
                // The distance must be one of the listed values, not merely below the largest:
                // with a range of 2 to 3, a target at distance 1 is not reached from that cell.
                if (std::find(bot->ActionRange.begin(), bot->ActionRange.end(), d) != bot->ActionRange.end()) {
                    expected.push_back(unit);
                    break;
                }
            }
        EXPECT_EQ(bot->CanAttackRoles(), expected) << "layout " << layout;
        reached += static_cast<int>(expected.size());
    }
    // Two empty lists would compare equal in each layout, so the total shows that the comparison
    // had real targets to work on.
    EXPECT_GT(reached, 20) << "the layouts put targets in reach";
}

}  // namespace
}  // namespace ai_tests
