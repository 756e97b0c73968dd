// Pins the battle and attack skills and the bonuses they hand out as the duel runner plays a duel:
// 行云流水's reorder (once per side, never with 连击封印) and its list refresh a second later; 破甲's
// cut given back whole, both sides firing in one attack included; 铁壁's clamps and log line; 格挡;
// 加倍奉还's rage spent by 愤怒 on the next landed attack with its drain; 眩晕攻击's stun costing the
// next battle, one layer per attacker; 连续加成 over a run of hits and a miss; 贯通 after a move and
// awakened.
#include <gtest/gtest.h>

#include "DataBase/SO_Job.h"
#include "RulesFixture.h"

namespace rules_tests {
namespace {

using testing_support::DuelPlay;

class BattleSkillTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // 7 attack against 2 defence and 7 against 4: 5 and 3 damage a hit; 17 and 20 HP.
        hero = Fighter(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        foe = Fighter(EM_Role::克蕾儿, EM_Faction::玩家, {2, 1});
    }
    // Hits of the unit decided by the script: its hit rate set 50 above the other's evasion after the
    // composition, so each of its attacks draws twice (0, 0 hits; 99, 99 misses).
    void CoinHits(const std::shared_ptr<Role>& u, const std::shared_ptr<Role>& other) {
        u->命中率 = other->闪避率 + 50;
    }
    std::shared_ptr<Role> hero, foe;
};

TEST_F(BattleSkillTest, 行云流水TakesTheHoldersRemainingBattlesInARow) {
    struct Case {
        const char* name;
        std::vector<EM_Skill> heroSkills, foeSkills;
        bool heroAwakened, foeAwakened;
        std::vector<int> draws;
        const char* queue;
        int refreshes;
    };
    const EM_Skill flow = EM_Skill::行云流水, seal = EM_Skill::连击封印;
    const Case cases[] = {
        {"awakened challenger", {flow}, {}, true, false, {}, "HHFF", 1},
        {"roll fails", {flow}, {}, false, false, {99, 99}, "HFHF", 0},
        {"roll at the second battle", {flow}, {}, false, false, {99, 0}, "HFHF", 1},
        {"awakened acceptor", {}, {flow}, false, true, {}, "HFFH", 1},
        {"both", {flow}, {flow}, true, true, {}, "HHFF", 2},
        {"sealed by the holder", {flow, seal}, {}, true, false, {}, "HFHF", 0},
        {"sealed by the other", {flow}, {seal}, true, false, {}, "HFHF", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->UsableSkills = c.heroSkills;
        foe->UsableSkills = c.foeSkills;
        hero->IsAwakened = c.heroAwakened;
        foe->IsAwakened = c.foeAwakened;
        hero->UpdateHpMax(false);
        foe->UpdateHpMax(false);
        int refreshes = 0;
        auto listener =
            Ostrel::Utility::MessageAction<>::Bind(this, "refresh", [&refreshes] { ++refreshes; });
        Feature_Message::MESSAGE->Register(EM_MessageID::RefreshBattleList, listener);
        for (int d : c.draws) random->Push({d});
        Compose(hero, foe);
        Play();
        std::string queue;
        for (const auto& b : duel.battleList) queue += b->attacker == hero ? "H" : "F";
        EXPECT_EQ(queue, c.queue);
        EXPECT_EQ(refreshes, 0);  // a second later, on the frame loop
        eng->Step(64);
        EXPECT_EQ(refreshes, c.refreshes);
        Feature_Message::MESSAGE->UnRegister(EM_MessageID::RefreshBattleList, listener);
        EXPECT_EQ(random->left(), 0u);
    }
}

TEST_F(BattleSkillTest, 行云流水MarksTheMovedBattles) {
    hero->UsableSkills = {EM_Skill::行云流水};
    hero->IsAwakened = true;
    Compose(hero, foe);
    const auto first = duel.battleList[0], second = duel.battleList[2];
    Play();
    ASSERT_EQ(duel.battleList[1], second);
    EXPECT_EQ(first->textList, std::vector<EM_Skill>{EM_Skill::行云流水});
    EXPECT_EQ(first->iconList, std::vector<Battle::Icon>{EM_Skill::行云流水});
    EXPECT_EQ(second->iconList, std::vector<Battle::Icon>{EM_Skill::行云流水});
    EXPECT_TRUE(second->textList.empty());
    for (const auto& b : BattlesOf(foe)) EXPECT_TRUE(b->iconList.empty());
}

TEST_F(BattleSkillTest, 破甲CutsTheDefenceForOneAttackAndGivesItAllBack) {
    SkillAsset(EM_Skill::破甲, {{50, 2}}, 0);
    Compose(hero, foe);
    const int physical = foe->物理防御力, magic = foe->魔法防御力;  // 2 and 8
    ASSERT_EQ(physical, 2);
    struct Case {
        const char* name;
        bool both, awakened;
        std::vector<int> draws;
        int firstDamage, secondDamage;
    };
    const Case cases[] = {
        {"roll", false, false, {0, 99}, 6, 5},                          // ceil(0.5 × 2) = 1 taken
        {"awakened", false, true, {}, 7, 7},                            // 100 %: all 2 taken
        {"both sides in one attack", true, false, {0, 0, 0, 0}, 7, 7},  // 1, then ceil(0.5 × 1) = 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.both) OpenGate(EM_Skill::破甲);
        hero->UsableSkills = {EM_Skill::破甲};
        foe->UsableSkills = c.both ? std::vector<EM_Skill>{EM_Skill::破甲} : std::vector<EM_Skill>{};
        foe->DuelWeapon = c.both ? nullptr : SureSword();
        hero->IsAwakened = c.awakened;
        hero->UpdateHpMax(false);
        foe->UpdateHpMax(false);
        for (int d : c.draws) random->Push({d});
        Compose(hero, foe);
        const DuelPlay play = Play();
        const auto damages = Damages(play);
        ASSERT_GE(damages.size(), 2u);
        EXPECT_EQ(damages.front(), c.firstDamage);
        EXPECT_EQ(play.attacks[c.both ? 1 : 2].damage, c.secondDamage);
        EXPECT_EQ(foe->物理防御力, physical);
        EXPECT_EQ(foe->魔法防御力, magic);
        EXPECT_EQ(random->left(), 0u);
    }
}

TEST_F(BattleSkillTest, 铁壁CutsThePercentageWithinItsBounds) {
    struct Case {
        int power;
        Vector2Int least, most;
        int reduction, damage;
    };
    const Case cases[] = {
        {1, {2, 1}, {4, 1}, 3, 2},    // 5: ceil(2.5) = 3
        {15, {2, 1}, {4, 1}, 4, 15},  // 19: ceil(9.5) = 10, lowered to 4
        {-4, {2, 1}, {4, 1}, 2, 0},   // 0: raised to 2, nothing left
        {1, {6, 1}, {4, 1}, 6, 0},    // the lower bound wins
    };
    foe->UsableSkills = {EM_Skill::铁壁};
    foe->IsAwakened = true;  // no roll
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        SkillAsset(EM_Skill::铁壁, {c.least, c.most, {50, 1}}, 0);
        hero->DuelWeapon = SureSword(c.power);
        hero->UpdateHpMax(false);
        foe->UpdateHpMax(false);
        UI_Duel_Controller::DuelEffect->whenHitEffectsRight.clear();
        shows.clear();
        engine::LogCapture log;
        Compose(hero, foe);
        const DuelPlay play = Play();
        EXPECT_EQ(play.attacks[0].damage, c.damage);
        const std::string line = "触发铁壁, 减免 " + std::to_string(c.reduction) +
                                 " 伤害, 最终伤害为: " + std::to_string(c.damage);
        const auto texts = Texts(log);
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
        EXPECT_EQ(UI_Duel_Controller::DuelEffect->whenHitEffectsRight,
                  (std::vector<EM_Skill>{EM_Skill::铁壁, EM_Skill::铁壁}));
        EXPECT_EQ(shows, (std::vector<Show>{{false, EM_Skill::铁壁, true}, {false, EM_Skill::铁壁, true}}));
    }
}

TEST_F(BattleSkillTest, 格挡BlocksWholeOnTheRollOrWhenAwakened) {
    foe->UsableSkills = {EM_Skill::格挡};
    SkillAsset(EM_Skill::格挡, {}, 0);
    random->Push({0, 99});
    Compose(hero, foe);
    EXPECT_EQ(Damages(Play()), (std::vector<int>{0, 3, 5, 3}));
    foe->IsAwakened = true;
    hero->UpdateHpMax(false);
    foe->UpdateHpMax(false);
    Compose(hero, foe);
    EXPECT_EQ(Damages(Play()), (std::vector<int>{0, 3, 0, 3}));
    EXPECT_EQ(random->left(), 0u);
}

TEST_F(BattleSkillTest, 加倍奉还StoresTheLargestDamageAnd愤怒SpendsItOnTheNextLandedAttack) {
    SkillAsset(EM_Skill::加倍奉还, {{1, 2}, {50, 1}});
    foe->UsableSkills = {EM_Skill::加倍奉还};
    Compose(hero, foe);
    CoinHits(foe, hero);
    // Hero hits 5; the foe misses (rage kept), hero hits 5 (rage stays 5), the foe hits 3 + 5 and
    // drains ceil(8 × 50 %) = 4.
    random->Push({99, 99, 0, 0});
    const DuelPlay play = Play();
    EXPECT_EQ(Damages(play), (std::vector<int>{5, 0, 5, 8}));
    EXPECT_EQ(foe->Hp, 17 - 5 - 5 + 4);
    EXPECT_EQ(hero->Hp, 20 - 8);
    EXPECT_EQ(LayersOf(*foe, EM_Bonus::愤怒, foe), 0);  // spent
    EXPECT_EQ(foe->物理攻击力, 7);
    EXPECT_EQ(shows, (std::vector<Show>{{false, EM_Skill::加倍奉还, true}}));

    // Awakened: the rage is worth m1.x × m1.y a layer.
    foe->IsAwakened = true;
    hero->UpdateHpMax(false);
    foe->UpdateHpMax(false);
    Compose(hero, foe);
    EXPECT_EQ(Damages(Play()), (std::vector<int>{5, 13, 5, 13}));
}

TEST_F(BattleSkillTest, 眩晕攻击CostsTheStunnedUnitItsNextBattle) {
    auto tough = Fighter(EM_Role::里奥, EM_Faction::玩家, {2, 2});  // 30 HP, 3 a hit from the hero
    hero->UsableSkills = {EM_Skill::眩晕攻击, EM_Skill::二连击};
    hero->IsAwakened = true;  // two attacks a battle, no rolls
    SkillAsset(EM_Skill::二连击, {{100, 1}});
    Compose(hero, tough);
    const DuelPlay play = Play();
    EXPECT_EQ(play.skipped, (std::vector<int>{1, 3}));
    EXPECT_EQ(Damages(play), (std::vector<int>{3, 3, 3, 3}));
    // One layer a battle, whatever the attacks; each spent by the next battle of the stunned unit.
    EXPECT_EQ(UI_Duel_Controller::DuelEffect->beforeBattleEffectsRight,
              (std::vector<EM_Skill>{EM_Skill::眩晕攻击, EM_Skill::眩晕攻击}));
    EXPECT_EQ(shows, (std::vector<Show>{{true, EM_Skill::眩晕攻击, true}, {true, EM_Skill::眩晕攻击, true}}));
    EXPECT_EQ(LayersOf(*tough, EM_Bonus::眩晕_觉醒, hero), 0);
    EXPECT_EQ(hero->Hp, 20);
}

TEST_F(BattleSkillTest, 眩晕攻击OnTheRoll) {
    hero->UsableSkills = {EM_Skill::眩晕攻击};
    SkillAsset(EM_Skill::眩晕攻击, {}, 0);
    random->Push({99, 0});
    Compose(hero, foe);
    const DuelPlay play = Play();
    EXPECT_EQ(play.skipped, (std::vector<int>{3}));
    EXPECT_EQ(LayersOf(*foe, EM_Bonus::眩晕, hero), 0);
}

TEST_F(BattleSkillTest, 连续加成GrowsOverARunOfHitsAndFallsBackAtAMiss) {
    SkillAsset(EM_Skill::连续加成, {{3, 2}});
    auto tough = Fighter(EM_Role::里奥, EM_Faction::玩家, {2, 2});  // 30 HP, 4 defence: 3 a hit
    tough->DuelWeapon = nullptr;
    hero->UsableSkills = {EM_Skill::连续加成};
    hero->DuelWeapon = SureSword(1, 1);  // six battles
    Compose(hero, tough);
    CoinHits(hero, tough);
    const int attack = hero->物理攻击力;
    random->Push({0, 0, 0, 0, 0, 0, 99, 99, 0, 0, 0, 0});
    EXPECT_EQ(Damages(Play()), (std::vector<int>{3, 6, 9, 0, 3, 6}));
    EXPECT_EQ(hero->物理攻击力, attack + 3);
    EXPECT_EQ(LayersOf(*hero, EM_Bonus::连续加成, hero), 2);

    hero->IsAwakened = true;
    hero->UpdateHpMax(false);
    tough->UpdateHpMax(false);
    Compose(hero, tough);
    EXPECT_EQ(Damages(Play()), (std::vector<int>{3, 9, 15, 21}));  // steps of 6; the fourth hit fells
}

TEST_F(BattleSkillTest, 贯通ChargesTheFirstAttackOfAMovedChallenger) {
    SkillAsset(EM_Skill::贯通, {{2, 3}});
    auto tough = Fighter(EM_Role::里奥, EM_Faction::玩家, {2, 2});  // 3 a hit from the hero
    tough->DuelWeapon = nullptr;
    struct Case {
        const char* name;
        bool challengerHolds, awakened;
        int moved;
        std::vector<int> damages;
    };
    const int moveStep = hero->Job->moveStep;
    ASSERT_EQ(moveStep, 5);
    const Case cases[] = {
        {"moved 3", true, false, 3, {3 + 6, 0}},  // cannot miss while charged, then misses
        {"not moved", true, false, 0, {0, 0}},
        {"awakened", true, true, 1, {3 + 5 * 2, 0}},  // the job's 5 cells × 1 × 2
        {"held by the acceptor", false, false, 3, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (c.challengerHolds ? hero : tough)->UsableSkills = {EM_Skill::贯通};
        (c.challengerHolds ? tough : hero)->UsableSkills = {};
        hero->IsAwakened = c.awakened;
        hero->HadMoveCellCount = tough->HadMoveCellCount = c.moved;
        if (c.awakened) SkillAsset(EM_Skill::贯通, {{1, 2}});
        hero->UpdateHpMax(false);
        tough->UpdateHpMax(false);
        Compose(hero, tough);
        hero->命中率 = tough->闪避率 - 10;  // misses unless charged
        const int attack = hero->物理攻击力;
        EXPECT_EQ(Damages(Play()), c.damages);
        EXPECT_EQ(hero->物理攻击力, attack);
    }
}

}  // namespace
}  // namespace rules_tests
