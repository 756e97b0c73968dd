// Pins the duel's composition: the hook moments 12 to 22 in their order with the units they reach,
// the battle count (action points by the weapon's cost, none without a weapon or at a cost of 0, at
// most MAX_BATTLE_COUNT with a line when the cap bites), the
// consecutive runs (agility less the weapon's burden, capped by the side's battles), a fresh single
// attack of strength 100 per battle before moment 21, and the merged queue as a table of cases,
// including a rule making the acceptor begin and the 241-turn bound on a side that never takes its
// battles; GrayBattleCount's message for -1 and values up to the queue's length, not for 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DuelFixture.h"
#include "engine/core/LogSink.h"
#include "ProbeSkill.h"

namespace duel_tests {
namespace {

using T = EM_TriggerTime;

class CompositionTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        // These two values decide the runs in the tables below: each point of strength carries
        // half a point of weapon weight, and each full 3 points of agility lead add one battle to
        // a run.
        Configure([](SO_Config& c) {
            c.重量敏捷权重 = 0.5f;
            c.CONTINUOUS_BATTLE_COUNT_DEX = 3;
        });
        hero = Unit(EM_Role::齐格菲, EM_Faction::玩家, {1, 1});
        enemy = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {2, 1});
    }
    // A probe in the place of the skill 无, held by both units.
    std::shared_ptr<ProbeSkill> Probe() {
        // Each call puts a new probe in place of the last one, so a table row does not run
        // callbacks that refer to locals of the row before.
        auto probe = std::make_shared<ProbeSkill>(EM_Skill::无);
        Feature_Skill::DB.Set(EM_Skill::无, probe);
        hero->UsableSkills = {EM_Skill::无};
        enemy->UsableSkills = {EM_Skill::无};
        return probe;
    }
    static void Stats(const std::shared_ptr<Role>& r, int ap, int agility, int strength) {
        r->九维行动点 = ap;
        r->九维敏捷 = agility;
        r->九维力量 = strength;
    }
    // "C" for each of the challenger's battles in the queue, "A" for the acceptor's.
    std::string Queue() const {
        std::string s;
        for (const auto& b : duel.battleList) s += b->attacker == hero ? "C" : "A";
        return s;
    }

    std::shared_ptr<Role> hero, enemy;
};

// Most moments go to the challenger and then the acceptor, but 19 and 20 run as a pair for one
// side before the other begins. Moment 21 visits each battle, attacker first and then defender.
TEST_F(CompositionTest, MomentsTwelveToTwentyTwoInOrder) {
    std::vector<std::string> seen;
    auto probe = Probe();
    // The moment is captured by value because the loop variable is gone by the time the callback
    // runs; the list is captured by reference so that all callbacks write to one sequence.
    for (T t : {T::决斗初始化前, T::决斗初始化后})
        probe->OnNone(t, [&seen, t] { seen.push_back(std::to_string(int(t))); });
    for (T t : {T::决斗增益, T::决斗光环})
        probe->OnUnit(t, [&seen, t](std::shared_ptr<Role> r) {
            seen.push_back(std::to_string(int(t)) + " " + r->Name);
        });
    for (T t : {T::决斗开始前, T::战斗次数, T::连续战斗次数前, T::连续战斗次数后, T::战斗序列排序})
        probe->OnDuel(t, [&seen, t](std::shared_ptr<Duel> d) {
            seen.push_back(std::to_string(int(t)) + " " + d->me->Name);
        });
    probe->OnBattle(T::攻击次数, [&seen](std::shared_ptr<Battle> b, bool isAttacker) {
        seen.push_back("21 " + (isAttacker ? b->attacker : b->defender)->Name + (isAttacker ? " A" : " D"));
    });
    // With 4 action points and a weapon cost of 4 each side has exactly one battle, which keeps
    // the expected list to two visits of moment 21.
    Stats(hero, 4, 0, 0);
    Stats(enemy, 4, 0, 0);
    hero->DuelWeapon = Weapon(4, 0);
    enemy->DuelWeapon = Weapon(4, 0);
    DuelRunner(duel).Compose(hero, enemy, 1);

    const std::string h = hero->Name, e = enemy->Name;
    const std::vector<std::string> want = {
        "12",      "13",      "14 " + h,        "14 " + e,        "16 " + h,        "16 " + e,
        "17 " + h, "17 " + e, "18 " + h,        "18 " + e,        "19 " + h,        "20 " + h,
        "19 " + e, "20 " + e, "21 " + h + " A", "21 " + e + " D", "21 " + e + " A", "21 " + h + " D",
        "22 " + h, "22 " + e};
    EXPECT_EQ(seen, want);
}

