// Pins the computer's duel: the acceptor's weapon (a player unit's only weapon in reach without a
// choice, none without one, a computer unit's best counter weapon); a player acceptor with two
// weapons in reach holds the turn on the duel preparation page alone until the duel has been
// played; a challenger killed by the counter-attack neither moves again nor ends through the unit
// registry and the turn goes on; a challenger with 一击脱离 moves again after its duel only with steps
// left, to the first free cell farthest from the acceptor when the terrain around is all plain.
#include <gtest/gtest.h>

#include <algorithm>

#include "UI/Battle/UI_DuelPrepare_Controller.h"
#include "UI/Battle/UI_Duel_Controller.h"
#include "ai/AiFixture.h"

namespace ai_tests {
namespace {

using Ostrel::Utility::RunTimeUtil;

class AiDuelTest : public AiTest {
protected:
    // A hold unit (it attacks what it reaches without moving) with a weapon that never hurts.
    std::shared_ptr<Robot> Challenger(Vector2Int cell, int moveStep = 4) {
        auto bot = Bot("s", cell, EM_Faction::敌人, EM_RobotActionType::固守);
        SetJob(*bot, EM_Job::剑士, {}, moveStep);
        bot->九维行动点 = 8;
        Give(*bot, Arm(0, 100, 0, 4));
        return bot;
    }
    std::shared_ptr<Player> Acceptor(Vector2Int cell) {
        auto hero = Hero(EM_Role::齐格菲, cell);
        SetJob(*hero, EM_Job::剑士, {});
        hero->Hp = hero->九维生命值上限 = 999;
        return hero;
    }
    template <class Page>
    bool StackHas() const {
        for (const auto& page : ui.UI->Panel().uiStack())
            if (dynamic_cast<Page*>(page.get())) return true;
        return false;
    }
};

TEST_F(AiDuelTest, TheAcceptorsWeapon) {
    struct Case {
        const char* name;
        bool computer;
        int weapons;   // in reach; one more out of reach is always carried
        int expected;  // index of the weapon the acceptor fights with, -1 none
    };
    for (const Case& c : {Case{"player, one", false, 1, 0}, Case{"player, none", false, 0, -1},
                          Case{"computer, two", true, 2, 1}, Case{"computer, equal", true, 3, 1}}) {
        SCOPED_TRACE(c.name);
        auto bot = Challenger({10, 6});
        std::shared_ptr<Role> other;
        if (c.computer) {
            other = Bot("a", {11, 6}, EM_Faction::友方);
            SetJob(*other, EM_Job::剑士, {});
            other->九维行动点 = 8;
        } else {
            other = Acceptor({11, 6});
        }
        Give(*other, Arm(50, 100, 0, 4, 2, 2));  // out of reach
        std::vector<std::shared_ptr<Item>> inReach;
        const int strengths[] = {5, 9, 9};
        for (int i = 0; i < c.weapons; ++i) {
            inReach.push_back(Arm(strengths[i], 100, 0, 4));
            Give(*other, inReach.back());
        }
        acceptorWeaponAtDuel = nullptr;
        ASSERT_EQ(RunTurn({bot}), 1);
        EXPECT_EQ(duelsPlayed, 1);
        EXPECT_EQ(acceptorWeaponAtDuel, c.expected < 0 ? nullptr : inReach[size_t(c.expected)]);
        EXPECT_FALSE(bot->IsActive);
        duelsPlayed = 0;
        roles.Clear();
    }
}

TEST_F(AiDuelTest, APlayerAcceptorWithTwoWeaponsInReachWaitsOnThePreparationPage) {
    Global::UI = &ui;
    auto bot = Challenger({10, 6});
    auto hero = Acceptor({11, 6});
    Give(*hero, Arm(5, 100, 0, 4));
    Give(*hero, Arm(7, 100, 0, 4));
    driver.robots = {bot};
    driver.robotIndex = 0;
    for (int frame = 0; frame < 600; ++frame) {  // far longer than any wait of the AI
        driver.UpdateRobot();
        ui.OnUpdate();
        eng->Step();
    }
    EXPECT_TRUE(ui.UI->Panel().CurrentIsType<UI_DuelPrepare_Controller>());
    EXPECT_FALSE(StackHas<UI_Duel_Controller>());
    EXPECT_EQ(duel.challenger, bot);
    EXPECT_EQ(duel.acceptor, hero);
    EXPECT_EQ(bot->DuelWeapon, bot->UsableAttackWeapons.begin()->second);
    EXPECT_TRUE(driver.isRunningAI);
    EXPECT_TRUE(bot->IsActive);
    EXPECT_EQ(turnEnds, 0);

    // The player started the duel and it was played: the unit ends and the turn goes on.
    op.duelOver = true;
    const int before = turnEnds;
    eng->StepUntil(
        [&] {
            driver.UpdateRobot();
            return turnEnds > before;
        },
        600);
    EXPECT_EQ(turnEnds, 1);
    EXPECT_FALSE(bot->IsActive);
}

TEST_F(AiDuelTest, AChallengerKilledByTheCounterAttack) {
    auto bot = Challenger({10, 6});
    bot->UsableSkills.push_back(EM_Skill::一击脱离);
    bot->Hp = 1;
    auto hero = Acceptor({11, 6});
    Give(*hero, Arm(999, 100, 0, 4));
    auto next = Challenger({2, 2});  // acts after it, with nothing in reach
    engine::LogCapture log;
    ASSERT_EQ(RunTurn({bot, next}), 1);
    EXPECT_EQ(duelsPlayed, 1);
    EXPECT_TRUE(bot->IsDead);
    EXPECT_EQ(bot->CellPosCurrent, (Vector2Int{10, 6}));  // no move after the duel
    EXPECT_TRUE(bot->IsActive);                           // not ended through the unit registry
    EXPECT_FALSE(next->IsActive);
    EXPECT_TRUE(log.Contains("固守 士兵: 周围没有可以攻击的敌军, 固守原地, 待机"));
    EXPECT_FALSE(driver.isRunningAI);
}

TEST_F(AiDuelTest, HitAndRunMovesAgainOnlyWithStepsLeft) {
    // The cells within two steps of (23, 14) are all plain: no terrain is better than another.
    struct Case {
        int moveStep;
        bool hasSkill;
        Vector2Int expected;
    };
    for (const Case& c : {Case{2, true, {23, 16}}, Case{0, true, {23, 14}}, Case{2, false, {23, 14}}}) {
        SCOPED_TRACE(c.moveStep);
        auto bot = Challenger({23, 14}, c.moveStep);
        if (c.hasSkill) bot->UsableSkills.push_back(EM_Skill::一击脱离);
        auto hero = Acceptor({24, 14});
        ASSERT_EQ(RunTurn({bot}), 1);
        EXPECT_EQ(duelsPlayed, 1);
        EXPECT_EQ(bot->CellPosCurrent, c.expected);
        if (c.expected != Vector2Int{23, 14})
            EXPECT_EQ(RunTimeUtil::DistanceTo(bot->CellPosCurrent, hero->CellPosCurrent), 3);
        EXPECT_FALSE(bot->IsActive);
        duelsPlayed = 0;
        roles.Clear();
    }
}

}  // namespace
}  // namespace ai_tests
