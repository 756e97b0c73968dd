// Pins the shared parts of the skill rules: CheckSkillActive's gates (side, the current attack's
// result, melee at distance 1 and ranged from 2, the battle attacker's kind of attack also for the
// defender's skill), RandomSkill's single draw against the holder's rate plus the skill's
// probability at its boundaries, the aura range walk (dead, off-map, self, friend and enemy filters,
// distance; player units first), the conditional base switching a skill on and off with one show or
// hide request per change, and the per-frame skill event (raised by the registry, handlers added and
// removed by identity, a raise walking the list it started with).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataBase/SO_Skill.h"
#include "DuelFixture.h"
#include "Logic/AuraSkill.h"
#include "Logic/ConditionalSkill.h"

namespace duel_tests {
namespace {

// The units stand one cell apart and the battle is built by hand, with no duel composed, so each
// test calls one shared part of the skill rules directly and sets the duel's fields itself.
class SkillBaseTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        asset = SO_Skill::DB().At(EM_Skill::无);
        // A copy by value, because the tests write into the content's own asset, which outlives a
        // single test. Without the write-back in TearDown, changed flags and probabilities would
        // leak into later tests.
        saved = *asset;
        a = Unit(EM_Role::齐格菲, EM_Faction::玩家, {5, 5});
        d = Unit(EM_Role::Soldier_剑士, EM_Faction::敌人, {5, 6});
        battle = std::make_shared<Battle>(a, d);
    }
    void TearDown() override {
        *asset = saved;
        DuelTest::TearDown();
    }
    // Opens every gate, so that when a case closes one flag, a refusal can only come from that
    // flag.
    void AllOn() {
        asset->attacker = asset->counter = asset->critical = asset->hit = asset->miss = true;
        asset->meleeAttack = asset->rangedAttack = asset->physicalAttack = asset->magicAttack = true;
    }

    std::shared_ptr<SO_Skill> asset;
    SO_Skill saved;
    std::shared_ptr<Role> a, d;
    std::shared_ptr<Battle> battle;
};

// Each flag is tried both where it applies and where it must not matter: with attacker off, the
// attacker's side is refused while the defender's side still passes.
TEST_F(SkillBaseTest, CheckSkillActiveGates) {
    struct Case {
        const char* name;
        bool SO_Skill::*off;  // the flag switched off (null: none)
        bool isAttacker;
        EM_HitState state;
        int distance;
        bool attackerMagic, defenderMagic;
        bool want;
    } cases[] = {
        {"all on, attacker", nullptr, true, EM_HitState::Hit, 1, false, false, true},
        {"all on, defender, ranged magic", nullptr, false, EM_HitState::Critical, 2, true, false, true},
        {"attacker off: attacker side", &SO_Skill::attacker, true, EM_HitState::Hit, 1, false, false, false},
        {"attacker off: defender side", &SO_Skill::attacker, false, EM_HitState::Hit, 1, false, false, true},
        {"counter off: defender side", &SO_Skill::counter, false, EM_HitState::Hit, 1, false, false, false},
        {"critical off on a critical", &SO_Skill::critical, true, EM_HitState::Critical, 1, false, false,
         false},
        {"critical off on a hit", &SO_Skill::critical, true, EM_HitState::Hit, 1, false, false, true},
        {"hit off on a hit", &SO_Skill::hit, true, EM_HitState::Hit, 1, false, false, false},
        {"miss off on a miss", &SO_Skill::miss, true, EM_HitState::Miss, 1, false, false, false},
        {"melee off at 1", &SO_Skill::meleeAttack, true, EM_HitState::Hit, 1, false, false, false},
        {"melee off at 2", &SO_Skill::meleeAttack, true, EM_HitState::Hit, 2, false, false, true},
        {"ranged off at 2", &SO_Skill::rangedAttack, true, EM_HitState::Hit, 2, false, false, false},
        {"ranged off at 1", &SO_Skill::rangedAttack, true, EM_HitState::Hit, 1, false, false, true},
        {"physical off, defender's skill, physical attacker", &SO_Skill::physicalAttack, false,
         EM_HitState::Hit, 1, false, true, false},
        {"physical off, magic attacker", &SO_Skill::physicalAttack, true, EM_HitState::Hit, 1, true, false,
         true},
        {"magic off, magic attacker", &SO_Skill::magicAttack, true, EM_HitState::Hit, 1, true, false, false},
    };
    for (const auto& c : cases) {
        // Run for each case, as the flag cleared by the case before would otherwise stay off.
        AllOn();
        // c.off is read first and .* then picks that flag in the asset; a null pointer leaves all
        // of them on.
        if (c.off) (*asset).*c.off = false;
        duel.CurrentHitState = c.state;
        // The distance is set on the duel alone. The units stay on adjacent cells, so the cases at
        // 2 hold only if the check reads the duel's distance and not the map.
        duel.distance = c.distance;
        a->IsMagicAttack = c.attackerMagic;
        // The defender's kind is set apart from the attacker's to show which one counts: with
        // physical off, a physical attacker and a magic defender, the defender's skill is refused,
        // though its holder attacks with magic.
        d->IsMagicAttack = c.defenderMagic;
        EXPECT_EQ(Feature_Skill::CheckSkillActive(EM_Skill::无, battle, c.isAttacker), c.want) << c.name;
    }
}