TEST_F(CompositionTest, BattleCountsAndRuns) {
    // Battles are whole divisions, so 10 by 4 gives 2. For "burden 2, delta 6", weight 7 less half
    // of strength 10 leaves 2, agility 20 drops to 18, which is 6 above 12, and 6 / 3 + 1 gives a
    // run of 3. A strength beyond the weight does not add agility: 15 against 12 leads by 3, for a
    // run of 2.
    struct Case {
        const char* name;
        int ap, cost;
        bool armed;
        int agility, strength, weight, otherAgility;
        size_t battles;
        int run;
        // Moment 18 depends on holding a weapon, not on having battles: a cost of 0 or one too
        // high still fires it, while an unarmed side skips it.
        bool fires18;
    } cases[] = {
        {"10 by 4", 10, 4, true, 0, 0, 0, 0, 2, 1, true},
        {"cost 11", 10, 11, true, 0, 0, 0, 0, 0, 0, true},
        {"cost 0", 10, 0, true, 0, 0, 0, 0, 0, 0, true},
        {"no weapon", 10, 4, false, 0, 0, 0, 0, 0, 0, false},
        {"burden 2, delta 6", 20, 4, true, 20, 10, 7, 12, 5, 3, true},
        {"run capped by battles", 8, 4, true, 20, 10, 7, 12, 2, 2, true},
        {"slower", 20, 4, true, 12, 10, 0, 20, 5, 1, true},
        {"light weapon gives nothing back", 20, 4, true, 15, 30, 2, 12, 5, 2, true},
    };
    for (const auto& c : cases) {
        int fired18 = 0;
        auto probe = Probe();
        // Must follow Probe, which hands the skill to both units; otherwise the enemy's moments
        // would be counted and would overwrite the run noted for the hero.
        enemy->UsableSkills.clear();
        probe->OnDuel(T::战斗次数, [&fired18](std::shared_ptr<Duel>) { ++fired18; });
        // Starts at -1 so that a moment 20 that never fires differs from a run of 0, which an
        // unarmed side is expected to have.
        int countAt20 = -1;
        probe->OnDuel(T::连续战斗次数后,
                      [&countAt20](std::shared_ptr<Duel> d) { countAt20 = d->continuousBattleCount; });
        Stats(hero, c.ap, c.agility, c.strength);
        // No action points and no weapon leave the queue to the hero's battles alone, while the
        // enemy's agility still counts in the comparison.
        Stats(enemy, 0, c.otherAgility, 0);
        hero->DuelWeapon = c.armed ? Weapon(c.cost, c.weight) : nullptr;
        enemy->DuelWeapon = nullptr;
        DuelRunner(duel).Compose(hero, enemy, 1);
        EXPECT_EQ(duel.battleList.size(), c.battles) << c.name;
        EXPECT_EQ(countAt20, c.run) << c.name;
        EXPECT_EQ(fired18, c.fires18 ? 1 : 0) << c.name;
    }
}

