// Pins the presentation's calling order as the duel runner plays it: moments 23 to 29 with their sides
// (23 and 28 around each battle, 24 to 27 around each attack with the hit roll after 24 and the damage
// after 25, 29 once per side at the end), the damage applied to the defender and summed for its side,
// weapon wear on a hit or critical of strength 100 or more and never on a miss or a weaker attack,
// battles passed over (a defender dead, a weapon used up, a battle forbidden at 23), a battle ended by
// its defender's death, GrayBattleCount from -1 up, and the same seed playing the same duel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DuelFixture.h"
#include "ProbeSkill.h"

namespace duel_tests {
namespace {

using T = EM_TriggerTime;

class RunnerTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        hero = Unit(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        enemy = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
        for (const auto& r : {hero, enemy}) {
            r->九维行动点 = 4;
            r->DuelWeapon = Weapon(4, 0);
            r->Hp = r->九维生命值上限;
        }
    }
    // After the attributes: sure hits without criticals, the given damage.
    void SureHits(int heroDamage, int enemyDamage) {
        auto probe = std::make_shared<ProbeSkill>(EM_Skill::无);
        Feature_Skill::DB.Set(EM_Skill::无, probe);
        hero->UsableSkills = enemy->UsableSkills = {EM_Skill::无};
        probe->OnNone(T::决斗初始化后, [this, heroDamage, enemyDamage] {
            SureHit(*hero, heroDamage);
            SureHit(*enemy, enemyDamage);
        });
    }

