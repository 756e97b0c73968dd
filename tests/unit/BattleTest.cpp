// Pins the duel attributes: with and without a weapon, the weighted rates in single precision (an
// evasion weight a 64-bit sum would truncate one lower), the magic flags of a mage without weapon and
// of its opponent, the terrain corrections in war against none in the camp, the six UpdateBattleInfo
// messages of one set-up (only when the duel screen listens), the emptied bonus table, and the
// out-of-range refusal of UpdateBattleAttribute.
#include <gtest/gtest.h>

#include <climits>

#include "UnitFixture.h"
#include "engine/core/LogSink.h"

namespace unit_tests {
namespace {

// Covers two sides of a unit: the figures worked out for a duel and the gain of experience.
// BattleTest::SetUp fixes the evasion weights and adds one blade and one tome. Its tests put a
// DuelWeapon on a unit before calling CalBattleAttribute, since the figures depend on the weapons
// held at that moment, the opponent's included. Terrain counts once war is entered and the unit
// has read its tile. ExpTest drives UpdateExp, which grants at most one level per call and hands
// the rest back through its second argument for the caller to spend.
class BattleTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        // The weights are changed on a copy that then replaces the pointer, so whoever still holds
        // the former config object sees its old values.
        auto config = std::make_shared<SO_Config>(*SO_Config::CONFIG);
        config->敏捷闪避权重 =
            5.0f / 6.0f;  // stored just below 5/6: 6 x it is 5 in floats, 4.99... in doubles
        config->幸运闪避权重 = 0;
        SO_Config::CONFIG = config;
        sword = AddItemAsset({EM_Item::铁剑, blade, 30, 5, 80, 5, 1, 1});
        tome = AddItemAsset({EM_Item::烈焰之术, book, 30, 4, 70, 0, 1, 2});
    }
    std::shared_ptr<SO_Item> sword, tome;
};

TEST_F(BattleTest, WithAWeaponInTheCamp) {
    auto me = Ready(MakePlayer(1));
    auto foe = Ready(MakeRobot(2, EM_Faction::敌人, {1, 0}));
    me->DuelWeapon = std::make_shared<Item>(sword);
    foe->DuelWeapon = std::make_shared<Item>(tome);
    // Both weapons must be in hand by now: the sword makes this attack physical, while the foe's
    // tome makes the same unit defend against magic.
    me->CalBattleAttribute(foe);
    EXPECT_TRUE(me->IsCanAttack);
    EXPECT_FALSE(me->IsMagicAttack);
    EXPECT_TRUE(me->IsMagicDefend);
    EXPECT_EQ(me->物理攻击力, 10);
    EXPECT_EQ(me->魔法攻击力, 6);
    EXPECT_EQ(me->命中率, 92);  // 80 + trunc(1.5 x 7 + 0.5 x 3)
    EXPECT_EQ(me->必杀率, 9);   // 5 + trunc(0.5 x 7 + 0.25 x 3)
    EXPECT_EQ(me->闪避率, 5);
    EXPECT_EQ(static_cast<int>(static_cast<double>(5.0f / 6.0f) * 6), 4);
    EXPECT_EQ(me->必杀闪避率, 6);  // trunc(0.5 x 6 + 1 x 3)
    EXPECT_EQ(me->技能发动率, 4);  // trunc(0.3 x 7 + 0.7 x 3)
    EXPECT_EQ(me->必杀伤害比例, 150);
    EXPECT_EQ(me->物理防御力, 4);
    EXPECT_EQ(me->魔法防御力, 2);
    for (int v :
         {me->物理攻击力加成, me->魔法攻击力加成, me->物理防御力加成, me->魔法防御力加成, me->命中率加成,
          me->闪避率加成, me->必杀率加成, me->必杀闪避率加成, me->必杀伤害比例加成, me->技能发动率加成})
        EXPECT_EQ(v, 0);
    foe->CalBattleAttribute(me);
    EXPECT_TRUE(foe->IsMagicAttack);
    EXPECT_FALSE(foe->IsMagicDefend);
}

// Without a weapon the base attack, hit and critical rates are 0, so what remains in them is the
// tile's share.
TEST_F(BattleTest, WithoutAWeaponInWarOnTerrain) {
    auto fort = std::make_shared<SO_Tile_Info>();
    fort->power = 2;
    fort->defend = 1;
    fort->hitRate = 10;
    fort->evasionRate = 15;
    map.SetTerrainInfo({0, 0}, fort);
    auto mageJob = std::make_shared<SO_Job>(*job);
    mageJob->jobTypeList = {EM_JobTag::魔法师, EM_JobTag::魔法};
    // Job and role are both copied, so the foe, built from the fixture's own role, does not become
    // a mage as well.
    auto mage = std::make_shared<SO_Role>(*role);
    mage->jobBefore = mageJob;

    data.SetTurnNumberEnterMap();
    auto me = Ready(MakePlayer(1, 1, EM_Gender::女性, mage));
    auto foe = Ready(MakeRobot(2, EM_Faction::敌人, {1, 0}));
    engine::LogCapture log;
    // The tile is read after war has begun and before the duel figures are worked out;
    // CalBattleAttribute then finds the corrections ready to add.
    me->UpdateTerrainAttribute();
    foe->DuelWeapon = std::make_shared<Item>(sword);

    int messages = CountMessages(EM_MessageID::UpdateBattleInfo, [&] { me->CalBattleAttribute(foe); });
    EXPECT_EQ(messages, 6);
    EXPECT_FALSE(me->IsCanAttack);
    EXPECT_TRUE(me->IsMagicAttack);
    EXPECT_EQ(me->物理攻击力, 2);
    EXPECT_EQ(me->物理攻击力加成, 2);
    EXPECT_EQ(me->魔法攻击力, 2);
    EXPECT_EQ(me->命中率, 10);
    EXPECT_EQ(me->命中率加成, 10);
    EXPECT_EQ(me->必杀率, 0);
    // Defence has a base of its own: 4 plus the fort's 1 gives 5. In the same way evasion is 5 +
    // 15 = 20 below.
    EXPECT_EQ(me->物理防御力, 5);
    EXPECT_EQ(me->魔法防御力加成, 1);
    EXPECT_EQ(me->闪避率, 20);
    EXPECT_EQ(me->闪避率加成, 15);
    EXPECT_EQ(me->必杀闪避率加成, 0);

    // With its sword gone the foe cannot attack, yet it still defends against magic, because the
    // weaponless mage opposite counts as a magic attacker.
    foe->DuelWeapon = nullptr;
    foe->CalBattleAttribute(me);
    EXPECT_TRUE(foe->IsMagicDefend);
    EXPECT_FALSE(foe->IsCanAttack);
}

