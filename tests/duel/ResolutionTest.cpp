// Pins the resolution of one attack: hit, miss and critical from given draws with the exact number of
// draws each consumes (none at a chance of 100 or more or of 0 or less, two averaged and rounded down
// for the hit, one for the critical, no critical roll after a miss), the damage arithmetic (clamped
// difference, the critical ratio, the attack strength, each rounded up) with its three log lines,
// and the current battle and attack refused outside the queue.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "DuelFixture.h"

namespace duel_tests {
namespace {

class ResolutionTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        a = Unit(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        d = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
        a->DuelWeapon = Weapon(4, 0);
        a->九维行动点 = 4;
        d->九维行动点 = 0;
        DuelRunner(duel).Compose(a, d, 1);
        ASSERT_EQ(duel.battleList.size(), 1u);
        duel.currentBattleIndex = 0;
        duel.currentAttackIndex = 0;
    }
    std::shared_ptr<Role> a, d;
};

TEST_F(ResolutionTest, HitMissAndCriticalFromDraws) {
    struct Case {
        int hit, evade, crit, critEvade;
        std::vector<int> draws;
        EM_HitState want;
        int drawsTaken;
    } cases[] = {
        {130, 30, 0, 0, {}, EM_HitState::Hit, 0},          // n = 100: sure hit, no critical chance
        {30, 30, 100, 0, {}, EM_HitState::Miss, 0},        // n = 0: sure miss, no critical roll
        {80, 30, 0, 0, {40, 60}, EM_HitState::Hit, 2},     // average 50
        {80, 30, 0, 0, {60, 41}, EM_HitState::Hit, 2},     // 50.5 rounds down
        {80, 30, 0, 0, {61, 41}, EM_HitState::Miss, 2},    // 51
        {80, 30, 100, 0, {61, 41}, EM_HitState::Miss, 2},  // a miss rolls no critical
        {80, 30, 20, 10, {40, 60, 10}, EM_HitState::Critical, 3},
        {80, 30, 20, 10, {40, 60, 0}, EM_HitState::Critical, 3},
        {80, 30, 20, 10, {40, 60, 11}, EM_HitState::Hit, 3},
        {80, 30, 110, 10, {40, 60}, EM_HitState::Critical, 2},  // n = 100: sure critical
        {80, 30, 10, 20, {40, 60}, EM_HitState::Hit, 2},        // n < 0: none, no draw
    };
    for (const auto& c : cases) {
        a->命中率 = c.hit;
        d->闪避率 = c.evade;
        a->必杀率 = c.crit;
        d->必杀闪避率 = c.critEvade;
        random->TakeCount();
        for (int v : c.draws) random->Push({v});
        duel.CalAttackResult();
        EXPECT_EQ(duel.CurrentHitState, c.want)
            << c.hit << "/" << c.evade << " " << c.crit << "/" << c.critEvade;
        EXPECT_EQ(random->TakeCount(), c.drawsTaken);
        EXPECT_EQ(random->left(), 0u);
    }
}

TEST_F(ResolutionTest, DamageArithmeticAndItsLog) {
    struct Case {
        const char* name;
        bool magic;
        int attack, defend;
        EM_HitState state;
        int ratio;
        std::vector<int> strengths;
        int attackIndex;
        int want;
        std::vector<std::string> log;
    } cases[] = {
        {"plain hit",
         false,
         27,
         20,
         EM_HitState::Hit,
         150,
         {100},
         0,
         7,
         {"原始伤害为: 27 - 20 = 7", "计算伤害比, 伤害比为 100, 最终伤害为: 7"}},
        {"critical 150",
         false,
         27,
         20,
         EM_HitState::Critical,
         150,
         {100},
         0,
         11,
         {"原始伤害为: 27 - 20 = 7", "触发必杀, 伤害为: 11", "计算伤害比, 伤害比为 100, 最终伤害为: 11"}},
        {"strength 50",
         false,
         27,
         20,
         EM_HitState::Hit,
         150,
         {100, 50},
         1,
         4,
         {"原始伤害为: 27 - 20 = 7", "计算伤害比, 伤害比为 50, 最终伤害为: 4"}},
        {"miss",
         false,
         27,
         20,
         EM_HitState::Miss,
         150,
         {100},
         0,
         0,
         {"原始伤害为: 27 - 20 = 7", "计算伤害比, 伤害比为 100, 最终伤害为: 0"}},
        {"defence above attack",
         false,
         20,
         25,
         EM_HitState::Critical,
         150,
         {300},
         0,
         0,
         {"原始伤害为: 20 - 25 = 0", "触发必杀, 伤害为: 0", "计算伤害比, 伤害比为 300, 最终伤害为: 0"}},
        {"index beyond the strengths",
         false,
         27,
         20,
         EM_HitState::Critical,
         150,
         {50},
         1,
         11,
         {"原始伤害为: 27 - 20 = 7", "触发必杀, 伤害为: 11"}},
        {"magic uses the magic pair",
         true,
         40,
         9,
         EM_HitState::Hit,
         150,
         {100},
         0,
         31,
         {"原始伤害为: 40 - 9 = 31", "计算伤害比, 伤害比为 100, 最终伤害为: 31"}},
        // Capped at 999999; the strength step runs in single precision, where 99999900 is 99999904.
        {"capped, then single precision",
         false,
         2000000,
         0,
         EM_HitState::Hit,
         150,
         {100},
         0,
         1000000,
         {"原始伤害为: 2000000 - 0 = 999999", "计算伤害比, 伤害比为 100, 最终伤害为: 1000000"}},
    };
    for (const auto& c : cases) {
        a->IsMagicAttack = c.magic;
        // The other pair carries numbers that would show if it were used.
        (c.magic ? a->魔法攻击力 : a->物理攻击力) = c.attack;
        (c.magic ? a->物理攻击力 : a->魔法攻击力) = 1000;
        (c.magic ? d->魔法防御力 : d->物理防御力) = c.defend;
        (c.magic ? d->物理防御力 : d->魔法防御力) = -1000;
        a->必杀伤害比例 = c.ratio;
        duel.CurrentHitState = c.state;
        duel.CurrentBattle()->attackQualityList = c.strengths;
        duel.currentAttackIndex = c.attackIndex;
        engine::LogCapture log;
        duel.CalSingleDamage();
        EXPECT_EQ(duel.currentDamage, c.want) << c.name;
        EXPECT_EQ(Texts(log), c.log) << c.name;
        EXPECT_EQ(random->count(), 0) << c.name;
    }
}

TEST_F(ResolutionTest, CurrentBattleAndAttackOutsideTheQueueAreRefused) {
    duel.currentBattleIndex = 1;
    EXPECT_THROW(duel.CurrentBattle(), std::out_of_range);
    duel.currentBattleIndex = -1;
    EXPECT_THROW(duel.CurrentBattle(), std::out_of_range);
    duel.currentBattleIndex = 0;
    duel.currentAttackIndex = 1;
    EXPECT_THROW(duel.CurrentAttack(), std::out_of_range);
    duel.currentAttackIndex = 0;
    EXPECT_EQ(duel.CurrentAttack(), 100);
}

}  // namespace
}  // namespace duel_tests