// A draw succeeds when it is not above the sum: 20 + 30 = 50 passes on 50 and fails on 51. A sum
// of 0 still passes on a draw of 0, while -5 does not.
TEST_F(SkillBaseTest, RandomSkillOneDrawAtTheBoundaries) {
    struct Case {
        int rate, probability;
        bool isAttacker;
        int draw;
        bool want;
    } cases[] = {
        {20, 30, true, 0, true},    {20, 30, true, 50, true},
        {20, 30, true, 51, false},  {49, 50, true, 99, true},  // a sum of 99 always succeeds
        {0, 0, true, 0, true},      {0, 0, true, 1, false},
        {20, 30, false, 50, false},  // the defender's own rate (0 here)
        {-5, 0, true, 0, false},
    };
    for (const auto& c : cases) {
        asset->probability = c.probability;
        a->技能发动率 = c.rate;
        // Kept at 0 so that the wrong side's rate would show: the defender's sum is 0 + 30, which
        // fails on 50, where the attacker's 20 + 30 would pass.
        d->技能发动率 = 0;
        // Drops the count so far, so the check below sees this case's draws alone. One draw is
        // taken even when the sum is negative.
        random->TakeCount();
        random->Push({c.draw});
        EXPECT_EQ(Feature_Skill::RandomSkill(EM_Skill::无, battle, c.isAttacker), c.want)
            << c.rate << "+" << c.probability << " draw " << c.draw;
        EXPECT_EQ(random->TakeCount(), 1);
    }
}

// The filters are plain fields behind the virtual getters, so one aura object can be set anew for
// each case.
class TestAura : public Logic::AuraSkill {
public:
    EM_Skill ID() const override { return EM_Skill::无; }
    bool IgnoreSelf() const override { return ignoreSelf; }
    bool OnlyFriend() const override { return onlyFriend; }
    bool OnlyEnemy() const override { return onlyEnemy; }
    int ActiveDistance() const override { return distance; }
    bool ignoreSelf = false, onlyFriend = false, onlyEnemy = false;
    int distance = 1;
};

// Distance is the sum of the steps along both axes: near at {4, 5} is diagonal to d at {5, 6}, so
// it counts as 2 and is not in d's range at 1.
TEST_F(SkillBaseTest, AuraRangeWalk) {
    auto near = Unit(EM_Role::克蕾儿, EM_Faction::玩家, {4, 5});
    auto offMap = Unit(EM_Role::艾莉, EM_Faction::玩家, {6, 5});
    // offMap, like dead below, stands at distance 1 from a, so only its state can keep it out of
    // the lists.
    std::dynamic_pointer_cast<Player>(offMap)->IsGoMap = false;
    auto dead = Unit(EM_Role::霍克, EM_Faction::玩家, {5, 4});
    dead->IsDead = true;
    auto far = Unit(EM_Role::Soldier_战士, EM_Faction::敌人, {7, 5});  // distance 2
    // Joins the names in list order, so the comparison also pins the order of the walk.
    auto names = [](const std::vector<std::shared_ptr<Role>>& list) {
        std::string s;
        for (const auto& r : list) s += r->Name + " ";
        return s;
    };
    a->UpdateEnemyFactions();
    d->UpdateEnemyFactions();
    struct Case {
        const char* name;
        std::shared_ptr<Role> holder;
        bool ignoreSelf, onlyFriend, onlyEnemy;
        int distance;
        std::vector<std::shared_ptr<Role>> want;
    } cases[] = {
        {"all at 1", a, false, false, false, 1, {a, near, d}},
        {"self left out", a, true, false, false, 1, {near, d}},
        {"friends", a, false, true, false, 1, {a, near}},
        {"enemies at 2", a, false, false, true, 2, {d, far}},
        {"a computer holder leaves itself out", d, true, false, false, 1, {a}},
        {"a computer holder's friends at 3", d, false, true, false, 3, {d, far}},
    };
    TestAura aura;
    for (const auto& c : cases) {
        aura.ignoreSelf = c.ignoreSelf;
        aura.onlyFriend = c.onlyFriend;
        aura.onlyEnemy = c.onlyEnemy;
        aura.distance = c.distance;
        aura.GetRolesInRange(c.holder);
        // The result list is static and shared by all auras, so it has to be read before the next
        // walk. Each walk starts it afresh, or units of the case before would show up here.
        EXPECT_EQ(names(Logic::AuraSkill::rolesInRange), names(c.want)) << c.name;
    }
}

