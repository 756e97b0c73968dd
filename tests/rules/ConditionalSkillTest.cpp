// Pins the conditional skills through the duel composition and the duel runner: 韧性's defence over
// lost HP (nothing below m1.x, rising linearly and rounded up, full from m2.x, the level divisor and
// its floor m3.x, awakened), re-applied around every attack with its show and hide requests; 暴走 off
// at exactly half HP, on below it and for an awakened unit, switched on once at the attack boundary
// after HP falls below half.
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_tests {
namespace {

class ConditionalSkillTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        hero = Fighter(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});  // 20 HP, 4 defence
        foe = Fighter(EM_Role::克蕾儿, EM_Faction::玩家, {2, 1});   // 3 a hit on the hero
    }
    std::shared_ptr<Role> hero, foe;
};

TEST_F(ConditionalSkillTest, 韧性GrowsWithLostHp) {
    Compose(hero, foe);
    const int physical = hero->物理防御力, magic = hero->魔法防御力;
    hero->UsableSkills = {EM_Skill::韧性};
    struct Case {
        int hp;
        bool awakened;
        int levelsPerPoint;
        int value;
    };
    const Case cases[] = {
        {20, false, 1, 0},  {17, false, 1, 0},  // 15 % lost
        {16, false, 1, 2},                      // 20 %: the start, m3.x
        {15, false, 1, 3},                      // 25 %: 2 + 5 × 8 / 60, rounded up
        {10, false, 1, 6},  {5, false, 1, 10},  // 75 %: 9.33 rounded up
        {4, false, 1, 10},  {0, false, 1, 10},  // from 80 % the full size, level 10 / 1
        {10, true, 1, 12},                      // × m1.y
        {10, false, 20, 2},                     // 10 / 20 = 0, raised to m3.x
        {10, false, 0, 2},                      // a divisor of 0 gives 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        SkillAsset(EM_Skill::韧性, {{20, 2}, {80, 1}, {2, 1}, {c.levelsPerPoint, 1}});
        hero->Level = 10;  // read by the rule only; the attributes stay those of level 1
        hero->Hp = c.hp;
        hero->IsAwakened = c.awakened;
        shows.clear();
        hides.clear();
        Compose(hero, foe);
        EXPECT_EQ(hero->物理防御力, physical + c.value);
        EXPECT_EQ(hero->魔法防御力, magic + c.value);
        if (c.value > 0) {
            EXPECT_EQ(shows, (std::vector<Show>{{true, EM_Skill::韧性, false}}));
            EXPECT_TRUE(hides.empty());
        } else {
            EXPECT_TRUE(shows.empty());
            EXPECT_EQ(hides, (std::vector<Hide>{{true, EM_Skill::韧性}}));
        }
    }
}

TEST_F(ConditionalSkillTest, 韧性IsTakenOffAndPutOnAgainAroundEveryAttack) {
    // From 20 % lost the bonus is 2; below it nothing.
    SkillAsset(EM_Skill::韧性, {{20, 1}, {80, 1}, {2, 1}, {0, 1}});
    hero->UsableSkills = {EM_Skill::韧性};
    Compose(foe, hero);
    const int physical = hero->物理防御力;
    shows.clear();
    hides.clear();
    // The foe hits 3 (20 → 17, 15 % lost), the hero hits, the foe hits 3 (14: 30 %), the hero hits.
    EXPECT_EQ(Damages(Play()), (std::vector<int>{3, 5, 3, 5}));
    EXPECT_EQ(hero->Hp, 14);
    EXPECT_EQ(hero->物理防御力, physical + 2);
    const Hide hide{false, EM_Skill::韧性};
    const Show show{false, EM_Skill::韧性, false};
    EXPECT_EQ(hides, (std::vector<Hide>(5, hide)));  // around the first two attacks and before the third
    EXPECT_EQ(shows, (std::vector<Show>(3, show)));
}

TEST_F(ConditionalSkillTest, 暴走BelowHalfHpOrAwakened) {
    SkillAsset(EM_Skill::暴走, {{10, 2}, {20, 2}, {30, 2}});
    Compose(hero, foe);
    const int hit = hero->命中率, crit = hero->必杀率, ratio = hero->必杀伤害比例;
    hero->UsableSkills = {EM_Skill::暴走};
    struct Case {
        int hp;
        bool awakened;
        int scale;
    };
    for (const Case& c : {Case{20, false, 0}, Case{10, false, 0}, Case{9, false, 1}, Case{20, true, 2}}) {
        SCOPED_TRACE(c.hp);
        hero->Hp = c.hp;
        hero->IsAwakened = c.awakened;
        shows.clear();
        Compose(hero, foe);
        EXPECT_EQ(hero->命中率, hit + 10 * c.scale);
        EXPECT_EQ(hero->必杀率, crit + 20 * c.scale);
        EXPECT_EQ(hero->必杀伤害比例, ratio + 30 * c.scale);
        EXPECT_EQ(shows.size(), c.scale > 0 ? 1u : 0u);
    }
}

TEST_F(ConditionalSkillTest, 暴走SwitchesOnAtTheFirstBoundaryBelowHalf) {
    SkillAsset(EM_Skill::暴走, {{10, 1}, {20, 1}, {30, 1}});
    hero->UsableSkills = {EM_Skill::暴走};
    hero->Hp = 11;
    Compose(foe, hero);
    const int hit = hero->命中率;
    // 11 → 8 at the first attack: on at its end, and on it stays.
    Play();
    EXPECT_EQ(hero->命中率, hit + 10);
    EXPECT_EQ(shows, (std::vector<Show>{{false, EM_Skill::暴走, false}}));
    EXPECT_TRUE(hides.empty());
}

}  // namespace
}  // namespace rules_tests