TEST_F(BattleTest, SetUpEmptiesBonusesSilentlyAndSendsOnlyToAListener) {
    auto me = Ready(MakePlayer(1));
    auto foe = Ready(MakeRobot(2, EM_Faction::敌人, {1, 0}));
    me->AddBonus(EM_Bonus::愤怒, std::make_shared<Bonus>(EM_Bonus::愤怒, foe, 2));
    int refreshes = 0;
    // The capture starts after AddBonus, so a report about the refresh sent while the bonus was
    // built and added cannot land in it.
    engine::LogCapture log;
    refreshes = CountMessages(EM_MessageID::RefreshBonusList, [&] { me->CalBattleAttribute(foe); });
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(me->GetBonus().empty());
    EXPECT_TRUE(log.Texts().empty()) << "no listener for UpdateBattleInfo: skipped silently";

    // The amount is added to the total and to the bonus field alike: 150 + 50 = 200, with 50 kept
    // as the bonus.
    me->UpdateBattleAttribute(Role::EM_BattleAttribute::必杀伤害比例, 50);
    EXPECT_EQ(me->必杀伤害比例, 200);
    EXPECT_EQ(me->必杀伤害比例加成, 50);
    // An amount of 0 changes no figure but still sends its one message.
    EXPECT_EQ(CountMessages(EM_MessageID::UpdateBattleInfo,
                            [&] { me->UpdateBattleAttribute(Role::EM_BattleAttribute::技能发动率, 0); }),
              1);
    EXPECT_THROW(me->UpdateBattleAttribute(static_cast<Role::EM_BattleAttribute>(10), 1), std::out_of_range);
    EXPECT_EQ(me->必杀伤害比例, 200);
}

class ExpTest : public UnitTest {};

TEST_F(ExpTest, OneLevelPerCallAndTheCallerPassesTheOverflowOn) {
    struct Case {
        const char* name;
        int level, exp, amount;
        bool gained;
        int level2, exp2, overflow;
    };
    // A level costs 100 points: 95 + 30 = 125 gives level 6 and 25 left over. Level 20 is the cap,
    // where Exp and the overflow both end at 0, so surplus points are lost. In the last row 50 +
    // INT_MAX is held at INT_MAX before the 100 are taken off, so the 50 points are dropped.
    const Case cases[] = {
        {"below the cap", 5, 95, 30, true, 6, 0, 25},
        {"no level", 5, 10, 25, false, 5, 35, 0},
        {"zero", 5, 10, 0, false, 5, 10, 0},
        {"reaching the cap", 19, 90, 40, true, 20, 0, 0},
        {"at the cap", 20, 0, 120, true, 20, 0, 0},
        {"beyond the int range", 5, 50, INT_MAX, true, 6, 0, INT_MAX - 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = MakePlayer(1, c.level);
        p->Exp = c.exp;
        // Starting at -1 shows that UpdateExp writes the overflow even when nothing is left over.
        int overflow = -1;
        EXPECT_EQ(p->UpdateExp(c.amount, overflow), c.gained);
        EXPECT_EQ(p->Level, c.level2);
        EXPECT_EQ(p->Exp, c.exp2);
        EXPECT_EQ(overflow, c.overflow);
    }

    auto p = MakePlayer(1, 3);
    int overflow = 0;
    EXPECT_TRUE(p->UpdateExp(250, overflow));
    EXPECT_EQ(overflow, 150);
    // One variable serves as amount and as output, so the amount has to be taken before the output
    // is reset. The 250 points run down as 150, then 50, and the last 50 stay in Exp at level 5.
    EXPECT_TRUE(p->UpdateExp(overflow, overflow));
    EXPECT_EQ(overflow, 50);
    EXPECT_FALSE(p->UpdateExp(overflow, overflow));
    EXPECT_EQ(p->Level, 5);
    EXPECT_EQ(p->Exp, 50);
    EXPECT_EQ(overflow, 0);
}

TEST_F(ExpTest, ANegativeAmountIsRefused) {
    auto p = MakePlayer(1, 3);
    p->Exp = 40;
    engine::LogCapture log;
    // The 7 must be cleared on refusal too; otherwise a caller looping on the overflow would go on
    // spending points that were not granted.
    int overflow = 7;
    EXPECT_FALSE(p->UpdateExp(-5, overflow));
    EXPECT_EQ(overflow, 0);
    EXPECT_EQ(p->Exp, 40);
    EXPECT_EQ(p->Level, 3);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "(Standalone) (Develop) 错误, 获得的经验值为负值!");
}

}  // namespace
}  // namespace unit_tests