    std::shared_ptr<Role> hero, enemy;
};

TEST_F(RunnerTest, MomentsDamageAndWear) {
    SureHits(7, 5);
    auto probe = std::dynamic_pointer_cast<ProbeSkill>(Feature_Skill::DB.At(EM_Skill::无));
    std::vector<std::string> seen;
    for (T t : {T::战斗开始前, T::攻击开始前, T::伤害生成前, T::伤害结算前, T::攻击结束前, T::战斗结束前})
        probe->OnBattle(t, [&seen, t](std::shared_ptr<Battle> b, bool isAttacker) {
            seen.push_back(std::to_string(int(t)) + (isAttacker ? " A " : " D ") +
                           (isAttacker ? b->attacker : b->defender)->Name);
        });
    probe->OnDuel(T::决斗结束前, [&seen](std::shared_ptr<Duel> d) { seen.push_back("29 " + d->me->Name); });
    // The hero's battle gets a second attack of strength 50.
    probe->OnBattle(T::攻击次数, [](std::shared_ptr<Battle> b, bool isAttacker) {
        if (isAttacker && b->attacker->Faction == EM_Faction::玩家) b->attackQualityList.push_back(50);
    });
    const int heroUses = hero->DuelWeapon->Durability, enemyUses = enemy->DuelWeapon->Durability;
    DuelRunner runner(duel);
    runner.Compose(hero, enemy, 1);
    const auto play = runner.Play();

    const std::string h = hero->Name, e = enemy->Name;
    std::vector<std::string> want = {"23 A " + h, "23 D " + e};
    for (int attack = 0; attack < 2; ++attack)
        for (int t : {24, 25, 26, 27})
            want.insert(want.end(), {std::to_string(t) + " A " + h, std::to_string(t) + " D " + e});
    want.insert(want.end(), {"28 A " + h, "28 D " + e, "23 A " + e, "23 D " + h});
    for (int t : {24, 25, 26, 27})
        want.insert(want.end(), {std::to_string(t) + " A " + e, std::to_string(t) + " D " + h});
    want.insert(want.end(), {"28 A " + e, "28 D " + h, "29 " + h, "29 " + e});
    EXPECT_EQ(seen, want);

    ASSERT_EQ(play.attacks.size(), 3u);
    EXPECT_EQ(play.attacks[0].damage, 7);
    EXPECT_EQ(play.attacks[1].damage, 4);  // ceiling(7 * 50 / 100)
    EXPECT_EQ(play.attacks[2].damage, 5);
    EXPECT_EQ(enemy->Hp, enemy->九维生命值上限 - 11);
    EXPECT_EQ(hero->Hp, hero->九维生命值上限 - 5);
    EXPECT_EQ(duel.challengerDamage, 11);
    EXPECT_EQ(duel.acceptorDamage, 5);
    EXPECT_EQ(hero->DuelWeapon->Durability, heroUses - 1);  // the attack of strength 50 wears nothing
    EXPECT_EQ(enemy->DuelWeapon->Durability, enemyUses - 1);
    EXPECT_EQ(duel.GrayBattleCount(), 2);
    EXPECT_EQ(random->count(), 0);
}

TEST_F(RunnerTest, AMissNeitherHurtsNorWears) {
    SureHits(7, 5);
    enemy->UsableSkills.clear();
    auto probe = std::dynamic_pointer_cast<ProbeSkill>(Feature_Skill::DB.At(EM_Skill::无));
    probe->OnNone(T::决斗开始前, [] {});  // nothing: the hit rate is lowered below instead
    hero->九维行动点 = 4;
    enemy->DuelWeapon = nullptr;
    DuelRunner runner(duel);
    runner.Compose(hero, enemy, 1);
    hero->命中率 = 60;
    enemy->闪避率 = 10;
    random->Push({90, 90});
    const int uses = hero->DuelWeapon->Durability;
    const auto play = runner.Play();
    ASSERT_EQ(play.attacks.size(), 1u);
    EXPECT_EQ(play.attacks[0].state, EM_HitState::Miss);
    EXPECT_EQ(enemy->Hp, enemy->九维生命值上限);
    EXPECT_EQ(hero->DuelWeapon->Durability, uses);
    EXPECT_EQ(random->count(), 2);
}

TEST_F(RunnerTest, BattlesPassedOver) {
    struct Case {
        const char* name;
        int heroDamage;
        bool wornOut, forbidAt23;
        std::vector<int> skipped;
        size_t attacks;
    } cases[] = {
        {"all played", 1, false, false, {}, 4},
        {"the enemy dies in the first battle", 150, false, false, {1, 2, 3}, 1},
        {"the hero's weapon used up", 1, true, false, {0, 2}, 2},
        {"the hero's battles forbidden at 23", 1, false, true, {0, 2}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enemy->UpdateHpMax(false);
        hero->UpdateHpMax(false);
        hero->九维行动点 = enemy->九维行动点 = 8;
        hero->DuelWeapon = Weapon(4, 0);
        enemy->DuelWeapon = Weapon(4, 0);
        if (c.wornOut) hero->DuelWeapon->Durability = 0;
        SureHits(c.heroDamage, 1);
        auto probe = std::dynamic_pointer_cast<ProbeSkill>(Feature_Skill::DB.At(EM_Skill::无));
        const bool forbid = c.forbidAt23;
        probe->OnBattle(T::战斗开始前, [forbid](std::shared_ptr<Battle> b, bool isAttacker) {
            if (forbid && isAttacker && b->attacker->Faction == EM_Faction::玩家) b->canAttack = false;
        });
        DuelRunner runner(duel);
        runner.Compose(hero, enemy, 1);
        // Two battles each, alternating; each battle has two attacks for the hero.
        const auto play = runner.Play();
        EXPECT_EQ(play.skipped, c.skipped);
        EXPECT_EQ(play.attacks.size(), c.attacks);
    }
}

TEST_F(RunnerTest, TheSameSeedPlaysTheSameDuel) {
    auto playOnce = [this](uint32_t seed) {
        roles.Clear();
        random = std::make_unique<testing_support::ScriptedRandom>(seed);
        hero = Unit(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        enemy = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
        for (const auto& r : {hero, enemy}) {
            r->九维行动点 = 16;
            r->DuelWeapon = Weapon(4, 0);
        }
        DuelRunner runner(duel);
        runner.Compose(hero, enemy, 1);
        for (const auto& r : {hero, enemy}) {
            r->命中率 = 70;
            r->闪避率 = 10;
            r->必杀率 = 30;
            r->必杀闪避率 = 5;
        }
        std::string s;
        for (const auto& a : runner.Play().attacks) s += EnumName(a.state) + std::to_string(a.damage) + " ";
        return s;
    };
    const std::string first = playOnce(11);
    EXPECT_EQ(playOnce(11), first);
    EXPECT_NE(first.find("Miss"), std::string::npos);
}

}  // namespace
}  // namespace duel_tests