TEST_F(CompositionTest, TheBattleCountIsCappedWithALine) {
    const int cap = Feature_Duel::MAX_BATTLE_COUNT;
    struct Case {
        // The cap applies to the quotient, not to the action points: twice the cap at a cost of 2
        // gives exactly the cap and no line, while one above it at a cost of 1 is cut and logged.
        int ap, cost;
        size_t battles;
        bool logged;
    } cases[] = {
        {cap, 1, size_t(cap), false},
        {cap + 1, 1, size_t(cap), true},
        {100000, 1, size_t(cap), true},
        {100000, 50, size_t(cap), true},
        {2 * cap, 2, size_t(cap), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ap) + " by " + std::to_string(c.cost));
        auto probe = Probe();
        enemy->UsableSkills.clear();
        size_t made = 0;
        // Counted at moment 18, because merging later takes battles out of this list and has a
        // turn limit of its own.
        probe->OnDuel(T::战斗次数, [&made](std::shared_ptr<Duel> d) { made = d->myBattleList.size(); });
        Stats(hero, c.ap, 0, 0);
        Stats(enemy, 0, 0, 0);
        hero->DuelWeapon = Weapon(c.cost, 0);
        enemy->DuelWeapon = nullptr;
        engine::LogCapture log;
        DuelRunner(duel).Compose(hero, enemy, 1);
        EXPECT_EQ(made, c.battles);
        // The line carries the count before the cut, so 100000 by 50 is logged as 2000.
        EXPECT_EQ(log.Contains(hero->Name + " 的战斗次数 " + std::to_string(c.ap / c.cost) + " 超过上限, 只计 " +
                               std::to_string(cap) + " 次"),
                  c.logged);
    }
}

TEST_F(CompositionTest, EachBattleStartsWithOneNormalAttack) {
    auto probe = Probe();
    std::vector<std::vector<int>> atTwentyOne;
    probe->OnDuel(T::战斗次数, [](std::shared_ptr<Duel> d) {
        // Leaves attacks in every battle at moment 18 to show that they are replaced before moment
        // 21, not added to.
        for (const auto& b : d->myBattleList) b->attackQualityList = {7, 7, 7};
    });
    probe->OnBattle(T::攻击次数, [&atTwentyOne](std::shared_ptr<Battle> b, bool isAttacker) {
        // The moment reaches both units of a battle and both hold the probe, so without this check
        // each battle would be noted twice.
        if (isAttacker) atTwentyOne.push_back(b->attackQualityList);
    });
    Stats(hero, 8, 0, 0);
    Stats(enemy, 4, 0, 0);
    hero->DuelWeapon = Weapon(4, 0);
    enemy->DuelWeapon = Weapon(4, 0);
    DuelRunner(duel).Compose(hero, enemy, 1);
    // Two battles from 8 action points and one from 4 make three lists, each with the single
    // strength 100.
    EXPECT_EQ(atTwentyOne, (std::vector<std::vector<int>>(3, {100})));
}

