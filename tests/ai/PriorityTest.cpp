// Pins the AI's two scores and its counter-weapon choice: the weapon priority (strength with counter
// affixes twice their power, battles by action points over cost, attack-count affixes, then the
// weapon's own critical and hit rates in single precision, truncated); the target priority term by
// term (lock 999, temporary soldier 100, missing HP in whole percent rounded up, counter skill 50,
// one weapon's counter affix 50 or the best weapon priority of several, healer jobs 30, no strike
// back 50, the hero 30, the three tag pairs −100 and an awakened target −100); the counter-weapon
// search with its first-on-ties rule.
#include <gtest/gtest.h>

#include <functional>

#include "Feature/Robot/RobotHelper.h"
#include "ai/AiFixture.h"

namespace ai_tests {
namespace {

// Scores hand-built pairs of roles through RobotHelper and compares the results with numbers
// worked out by hand. Two tables, one for weapons and one for targets, are run by loops that build
// a pair, apply one case, check one score and clear the roles again. The remaining tests cover a
// temporary soldier and the hero as targets, and the search that ranks a list of weapons by the
// weapon score. The target table also swaps an entry in the shared skill database and has to put
// it back.
class PriorityTest : public AiTest {};

// Rows fill these fields by position, so the order here must match the table. The last row shows
// the whole formula: strength 10 + 2 x 1 = 12, battles 8 / 4 + 1 = 3, attacks 1 + 1 = 2, so 12 x 3
// x 2 = 72, then x 0.5 x 1.5 = 54.
struct WeaponCase {
    const char* name;
    int strength, hit, critical, cost, actionPoints;
    std::vector<std::pair<EM_Affix, int>> affixes;  // affix and its power
    bool armouredTarget;
    int expected;
};

TEST_F(PriorityTest, WeaponPriorityFormula) {
    const std::vector<WeaponCase> cases = {
        {"plain: 2 battles x 10 x 1, x0.8, x1.05", 10, 80, 5, 4, 8, {}, false, 16},
        {"battles truncate: 9 / 4 = 2", 10, 80, 5, 4, 9, {}, false, 16},
        {"cost above action points: no battle", 10, 100, 0, 9, 8, {}, false, 0},
        {"cost 0: no battle", 10, 100, 0, 0, 8, {}, false, 0},
        {"battle-count affix adds battles to none", 10, 100, 0, 9, 8, {{EM_Affix::追击, 2}}, false, 20},
        {"attack-count affix: 2 x 10 x 3", 10, 100, 0, 4, 8, {{EM_Affix::极速, 2}}, false, 60},
        {"counter affix against its tag: s + 2 x 3", 10, 100, 0, 4, 8, {{EM_Affix::装甲克制, 3}}, true, 32},
        {"counter affix against another tag", 10, 100, 0, 4, 8, {{EM_Affix::装甲克制, 3}}, false, 20},
        {"all three affixes",
         10,
         50,
         50,
         4,
         8,
         {{EM_Affix::装甲克制, 1}, {EM_Affix::追击, 1}, {EM_Affix::极速, 1}},
         true,
         54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto me = Bot("me", {2, 2});
        auto other = Hero(EM_Role::齐格菲, {3, 2});
        // The job id stays as it was and only the tags change, so the armour tag alone decides
        // whether the counter affix counts.
        SetJob(*other, other->Job->id,
               c.armouredTarget ? std::vector<EM_JobTag>{EM_JobTag::重装甲} : std::vector<EM_JobTag>{});
        me->九维行动点 = c.actionPoints;
        std::vector<EM_Affix> ids;
        for (auto [id, power] : c.affixes) {
            // The power is set per affix id; the weapon itself is given only the ids.
            AffixAsset(id, power);
            ids.push_back(id);
        }
        auto w = Arm(c.strength, c.hit, c.critical, c.cost, 1, 1, ids);
        EXPECT_EQ(RobotHelper::GetWeaponPriority(me, other, w), c.expected);
        // The next case puts its pair on the same two tiles, so this pair has to go first.
        roles.Clear();
    }
}

class CounterSkill : public Logic::Skill {
public:
    Marovane::Runtime::EM_Skill ID() const override { return EM_Skill::一击脱离; }
    // Says yes for any role, so the counter-skill term depends only on the attacker listing this
    // skill.
    bool IsCounter(const std::shared_ptr<Role>&) const override { return true; }
};

struct RoleCase {
    const char* name;
    std::function<void(PriorityTest&, Robot& me, Role& other)> setUp;
    int distance;
    int expected;
};

TEST_F(PriorityTest, RolePriorityTermByTerm) {
    // Baseline: the target strikes back at distance 1 (its sword) and nothing else applies; at
    // distance 2 it cannot (+50).
    const std::vector<RoleCase> cases = {
        {"baseline", [](PriorityTest&, Robot&, Role&) {}, 1, 0},
        {"1 lock on the target's character",
         [](PriorityTest&, Robot& me, Role&) { me.LockTarget = EM_Role::蒂娃; }, 1, 999},
        {"1 lock on another character",
         [](PriorityTest&, Robot& me, Role&) { me.LockTarget = EM_Role::艾莉; }, 1, 0},
        {"3 one HP of 40: 100 - 2", [](PriorityTest&, Robot&, Role& o) { o.九维生命值上限 = 40, o.Hp = 1; },
         1, 98},
        {"3 33 of 40 rounds up: 100 - 82",
         [](PriorityTest&, Robot&, Role& o) { o.九维生命值上限 = 40, o.Hp = 33; }, 1, 18},
        {"4 counter skill",
         [](PriorityTest&, Robot& me, Role&) { me.UsableSkills.push_back(EM_Skill::一击脱离); }, 1, 50},
        {"5 single weapon with a counter affix",
         [](PriorityTest& t, Robot& me, Role& o) {
             // With a single weapon its own score is not used: a matching affix in reach is worth
             // a flat 50.
             t.Give(me, Arm(10, 100, 0, 4, 1, 1, {EM_Affix::装甲克制}));
             SetJob(o, o.Job->id, {EM_JobTag::重装甲});
         },
         1, 50},
        {"5 single counter weapon out of reach",
         [](PriorityTest& t, Robot& me, Role& o) {
             // Reaches distance 2 only, so at distance 1 the matching tag earns nothing.
             t.Give(me, Arm(10, 100, 0, 4, 2, 2, {EM_Affix::装甲克制}));
             SetJob(o, o.Job->id, {EM_JobTag::重装甲});
         },
         1, 0},
        {"6 two weapons: the best in reach",
         [](PriorityTest& t, Robot& me, Role&) {
             // 8 points at cost 4 give two battles per weapon. The third weapon would score 198
             // and win if reach were ignored.
             me.九维行动点 = 8;
             t.Give(me, Arm(10, 100, 0, 4));        // 20
             t.Give(me, Arm(30, 100, 0, 4));        // 60
             t.Give(me, Arm(99, 100, 0, 4, 2, 2));  // out of reach
         },
         1, 60},
        {"6 two weapons, none in reach",
         [](PriorityTest& t, Robot& me, Role&) {
             // Having two weapons selects the best-score rule, which gives 0 when neither can
             // reach.
             t.Give(me, Arm(10, 100, 0, 4, 2, 2));
             t.Give(me, Arm(10, 100, 0, 4, 3, 3));
         },
         1, 0},
        {"7 僧侣", [](PriorityTest&, Robot&, Role& o) { SetJob(o, EM_Job::僧侣, {}); }, 1, 30},
        {"7 圣者", [](PriorityTest&, Robot&, Role& o) { SetJob(o, EM_Job::圣者, {}); }, 1, 30},
        {"8 cannot strike back at 2", [](PriorityTest&, Robot&, Role&) {}, 2, 50},
        {"10 低敏捷 against 高敏捷",
         [](PriorityTest&, Robot& me, Role& o) {
             SetJob(me, me.Job->id, {EM_JobTag::低敏捷});
             SetJob(o, o.Job->id, {EM_JobTag::高敏捷});
         },
         1, -100},
        {"11 高敏捷 against 高物防",
         [](PriorityTest&, Robot& me, Role& o) {
             SetJob(me, me.Job->id, {EM_JobTag::高敏捷});
             SetJob(o, o.Job->id, {EM_JobTag::高物防});
         },
         1, -100},
        {"12 魔法 against 魔法",
         [](PriorityTest&, Robot& me, Role& o) {
             SetJob(me, me.Job->id, {EM_JobTag::魔法});
             SetJob(o, o.Job->id, {EM_JobTag::魔法});
         },
         1, -100},
        {"13 awakened", [](PriorityTest&, Robot&, Role& o) { o.IsAwakened = true; }, 1, -100},
        {"sum: lock, 33 of 40, no strike back, awakened",
         [](PriorityTest&, Robot& me, Role& o) {
             me.LockTarget = EM_Role::蒂娃;
             // 33 of 40 is 82.5 %, so 17.5 % is missing and counts as 18.
             o.九维生命值上限 = 40, o.Hp = 33;
             o.IsAwakened = true;
         },
         2, 999 + 18 + 50 - 100},
    };
    // The real entry is kept because the database outlives this test. The loop checks with EXPECT,
    // which carries on after a failure, so a wrong score does not skip the restore at the end.
    auto saved = Feature_Skill::DB.At(EM_Skill::一击脱离);
    Feature_Skill::DB.Set(EM_Skill::一击脱离, std::make_shared<CounterSkill>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto me = Bot("me", {2, 2});
        auto other = Bot("other", {3, 2}, EM_Faction::友方);
        // The same untagged job on both sides keeps the healer and tag-pair terms at zero unless a
        // case sets them.
        SetJob(*me, EM_Job::剑士, {});
        SetJob(*other, EM_Job::剑士, {});
        other->Hp = other->九维生命值上限;
        // A reach of exactly 1 lets the distance alone switch the strike-back term: 0 at distance
        // 1, 50 at distance 2.
        Give(*other, Arm(5, 100, 0, 4, 1, 1));
        // Applied after the neutral values, so a case can overwrite jobs, HP and the lock.
        c.setUp(*this, *me, *other);
        EXPECT_EQ(RobotHelper::GetRolePriority(me, other, c.distance), c.expected);
        roles.Clear();
    }
    Feature_Skill::DB.Set(EM_Skill::一击脱离, saved);
}

TEST_F(PriorityTest, TemporarySoldierAndTheHero) {
    SO_OriginRole o = Soldier(EM_Role::蒂娃, EM_Faction::玩家, "temp");
    o.tempRole = true;
    auto temp = roles.NewRole(o, {3, 2}, true);
    Strip(*temp);
    auto hero = Hero(EM_Role::齐格菲, {2, 3});
    auto me = Bot("me", {2, 2});
    for (Role* u : std::initializer_list<Role*>{temp.get(), hero.get(), me.get()}) {
        SetJob(*u, EM_Job::剑士, {});
        // Full HP, plain jobs and a weapon that strikes back leave a single term for each target
        // below.
        u->Hp = u->九维生命值上限;
    }
    Give(*temp, Arm(5, 100, 0, 4));
    Give(*hero, Arm(5, 100, 0, 4));
    EXPECT_EQ(RobotHelper::GetRolePriority(me, temp, 1), 100);
    EXPECT_EQ(RobotHelper::GetRolePriority(me, hero, 1), 30);
}

TEST_F(PriorityTest, CounterWeaponSearch) {
    auto me = Bot("me", {2, 2});
    auto other = Hero(EM_Role::齐格菲, {3, 2});
    me->九维行动点 = 8;
    auto weak = Arm(10, 100, 0, 4), strongA = Arm(30, 100, 0, 4), strongB = Arm(30, 100, 0, 4);
    auto useless = Arm(10, 100, 0, 9);
    EXPECT_EQ(RobotHelper::SearchCounterWeaponByAttackTarget(me, other, {}), nullptr);
    // A weapon that scores 0 is still chosen; a null result comes from the empty list.
    EXPECT_EQ(RobotHelper::SearchCounterWeaponByAttackTarget(me, other, {useless}), useless);
    EXPECT_EQ(RobotHelper::SearchCounterWeaponByAttackTarget(me, other, {weak, strongA, strongB}), strongA);
    // The same weapons in another order give the other strong one, so a tie at 60 is settled by
    // list position.
    EXPECT_EQ(RobotHelper::SearchCounterWeaponByAttackTarget(me, other, {strongB, weak, strongA}), strongB);
    // Holds the scores of the latest search only, in list order; the earlier searches left nothing
    // behind.
    EXPECT_EQ(RobotHelper::weaponPriorityCache, (std::vector<int>{60, 20, 60}));
}

}  // namespace
}  // namespace ai_tests