class TestConditional : public Logic::ConditionalSkill {
public:
    // The steps are registered on construction, so the test can send moments straight to this
    // object's Trigger without entering it in the registry.
    TestConditional() { RegisterConditionalSteps(); }
    EM_Skill ID() const override { return EM_Skill::暴走; }
    bool Condition() override { return holds; }
    // self is the unit being switched, set by the base before Enable or Disable runs; the names
    // recorded here prove which side it was.
    void Enable() override { changes.push_back("on " + self->Name); }
    void Disable() override { changes.push_back("off " + self->Name); }
    bool holds = false;
    std::vector<std::string> changes;
};

// The condition holds over three sends for a, fails over two, then holds for one send to d. That
// must give three changes and three requests, not six.
TEST_F(SkillBaseTest, ConditionalSwitchesOnceEachWay) {
    std::vector<std::string> requests;
    Feature_Message::MESSAGE->Register(
        EM_MessageID::ShowSkillTriggerEffect,
        MessageAction<bool, EM_Skill, bool>::Bind(this, "show", [&requests](bool l, EM_Skill, bool once) {
            // The expected texts have no " once", so a request with that argument set would fail
            // the comparison.
            requests.push_back(std::string("show ") + (l ? "left" : "right") + (once ? " once" : ""));
        }));
    Feature_Message::MESSAGE->Register(
        EM_MessageID::HideSkillTriggerEffect,
        MessageAction<bool, EM_Skill>::Bind(this, "hide", [&requests](bool l, EM_Skill) {
            requests.push_back(std::string("hide ") + (l ? "left" : "right"));
        }));
    // The requests name a screen side, not a unit, so the left and right roles must be set: a's
    // changes read as left and d's as right.
    duel.challenger = duel.leftRole = a;
    duel.acceptor = duel.rightRole = d;
    TestConditional skill;
    using T = EM_TriggerTime;
    // Makes one entry per side before any condition is checked.
    skill.Trigger.Send(T::决斗初始化前);
    EXPECT_EQ(skill.activeInfo.size(), 2u);
    skill.holds = true;
    skill.Trigger.Send(T::决斗开始前, std::make_shared<Duel>(true, a, d));
    skill.Trigger.Send(T::攻击开始前, battle, true);
    skill.Trigger.Send(T::攻击结束前, battle, true);
    skill.holds = false;
    skill.Trigger.Send(T::攻击开始前, battle, true);
    skill.Trigger.Send(T::攻击结束前, battle, true);
    skill.holds = true;
    // With isAttacker false the moment concerns the battle's defender, so d is switched on, while
    // a stays off although the condition holds again.
    skill.Trigger.Send(T::攻击开始前, battle, false);
    EXPECT_EQ(skill.changes, (std::vector<std::string>{"on " + a->Name, "off " + a->Name, "on " + d->Name}));
    EXPECT_EQ(requests, (std::vector<std::string>{"show left", "hide left", "show right"}));
    EXPECT_TRUE(skill.activeInfo.at(d->ID));
    EXPECT_FALSE(skill.activeInfo.at(a->ID));
}

struct Counter {
    void Tick() { ++ticks; }
    int ticks = 0;
};

TEST_F(SkillBaseTest, PerFrameSkillEvent) {
    Counter one, two;
    auto& ev = Feature_Skill::OnLogicUpdate;
    // The event is static, so handlers left from elsewhere would be raised too and a test must
    // start from an empty one.
    ev.Clear();
    skills.OnUpdate();  // nothing to raise
    ev.Add(LogicUpdateEvent::Handler(&one, &Counter::Tick));
    ev.Add(LogicUpdateEvent::Handler(&two, &Counter::Tick));
    skills.OnUpdate();
    // A newly built handler removes the one added earlier, since the object and method are
    // compared; two has the same method but another object and stays.
    ev.Remove(LogicUpdateEvent::Handler(&one, &Counter::Tick));
    skills.OnUpdate();
    EXPECT_EQ(one.ticks, 1);
    EXPECT_EQ(two.ticks, 2);
    // A handler that removes itself during the raise: the raise finishes the list it started with.
    Counter three;
    ev.Add(LogicUpdateEvent::Handler::Bind(&three, "self", [&] {
        ++three.ticks;
        // The empty body does not matter: the owner and the name "self" identify the handler.
        ev.Remove(LogicUpdateEvent::Handler::Bind(&three, "self", [] {}));
    }));
    // Added behind three, so one is the handler that would be passed over if the removal disturbed
    // the running raise. It ticks in both updates below, going from 1 to 3.
    ev.Add(LogicUpdateEvent::Handler(&one, &Counter::Tick));
    skills.OnUpdate();
    skills.OnUpdate();
    EXPECT_EQ(three.ticks, 1);
    EXPECT_EQ(one.ticks, 3);
    // The handlers still in the event point to locals of this test, so they must go before those
    // are destroyed.
    ev.Clear();
}

}  // namespace
}  // namespace duel_tests