TEST_F(CompositionTest, QueueTable) {
    // In the first row the hero has 12 / 4 = 3 battles and leads by 5 in agility, so 5 / 3 + 1
    // makes runs of 2; the acceptor has 2 battles in runs of 1. Taking turns gives CC, A, C, A,
    // the last run of the hero being cut short by his remaining battles.
    struct Case {
        const char* name;
        int cAp, cAgility;
        bool aArmed;
        int aAp, aAgility;
        int forceRun;  // the challenger's run set at moment 20 (-1: left alone)
        bool acceptorBegins;
        const char* queue;
        size_t challengerLeft;
    } cases[] = {
        {"3 in runs of 2 against 2 in runs of 1", 12, 17, true, 8, 12, -1, false, "CCACA", 0},
        {"acceptor unarmed", 12, 0, false, 0, 0, -1, false, "CCC", 0},
        {"runs of 3 against 1", 20, 20, true, 4, 12, -1, false, "CCCACC", 0},
        {"acceptor made to begin", 12, 17, true, 8, 12, -1, true, "ACCAC", 0},
        {"a run of 0 leaves its battles after 241 turns", 12, 0, true, 8, 0, 0, false, "AA", 3},
    };
    for (const auto& c : cases) {
        auto probe = Probe();
        enemy->UsableSkills.clear();
        const int forceRun = c.forceRun;
        probe->OnDuel(T::连续战斗次数后, [forceRun](std::shared_ptr<Duel> d) {
            // Only the hero holds the probe here, so the acceptor's run stays as computed. Zero is
            // a real value to set, hence -1 for leaving it alone.
            if (forceRun >= 0) d->continuousBattleCount = forceRun;
        });
        const bool acceptorBegins = c.acceptorBegins;
        probe->OnDuel(T::战斗序列排序, [this, acceptorBegins](std::shared_ptr<Duel>) {
            // Moment 22 comes before the merge, so the side set here takes the first turn and the
            // sides then alternate as usual.
            if (acceptorBegins) duel.currentDuel = duel.duelAcceptor;
        });
        Stats(hero, c.cAp, c.cAgility, 0);
        Stats(enemy, c.aAp, c.aAgility, 0);
        hero->DuelWeapon = Weapon(4, 0);
        enemy->DuelWeapon = c.aArmed ? Weapon(4, 0) : nullptr;
        DuelRunner(duel).Compose(hero, enemy, 1);
        EXPECT_EQ(Queue(), c.queue) << c.name;
        // Battles leave a side's own list as they enter the queue. A run of 0 takes none, so all 3
        // remain once the turn limit ends the merge.
        EXPECT_EQ(duel.duelChallenger->myBattleList.size(), c.challengerLeft) << c.name;
        if (!c.aArmed) EXPECT_EQ(duel.duelAcceptor->continuousBattleCount, 0) << c.name;
    }
}

TEST_F(CompositionTest, ComposingAgainStartsAfresh) {
    Stats(hero, 8, 0, 0);
    Stats(enemy, 4, 0, 0);
    hero->DuelWeapon = Weapon(4, 0);
    enemy->DuelWeapon = Weapon(4, 0);
    DuelRunner(duel).Compose(hero, enemy, 1);
    // Stand in for the damage of a fought duel, so that the zeros below prove a reset.
    duel.challengerDamage = 5;
    duel.acceptorDamage = 6;
    hero->DuelWeapon = Weapon(8, 0);
    DuelRunner(duel).Compose(hero, enemy, 1);
    // The dearer weapon leaves the hero 8 / 8 = 1 battle. Anything kept from the first queue would
    // make this longer than one battle a side.
    EXPECT_EQ(Queue(), "CA");
    EXPECT_EQ(duel.challengerDamage, 0);
    EXPECT_EQ(duel.acceptorDamage, 0);
}

TEST_F(CompositionTest, GrayBattleCountTellsTheScreen) {
    int told = 0;
    Feature_Message::MESSAGE->Register(EM_MessageID::BattleChangeGray,
                                       MessageAction<>::Bind(this, "gray", [&told] { ++told; }));
    Stats(hero, 8, 0, 0);
    hero->DuelWeapon = Weapon(4, 0);
    DuelRunner(duel).Compose(hero, enemy, 1);  // two battles
    // With a queue of two, 1 and 2 are within its length and 3 is beyond it. The value is stored
    // in every case; only the message depends on it.
    struct Case {
        int value;
        bool tells;
    } cases[] = {{-1, true}, {0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        told = 0;
        duel.GrayBattleCount(c.value);
        EXPECT_EQ(duel.GrayBattleCount(), c.value);
        EXPECT_EQ(told, c.tells ? 1 : 0) << c.value;
    }
    duel.ResetLastDuelRoleInfo();
    // The reset empties the queue but leaves the gray count at the 3 set by the last row.
    EXPECT_EQ(duel.GrayBattleCount(), 3);
    EXPECT_TRUE(duel.battleList.empty());
}

}  // namespace
}  // namespace duel_tests
